#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace myovera {

class PairedDevices;

// A serial line to the device: the only way bytes reach or leave it.
class SerialPort : public QObject {
    Q_OBJECT
public:
    // Unreachable: a wireless device that did not take the connection (out
    // of range or switched off).
    enum class OpenResult { Ok, NotFound, PermissionDenied, Unreachable, OtherError };

    using QObject::QObject;

    virtual OpenResult open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sends the bytes as one write; false when the port refused them.
    virtual bool write(const QByteArray& bytes) = 0;
    // Discards whatever came in and waits to be read; bytes already written
    // still go out.
    virtual void purge() = 0;
    virtual QString portName() const = 0;

Q_SIGNALS:
    // Bytes as they came in, on the GUI thread.
    void bytesReceived(const QByteArray& bytes);
};

// One serial port of the system: the name it is opened by and its device path.
struct PortEntry {
    QString name;
    QString devicePath;

    bool operator==(const PortEntry&) const = default;
};

// The serial ports the system offers, in a stable order.
class PortLister {
public:
    virtual ~PortLister() = default;
    virtual QList<PortEntry> ports() const = 0;
    // The paired Bluetooth devices behind some of the ports, if the list has any.
    virtual PairedDevices* pairedDevices() const { return nullptr; }
};

// Makes port objects; each try on a port gets a new one.
class SerialPortFactory {
public:
    virtual ~SerialPortFactory() = default;
    // A closed port for the given name, owned by parent.
    virtual SerialPort* createPort(const QString& name, QObject* parent) = 0;
};

} // namespace myovera
