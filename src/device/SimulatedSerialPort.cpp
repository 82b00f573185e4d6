/*
 * Implements a serial port without hardware, passing bytes directly between the caller and a
 * device simulator. open() must succeed before write() accepts anything, and close() undoes the
 * connection.
 */
#include "SimulatedSerialPort.h"

#include "DeviceSimulator.h"
#include "SimulatedPortLister.h"

namespace myovera {

SimulatedSerialPort::SimulatedSerialPort(const SimulatedPortLister& ports, const QString& name,
                                         QObject* parent)
    : SerialPort(parent), ports_(ports), name_(name) {}

SerialPort::OpenResult SimulatedSerialPort::open() {
    if (open_)
        return OpenResult::Ok;
    // Looked up anew at each real open, so a port removed from the list since then reports
    // NotFound.
    const SimulatedPortLister::Port* port = ports_.find(name_);
    if (!port)
        return OpenResult::NotFound;
    if (port->openResult != OpenResult::Ok)
        return port->openResult;
    device_ = port->device;
    if (device_)
        line_ = connect(device_, &DeviceSimulator::output, this, &SerialPort::bytesReceived);
    open_ = true;
    return OpenResult::Ok;
}

void SimulatedSerialPort::close() {
    disconnect(line_);
    device_.clear();
    open_ = false;
}

bool SimulatedSerialPort::write(const QByteArray& bytes) {
    if (!open_)
        return false;
    // With no device, or one destroyed since opening, the bytes vanish but the write still
    // succeeds.
    if (device_)
        device_->receive(bytes);
    return true;
}

SerialPort* SimulatedPortFactory::createPort(const QString& name, QObject* parent) {
    return new SimulatedSerialPort(ports_, name, parent);
}

} // namespace myovera
