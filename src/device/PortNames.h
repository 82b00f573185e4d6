#pragma once

#include <QString>

namespace myovera {

// Whether a name chosen in the port chooser looks like a serial port of this
// platform: COM... on Windows; ttyUSB, ttyACM, ttyS, ttyAMA or rfcomm with a
// number, or a path under /dev/, elsewhere.
bool isSerialPortName(const QString& name);

} // namespace myovera
