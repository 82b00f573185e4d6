#pragma once

#include <QObject>
#include <QString>

namespace myovera {

class DeviceSimulator;
class PseudoTerminal;

// Serves a simulated device on a pseudo-terminal, so that a program opens it
// like any serial port. Bytes written to the port reach the device; the
// device's output comes out of the port. Usable in-process (demo mode) and
// by myovera-devicesim.
class PtyDeviceServer final : public QObject {
    Q_OBJECT
public:
    explicit PtyDeviceServer(DeviceSimulator& device, QObject* parent = nullptr);

    // Opens the pseudo-terminal; false with errorString() when that failed.
    bool start();
    // The path a program opens, e.g. /dev/pts/4; empty before start().
    QString portPath() const;
    QString errorString() const;

private:
    DeviceSimulator& device_;
    PseudoTerminal* terminal_;
};

} // namespace myovera
