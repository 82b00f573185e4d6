#pragma once

#include "DeviceRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <array>

namespace myovera {

// Command bytes of the program-to-device frames.
enum Command : quint8 {
    CmdLiveDynamic = 0x22,
    CmdLiveStatic = 0x23,
    CmdUserSignal = 0x24,
    CmdRequestInfo = 0x25,
    CmdConfigure = 0x26,
    CmdStartCalibration = 0x28,
    CmdContinueMeasurement = 0x2A,
    CmdReadStoredData = 0x2C,
    CmdConfirmStoredData = 0x2D,
    CmdRelease = 0x42,
};

// Every frame starts 55 FE AB, command, 0xFF minus command.
inline constexpr std::array<quint8, 3> FrameHeader{0x55, 0xFE, 0xAB};
inline constexpr int ConfigurePayloadSize = 7;
inline constexpr int CalibrationPayloadSize = 5;

// Payload bytes that follow the header of a command (0 for unknown ones).
int commandPayloadSize(quint8 command);

// A frame without payload.
QByteArray commandFrame(Command command);

// What CmdConfigure asks the device to hold. Without data storage the patient
// bytes are 0x55, which is what a default request carries.
struct ConfigurationRequest {
    quint8 MeasMode = 1;
    quint8 SchmerzMode = 0;
    quint8 DataStorage = 0;
    quint8 PatientIdHigh = 0x55;
    quint8 PatientIdLow = 0x55;
    std::array<quint8, 3> PatientCheck{0x55, 0x55, 0x55};
};

// The configuration flags byte: SchmerzMode in bits 7-6, MeasMode in bits 5-4,
// data storage in bits 1-0 (as the device reports them), bit 2 always set.
quint8 configurationFlags(quint8 measMode, quint8 schmerzMode, quint8 dataStorage);

QByteArray configureFrame(const ConfigurationRequest& request);

// CmdStartCalibration with the PC's date and time; continuePrevious when the
// user chose to continue the previous measurement.
QByteArray startCalibrationFrame(const QDateTime& now, bool continuePrevious);

// After an accepted CmdConfigure the device holds the request: copy it into
// the records (the read-out flag stays as it is).
void adoptAcceptedConfiguration(const ConfigurationRequest& request,
                                DeviceConfiguration& configuration, DeviceIdentity& identity);

} // namespace myovera
