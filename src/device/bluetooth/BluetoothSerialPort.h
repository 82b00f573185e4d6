#pragma once

#include "BluetoothSocket.h"
#include "device/SerialPort.h"

#include <QPointer>

namespace myovera {

class Clock;

// A paired Bluetooth device as a serial port ("bluetooth:<address>"): opening
// it connects an RFCOMM socket to the device and waits for it, processing
// events, at most ConnectTimeoutMs. A connection that ends leaves the port
// closed, as an unplugged serial adapter does; the link's supervision opens
// it again.
class BluetoothSerialPort final : public SerialPort {
    Q_OBJECT
public:
    // Finding the service and paging a device that is out of range take a
    // few seconds each.
    static constexpr int ConnectTimeoutMs = 12'000;

    BluetoothSerialPort(const QString& name, BluetoothSocketFactory& sockets, Clock& clock,
                        QObject* parent = nullptr);
    ~BluetoothSerialPort() override;

    OpenResult open() override;
    void close() override;
    bool isOpen() const override { return state_ == State::Connected; }
    bool write(const QByteArray& bytes) override;
    void purge() override {} // bytes are handed on as they come; nothing waits
    QString portName() const override { return name_; }

private:
    enum class State { Closed, Connecting, Connected, Failed };

    void dropSocket();

    QString name_;
    BluetoothSocketFactory& sockets_;
    Clock& clock_;
    QPointer<BluetoothSocket> socket_;
    State state_ = State::Closed;
    BluetoothSocket::Failure failure_ = BluetoothSocket::Failure::Unreachable;
};

// Bluetooth port names get a Bluetooth port, every other name a port of the
// serial factory.
class BluetoothPortFactory final : public SerialPortFactory {
public:
    BluetoothPortFactory(SerialPortFactory& serialPorts, BluetoothSocketFactory& sockets,
                         Clock& clock)
        : serialPorts_(serialPorts), sockets_(sockets), clock_(clock) {}

    SerialPort* createPort(const QString& name, QObject* parent) override;

private:
    SerialPortFactory& serialPorts_;
    BluetoothSocketFactory& sockets_;
    Clock& clock_;
};

} // namespace myovera
