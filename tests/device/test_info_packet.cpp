// The information packet: identity and configuration records, the answer
// flags of every kind, the whole-byte checksum and the brand check.
#include "device/DeviceBrand.h"
#include "device/DevicePacketBuilder.h"
#include "device/InfoPacket.h"

#include <QTest>

using namespace myovera;

namespace {

// The flags that have the given value, by name.
QStringList flagsThatAre(const AnswerFlags& flags, bool value) {
    // Kept by hand: a flag missing here would escape the checks that go through this list. The
    // order matters as well, because the expected lists are compared in sequence, so
    // ConfigAnswered has to come before ConfigAccepted in them.
    const std::pair<const char*, bool> all[] = {
        {"ConfigAnswered", flags.ConfigAnswered},
        {"ConfigAccepted", flags.ConfigAccepted},
        {"IdentityReceived", flags.IdentityReceived},
        {"ProbeAnswered", flags.ProbeAnswered},
        {"CalibrationStarted", flags.CalibrationStarted},
        {"CalibrationEnded", flags.CalibrationEnded},
        {"CalibrationValid", flags.CalibrationValid},
        {"ContinueConfirmed", flags.ContinueConfirmed},
        {"StoredTransferStarted", flags.StoredTransferStarted},
        {"StoredReceiptConfirmed", flags.StoredReceiptConfirmed},
        {"StoredDataValid", flags.StoredDataValid},
    };
    QStringList names;
    for (const auto& [name, set] : all)
        if (set == value)
            names << QString::fromLatin1(name);
    return names;
}

// The values are positional, one for each of the eleven flags. A flag added to the struct would
// not be set from here until the list grows too.
AnswerFlags allFlags(bool value) {
    return {value, value, value, value, value, value, value, value, value, value, value};
}

// Records as a previous configuration packet left them.
struct Records {
    DeviceIdentity identity;
    // The patient bytes, check bytes and read-out flag start at non-zero values, so a packet that
    // wrongly overwrote them with zeros would show.
    DeviceConfiguration configuration{1, 0, 0, 0x12, 0x34, {5, 6, 7}, 1};
    AnswerFlags flags;

    // QVERIFY leaves just this function when the packet does not decode. The test is then marked
    // as failed, but its caller runs on with unchanged records.
    void apply(const QByteArray& packet) {
        const std::optional<InfoPacket> info = decodeInfoPacket(packet);
        QVERIFY(info);
        applyInfoPacket(*info, identity, configuration, flags);
    }
};

} // namespace

// Packets written out as hex pin the byte layout without help from the builder. The other tests
// take their packets from devicepackets, so they show that builder and decoder agree. Decoding and
// applying are separate steps: decodeInfoPacket judges the bytes, applyInfoPacket changes the
// records and flags.
class InfoPacketTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void identityFillsIdentityAndThreeConfigurationFields();
    void configurationFillsAllNineFields();
    void kindSetsItsFlags_data();
    void kindSetsItsFlags();
    void invalidPacketsDoNotDecode_data();
    void invalidPacketsDoNotDecode();
    void builtPacketsDecodeToWhatWasBuilt();
    void brandByte_data();
    void brandByte();
};

void InfoPacketTest::identityFillsIdentityAndThreeConfigurationFields() {
    // Flags 0x61 (MeasMode 2, SchmerzMode 1, storage 1), operating state 3,
    // firmware 0x12, serial 0A 1B 2C, brand 0x02.
    Records records;
    // Most values travel as two bytes, the upper two bits first and the lower six shifted left by
    // two: 01 84 gives 0x40 | 0x21 = 0x61, and 00 48 gives 0x12. The operating state 03 and the
    // brand 02 are raw bytes. The checksum is the low byte of the sum over offsets 2 to 16, here
    // 0x235, so 0x35.
    records.apply(QByteArray::fromHex("FE5A1F018403000000480028006C00B00235FF"));

    QCOMPARE(records.identity.Application, quint8(2));
    QCOMPARE(records.identity.OperatingState, OperatingStateMeasuring);
    QCOMPARE(records.identity.FirmwareVersion, quint8(0x12));
    QCOMPARE(records.identity.SerialNumber, (std::array<quint8, 3>{0x0A, 0x1B, 0x2C}));
    QCOMPARE(records.identity.BrandCode, quint8(0x02));
    // The first three fields change from 1, 0, 0 to the packet's 2, 1, 1; the other values are
    // still those Records started with.
    const DeviceConfiguration expected{2, 1, 1, 0x12, 0x34, {5, 6, 7}, 1};
    QVERIFY(records.configuration == expected);
    QCOMPARE(flagsThatAre(records.flags, true), QStringList{"IdentityReceived"});
}

