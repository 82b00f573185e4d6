#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace myovera {

// An RFCOMM connection to a device's Serial Port service. The real one is a
// thin wrapper of Qt's socket; tests put a stand-in in its place.
class BluetoothSocket : public QObject {
    Q_OBJECT
public:
    enum class Failure {
        Unreachable, // no answer: out of range, switched off
        NoService,   // answers, but offers no serial port
        NoAdapter,   // the computer's adapter is missing or switched off
        Refused,     // refused, or any other failure
    };

    using QObject::QObject;

    // Starts connecting; connected() or failed() follows, once.
    virtual void connectToDevice(const QString& address) = 0;
    // Ends the connection at once, without further signals.
    virtual void abort() = 0;
    virtual bool isConnected() const = 0;
    // Hands the bytes to the connection; false when it is down.
    virtual bool write(const QByteArray& bytes) = 0;

Q_SIGNALS:
    void connected();
    void failed(BluetoothSocket::Failure failure);
    // The connection ended from the other side (device gone, adapter removed).
    void disconnected();
    void bytesReceived(const QByteArray& bytes);
};

class BluetoothSocketFactory {
public:
    virtual ~BluetoothSocketFactory() = default;
    virtual BluetoothSocket* createSocket(QObject* parent) = 0;
};

} // namespace myovera
