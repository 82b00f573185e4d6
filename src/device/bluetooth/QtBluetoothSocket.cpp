#include "QtBluetoothSocket.h"

#include <QBluetoothUuid>

namespace myovera {

namespace {

// The channel a device without a service record usually listens on.
constexpr quint16 FallbackChannel = 1;

} // namespace

QtBluetoothSocket::QtBluetoothSocket(QObject* parent)
    : BluetoothSocket(parent), socket_(QBluetoothServiceInfo::RfcommProtocol, this) {
    connect(&socket_, &QIODevice::readyRead, this,
            [this] { Q_EMIT bytesReceived(socket_.readAll()); });
    connect(&socket_, &QBluetoothSocket::errorOccurred, this, &QtBluetoothSocket::onError);
    connect(&socket_, &QBluetoothSocket::stateChanged, this, &QtBluetoothSocket::onStateChanged);
}

void QtBluetoothSocket::connectToDevice(const QString& address) {
    address_ = QBluetoothAddress(address);
    triedChannel_ = false;
    wasConnected_ = false;
    socket_.connectToService(address_,
                             QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
}

void QtBluetoothSocket::abort() {
    wasConnected_ = false;
    socket_.blockSignals(true);
    socket_.abort();
    socket_.blockSignals(false);
}

bool QtBluetoothSocket::isConnected() const {
    return socket_.state() == QBluetoothSocket::SocketState::ConnectedState;
}

bool QtBluetoothSocket::write(const QByteArray& bytes) {
    return isConnected() && socket_.write(bytes) == bytes.size();
}

void QtBluetoothSocket::onStateChanged(QBluetoothSocket::SocketState state) {
    if (state == QBluetoothSocket::SocketState::ConnectedState) {
        wasConnected_ = true;
        Q_EMIT connected();
    } else if (state == QBluetoothSocket::SocketState::UnconnectedState && wasConnected_) {
        wasConnected_ = false;
        Q_EMIT disconnected();
    }
}

void QtBluetoothSocket::onError(QBluetoothSocket::SocketError error) {
    if (wasConnected_)
        return; // the state change tells that the connection ended
    using Error = QBluetoothSocket::SocketError;
    if (error == Error::ServiceNotFoundError && !triedChannel_) {
        // Once the socket has finished reporting this error.
        triedChannel_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                socket_.abort();
                socket_.connectToService(address_, FallbackChannel);
            },
            Qt::QueuedConnection);
        return;
    }
    switch (error) {
    case Error::ServiceNotFoundError:
        Q_EMIT failed(Failure::NoService);
        break;
    case Error::MissingPermissionsError:
    case Error::OperationError:
    case Error::UnsupportedProtocolError:
        Q_EMIT failed(Failure::Refused);
        break;
    default:
        // A device out of range or switched off shows as "host down" or
        // "timed out", which Qt reports as a network or an unknown error.
        Q_EMIT failed(Failure::Unreachable);
        break;
    }
}

} // namespace myovera
