#pragma once

#include "BluetoothPortLister.h"
#include "BluetoothSerialPort.h"
#include "BluetoothSocket.h"
#include "PairedDevices.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"

#include <QList>
#include <QPointer>

namespace myovera {

class Clock;
class DeviceSimulator;

// The Bluetooth of a simulated computer: its adapter's state, the paired
// devices, and sockets that reach the simulated device behind a paired
// device after a connection time on the clock. Devices may be out of reach
// and connections may drop, as a test says.
class SimulatedBluetooth final : public PairedDevices, public BluetoothSocketFactory {
    Q_OBJECT
public:
    // How long a connection takes to come up or to fail.
    static constexpr int ConnectMs = 1500;

    explicit SimulatedBluetooth(Clock& clock, QObject* parent = nullptr);

    void setReadiness(BluetoothReadiness readiness) { readiness_ = readiness; }
    // Whether switchOn() works.
    void setSwitchOnWorks(bool works) { switchOnWorks_ = works; }
    // A paired device with the Serial Port service; device may be null (nothing answers).
    void addDevice(const QString& address, const QString& name, DeviceSimulator* device);
    // Out of range or switched off: connections fail after ConnectMs.
    void setReachable(const QString& address, bool reachable);
    // Ends every open connection to that device (all devices: empty address).
    void dropConnections(const QString& address = QString());

    BluetoothReadiness readiness() const override { return readiness_; }
    QList<PairedDevice> serialDevices() const override;
    void refresh() override {}
    bool isRefreshing() const override { return false; }
    void switchOn() override;

    BluetoothSocket* createSocket(QObject* parent) override;

    // For the sockets.
    struct Device {
        PairedDevice paired;
        QPointer<DeviceSimulator> simulator;
        bool reachable = true;
    };
    const Device* find(const QString& address) const;
    Clock& clock() { return clock_; }

Q_SIGNALS:
    void connectionsDropped(const QString& address);

private:
    Clock& clock_;
    BluetoothReadiness readiness_ = BluetoothReadiness::Ready;
    bool switchOnWorks_ = true;
    QList<Device> devices_;
};

// The ports of a simulated computer: its serial ports, then its paired
// Bluetooth devices, and the factory that opens either kind.
struct SimulatedComputerPorts {
    explicit SimulatedComputerPorts(Clock& clock)
        : bluetooth(clock), factory(serialFactory, bluetooth, clock) {}

    SimulatedPortLister serialPorts;
    SimulatedPortFactory serialFactory{serialPorts};
    SimulatedBluetooth bluetooth;
    BluetoothPortLister ports{serialPorts, bluetooth};
    BluetoothPortFactory factory;
};

} // namespace myovera
