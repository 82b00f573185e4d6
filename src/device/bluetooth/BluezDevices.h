#pragma once

#include "PairedDevices.h"

#include <QDBusConnection>

class QDBusPendingCallWatcher;

namespace myovera {

// The paired devices as BlueZ tells them on the system bus: its object
// manager's adapters (the first one counts) and their paired devices with
// the Serial Port service. Every call is asynchronous and bounded; a BlueZ
// that does not answer in time counts as absent until it answers again.
class BluezDevices final : public PairedDevices {
    Q_OBJECT
public:
    // Answers later than this count as none.
    static constexpr int CallTimeoutMs = 3000;

    explicit BluezDevices(QDBusConnection bus = QDBusConnection::systemBus(),
                          QObject* parent = nullptr);

    BluetoothReadiness readiness() const override { return readiness_; }
    QList<PairedDevice> serialDevices() const override;
    void refresh() override;
    bool isRefreshing() const override { return refreshing_; }
    void switchOn() override;

private:
    void takeObjects(QDBusPendingCallWatcher* call);

    QDBusConnection bus_;
    BluetoothReadiness readiness_ = BluetoothReadiness::Unknown;
    QString adapterPath_;
    QList<PairedDevice> devices_;
    bool refreshing_ = false;
    bool switchingOn_ = false;
};

} // namespace myovera
