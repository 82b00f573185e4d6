#pragma once

#include "SerialPort.h"

#include <QPointer>

namespace myovera {

class DeviceSimulator;
class SimulatedPortLister;

// A port of a SimulatedPortLister: opening it connects the line to the
// simulated device behind the port, if any. The lister must outlive it.
class SimulatedSerialPort final : public SerialPort {
    Q_OBJECT
public:
    SimulatedSerialPort(const SimulatedPortLister& ports, const QString& name,
                        QObject* parent = nullptr);

    OpenResult open() override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool write(const QByteArray& bytes) override;
    void purge() override {} // bytes are handed on as they come; nothing waits
    QString portName() const override { return name_; }

private:
    const SimulatedPortLister& ports_;
    QString name_;
    QPointer<DeviceSimulator> device_;
    QMetaObject::Connection line_;
    bool open_ = false;
};

class SimulatedPortFactory final : public SerialPortFactory {
public:
    explicit SimulatedPortFactory(const SimulatedPortLister& ports) : ports_(ports) {}
    SerialPort* createPort(const QString& name, QObject* parent) override;

private:
    const SimulatedPortLister& ports_;
};

} // namespace myovera
