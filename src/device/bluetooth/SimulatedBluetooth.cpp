/*
 * Simulates a computer's Bluetooth in memory, both the paired devices and the sockets to them. A
 * socket asked to connect starts a one-shot timer on the shared clock, and finish() looks at
 * adapter and device only when it runs out, so changes made during the wait count. From then on
 * bytes pass directly between the socket and the DeviceSimulator until abort() or a matching
 * connectionsDropped() ends it. Sockets hold a reference to their SimulatedBluetooth, which
 * therefore has to outlive their connecting.
 */
#include "SimulatedBluetooth.h"

#include "device/DeviceSimulator.h"
#include "platform/Clock.h"

#include <algorithm>

namespace myovera {

namespace {

// A socket to a device of a SimulatedBluetooth, with the device's output as
// the line.
class SimulatedBluetoothSocket final : public BluetoothSocket {
public:
    SimulatedBluetoothSocket(SimulatedBluetooth& bluetooth, QObject* parent)
        : BluetoothSocket(parent), bluetooth_(bluetooth),
          connectTimer_(bluetooth.clock().createTimer(this, SimulatedBluetooth::ConnectMs)) {
        connectTimer_->setSingleShot(true);
        connect(connectTimer_, &ProgramTimer::timeout, this, &SimulatedBluetoothSocket::finish);
        connect(&bluetooth, &SimulatedBluetooth::connectionsDropped, this,
                [this](const QString& address) {
                    // A socket still waiting for its timer ignores the drop; finish() decides its
                    // outcome.
                    if (connected_ && (address.isEmpty() || address == address_)) {
                        // The state is cleared first, so that slots of disconnected() find the
                        // socket closed.
                        end();
                        Q_EMIT disconnected();
                    }
                });
    }

    void connectToDevice(const QString& address) override {
        address_ = address;
        connectTimer_->start();
    }
    void abort() override {
        // With the timer stopped, neither connected() nor failed() can follow an abort.
        connectTimer_->stop();
        end();
    }
    bool isConnected() const override { return connected_; }
    bool write(const QByteArray& bytes) override {
        if (!connected_)
            return false;
        // Without a simulator the bytes vanish and still count as written: the connection stands,
        // but nothing answers.
        if (device_)
            device_->receive(bytes);
        return true;
    }

private:
    void finish() {
        const SimulatedBluetooth::Device* device = bluetooth_.find(address_);
        // The adapter comes before the device: when it is not ready, even an unknown address fails
        // with NoAdapter.
        if (bluetooth_.readiness() != BluetoothReadiness::Ready) {
            Q_EMIT failed(Failure::NoAdapter);
            return;
        }
        if (!device || !device->reachable) {
            Q_EMIT failed(Failure::Unreachable);
            return;
        }
        device_ = device->simulator;
        if (device_)
            line_ =
                connect(device_, &DeviceSimulator::output, this, &BluetoothSocket::bytesReceived);
        connected_ = true;
        Q_EMIT connected();
    }
    void end() {
        // Without this, the simulator's output would go on arriving after the end, and twice after
        // a reconnect. On a socket that never connected the handle is empty and nothing happens.
        disconnect(line_);
        device_.clear();
        connected_ = false;
    }

    SimulatedBluetooth& bluetooth_;
    ProgramTimer* connectTimer_;
    QString address_;
    QPointer<DeviceSimulator> device_;
    QMetaObject::Connection line_;
    bool connected_ = false;
};

} // namespace

SimulatedBluetooth::SimulatedBluetooth(Clock& clock, QObject* parent)
    : PairedDevices(parent), clock_(clock) {}

void SimulatedBluetooth::addDevice(const QString& address, const QString& name,
                                   DeviceSimulator* device) {
    devices_.append({{address.toUpper(), name}, device, true});
}

void SimulatedBluetooth::setReachable(const QString& address, bool reachable) {
    for (Device& device : devices_)
        if (device.paired.address == address.toUpper())
            device.reachable = reachable;
    // The flag is read only when a connection is being made; connections already open have to be
    // ended separately.
    if (!reachable)
        dropConnections(address.toUpper());
}

void SimulatedBluetooth::dropConnections(const QString& address) {
    Q_EMIT connectionsDropped(address.toUpper());
}

QList<PairedDevice> SimulatedBluetooth::serialDevices() const {
    QList<PairedDevice> devices;
    if (readiness_ == BluetoothReadiness::Ready)
        for (const Device& device : devices_)
            devices.append(device.paired);
    return devices;
}

void SimulatedBluetooth::switchOn() {
    // Only an adapter that is switched off can become ready here; a missing adapter or service
    // stays as it is. Asking when already ready reports success.
    const bool works = switchOnWorks_ && readiness_ == BluetoothReadiness::AdapterOff;
    if (works)
        readiness_ = BluetoothReadiness::Ready;
    Q_EMIT switchOnFinished(works || readiness_ == BluetoothReadiness::Ready);
    Q_EMIT changed();
}

BluetoothSocket* SimulatedBluetooth::createSocket(QObject* parent) {
    return new SimulatedBluetoothSocket(*this, parent);
}

// The pointer leads into devices_ and holds only until the next addDevice().
const SimulatedBluetooth::Device* SimulatedBluetooth::find(const QString& address) const {
    const auto it = std::find_if(devices_.cbegin(), devices_.cend(), [&](const Device& device) {
        return device.paired.address == address.toUpper();
    });
    return it == devices_.cend() ? nullptr : &*it;
}

} // namespace myovera
