// Battery charge and bar colour from the live packets' battery reading.
#include "live/Battery.h"

#include <QTest>

using namespace myovera;

// Qt Test runs each test slot once per row of the slot with the same name plus _data, and QFETCH
// finds a column by its name and type. The first pair follows a raw reading through to bar length
// and colour, the second checks the colour scale alone. A mistake in the voltage curve therefore
// fails only the first pair.
class BatteryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chargeAndColourFromTheReading_data();
    void chargeAndColourFromTheReading();
    void barColourScale_data();
    void barColourScale();
};

void BatteryTest::chargeAndColourFromTheReading_data() {
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("position");
    QTest::addColumn<QColor>("colour");
    const QColor grey(0x80, 0x80, 0x80);
    const QColor red(255, 0, 0);
    const QColor yellow(255, 255, 0);
    const QColor green(0, 255, 0);

    // The millivolts in the row names are 1062 + 3 * reading, so reading 52 is 1218 mV. The number
    // after them is the percentage before rounding; the empty end still shows 5.
    QTest::newRow("accu 1089 mV: empty end") << true << 1 << 9 << 5 << red;
    QTest::newRow("accu 1092 mV: 5.33") << true << 1 << 10 << 5 << red;
    QTest::newRow("accu 1143 mV: 9.4994") << true << 1 << 27 << 9 << red;
    QTest::newRow("accu 1218 mV: 39.21") << true << 1 << 52 << 39 << yellow;
    QTest::newRow("accu 1323 mV: 99.59") << true << 1 << 87 << 100 << green;
    QTest::newRow("accu 1326 mV: full end") << true << 1 << 88 << 100 << green;
    QTest::newRow("accu 1827 mV: top of the scale") << true << 1 << 255 << 100 << green;
    QTest::newRow("batt 1062 mV: empty end") << true << 2 << 0 << 5 << red;
    // The colour follows the rounded position, not the exact percentage: 50.17 becomes 50, and 255
    // - 10 * 12.75 = 127.5 goes to the even 128. Taken from 50.17 directly, red would be 125.
    QTest::newRow("batt 1194 mV: 50.17") << true << 2 << 44 << 50 << QColor(128, 255, 0);
    QTest::newRow("batt 1248 mV: 67.501") << true << 2 << 62 << 68 << QColor(0, 255, 0);
    QTest::newRow("batt 1443 mV: full end") << true << 2 << 127 << 100 << green;
    QTest::newRow("Li-batt 1278 mV: empty end") << true << 3 << 72 << 5 << red;
    QTest::newRow("Li-batt 1416 mV: 54.4998") << true << 3 << 118 << 54 << QColor(76, 255, 0);
    QTest::newRow("Li-batt 1422 mV: 58.52") << true << 3 << 120 << 59 << QColor(13, 255, 0);
    QTest::newRow("Li-batt 1446 mV: full end") << true << 3 << 128 << 100 << green;
    // Without a known battery type the reading cannot be turned into a charge, so the bar is full
    // length and grey.
    QTest::newRow("type ???") << true << 0 << 60 << 100 << grey;
    QTest::newRow("no type chosen") << true << -1 << 60 << 100 << grey;
    QTest::newRow("type index beyond the list") << true << 7 << 60 << 100 << grey;
    // The valid flag outranks a known type and a usable reading.
    QTest::newRow("reading not valid") << false << 1 << 60 << 100 << grey;
}

void BatteryTest::chargeAndColourFromTheReading() {
    QFETCH(bool, valid);
    QFETCH(int, type);
    QFETCH(int, reading);
    QFETCH(int, position);
    QFETCH(QColor, colour);
    // The type stays an int so that -1 can be passed on; the readings in the rows all fit a byte,
    // so the cast loses nothing.
    const BatteryDisplay display = batteryDisplay(valid, type, quint8(reading));
    QCOMPARE(display.position, position);
    QCOMPARE(display.colour, colour);
}

void BatteryTest::barColourScale_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::newRow("5") << 5 << 255 << 0;
    QTest::newRow("20") << 20 << 255 << 0;
    // Between 20 and 30 percent green climbs by 25.5 per percent under full red. Halves go to the
    // even neighbour: 25.5 gives 26, but 76.5 gives 76.
    QTest::newRow("21: 25.5 to even") << 21 << 255 << 26;
    QTest::newRow("23: 76.5 to even") << 23 << 255 << 76;
    QTest::newRow("30") << 30 << 255 << 255;
    QTest::newRow("40") << 40 << 255 << 255;
    // Between 40 and 60 percent red falls by 12.75 per percent under full green, so 46 gives 255 -
    // 76.5 = 178.5, rounded to the even 178.
    QTest::newRow("41: 242.25") << 41 << 242 << 255;
    QTest::newRow("46: 178.5 to even") << 46 << 178 << 255;
    QTest::newRow("60") << 60 << 0 << 255;
    QTest::newRow("100") << 100 << 0 << 255;
}

void BatteryTest::barColourScale() {
    QFETCH(int, percent);
    QFETCH(int, red);
    QFETCH(int, green);
    QCOMPARE(batteryBarColour(percent), QColor(red, green, 0));
}

// No GUI application is needed, since QColor is a plain value type.
QTEST_GUILESS_MAIN(BatteryTest)
#include "test_battery.moc"
