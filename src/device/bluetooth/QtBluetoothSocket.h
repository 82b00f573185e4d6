#pragma once

#include "BluetoothSocket.h"

#include <QBluetoothAddress>
#include <QBluetoothSocket>

namespace myovera {

// Qt's RFCOMM socket: the Serial Port service found by its UUID (0x1101),
// or channel 1 when the device does not list the service.
class QtBluetoothSocket final : public BluetoothSocket {
    Q_OBJECT
public:
    explicit QtBluetoothSocket(QObject* parent = nullptr);

    void connectToDevice(const QString& address) override;
    void abort() override;
    bool isConnected() const override;
    bool write(const QByteArray& bytes) override;

private:
    void onError(QBluetoothSocket::SocketError error);
    void onStateChanged(QBluetoothSocket::SocketState state);

    QBluetoothSocket socket_;
    QBluetoothAddress address_;
    bool triedChannel_ = false;
    bool wasConnected_ = false;
};

class QtBluetoothSocketFactory final : public BluetoothSocketFactory {
public:
    BluetoothSocket* createSocket(QObject* parent) override {
        return new QtBluetoothSocket(parent);
    }
};

} // namespace myovera
