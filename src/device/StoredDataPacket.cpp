/*
 * Checks a stored-data packet and unpacks it into an image. Size comes first, then the checksum,
 * then the values, so a bad packet never yields a partly filled image.
 */
#include "StoredDataPacket.h"

#include "PacketFormat.h"
#include "ValueEncoding.h"

namespace myovera {

namespace {

constexpr qsizetype EndIndexesAt = 2;
// An end index takes four bytes in the packet and a data value two, since each 8-bit half travels
// as two bytes.
constexpr qsizetype DataAt = EndIndexesAt + 4 * StoredDataImage::EndIndexCount; // 162
constexpr qsizetype ChecksumAt = DataAt + 2 * StoredDataImage::DataSize;        // 1862
static_assert(ChecksumAt + 5 == StoredDataPacketFormat.size);

quint8 value8At(QByteArrayView packet, qsizetype offset) {
    return encoding::value8(quint8(packet[offset]), quint8(packet[offset + 1]));
}

quint16 value16At(QByteArrayView packet, qsizetype offset) {
    // High half first: halves of 1 and 2 give 1 * 256 + 2 = 258.
    return quint16(value8At(packet, offset) * 256 + value8At(packet, offset + 2));
}

} // namespace

quint16 storedDataChecksum(QByteArrayView packet) {
    quint16 sum = 0;
    for (qsizetype i = EndIndexesAt; i < ChecksumAt && i < packet.size(); ++i)
        sum = quint16(sum + quint8(packet[i]));
    // The sum wraps at 65536, so 65535 plus a byte of 2 becomes 1.
    return sum;
}

std::optional<StoredDataImage> decodeStoredDataPacket(QByteArrayView packet) {
    // Has to precede the reads below, because value8At() does not check its offsets.
    if (!hasPacketSize(packet, StoredDataPacketFormat))
        return std::nullopt;
    if (storedDataChecksum(packet) != value16At(packet, ChecksumAt))
        return std::nullopt;
    StoredDataImage image;
    for (int k = 0; k < StoredDataImage::EndIndexCount; ++k)
        image.EndIndex[k] = value16At(packet, EndIndexesAt + 4 * k);
    for (int i = 0; i < StoredDataImage::DataSize; ++i)
        image.Data[i] = value8At(packet, DataAt + 2 * i);
    return image;
}

void applyStoredDataPacket(QByteArrayView packet, StoredDataImage& image, AnswerFlags& flags) {
    const std::optional<StoredDataImage> decoded = decodeStoredDataPacket(packet);
    flags.StoredDataValid = decoded.has_value();
    if (decoded)
        image = *decoded;
}

} // namespace myovera
