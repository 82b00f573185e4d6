#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace myovera {

constexpr qsizetype LivePacketSize = 14;

enum class SampleKind : quint8 { None = 0, Static = 1, Dynamic = 2, FigureUpdate = 3 };

// One live data packet (FE A6 ... FF) as the device sent it. Fields that the
// packet's kind does not carry are decoded all the same; only the kind's own
// fields are taken over into the live state.
struct LivePacket {
    quint8 Status = 0;
    quint16 EArms = 0;       // kind 2
    quint16 StaticValue = 0; // kind 1, as sent (not yet limited to 100)
    quint8 TrendByte = 0;    // kind 3
    quint16 EArel = 0;       // kind 2
    quint8 MF = 0;           // kind 2
    quint8 BatteryReading = 0;

    SampleKind kind() const { return SampleKind(Status & 0x03); }
    bool batteryReadingValid() const { return (Status & 0x08) != 0; }
    bool overload() const { return (Status & 0x10) != 0; } // or loose electrodes

    bool operator==(const LivePacket&) const = default;
};

// Decodes a packet as cut by the live data splitter (marker and stop byte
// included). Nothing for a packet of another length or with a bad checksum.
std::optional<LivePacket> decodeLivePacket(QByteArrayView bytes);

} // namespace myovera
