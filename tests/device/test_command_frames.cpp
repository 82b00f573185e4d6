// Command frames as the device expects them, and the value encodings and
// checksums inside the device's packets.
#include "device/CommandFrames.h"
#include "device/PacketFormat.h"
#include "device/ValueEncoding.h"

#include <QTest>

using namespace myovera;

// Checks the bytes the program sends to the device and the small encodings used inside the
// device's packets. Qt Test runs each _data function first to fill a table, then runs the test of
// the same name once per row. Command, configuration and calibration frames are compared with
// literal hex, so a change in their layout shows up as a failed row. The value encodings are
// checked against fixed bit patterns and by round trip, and the checksum sum is checked together
// with the packet test built on it. The class holds no state, so no test depends on another.
class CommandFramesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void framesAreExact_data();
    void framesAreExact();
    void acceptedRequestBecomesTheDeviceConfiguration();
    void valuesDecodeFromTheirBitPositions_data();
    void valuesDecodeFromTheirBitPositions();
    void encodedValuesDecodeToThemselves();
    void checksum7_data();
    void checksum7();
};

void CommandFramesTest::framesAreExact_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");

    // After the fixed bytes 55 FE AB comes the command byte and then its complement, so the last
    // two bytes add up to 0xFF: 0x22 + 0xDD here, 0x42 + 0xBD for release.
    QTest::newRow("live dynamic") << commandFrame(CmdLiveDynamic)
                                  << QByteArray::fromHex("55FEAB22DD");
    QTest::newRow("live static") << commandFrame(CmdLiveStatic)
                                 << QByteArray::fromHex("55FEAB23DC");
    QTest::newRow("user signal") << commandFrame(CmdUserSignal)
                                 << QByteArray::fromHex("55FEAB24DB");
    QTest::newRow("request info") << commandFrame(CmdRequestInfo)
                                  << QByteArray::fromHex("55FEAB25DA");
    QTest::newRow("continue") << commandFrame(CmdContinueMeasurement)
                              << QByteArray::fromHex("55FEAB2AD5");
    QTest::newRow("read stored") << commandFrame(CmdReadStoredData)
                                 << QByteArray::fromHex("55FEAB2CD3");
    QTest::newRow("confirm stored")
        << commandFrame(CmdConfirmStoredData) << QByteArray::fromHex("55FEAB2DD2");
    QTest::newRow("release") << commandFrame(CmdRelease) << QByteArray::fromHex("55FEAB42BD");

    // Shoulder, without complaints, without storage: 0x14 + 5 x 0x55 = 0x1BD.
    QTest::newRow("configure without storage") << configureFrame(ConfigurationRequest{})
                                               << QByteArray::fromHex("55FEAB26D9145555555555BD");
    // The first payload byte packs three options: SchmerzMode 1 in bits 6-7, MeasMode 2 in bits
    // 4-5 and DataStorage 1 in bits 0-1, with bit 2 set as well, give 0x65. The closing sum is
    // 0x65 + 0x01 + 0x02 + 0x10 + 0x20 + 0x30 = 0xC8.
    ConfigurationRequest forearm;
    forearm.MeasMode = 2;
    forearm.SchmerzMode = 1;
    forearm.DataStorage = 1;
    forearm.PatientIdHigh = 0x01;
    forearm.PatientIdLow = 0x02;
    forearm.PatientCheck = {0x10, 0x20, 0x30};
    QTest::newRow("configure forearm with complaints and storage")
        << configureFrame(forearm) << QByteArray::fromHex("55FEAB26D9650102102030C8");

    // Payload order is day, month and year nibbles, hour, minute, continuing flag. The 24th is
    // 0x18, month 12 with year 2010 - 2008 = 2 gives 0xC2, and 15:07 gives 0x0F 0x07.
    const QDateTime christmas(QDate(2010, 12, 24), QTime(15, 7));
    QTest::newRow("calibration 24.12.2010 15:07")
        << startCalibrationFrame(christmas, false) << QByteArray::fromHex("55FEAB28D718C20F0700");
    // (2024 - 2008) % 16 is 0, so the frame carries the same year nibble as it would for 2008. The
    // last byte is 1 because this calibration continues.
    QTest::newRow("calibration continuing, year nibble wraps to 0")
        << startCalibrationFrame(QDateTime(QDate(2024, 1, 1), QTime(0, 0)), true)
        << QByteArray::fromHex("55FEAB28D70110000001");
    // 2048 has the low byte 0x00, below 0xD8: the nibble is still (2048 - 2008) % 16.
    QTest::newRow("calibration in a year whose low byte is below 0xD8")
        << startCalibrationFrame(QDateTime(QDate(2048, 3, 5), QTime(9, 30)), false)
        << QByteArray::fromHex("55FEAB28D70538091E00");
}

