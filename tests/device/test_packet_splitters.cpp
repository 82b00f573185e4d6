// The four splitters cut the received stream into packets by start marker,
// size and stop byte, whatever the reads look like.
#include "device/DevicePacketBuilder.h"
#include "device/PacketSplitters.h"

#include <QTest>
#include <random>

using namespace myovera;

namespace {

// What came out of each splitter.
struct Captured {
    // Each list keeps the order of delivery within its kind; the order between kinds is not
    // recorded.
    QByteArrayList info, live, spectrum, stored;

    // The lambdas hold this pointer and the connections have no context object, so a Captured must
    // stay in place, uncopied, for as long as the splitters are fed.
    explicit Captured(PacketSplitters& splitters) {
        QObject::connect(&splitters, &PacketSplitters::infoPacket,
                         [this](const QByteArray& p) { info << p; });
        QObject::connect(&splitters, &PacketSplitters::livePacket,
                         [this](const QByteArray& p) { live << p; });
        QObject::connect(&splitters, &PacketSplitters::spectrumPacket,
                         [this](const QByteArray& p) { spectrum << p; });
        QObject::connect(&splitters, &PacketSplitters::storedDataPacket,
                         [this](const QByteArray& p) { stored << p; });
    }
};

QByteArray infoAnswer() {
    return devicepackets::answer(InfoKind::ConfigAccepted);
}

// The static value makes packets distinguishable, so that a swapped or repeated one shows up in a
// comparison.
QByteArray livePacket(quint16 staticValue) {
    devicepackets::LiveContent content;
    content.status = 0x09;
    content.staticValue = staticValue;
    content.battery = 80;
    return devicepackets::live(content);
}

QByteArray spectrumPacket() {
    std::array<quint8, devicepackets::SpectrumBinCount> bins{};
    for (int j = 0; j < devicepackets::SpectrumBinCount; ++j)
        bins[j] = quint8(10 * j);
    return devicepackets::spectrum(bins);
}

QByteArray storedPacket() {
    StoredDataImage image;
    image.EndIndex[0] = 200;
    // With 850 data bytes and a step of 7 that wraps at 256, every byte value occurs, 0xFE and
    // 0xFF included. They must not disturb the splitting, which works because a value is sent as a
    // pair: 0xFF becomes 03 FC.
    for (int i = 0; i < StoredDataImage::DataSize; ++i)
        image.Data[i] = quint8(i * 7);
    return devicepackets::storedData(image);
}

// Line noise without 0xFE, so that it cannot start a packet.
QByteArray noise(int count, std::minstd_rand& random) {
    QByteArray bytes;
    // 0xFF is left out as well, so the noise holds no stop byte either. The generator is passed by
    // reference, so successive calls give different bytes.
    for (int i = 0; i < count; ++i)
        bytes.append(char(std::uniform_int_distribution<int>(0, 0xFD)(random)));
    return bytes;
}

QByteArrayList eachByte(const QByteArray& bytes) {
    QByteArrayList reads;
    for (char byte : bytes)
        reads << QByteArray(1, byte);
    return reads;
}

} // namespace

// Each test attaches a Captured before the first feed and then compares the delivered packets byte
// for byte with those put into the stream. The splitters do not verify content, so broken packets
// are expected to come out as well.
class PacketSplittersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutsPacketsByTheRules_data();
    void cutsPacketsByTheRules();
    void storedDataPacketSurvivesAnyReadSize_data();
    void storedDataPacketSurvivesAnyReadSize();
    void resultDoesNotDependOnReadBoundaries();
    void clearForgetsThePacketUnderWay();
    void receiverMayDeleteTheSplitters();
};

