#pragma once

#include <QByteArray>
#include <QList>

namespace myovera {

// One command frame as the device received it.
struct DeviceCommand {
    quint8 code = 0;
    QByteArray payload;
};

// The device's side of the command frames: finds 55 FE AB, checks the
// complement byte and collects the payload the command carries.
class DeviceCommandReader {
public:
    // Adds received bytes; returns the commands they complete, in order.
    QList<DeviceCommand> feed(QByteArrayView bytes);

private:
    QByteArray buffer_;
};

} // namespace myovera
