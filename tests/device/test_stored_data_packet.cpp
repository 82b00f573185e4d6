// The stored-data packet: its 16-bit checksum and the 930-byte image.
#include "device/DevicePacketBuilder.h"
#include "device/PacketFormat.h"
#include "device/StoredDataPacket.h"

#include <QTest>

using namespace myovera;

namespace {

// Checks how a stored-data packet turns into an image of 40 end indices and 850 data bytes, and
// when it is refused. Packets are either built from patterned images or written byte by byte and
// then sealed with a matching checksum. decodeStoredDataPacket is tested for the values it yields,
// applyStoredDataPacket for what it does to an existing image and its flag.
StoredDataImage patternedImage(int seed) {
    StoredDataImage image;
    for (int k = 0; k < StoredDataImage::EndIndexCount; ++k)
        image.EndIndex[k] = quint16(k * 1000 + seed);
    // The products wrap at 256. Two nearby seeds give images that differ in every element, so a
    // single value left over from another image is noticed.
    for (int i = 0; i < StoredDataImage::DataSize; ++i)
        image.Data[i] = quint8(i * 31 + seed);
    return image;
}

// Writes the checksum that matches the packet's raw bytes.
void sealChecksum(QByteArray& packet) {
    // The sum is taken first and must not depend on the four bytes written below, or writing them
    // would make it wrong. Each half is stored as a pair: a sum of 0x0123 becomes 00 04 for 0x01
    // and 00 8C for 0x23.
    const quint16 sum = storedDataChecksum(packet);
    packet[1862] = char((sum >> 8) >> 6);
    packet[1863] = char(((sum >> 8) & 0x3F) << 2);
    packet[1864] = char((sum & 0xFF) >> 6);
    packet[1865] = char((sum & 0x3F) << 2);
}

} // namespace

class StoredDataPacketTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void allZeroPacketGivesEmptyImage();
    void fieldsDecodeFromTheirOffsets();
    void ignoredBitsCountInTheChecksumOnly();
    void validPacketReplacesTheWholeImage();
    void invalidPacketKeepsTheImage_data();
    void invalidPacketKeepsTheImage();
};

void StoredDataPacketTest::allZeroPacketGivesEmptyImage() {
    const QByteArray packet = QByteArray::fromHex("FE56") + QByteArray(1864, 0) + char(0xFF);
    // Zero although FE, 56 and FF are not, so the marker and the stop byte stay out of the
    // checksum.
    QCOMPARE(storedDataChecksum(packet), quint16(0));
    const std::optional<StoredDataImage> image = decodeStoredDataPacket(packet);
    QVERIFY(image);
    QVERIFY(*image == StoredDataImage{});
}

void StoredDataPacketTest::fieldsDecodeFromTheirOffsets() {
    // End index 0 = 0x0123 (high 8-bit value at 2-3, low at 4-5), end index 39
    // at 158-161, data byte 0 at 162-163, data byte 849 at 1860-1861.
    QByteArray packet = QByteArray::fromHex("FE56") + QByteArray(1864, 0) + char(0xFF);
    packet.replace(2, 4, QByteArray::fromHex("0004008C"));
    // End index k starts at 2 + 4k, so number 39 is at 158. The pair 03 FC gives 0xC0 | 0x3F =
    // 0xFF for the high half, and 00 00 gives the low half.
    packet.replace(158, 4, QByteArray::fromHex("03FC0000"));
    packet.replace(162, 2, QByteArray::fromHex("02A8"));
    // Data byte i starts at 162 + 2i, which is 1860 for the last one; 01 04 gives 0x40 | 0x01 =
    // 0x41.
    packet.replace(1860, 2, QByteArray::fromHex("0104"));
    sealChecksum(packet);

    const std::optional<StoredDataImage> image = decodeStoredDataPacket(packet);
    QVERIFY(image);
    QCOMPARE(image->EndIndex[0], quint16(0x0123));
    QCOMPARE(image->EndIndex[39], quint16(0xFF00));
    QCOMPARE(image->Data[0], quint8(0xAA));
    QCOMPARE(image->Data[849], quint8(0x41));
    QCOMPARE(image->Data[1], quint8(0));
}

void StoredDataPacketTest::ignoredBitsCountInTheChecksumOnly() {
    const StoredDataImage original = patternedImage(3);
    QByteArray packet = devicepackets::storedData(original);
    packet[163] = char(quint8(packet[163]) | 0x03); // low bits of a data pair
    packet[2] = char(quint8(packet[2]) | 0xF0);     // high bits of an end index pair
    // The values are unchanged, but the checksum runs over the raw bytes and no longer fits.
    QVERIFY(!decodeStoredDataPacket(packet));

    sealChecksum(packet);
    const std::optional<StoredDataImage> image = decodeStoredDataPacket(packet);
    QVERIFY(image);
    QVERIFY(*image == original);
}

void StoredDataPacketTest::validPacketReplacesTheWholeImage() {
    StoredDataImage image = patternedImage(1);
    AnswerFlags flags;
    const StoredDataImage second = patternedImage(2);
    applyStoredDataPacket(devicepackets::storedData(second), image, flags);
    QVERIFY(flags.StoredDataValid);
    QVERIFY(image == second);
}

void StoredDataPacketTest::invalidPacketKeepsTheImage_data() {
    QTest::addColumn<QByteArray>("packet");
    const QByteArray good = devicepackets::storedData(patternedImage(5));
    QByteArray badSum = good;
    // Bit 2 of this byte carries the lowest bit of the checksum, so the stored value is off by
    // one.
    badSum[1865] = char(quint8(badSum[1865]) ^ 0x04);
    QTest::newRow("wrong checksum") << badSum;
    QTest::newRow("cut short") << good.left(StoredDataPacketFormat.size - 1);
    QTest::newRow("far too short") << good.left(100);
}

void StoredDataPacketTest::invalidPacketKeepsTheImage() {
    QFETCH(QByteArray, packet);
    const StoredDataImage before = patternedImage(1);
    StoredDataImage image = before;
    AnswerFlags flags;
    // Starts as true to show that a bad packet withdraws the flag while the image it referred to
    // stays.
    flags.StoredDataValid = true;
    applyStoredDataPacket(packet, image, flags);
    QVERIFY(!flags.StoredDataValid);
    QVERIFY(image == before);
}

QTEST_GUILESS_MAIN(StoredDataPacketTest)
#include "test_stored_data_packet.moc"
