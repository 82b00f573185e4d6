/*
 * Handles information packets in two steps, so that decoding touches none of the caller's records.
 * decodeInfoPacket() checks size and checksum and reads fields only for identity and configuration
 * packets; for the other kinds the kind byte is the whole message. applyInfoPacket() then copies
 * the carried fields and sets answer flags, which stay set until a sender clears them.
 */
#include "InfoPacket.h"

#include "PacketFormat.h"
#include "ValueEncoding.h"

namespace myovera {

namespace {

// An encoded value takes two packet bytes, which is why the serial number sits at offsets 10, 12
// and 14.
quint8 value8At(QByteArrayView packet, qsizetype offset) {
    return encoding::value8(quint8(packet[offset]), quint8(packet[offset + 1]));
}

// Flags 0x50 give MeasMode 1, SchmerzMode 1 and DataStorage 0.
void decodeFlags(quint8 flags, DeviceConfiguration& configuration) {
    configuration.MeasMode = (flags >> 4) & 0x03;
    configuration.SchmerzMode = (flags >> 6) & 0x03;
    configuration.DataStorage = flags & 0x03;
}

void decodeIdentity(QByteArrayView packet, InfoPacket& info) {
    decodeFlags(value8At(packet, 3), info.configuration);
    info.identity.Application = info.configuration.MeasMode;
    // The operating state and the brand code are single raw bytes, unlike the two-byte values
    // around them.
    info.identity.OperatingState = quint8(packet[5]);
    info.identity.FirmwareVersion = value8At(packet, 8);
    info.identity.SerialNumber = {value8At(packet, 10), value8At(packet, 12), value8At(packet, 14)};
    info.identity.BrandCode = quint8(packet[16]);
}

void decodeConfiguration(QByteArrayView packet, InfoPacket& info) {
    DeviceConfiguration& configuration = info.configuration;
    decodeFlags(value8At(packet, 3), configuration);
    configuration.PatientIdHigh = value8At(packet, 5);
    configuration.PatientIdLow = value8At(packet, 7);
    configuration.PatientCheck = {value8At(packet, 9), value8At(packet, 11), value8At(packet, 13)};
    configuration.ReadOut = quint8(packet[15]);
}

} // namespace

std::optional<InfoPacket> decodeInfoPacket(QByteArrayView packet) {
    if (!hasPacketSize(packet, InfoPacketFormat))
        return std::nullopt;
    // The sum covers bytes 2 to 16, from the kind byte on; byte 17 is the checksum and byte 18 the
    // stop byte.
    if (encoding::checksum7(packet, 2, 17) != quint8(packet[17]))
        return std::nullopt;
    InfoPacket info;
    // A kind without an enumerator is kept as it is; it matches no case in applyInfoPacket() and
    // so changes nothing there.
    info.kind = InfoKind(quint8(packet[2]));
    if (info.kind == InfoKind::Identity)
        decodeIdentity(packet, info);
    else if (info.kind == InfoKind::Configuration)
        decodeConfiguration(packet, info);
    return info;
}

void applyInfoPacket(const InfoPacket& packet, DeviceIdentity& identity,
                     DeviceConfiguration& configuration, AnswerFlags& flags) {
    switch (packet.kind) {
    case InfoKind::CalibrationStarted:
        flags.CalibrationStarted = true;
        break;
    case InfoKind::ContinueConfirmed:
        flags.ContinueConfirmed = true;
        break;
    case InfoKind::StoredTransferStarted:
        flags.StoredTransferStarted = true;
        break;
    case InfoKind::StoredReceiptConfirmed:
        flags.StoredReceiptConfirmed = true;
        break;
    case InfoKind::Identity:
        identity = packet.identity;
        // Copied one by one because an identity packet carries only these three. Assigning the
        // whole configuration would reset the patient id, the check bytes and ReadOut to zero.
        configuration.MeasMode = packet.configuration.MeasMode;
        configuration.SchmerzMode = packet.configuration.SchmerzMode;
        configuration.DataStorage = packet.configuration.DataStorage;
        flags.IdentityReceived = true;
        break;
    case InfoKind::CalibrationValid:
        flags.CalibrationEnded = true;
        flags.CalibrationValid = true;
        // A valid calibration starts the measurement: the identity read
        // before it would still call the device idle.
        identity.OperatingState = OperatingStateMeasuring;
        break;
    case InfoKind::CalibrationNoSignal:
        flags.CalibrationEnded = true;
        // Written explicitly, so a valid result from an earlier calibration does not remain beside
        // CalibrationEnded.
        flags.CalibrationValid = false;
        break;
    case InfoKind::ConfigRejected:
        flags.ConfigAnswered = true;
        flags.ConfigAccepted = false;
        break;
    case InfoKind::ConfigAccepted:
        flags.ConfigAnswered = true;
        flags.ConfigAccepted = true;
        break;
    case InfoKind::Configuration:
        configuration = packet.configuration;
        flags.ProbeAnswered = true;
        break;
    case InfoKind::MemoryFull:
    case InfoKind::MemoryError:
        break;
    }
}

} // namespace myovera
