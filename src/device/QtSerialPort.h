#pragma once

#include "SerialPort.h"

#include <QSerialPort>

namespace myovera {

// A real serial port with the device's line settings: 19200 baud, 8N1, no flow
// control, DTR and RTS held inactive.
class QtSerialPort final : public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(const QString& name, QObject* parent = nullptr);

    OpenResult open() override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray& bytes) override;
    void purge() override;
    QString portName() const override;

private:
    void onError(QSerialPort::SerialPortError error);

    QSerialPort port_;
};

class QtSerialPortFactory final : public SerialPortFactory {
public:
    SerialPort* createPort(const QString& name, QObject* parent) override;
};

} // namespace myovera
