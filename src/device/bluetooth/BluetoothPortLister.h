#pragma once

#include "device/SerialPort.h"

namespace myovera {

class PairedDevices;

// The system's serial ports, then the paired Bluetooth devices that offer
// the Serial Port service: "bluetooth:<address>", shown with the device's
// name. Every listing asks the Bluetooth service again in the background,
// so the list follows pairing and switching while the port chooser shows.
class BluetoothPortLister final : public PortLister {
public:
    BluetoothPortLister(const PortLister& serialPorts, PairedDevices& paired)
        : serialPorts_(serialPorts), paired_(paired) {}

    QList<PortEntry> ports() const override;
    PairedDevices* pairedDevices() const override { return &paired_; }

    // A device's name as the list shows it: no control characters, at most
    // MaxNameLength characters, the address where it has none.
    static QString shownName(const QString& name, const QString& address);
    static constexpr int MaxNameLength = 40;

private:
    const PortLister& serialPorts_;
    PairedDevices& paired_;
};

} // namespace myovera
