#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <utility>

// How values travel inside the device's packets.
namespace myovera::encoding {

// An 8-bit value in two bytes: the low two bits of a are bits 7-6, the high
// six bits of b are bits 5-0.
constexpr quint8 value8(quint8 a, quint8 b) {
    return quint8(((a << 8) | b) >> 2);
}

// A 14-bit value in two bytes: a holds bits 13-6, the high six bits of b 5-0.
constexpr quint16 value14(quint8 a, quint8 b) {
    return quint16(((a << 8) | b) >> 2);
}

// The two bytes that carry an 8-bit value (what the device sends).
constexpr std::pair<quint8, quint8> encode8(quint8 value) {
    return {quint8(value >> 6), quint8((value & 0x3F) << 2)};
}

// The two bytes that carry a 14-bit value.
constexpr std::pair<quint8, quint8> encode14(quint16 value) {
    return {quint8((value >> 6) & 0xFF), quint8((value & 0x3F) << 2)};
}

// 7-bit sum of packet[from .. to), kept modulo 128 after every addition.
inline quint8 checksum7(QByteArrayView packet, qsizetype from, qsizetype to) {
    quint8 sum = 0;
    for (qsizetype i = from; i < to && i < packet.size(); ++i)
        sum = quint8((sum + quint8(packet[i])) % 128);
    return sum;
}

} // namespace myovera::encoding
