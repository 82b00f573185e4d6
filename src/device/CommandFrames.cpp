/*
 * Builds the byte frames the program sends to the device and copies an accepted configuration into
 * the local records. All frames share one header; the configure and calibration commands append
 * their payload to it. The payload sizes given here also tell the receiving side how many bytes to
 * wait for.
 */
#include "CommandFrames.h"

namespace myovera {

namespace {

QByteArray frameHeader(Command command, int payloadSize) {
    QByteArray frame;
    frame.reserve(FrameHeader.size() + 2 + payloadSize);
    for (quint8 byte : FrameHeader)
        frame.append(char(byte));
    frame.append(char(command));
    // The complement lets the receiver check the command byte: CmdConfigure 0x26 is followed by
    // 0xD9.
    frame.append(char(0xFF - command));
    return frame;
}

} // namespace

int commandPayloadSize(quint8 command) {
    switch (command) {
    case CmdConfigure:
        return ConfigurePayloadSize;
    case CmdStartCalibration:
        return CalibrationPayloadSize;
    default:
        return 0;
    }
}

QByteArray commandFrame(Command command) {
    return frameHeader(command, 0);
}

// Nothing is masked, so each argument must fit its two bits: a measMode of 4 would add 64 and read
// as SchmerzMode 1. Modes 1 and 2 with storage 1 give 128 + 16 + 1, and with bit 2 set 0x95.
quint8 configurationFlags(quint8 measMode, quint8 schmerzMode, quint8 dataStorage) {
    return quint8(schmerzMode * 64 + measMode * 16 + dataStorage) | 0x04;
}

QByteArray configureFrame(const ConfigurationRequest& request) {
    const std::array<quint8, ConfigurePayloadSize - 1> payload{
        configurationFlags(request.MeasMode, request.SchmerzMode, request.DataStorage),
        request.PatientIdHigh,
        request.PatientIdLow,
        request.PatientCheck[0],
        request.PatientCheck[1],
        request.PatientCheck[2]};
    QByteArray frame = frameHeader(CmdConfigure, ConfigurePayloadSize);
    // The last payload byte is the sum of the six before it, modulo 256, without the header. A
    // default request gives 0x14 + 5 * 0x55 = 445, sent as 0xBD.
    quint8 sum = 0;
    for (quint8 byte : payload) {
        frame.append(char(byte));
        sum = quint8(sum + byte);
    }
    frame.append(char(sum));
    return frame;
}

QByteArray startCalibrationFrame(const QDateTime& now, bool continuePrevious) {
    const QDate date = now.date();
    const QTime time = now.time();
    // The low nibble is (year - 2008) modulo 16, taken from the year's low byte.
    const quint8 yearNibble = quint8(quint8(date.year()) - 0xD8) % 16;
    QByteArray frame = frameHeader(CmdStartCalibration, CalibrationPayloadSize);
    frame.append(char(date.day()));
    // Month in the high nibble, year in the low one: March 2025 gives 3 * 16 + 1 = 0x31.
    frame.append(char((date.month() % 16) * 16 + yearNibble));
    frame.append(char(time.hour()));
    frame.append(char(time.minute()));
    frame.append(char(continuePrevious ? 0x01 : 0x00));
    return frame;
}

void adoptAcceptedConfiguration(const ConfigurationRequest& request,
                                DeviceConfiguration& configuration, DeviceIdentity& identity) {
    configuration.MeasMode = request.MeasMode;
    configuration.SchmerzMode = request.SchmerzMode;
    configuration.DataStorage = request.DataStorage;
    configuration.PatientIdHigh = request.PatientIdHigh;
    configuration.PatientIdLow = request.PatientIdLow;
    configuration.PatientCheck = request.PatientCheck;
    // The measuring mode is held in both records, so they must change together.
    identity.Application = request.MeasMode;
}

} // namespace myovera
