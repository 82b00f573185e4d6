#pragma once

#include <QByteArray>
#include <QStringView>

namespace myovera {

// The 8-bit Windows-1252 codes of text, one byte per character; characters
// the code page lacks become '?'.
QByteArray toWindows1252(QStringView text);

} // namespace myovera
