/*
 * Joins a device simulator and a pseudo-terminal by two signal connections, one for each
 * direction. The terminal must open first; afterwards bytes flow without further calls here.
 */
#include "PtyDeviceServer.h"

#include "DeviceSimulator.h"
#include "platform/PseudoTerminal.h"

namespace myovera {

PtyDeviceServer::PtyDeviceServer(DeviceSimulator& device, QObject* parent)
    : QObject(parent), device_(device), terminal_(new PseudoTerminal(this)) {}

bool PtyDeviceServer::start() {
    if (!terminal_->open())
        return false;
    // Unique connections keep a repeated start() from delivering the same bytes twice.
    connect(terminal_, &PseudoTerminal::received, &device_, &DeviceSimulator::receive,
            Qt::UniqueConnection);
    connect(&device_, &DeviceSimulator::output, terminal_, &PseudoTerminal::write,
            Qt::UniqueConnection);
    return true;
}

QString PtyDeviceServer::portPath() const {
    return terminal_->portPath();
}

QString PtyDeviceServer::errorString() const {
    return terminal_->errorString();
}

} // namespace myovera
