#pragma once

#include "ValueEncoding.h"

#include <QByteArrayView>
#include <array>

namespace myovera {

inline constexpr quint8 PacketStopByte = 0xFF;

// The fixed shape of one device-to-program packet: its two marker bytes and
// its length including marker and stop byte.
struct PacketFormat {
    std::array<quint8, 2> start;
    qsizetype size;
};

inline constexpr PacketFormat InfoPacketFormat{{0xFE, 0x5A}, 19};
inline constexpr PacketFormat LivePacketFormat{{0xFE, 0xA6}, 14};
inline constexpr PacketFormat SpectrumPacketFormat{{0xFE, 0xA7}, 25};
inline constexpr PacketFormat StoredDataPacketFormat{{0xFE, 0x56}, 1867};

// Whether a packet handed over by its splitter is whole: exactly the size of
// its format (a raw 0xFF inside a packet cuts it short).
inline bool hasPacketSize(QByteArrayView packet, const PacketFormat& format) {
    return packet.size() == format.size;
}

// The 7-bit check of live data and spectrum packets: the sum of the bytes from
// offset 2 up to the checksum byte (the second-last) against the checksum
// byte's low seven bits. The information packet compares the whole byte instead.
inline bool hasValidLow7Checksum(QByteArrayView packet) {
    if (packet.size() < 4)
        return false;
    const qsizetype checksumAt = packet.size() - 2;
    return encoding::checksum7(packet, 2, checksumAt) == (quint8(packet[checksumAt]) & 0x7F);
}

} // namespace myovera
