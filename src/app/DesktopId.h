#pragma once

#include "Edition.h"

#include <QString>

namespace myovera {

// The edition's name on the desktop: its desktop entry and icon
// (packaging/linux) and its autostart entry.
inline QString desktopId(Edition edition) {
    return edition.isCompact() ? QStringLiteral("com.velmo.Myovera.Compact")
                               : QStringLiteral("com.velmo.Myovera.Workstation");
}

} // namespace myovera
