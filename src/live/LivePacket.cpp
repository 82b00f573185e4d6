#include "LivePacket.h"

#include "device/ValueEncoding.h"

namespace myovera {

std::optional<LivePacket> decodeLivePacket(QByteArrayView bytes) {
    if (bytes.size() != LivePacketSize)
        return std::nullopt;
    const auto at = [&](qsizetype i) { return quint8(bytes[i]); };
    // The device only keeps seven bits of the sum; the top bit of its byte is noise.
    if (encoding::checksum7(bytes, 2, 12) != (at(12) & 0x7F))
        return std::nullopt;

    LivePacket packet;
    packet.Status = at(2);
    packet.EArms = encoding::value14(at(3), at(4));
    packet.StaticValue = encoding::value14(at(5), at(6));
    packet.TrendByte = at(7);
    packet.EArel = encoding::value14(at(8), at(9));
    packet.MF = at(10);
    packet.BatteryReading = at(11);
    return packet;
}

} // namespace myovera
