#pragma once

#include "device/DeviceRecords.h"

#include <QtGlobal>
#include <optional>

namespace myovera {

// Largest EA(rel) the dynamic trace draws; the axis ends at 210.
constexpr quint16 DynamicTraceLimit = 198;

// The dynamic chart's threshold line for the application mode: 90 for the
// shoulder, 150 for the forearm, none for a mode the program does not know.
constexpr std::optional<int> dynamicThresholdLine(quint8 measMode) {
    switch (measMode) {
    case devicecode::Shoulder:
        return 90;
    case devicecode::Forearm:
        return 150;
    default:
        return std::nullopt;
    }
}

} // namespace myovera
