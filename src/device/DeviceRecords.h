#pragma once

#include <QtGlobal>
#include <array>

namespace myovera {

// What the device tells about itself in its information packet.
struct DeviceIdentity {
    std::array<quint8, 3> SerialNumber{};
    quint8 FirmwareVersion = 0; // high nibble major, low nibble minor
    quint8 BrandCode = 0;
    quint8 OperatingState = 0;  // 3: a measurement is running
    quint8 Application = 0;     // 1 shoulder, 2 forearm
};

// The measurement configuration held by the device.
struct DeviceConfiguration {
    quint8 MeasMode = 0;     // 1 shoulder ("hardening"), 2 forearm ("RSI")
    quint8 SchmerzMode = 0;  // 0 without, 1 with complaints
    quint8 DataStorage = 0;  // 0 without, 1 with data storage
};

} // namespace myovera