void PacketSplittersTest::cutsPacketsByTheRules_data() {
    QTest::addColumn<QByteArrayList>("reads");
    QTest::addColumn<QByteArrayList>("info");
    QTest::addColumn<QByteArrayList>("live");
    QTest::addColumn<QByteArrayList>("spectrum");

    const QByteArray info = infoAnswer();
    const QByteArray live = livePacket(40);
    const QByteArray live2 = livePacket(41);
    const QByteArray spectrum = spectrumPacket();
    const QByteArrayList none;

    QTest::newRow("one packet in one read")
        << QByteArrayList{info} << QByteArrayList{info} << none << none;
    // The FE just before the live packet doubles its first marker byte in the middle of a stream,
    // and the trailing byte begins nothing.
    QTest::newRow("bytes outside packets are dropped")
        << QByteArrayList{QByteArray::fromHex("0102") + info + QByteArray::fromHex("FF00FE") +
                          live + "3"}
        << QByteArrayList{info} << QByteArrayList{live} << none;
    QTest::newRow("two packets joined in one read")
        << QByteArrayList{live + live2} << none << QByteArrayList{live, live2} << none;
    QTest::newRow("packet split over many reads")
        << eachByte(info) << QByteArrayList{info} << none << none;
    // The first read ends after FE, so a half-matched marker has to be remembered from one feed to
    // the next.
    QTest::newRow("marker split across reads")
        << QByteArrayList{info.left(1), info.mid(1)} << QByteArrayList{info} << none << none;
    // In FE FE 5A the second FE does not continue the marker but may begin one. Discarding it as a
    // mismatch would lose the packet.
    QTest::newRow("first marker byte repeated")
        << QByteArrayList{QByteArray::fromHex("FE") + info} << QByteArrayList{info} << none << none;
    QTest::newRow("each splitter takes only its own packets")
        << QByteArrayList{info + live + spectrum} << QByteArrayList{info} << QByteArrayList{live}
        << QByteArrayList{spectrum};
    QTest::newRow("bad checksum is left to the decoder")
        << QByteArrayList{live.left(12) + char(live[12] ^ 0x01) + live.right(1)} << none
        << QByteArrayList{live.left(12) + char(live[12] ^ 0x01) + live.right(1)} << none;

    // A raw 0xFF (here the brand byte at offset 16) ends the packet early; the
    // rest of it lies outside any packet.
    DeviceIdentity identity;
    identity.BrandCode = 0xFF;
    const QByteArray cut = devicepackets::identity(identity, DeviceConfiguration{});
    // The first piece covers offsets 0 to 16, with the 0xFF as its last byte. The checksum and the
    // real stop byte that follow are dropped, and the next packet arrives whole.
    QTest::newRow("stop byte in a raw byte cuts the packet short")
        << QByteArrayList{cut + info} << QByteArrayList{cut.left(17), info} << none << none;

    // Reaching the full size ends a packet even without a stop byte. Waiting for the next 0xFF
    // instead would swallow the packet behind it.
    QByteArray noStop = info;
    noStop[noStop.size() - 1] = 0x00;
    QTest::newRow("missing stop byte: delivered at full size")
        << QByteArrayList{noStop, info} << QByteArrayList{noStop, info} << none << none;

    // The maximum buffer exists for runs without any marker: they must not
    // pile up and must not hold back the next packet.
    std::minstd_rand random(7);
    QTest::newRow("long noise never holds back the next packet")
        << QByteArrayList{noise(5000, random) + info} << QByteArrayList{info} << none << none;
    // The false packet is closed at 19 bytes, the marker plus 17 of the 0x11 bytes. The other 13
    // lie outside any packet, and the real one after them is untouched.
    QTest::newRow("a marker in noise takes at most one packet length")
        << QByteArrayList{QByteArray::fromHex("FE5A") + QByteArray(30, 0x11) + info}
        << QByteArrayList{QByteArray::fromHex("FE5A") + QByteArray(17, 0x11), info} << none << none;
}

void PacketSplittersTest::cutsPacketsByTheRules() {
    QFETCH(QByteArrayList, reads);
    PacketSplitters splitters;
    Captured captured(splitters);
    for (const QByteArray& read : reads)
        splitters.feed(read);
    QTEST(captured.info, "info");
    QTEST(captured.live, "live");
    QTEST(captured.spectrum, "spectrum");
    // No row contains a stored-data packet, so anything captured here would be a false match.
    QVERIFY(captured.stored.isEmpty());
}

void PacketSplittersTest::storedDataPacketSurvivesAnyReadSize_data() {
    QTest::addColumn<int>("readSize");
    QTest::newRow("byte by byte") << 1;
    QTest::newRow("7 bytes") << 7;
    QTest::newRow("64 bytes") << 64;
    QTest::newRow("all at once") << 4096;
}

