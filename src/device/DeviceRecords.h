#pragma once

#include <QtGlobal>
#include <array>

namespace myovera {

// The device's operating state while a measurement runs.
inline constexpr quint8 OperatingStateMeasuring = 3;

// The codes of the configuration fields, as the device sends and takes them.
namespace devicecode {
// Application (MeasMode, and the identity's Application).
inline constexpr quint8 Shoulder = 1; // "hardening"
inline constexpr quint8 Forearm = 2;  // "RSI"
// Sensitivity (SchmerzMode): without or with existing discomfort.
inline constexpr quint8 NormalSensitivity = 0;
inline constexpr quint8 HigherSensitivity = 1;
// DataStorage.
inline constexpr quint8 WithoutStorage = 0;
inline constexpr quint8 WithStorage = 1;
// ReadOut: the stored data have been read out already.
inline constexpr quint8 StoredDataReadOut = 1;
// The live output the device streams.
inline constexpr quint8 StaticOutput = 1;
inline constexpr quint8 DynamicOutput = 2;
} // namespace devicecode

// What the device tells about itself in its identity packet.
struct DeviceIdentity {
    std::array<quint8, 3> SerialNumber{};
    quint8 FirmwareVersion = 0; // high nibble major, low nibble minor
    quint8 BrandCode = 0;       // see DeviceBrand.h
    quint8 OperatingState = 0;  // OperatingStateMeasuring while a measurement runs
    quint8 Application = 0;     // devicecode::Shoulder or Forearm

    bool isMeasuring() const { return OperatingState == OperatingStateMeasuring; }
    bool operator==(const DeviceIdentity&) const = default;
};

// The measurement configuration held by the device, in the order of the
// stored configuration blob.
struct DeviceConfiguration {
    quint8 MeasMode = 0;    // 1 shoulder ("hardening"), 2 forearm ("RSI")
    quint8 SchmerzMode = 0; // 0 without, 1 with complaints
    quint8 DataStorage = 0; // 0 without, 1 with data storage
    quint8 PatientIdHigh = 0;
    quint8 PatientIdLow = 0;
    std::array<quint8, 3> PatientCheck{};
    quint8 ReadOut = 0; // 1: the stored data has been read out already

    bool operator==(const DeviceConfiguration&) const = default;
};

// Answers of the device exchanges. Each sender clears its own flags before it
// sends; the information and stored-data handlers set them.
struct AnswerFlags {
    bool ConfigAnswered = false;
    bool ConfigAccepted = false;
    bool IdentityReceived = false;
    bool ProbeAnswered = false;
    bool CalibrationStarted = false;
    bool CalibrationEnded = false;
    bool CalibrationValid = false;
    bool ContinueConfirmed = false;
    bool StoredTransferStarted = false;
    bool StoredReceiptConfirmed = false;
    bool StoredDataValid = false;

    bool operator==(const AnswerFlags&) const = default;
};

// The device's measurement memory as read out: 40 end indexes into the data
// area (0 ends the list) and the 850-byte data area; 930 bytes in all.
struct StoredDataImage {
    static constexpr int EndIndexCount = 40;
    static constexpr int DataSize = 850;

    std::array<quint16, EndIndexCount> EndIndex{};
    std::array<quint8, DataSize> Data{};

    bool operator==(const StoredDataImage&) const = default;
};

} // namespace myovera
