#pragma once

#include "DeviceRecords.h"

#include <QByteArrayView>
#include <optional>

namespace myovera {

// The kind byte of an information packet. Other values are possible; they
// carry only the effects every valid packet has.
enum class InfoKind : quint8 {
    CalibrationStarted = 0x0A,
    MemoryFull = 0x13, // storage switched off; the device keeps measuring
    ContinueConfirmed = 0x14,
    StoredTransferStarted = 0x15,
    StoredReceiptConfirmed = 0x16,
    MemoryError = 0x17, // the device stopped
    Identity = 0x1F,
    CalibrationValid = 0x20,
    CalibrationNoSignal = 0x21,
    ConfigRejected = 0x24,
    ConfigAccepted = 0x25,
    Configuration = 0x27, // the answer to a probe
};

// What one information packet says.
struct InfoPacket {
    InfoKind kind{};
    // Identity: the whole identity.
    DeviceIdentity identity;
    // Identity: MeasMode, SchmerzMode and DataStorage; Configuration: all fields.
    DeviceConfiguration configuration;
};

// Decodes a packet from its splitter; nothing for a packet of the wrong size
// or with a checksum that does not match the whole checksum byte.
std::optional<InfoPacket> decodeInfoPacket(QByteArrayView packet);

// Applies a decoded packet to the records and answer flags. The memory reports
// change nothing here; the caller shows them.
void applyInfoPacket(const InfoPacket& packet, DeviceIdentity& identity,
                     DeviceConfiguration& configuration, AnswerFlags& flags);

} // namespace myovera
