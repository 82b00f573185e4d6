#include "QtSerialPort.h"

#include <QFileInfo>

namespace myovera {

QtSerialPort::QtSerialPort(const QString& name, QObject* parent) : SerialPort(parent), port_(this) {
    port_.setPortName(name);
    port_.setBaudRate(QSerialPort::Baud19200);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    connect(&port_, &QSerialPort::readyRead, this,
            [this] { Q_EMIT bytesReceived(port_.readAll()); });
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
}

SerialPort::OpenResult QtSerialPort::open() {
    if (port_.isOpen())
        return OpenResult::Ok;
    if (!port_.open(QIODevice::ReadWrite)) {
        switch (port_.error()) {
        case QSerialPort::DeviceNotFoundError:
            return OpenResult::NotFound;
        case QSerialPort::PermissionError: {
            // Qt says the same when another program holds the port; only a
            // device we may not use is a matter of rights.
            const QString name = port_.portName();
            const QFileInfo device(
                name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name);
            return device.isReadable() && device.isWritable() ? OpenResult::OtherError
                                                              : OpenResult::PermissionDenied;
        }
        default:
            return OpenResult::OtherError;
        }
    }
    // Lines a pseudo-terminal or a Bluetooth binding lacks refuse this; that is fine.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    port_.clearError();
    return OpenResult::Ok;
}

void QtSerialPort::close() {
    port_.close();
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

bool QtSerialPort::write(const QByteArray& bytes) {
    if (!port_.isOpen() || port_.write(bytes) != bytes.size())
        return false;
    // Hand the frame to the driver now; the caller may wait without events.
    port_.flush();
    return true;
}

void QtSerialPort::purge() {
    // Only what came in is discarded: every write is handed over whole at
    // once, and clearing the output queue would cut off a command the
    // driver has not sent yet (senders purge right after writing).
    if (port_.isOpen())
        port_.clear(QSerialPort::Input);
}

QString QtSerialPort::portName() const {
    return port_.portName();
}

void QtSerialPort::onError(QSerialPort::SerialPortError error) {
    // The device went away (unplugged, Bluetooth link dropped). Closing stops the
    // notifier from firing on the dead descriptor; supervision reopens later.
    if (error == QSerialPort::ResourceError && port_.isOpen())
        port_.close();
}

SerialPort* QtSerialPortFactory::createPort(const QString& name, QObject* parent) {
    return new QtSerialPort(name, parent);
}

} // namespace myovera