void CommandFramesTest::framesAreExact() {
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    // Comparing spaced hex text instead of raw bytes lets a failure message show which byte
    // differs.
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void CommandFramesTest::acceptedRequestBecomesTheDeviceConfiguration() {
    ConfigurationRequest request;
    request.MeasMode = 2;
    request.SchmerzMode = 1;
    request.DataStorage = 1;
    request.PatientIdHigh = 0x12;
    request.PatientIdLow = 0x34;
    request.PatientCheck = {7, 8, 9};
    DeviceConfiguration configuration;
    // ReadOut has no counterpart in the request, so it must come through the adoption unchanged.
    configuration.ReadOut = 1;
    DeviceIdentity identity;
    identity.Application = 1;

    adoptAcceptedConfiguration(request, configuration, identity);

    DeviceConfiguration expected{2, 1, 1, 0x12, 0x34, {7, 8, 9}, 1};
    QVERIFY(configuration == expected);
    // The identity's application follows the accepted MeasMode, here from 1 to 2.
    QCOMPARE(identity.Application, quint8(2));
}

void CommandFramesTest::valuesDecodeFromTheirBitPositions_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("value8");
    QTest::addColumn<int>("value14");

    QTest::newRow("zero") << 0x00 << 0x00 << 0 << 0;
    // The value is a shifted left by 6 joined with b shifted right by 2: 0x02 gives 0x80, 0x84
    // gives 0x21, together 0xA1.
    QTest::newRow("top bits from a, low bits from b") << 0x02 << 0x84 << 0xA1 << 0xA1;
    QTest::newRow("bits of a above bit 1 count only for 14 bits") << 0xFD << 0x00 << 0x40 << 0x3F40;
    QTest::newRow("low two bits of b are ignored") << 0x00 << 0x03 << 0 << 0;
    QTest::newRow("largest") << 0xFF << 0xFF << 0xFF << 0x3FFF;
}

void CommandFramesTest::valuesDecodeFromTheirBitPositions() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, value8);
    QFETCH(int, value14);
    QCOMPARE(int(encoding::value8(quint8(a), quint8(b))), value8);
    QCOMPARE(int(encoding::value14(quint8(a), quint8(b))), value14);
}

void CommandFramesTest::encodedValuesDecodeToThemselves() {
    for (int value = 0; value < 256; ++value) {
        const auto [a, b] = encoding::encode8(quint8(value));
        QCOMPARE(int(encoding::value8(a, b)), value);
        QVERIFY(a != 0xFF && b != 0xFF); // never a stop byte inside a packet
    }
    // All 14-bit values must survive, but 0xFF cannot be ruled out here: from 0x3FC0 upwards the
    // top eight bits, which travel in a, are all ones.
    for (int value = 0; value < 0x4000; ++value) {
        const auto [a, b] = encoding::encode14(quint16(value));
        QCOMPARE(int(encoding::value14(a, b)), value);
    }
}

void CommandFramesTest::checksum7_data() {
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<int>("sum");
    QTest::addColumn<bool>("low7Matches");

    // Offsets 0-1 are the marker; the checksum is the second-last byte.
    QTest::newRow("kept modulo 128 after every addition")
        << QByteArray::fromHex("FEA67F7F0200FF") << 0x00 << true;
    // The sum 1 + 2 + 3 is 6, and 0x86 without its top bit is also 6.
    QTest::newRow("top bit of the checksum byte is ignored")
        << QByteArray::fromHex("FEA601020386FF") << 0x06 << true;
    QTest::newRow("mismatch") << QByteArray::fromHex("FEA601020307FF") << 0x06 << false;
    // With two bytes the summed range runs from 2 to 0 and is empty, so the sum is 0, yet the
    // packet must still be refused.
    QTest::newRow("too short to hold a checksum") << QByteArray::fromHex("FEFF") << 0 << false;
}

void CommandFramesTest::checksum7() {
    QFETCH(QByteArray, packet);
    QFETCH(int, sum);
    QFETCH(bool, low7Matches);
    // The end offset is exclusive: a 7-byte packet sums offsets 2 to 4, leaving out the checksum
    // at 5 and the stop byte at 6.
    QCOMPARE(int(encoding::checksum7(packet, 2, packet.size() - 2)), sum);
    QCOMPARE(hasValidLow7Checksum(packet), low7Matches);
}

QTEST_GUILESS_MAIN(CommandFramesTest)
#include "test_command_frames.moc"
