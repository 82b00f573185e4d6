/*
 * Makes a Bluetooth socket behave like a blocking serial port. open() starts a connection and
 * waits in short steps while the socket's signals move state_ on; the final state and failure_
 * decide the result. Each attempt uses a new socket, and dropSocket() is the one way to let go of
 * it.
 */
#include "BluetoothSerialPort.h"

#include "device/PortNames.h"
#include "platform/Clock.h"

namespace myovera {

namespace {

// How often the wait for the connection looks whether it is there.
constexpr int WaitStepMs = 50;

} // namespace

BluetoothSerialPort::BluetoothSerialPort(const QString& name, BluetoothSocketFactory& sockets,
                                         Clock& clock, QObject* parent)
    : SerialPort(parent), name_(name), sockets_(sockets), clock_(clock) {}

BluetoothSerialPort::~BluetoothSerialPort() {
    dropSocket();
}

SerialPort::OpenResult BluetoothSerialPort::open() {
    if (state_ == State::Connected)
        return OpenResult::Ok;
    if (state_ == State::Connecting)
        return OpenResult::OtherError; // an open from inside the wait of another
    const QString address = bluetoothAddressOf(name_);
    if (address.isEmpty())
        return OpenResult::NotFound;

    // A link that the other side ended leaves its socket behind in state Closed; it goes before a
    // new one is made.
    dropSocket();
    socket_ = sockets_.createSocket(this);
    // Set before connecting, since the handlers below ignore a result in any other state.
    state_ = State::Connecting;
    connect(socket_, &BluetoothSocket::bytesReceived, this, &SerialPort::bytesReceived);
    connect(socket_, &BluetoothSocket::connected, this, [this] {
        if (state_ == State::Connecting)
            state_ = State::Connected;
    });
    connect(socket_, &BluetoothSocket::failed, this, [this](BluetoothSocket::Failure failure) {
        if (state_ != State::Connecting)
            return;
        failure_ = failure;
        state_ = State::Failed;
    });
    connect(socket_, &BluetoothSocket::disconnected, this, [this] {
        if (state_ == State::Connected)
            state_ = State::Closed;
    });
    // Stays in place unless a failed signal overwrites it.
    failure_ = BluetoothSocket::Failure::Unreachable; // what a time-out means
    socket_->connectToDevice(address);

    // Handlers run meanwhile and may close or even destroy this port.
    const QPointer<BluetoothSerialPort> self(this);
    const qint64 deadline = clock_.tickMs() + ConnectTimeoutMs;
    // self is tested first because state_ and clock_ belong to this object and are gone if a
    // handler destroyed it.
    while (self && state_ == State::Connecting && clock_.tickMs() < deadline)
        clock_.waitMs(WaitStepMs, true);
    // Return without touching a member; the destructor has already dropped the socket.
    if (!self)
        return OpenResult::OtherError;
    if (state_ == State::Connected)
        return OpenResult::Ok;
    // Either close() was called during the wait or the link came up and dropped again. Remember it
    // now, as state_ is overwritten below and failure_ says nothing about this case.
    const bool closedMeanwhile = state_ == State::Closed;
    dropSocket();
    state_ = State::Closed;
    if (closedMeanwhile)
        return OpenResult::OtherError;
    switch (failure_) {
    case BluetoothSocket::Failure::Unreachable:
        return OpenResult::Unreachable;
    case BluetoothSocket::Failure::NoAdapter:
        // Without an adapter, the port counts as missing rather than out of reach.
        return OpenResult::NotFound;
    case BluetoothSocket::Failure::NoService:
    case BluetoothSocket::Failure::Refused:
        break;
    }
    return OpenResult::OtherError;
}

void BluetoothSerialPort::close() {
    dropSocket();
    state_ = State::Closed;
}

bool BluetoothSerialPort::write(const QByteArray& bytes) {
    return state_ == State::Connected && socket_ && socket_->write(bytes);
}

void BluetoothSerialPort::dropSocket() {
    if (!socket_)
        return;
    BluetoothSocket* socket = socket_;
    // Cleared before abort(), so a nested call finds no socket and returns at once.
    socket_ = nullptr;
    // Cuts the handlers off first, so signals raised by abort() cannot change state_ or reach this
    // port's listeners.
    socket->disconnect(this);
    socket->abort();
    // Its own signal may be what brought us here: delete it once it returned.
    socket->deleteLater();
}

SerialPort* BluetoothPortFactory::createPort(const QString& name, QObject* parent) {
    // Names without a valid Bluetooth address, even ones that start with "bluetooth:", go to the
    // ordinary factory.
    if (bluetoothAddressOf(name).isEmpty())
        return serialPorts_.createPort(name, parent);
    return new BluetoothSerialPort(name, sockets_, clock_, parent);
}

} // namespace myovera
