#pragma once

#include <QString>

namespace myovera {

// Whether a name chosen in the port chooser looks like a serial port of this
// platform: COM... on Windows; ttyUSB, ttyACM, ttyS, ttyAMA or rfcomm with a
// number, or a path under /dev/, elsewhere. A Bluetooth port name counts as
// one everywhere.
bool isSerialPortName(const QString& name);

// The port name of a paired Bluetooth device: "bluetooth:00:11:22:33:44:55".
QString bluetoothPortName(const QString& address);
// The device address of a Bluetooth port name (upper case), or an empty text
// when the name is no Bluetooth port name.
QString bluetoothAddressOf(const QString& name);

} // namespace myovera
