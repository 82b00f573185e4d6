#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace myovera {

// Whether the computer can reach Bluetooth devices now.
enum class BluetoothReadiness {
    Unknown,    // no answer yet
    NoService,  // no system bus, or BlueZ not running or not answering
    NoAdapter,  // BlueZ runs, but the computer has no Bluetooth adapter
    AdapterOff, // the adapter is switched off
    Ready,
};

// A device paired with the computer that offers the Serial Port service.
struct PairedDevice {
    QString address; // 00:11:22:33:44:55
    QString name;    // as the device calls itself, unchecked

    bool operator==(const PairedDevice&) const = default;
};

// The devices paired in the desktop's Bluetooth settings, as the system's
// Bluetooth service tells them. Asking never blocks: refresh() asks in the
// background, changed() says the answer came.
class PairedDevices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual BluetoothReadiness readiness() const = 0;
    // Paired devices that offer the Serial Port service, in a stable order;
    // none unless ready.
    virtual QList<PairedDevice> serialDevices() const = 0;
    // Asks again, unless a question is still open.
    virtual void refresh() = 0;
    virtual bool isRefreshing() const = 0;
    // Switches the adapter on; switchOnFinished() tells how it went.
    virtual void switchOn() = 0;

Q_SIGNALS:
    void changed();
    void switchOnFinished(bool switchedOn);
};

} // namespace myovera