void InfoPacketTest::configurationFillsAllNineFields() {
    // Flags 0x61, patient 01 02, check bytes 10 20 30, read-out flag 1.
    Records records;
    // The pairs 00 04 and 00 08 are the patient bytes, 00 40, 00 80 and 00 C0 the check bytes, and
    // the raw 01 after them is the read-out flag. The bytes from offset 2 to 16 add up to 0x239,
    // which leaves 0x39 as the checksum.
    records.apply(QByteArray::fromHex("FE5A270184000400080040008000C0010039FF"));
    const DeviceConfiguration expected{2, 1, 1, 0x01, 0x02, {0x10, 0x20, 0x30}, 1};
    QVERIFY(records.configuration == expected);
    QVERIFY(records.identity == DeviceIdentity{});
    QCOMPARE(flagsThatAre(records.flags, true), QStringList{"ProbeAnswered"});
}

void InfoPacketTest::kindSetsItsFlags_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("setFromNone");    // flags set when all were clear
    QTest::addColumn<QStringList>("clearedFromAll"); // flags cleared when all were set

    const QStringList none;
    QTest::newRow("0x0A calibration started") << 0x0A << QStringList{"CalibrationStarted"} << none;
    QTest::newRow("0x13 memory full") << 0x13 << none << none;
    QTest::newRow("0x14 continuation confirmed")
        << 0x14 << QStringList{"ContinueConfirmed"} << none;
    QTest::newRow("0x15 transfer started") << 0x15 << QStringList{"StoredTransferStarted"} << none;
    QTest::newRow("0x16 receipt confirmed")
        << 0x16 << QStringList{"StoredReceiptConfirmed"} << none;
    QTest::newRow("0x17 memory error") << 0x17 << none << none;
    QTest::newRow("0x1F identity") << 0x1F << QStringList{"IdentityReceived"} << none;
    QTest::newRow("0x20 calibrated")
        << 0x20 << QStringList{"CalibrationEnded", "CalibrationValid"} << none;
    // A calibration without a valid signal has ended all the same, so it sets one flag and takes
    // back a CalibrationValid left from an earlier run.
    QTest::newRow("0x21 no valid signal")
        << 0x21 << QStringList{"CalibrationEnded"} << QStringList{"CalibrationValid"};
    QTest::newRow("0x24 configuration rejected")
        << 0x24 << QStringList{"ConfigAnswered"} << QStringList{"ConfigAccepted"};
    QTest::newRow("0x25 configuration accepted")
        << 0x25 << QStringList{"ConfigAnswered", "ConfigAccepted"} << none;
    QTest::newRow("0x27 configuration") << 0x27 << QStringList{"ProbeAnswered"} << none;
    // A kind without a meaning here still decodes, as its checksum is right; applying it must
    // leave the flags alone.
    QTest::newRow("unknown kind") << 0x30 << none << none;
}

void InfoPacketTest::kindSetsItsFlags() {
    QFETCH(int, kind);
    const QByteArray packet = devicepackets::info(quint8(kind), {});
    const std::optional<InfoPacket> info = decodeInfoPacket(packet);
    QVERIFY(info);
    QCOMPARE(int(info->kind), kind);

    DeviceIdentity identity;
    DeviceConfiguration configuration;
    AnswerFlags fromNone;
    applyInfoPacket(*info, identity, configuration, fromNone);
    QTEST(flagsThatAre(fromNone, true), "setFromNone");

    // The second run starts from the opposite state, because a cleared flag cannot be seen when it
    // was clear before. Kind 0x21 needs both runs: one shows CalibrationEnded being set, the other
    // CalibrationValid being cleared.
    AnswerFlags fromAll = allFlags(true);
    applyInfoPacket(*info, identity, configuration, fromAll);
    QTEST(flagsThatAre(fromAll, false), "clearedFromAll");
}

