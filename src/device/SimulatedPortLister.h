#pragma once

#include "SerialPort.h"

#include <QPointer>

namespace myovera {

class DeviceSimulator;

// The serial ports of a simulated system: each may have a simulated device
// behind it and may refuse to open. Ports come and go as a test says.
class SimulatedPortLister final : public PortLister {
public:
    struct Port {
        PortEntry entry;
        QPointer<DeviceSimulator> device; // none: nothing answers on this port
        SerialPort::OpenResult openResult = SerialPort::OpenResult::Ok;
    };

    // Adds a port at the end of the list (its device path is /dev/<name>).
    void addPort(const QString& name, DeviceSimulator* device = nullptr,
                 SerialPort::OpenResult openResult = SerialPort::OpenResult::Ok);
    void removePort(const QString& name);

    QList<PortEntry> ports() const override;
    // The port of that name, or null.
    const Port* find(const QString& name) const;

private:
    QList<Port> ports_;
};

} // namespace myovera