void PacketSplittersTest::storedDataPacketSurvivesAnyReadSize() {
    QFETCH(int, readSize);
    const QByteArray stored = storedPacket();
    // The short packets on both sides show that the long one neither takes bytes from its
    // neighbours nor loses any to them.
    const QByteArray stream = livePacket(20) + stored + infoAnswer();
    PacketSplitters splitters;
    Captured captured(splitters);
    // The last step may reach past the end; mid() then returns just the bytes that are left.
    for (qsizetype at = 0; at < stream.size(); at += readSize)
        splitters.feed(stream.mid(at, readSize));
    QCOMPARE(captured.stored, QByteArrayList{stored});
    QCOMPARE(captured.live, QByteArrayList{livePacket(20)});
    QCOMPARE(captured.info, QByteArrayList{infoAnswer()});
}

void PacketSplittersTest::resultDoesNotDependOnReadBoundaries() {
    std::minstd_rand random(42);
    QByteArray stream;
    for (int i = 0; i < 300; ++i) {
        switch (i % 5) {
        case 0:
            stream += infoAnswer();
            break;
        case 1:
            stream += spectrumPacket();
            break;
        case 4:
            // Of the 60 rounds that get here, the six with i = 4, 54, 104, 154, 204 and 254 add a
            // stored-data packet and the other 54 a live one.
            stream += (i % 50 == 4) ? storedPacket() : livePacket(quint16(i));
            break;
        default:
            stream += livePacket(quint16(i));
        }
        // Noise with stray markers and stop bytes between some packets.
        if (i % 7 == 0)
            stream += noise(5, random) + QByteArray::fromHex("FEFF") + noise(3, random);
        // A lone FE right before the next packet brings in the doubled marker byte at many places.
        if (i % 11 == 0)
            stream += QByteArray::fromHex("FE");
    }
    PacketSplitters whole;
    Captured wholeCaptured(whole);
    whole.feed(stream);

    PacketSplitters pieces;
    Captured piecesCaptured(pieces);
    for (qsizetype at = 0; at < stream.size();) {
        // Reads of 1 to 40 bytes cut within markers as well as within packets, and may join the
        // end of one packet to the start of the next.
        const int size = std::uniform_int_distribution<int>(1, 40)(random);
        pieces.feed(stream.mid(at, size));
        at += size;
    }
    QCOMPARE(piecesCaptured.info, wholeCaptured.info);
    QCOMPARE(piecesCaptured.live, wholeCaptured.live);
    QCOMPARE(piecesCaptured.spectrum, wholeCaptured.spectrum);
    QCOMPARE(piecesCaptured.stored, wholeCaptured.stored);
    // Equal results could also mean that both runs lost the same packets, so two totals are
    // checked against the stream: 300 / 5 information packets and 300 / 50 stored-data packets.
    QCOMPARE(wholeCaptured.info.size(), 60);
    QCOMPARE(wholeCaptured.stored.size(), 6);
}

void PacketSplittersTest::clearForgetsThePacketUnderWay() {
    const QByteArray info = infoAnswer();
    PacketSplitters splitters;
    Captured captured(splitters);
    splitters.feed(info.left(10));
    splitters.clear();
    // After clear() the remaining nine bytes have no start marker in front of them and are
    // dropped. Had the first ten been kept, they would complete a packet and two would arrive.
    splitters.feed(info.mid(10) + info);
    QCOMPARE(captured.info, QByteArrayList{info});
}

void PacketSplittersTest::receiverMayDeleteTheSplitters() {
    auto* splitters = new PacketSplitters;
    int delivered = 0;
    QObject::connect(splitters, &PacketSplitters::infoPacket, [&] {
        ++delivered;
        // The object goes away inside its own signal, while feed() still has a second information
        // packet and a live packet to work through. From then on feed() must not touch its members
        // or emit again, which the count of one confirms.
        delete splitters;
    });
    splitters->feed(infoAnswer() + infoAnswer() + livePacket(1));
    QCOMPARE(delivered, 1);
}

QTEST_GUILESS_MAIN(PacketSplittersTest)
#include "test_packet_splitters.moc"