void InfoPacketTest::invalidPacketsDoNotDecode_data() {
    QTest::addColumn<QByteArray>("packet");
    const QByteArray good = devicepackets::answer(InfoKind::ConfigAccepted);
    QByteArray badSum = good;
    // Offset 17 is the checksum, between the last content byte and the stop byte. Adding one gives
    // a different byte even if it wraps.
    badSum[17] = char(badSum[17] + 1);
    // The whole byte is compared: a set top bit never matches.
    QByteArray topBit = good;
    // This makes a wrong packet only as long as the good checksum is below 0x80; otherwise the bit
    // would be set already.
    topBit[17] = char(quint8(topBit[17]) | 0x80);
    QTest::newRow("wrong checksum") << badSum;
    QTest::newRow("checksum with its top bit set") << topBit;
    // Offsets 0 to 16 remain, without checksum and stop byte. This is the piece a splitter
    // delivers when the raw brand byte is 0xFF.
    QTest::newRow("cut short by a stop byte") << good.left(17);
    QTest::newRow("too long") << good + char(0xFF);
    QTest::newRow("empty") << QByteArray();
}

void InfoPacketTest::invalidPacketsDoNotDecode() {
    QFETCH(QByteArray, packet);
    QVERIFY(!decodeInfoPacket(packet));
}

void InfoPacketTest::builtPacketsDecodeToWhatWasBuilt() {
    DeviceIdentity identity;
    // 0xFE is also the first marker byte. As a pair it is sent as 03 F8, so it must come back
    // intact.
    identity.SerialNumber = {0xFE, 0x00, 0x7F};
    identity.FirmwareVersion = 0x1A;
    identity.BrandCode = BrandByteKorvant;
    identity.OperatingState = 0;
    identity.Application = 1;
    const DeviceConfiguration configuration{1, 0, 1, 0xAB, 0xCD, {0xEF, 0x01, 0xFE}, 0};

    const std::optional<InfoPacket> idPacket =
        decodeInfoPacket(devicepackets::identity(identity, configuration));
    QVERIFY(idPacket);
    // The configuration is not compared here, since an identity packet carries just three of its
    // fields.
    QVERIFY(idPacket->identity == identity);
    const std::optional<InfoPacket> cfgPacket =
        decodeInfoPacket(devicepackets::configuration(configuration));
    QVERIFY(cfgPacket);
    QVERIFY(cfgPacket->configuration == configuration);
}

void InfoPacketTest::brandByte_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("ownBrand");
    QTest::addColumn<int>("brand");

    QTest::newRow("Velmo") << int(BrandByteVelmo) << true << int(DeviceBrand::Velmo);
    QTest::newRow("Korvant") << int(BrandByteKorvant) << false << int(DeviceBrand::Korvant);
    QTest::newRow("zero") << 0x00 << false << int(DeviceBrand::Other);
    // The two functions look at the byte differently. isOwnBrand goes by bit 0x02 alone: 0x06 has
    // it, while 0xFD has every bit but that one. brandOf wants a byte it knows as a whole, so 0x06
    // counts as the own brand and yet gives Other.
    QTest::newRow("own mark with other bits") << 0x06 << true << int(DeviceBrand::Other);
    QTest::newRow("other bits only") << 0xFD << false << int(DeviceBrand::Other);
}

void InfoPacketTest::brandByte() {
    QFETCH(int, byte);
    QTEST(isOwnBrand(quint8(byte)), "ownBrand");
    QTEST(int(brandOf(quint8(byte))), "brand");
}

QTEST_GUILESS_MAIN(InfoPacketTest)
#include "test_info_packet.moc"
