// Live data packets: decoding, and what one packet changes and asks the
// windows to show.
#include "device/ValueEncoding.h"
#include "live/LiveChartFlags.h"
#include "live/LiveChartRules.h"
#include "live/LiveDataProcessor.h"
#include "live/LiveState.h"
#include "live/WarningFlags.h"
#include "support/RecordingTone.h"

#include <QTest>
#include <functional>

using namespace myovera;

namespace {

// Status bits above the sample kind, which takes the lowest two bits, so they can be combined with
// any kind.
constexpr quint8 BatteryValid = 0x08;
constexpr quint8 Overload = 0x10;

// The inverse of decodeLivePacket, written out separately so that the decoder is tested against a
// fixed layout: two header bytes, status, the fields, checksum and an FF at the end. Values from
// encode14 take two bytes each.
QByteArray packetBytes(const LivePacket& p) {
    QByteArray bytes(LivePacketSize, '\0');
    const auto put14 = [&](int at, quint16 value) {
        const auto [a, b] = encoding::encode14(value);
        bytes[at] = char(a);
        bytes[at + 1] = char(b);
    };
    bytes[0] = char(0xFE);
    bytes[1] = char(0xA6);
    bytes[2] = char(p.Status);
    put14(3, p.EArms);
    put14(5, p.StaticValue);
    bytes[7] = char(p.TrendByte);
    put14(8, p.EArel);
    bytes[10] = char(p.MF);
    bytes[11] = char(p.BatteryReading);
    // Has to come after all fields are in place, because it sums up what is in the buffer at that
    // moment; a field written later would make the packet invalid.
    bytes[12] = char(encoding::checksum7(bytes, 2, 12));
    bytes[13] = char(0xFF);
    return bytes;
}

// Every field gets a nonzero value whatever the kind, so a test can notice when a kind takes over
// a field that is not its own.
LivePacket packetOfKind(SampleKind kind, quint8 extraStatus = 0) {
    LivePacket p;
    p.Status = quint8(kind) | extraStatus;
    p.EArms = 512;
    p.StaticValue = 42;
    p.TrendByte = 50;
    p.EArel = 98;
    p.MF = 63;
    p.BatteryReading = 88;
    return p;
}

LivePacket staticSample(quint16 value) {
    LivePacket p = packetOfKind(SampleKind::Static);
    p.StaticValue = value;
    return p;
}

// Everything one processor works on, under the test's control. The processor is built from the
// other members, so it must stay declared after them, and changes a test later makes to state,
// warnings or charts are seen by the next packet. The context is different: it is handed over anew
// with each call.
struct Rig {
    LiveState state;
    WarningFlags warnings;
    LiveChartFlags charts;
    test::RecordingTone tone;
    LiveDataProcessor processor{state, warnings, charts, tone};
    LiveContext context;

    // Skips the byte form: the processor takes decoded packets, and decoding has its own tests.
    LiveUpdate feed(const LivePacket& p) { return processor.process(p, context); }
    // Static samples, the last one after the trend check fell due.
    LiveUpdate feedRamp(const std::function<quint16(int)>& value, int count) {
        // The updates of these samples are dropped, so a caller sees only what the last sample
        // asked for. The check is not yet due here, which keeps a warning from coming early.
        for (int i = 0; i < count - 1; ++i)
            feed(staticSample(value(i)));
        warnings.WarningCheckDue = true;
        return feed(staticSample(value(count - 1)));
    }
};

} // namespace

// Decoding is tested first on raw bytes; after that each test feeds decoded packets through a
// fresh Rig and compares two results: the LiveUpdate returned for the windows, and the lasting
// changes in state, warning flags, trend ring and tone. Settings are made on the Rig before the
// packet that should obey them.
class LivePacketTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodingReadsEveryField();
    void decodingChecksLengthAndChecksum_data();
    void decodingChecksLengthAndChecksum();
    void kindsTakeOverOnlyTheirOwnFields_data();
    void kindsTakeOverOnlyTheirOwnFields();
    void staticValueAbove100IsStoredAs100();
    void everyPacketCarriesTheWarningIntervalOfTheStoredValue();
    void outputsFollowTheirSwitches_data();
    void outputsFollowTheirSwitches();
    void overloadBitAsksForTheAlarm();
    void batteryBarComesWithEveryPacket();
    void trendCheck_data();
    void trendCheck();
    void warningNeedsADueCheck();
    void powerSavingStoresEachSampleSixtyTimes_data();
    void powerSavingStoresEachSampleSixtyTimes();
    void resetEmptiesTheTrendAndClearsTheWarning();
    void thresholdLineByApplicationMode_data();
    void thresholdLineByApplicationMode();
};

void LivePacketTest::decodingReadsEveryField() {
    LivePacket sent;
    // 0x1A is 0x10 + 0x08 + 2: overload, valid battery reading, dynamic sample.
    sent.Status = 0x1A;
    sent.EArms = 0x3FFF;
    // Decoding passes a value above 100 through unchanged; the limit is applied only when the
    // packet is processed.
    sent.StaticValue = 130;
    sent.TrendByte = 0xFE;
    sent.EArel = 1234;
    sent.MF = 200;
    // The same value as the end byte. A decoder that searched for FF instead of relying on the
    // length would stop here.
    sent.BatteryReading = 255;
    const std::optional<LivePacket> decoded = decodeLivePacket(packetBytes(sent));
    QVERIFY(decoded);
    QCOMPARE(*decoded, sent);
    QCOMPARE(decoded->kind(), SampleKind::Dynamic);
    QVERIFY(decoded->batteryReadingValid());
    QVERIFY(decoded->overload());
}

void LivePacketTest::decodingChecksLengthAndChecksum_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    const QByteArray good = packetBytes(packetOfKind(SampleKind::Dynamic, BatteryValid));
    QByteArray topBit = good;
    // The top bit of the checksum byte is ignored, only the lower seven bits count.
    topBit[12] = char(quint8(topBit[12]) | 0x80);
    QByteArray badSum = good;
    // The mask keeps the change within the seven bits that are compared; even 7F wraps to 0 and
    // still differs.
    badSum[12] = char((quint8(badSum[12]) + 1) & 0x7F);
    QByteArray changedValue = good;
    // Raises MF from 63 to 64 but keeps the old checksum, as a transmission error would.
    changedValue[10] = char(quint8(changedValue[10]) + 1);

    QTest::newRow("exact") << good << true;
    QTest::newRow("checksum byte with top bit set") << topBit << true;
    QTest::newRow("wrong checksum") << badSum << false;
    QTest::newRow("value changed on the way") << changedValue << false;
    // All fields and the checksum are intact, only the end byte is gone; the length alone must
    // lead to rejection.
    QTest::newRow("cut short by an FF") << good.left(13) << false;
    QTest::newRow("one byte too many") << good + char(0xFF) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void LivePacketTest::decodingChecksLengthAndChecksum() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QCOMPARE(decodeLivePacket(bytes).has_value(), accepted);
}

void LivePacketTest::kindsTakeOverOnlyTheirOwnFields_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("staticTaken");
    QTest::addColumn<bool>("dynamicTaken");
    QTest::addColumn<bool>("trendTaken");
    QTest::newRow("0: none") << 0 << false << false << false;
    QTest::newRow("1: static") << 1 << true << false << false;
    QTest::newRow("2: dynamic") << 2 << false << true << false;
    QTest::newRow("3: figure update") << 3 << false << false << true;
}

void LivePacketTest::kindsTakeOverOnlyTheirOwnFields() {
    QFETCH(int, kind);
    QFETCH(bool, staticTaken);
    QFETCH(bool, dynamicTaken);
    QFETCH(bool, trendTaken);
    Rig rig;
    // Every switch is on, so an output that stays away does so because of the packet's kind.
    rig.charts = {true, true};
    rig.context.dynamicDisplayChecked = true;
    rig.context.onlineExportActive = true;

    const LiveUpdate update = rig.feed(packetOfKind(SampleKind(kind)));

    // The status byte is stored for every kind, even for kind 0, which changes nothing else.
    QCOMPARE(rig.state.Status, quint8(kind));
    QCOMPARE(rig.state.StaticSampleSeen, staticTaken);
    QCOMPARE(rig.state.StaticValue, quint16(staticTaken ? 42 : 0));
    QCOMPARE(rig.state.DynamicSampleSeen, dynamicTaken);
    QCOMPARE(rig.state.EArms, quint16(dynamicTaken ? 512 : 0));
    QCOMPARE(rig.state.EArel, quint16(dynamicTaken ? 98 : 0));
    QCOMPARE(rig.state.MF, quint8(dynamicTaken ? 63 : 0));
    QCOMPARE(rig.state.TrendByte, quint8(trendTaken ? 50 : 0));

    QCOMPARE(update.staticChartValue.has_value(), staticTaken);
    QCOMPARE(update.figure.has_value(), staticTaken || trendTaken);
    // The figure always gets both stored values, not just the one that arrived: a static sample
    // gives {42, 0} here, a figure update {0, 50}.
    if (update.figure)
        QCOMPARE(*update.figure, (FigureInput{rig.state.StaticValue, rig.state.TrendByte}));
    QCOMPARE(update.retest.has_value(), dynamicTaken);
    QCOMPARE(update.dynamicChartValue.has_value(), dynamicTaken);
    QCOMPARE(update.exportLine.has_value(), dynamicTaken);
    if (update.exportLine)
        QCOMPARE(*update.exportLine, (DynamicSample{512, 98, 63}));
}

void LivePacketTest::staticValueAbove100IsStoredAs100() {
    Rig rig;
    rig.charts.StaticChartActive = true;
    const LiveUpdate update = rig.feed(staticSample(130));
    // The limit is applied before the value is passed on, so state, chart, figure and trend ring
    // all agree on 100.
    QCOMPARE(rig.state.StaticValue, quint16(100));
    QCOMPARE(update.staticChartValue, std::optional<quint16>(100));
    QCOMPARE(update.figure->staticValue, quint16(100));
    // The ring moves its position before it writes, so the first sample lands in slot 1, not in
    // slot 0.
    QCOMPARE(rig.processor.trendRing().slots()[1], quint16(100));
}

void LivePacketTest::everyPacketCarriesTheWarningIntervalOfTheStoredValue() {
    Rig rig;
    // No static sample has arrived yet, so the stored value is 0 and the interval the full 30
    // minutes.
    QCOMPARE(rig.feed(packetOfKind(SampleKind::Dynamic)).warningIntervalMs, 30 * 60'000);
    rig.feed(staticSample(23));
    // These packets carry a static value of 42 themselves, but only static samples store it. The
    // interval therefore stays at the 28 minutes that belong to 23.
    QCOMPARE(rig.feed(packetOfKind(SampleKind::Dynamic)).warningIntervalMs, 28 * 60'000);
    QCOMPARE(rig.feed(packetOfKind(SampleKind::FigureUpdate)).warningIntervalMs, 28 * 60'000);
}

void LivePacketTest::outputsFollowTheirSwitches_data() {
    QTest::addColumn<bool>("staticChart");
    QTest::addColumn<bool>("dynamicChart");
    QTest::addColumn<bool>("displaySwitch");
    QTest::addColumn<bool>("exporting");
    QTest::newRow("all off") << false << false << false << false;
    QTest::newRow("static chart") << true << false << false << false;
    QTest::newRow("dynamic chart, display off") << false << true << false << false;
    QTest::newRow("display on, dynamic chart off") << false << false << true << false;
    QTest::newRow("dynamic chart and display") << false << true << true << false;
    QTest::newRow("export alone") << false << false << false << true;
}

void LivePacketTest::outputsFollowTheirSwitches() {
    QFETCH(bool, staticChart);
    QFETCH(bool, dynamicChart);
    QFETCH(bool, displaySwitch);
    QFETCH(bool, exporting);
    Rig rig;
    rig.charts = {staticChart, dynamicChart};
    rig.context.dynamicDisplayChecked = displaySwitch;
    rig.context.onlineExportActive = exporting;

    QCOMPARE(rig.feed(staticSample(30)).staticChartValue.has_value(), staticChart);
    const LiveUpdate dynamic = rig.feed(packetOfKind(SampleKind::Dynamic));
    // The dynamic chart needs both its own flag and the display switch, while the static chart and
    // the export each depend on a single switch.
    QCOMPARE(dynamic.dynamicChartValue.has_value(), dynamicChart && displaySwitch);
    QCOMPARE(dynamic.exportLine.has_value(), exporting);
    QVERIFY(dynamic.retest); // the re-test bar always follows
}

void LivePacketTest::overloadBitAsksForTheAlarm() {
    Rig rig;
    // The same rig gets packets with and without the bit in turn, so the alarm request must follow
    // each packet and must not stick.
    for (SampleKind kind : {SampleKind::Static, SampleKind::Dynamic, SampleKind::FigureUpdate}) {
        QVERIFY(rig.feed(packetOfKind(kind, Overload)).overload);
        QVERIFY(!rig.feed(packetOfKind(kind)).overload);
    }
}

void LivePacketTest::batteryBarComesWithEveryPacket() {
    Rig rig;
    rig.context.batteryTypeIndex = int(BatteryType::Accu);
    // Reading 88 is the full end of the accu scale, hence 100 and green.
    const LiveUpdate valid = rig.feed(packetOfKind(SampleKind::FigureUpdate, BatteryValid));
    // The extra parentheses are needed: the comma inside the braces would otherwise split the
    // macro's arguments.
    QCOMPARE(valid.battery, (BatteryDisplay{100, QColor(0, 255, 0)}));
    const LiveUpdate missing = rig.feed(packetOfKind(SampleKind::FigureUpdate));
    // An invalid reading falls back to the default display; the good one from the packet before is
    // not kept.
    QCOMPARE(missing.battery, BatteryDisplay{});
}

// Ramps over the full 180-slot window (S below 20 and at 20 keep W at 30
// minutes); the last sample comes after the check fell due.
void LivePacketTest::trendCheck_data() {
    QTest::addColumn<bool>("rising");
    QTest::addColumn<quint16>("lastValue");
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<bool>("activeAfter");
    QTest::addColumn<bool>("uncovered");
    // A warning needs a rising trend, a last value of at least 20 and no suppression; the next two
    // rows each break one of these.
    QTest::newRow("rising to 20 warns") << true << quint16(20) << false << true << true << false;
    QTest::newRow("rising to 19 is too low")
        << true << quint16(19) << false << false << false << false;
    QTest::newRow("rising while suppressed")
        << true << quint16(20) << true << false << false << false;
    // A fall asks for the figure to be uncovered, and it does so even while warnings are
    // suppressed.
    QTest::newRow("falling clears") << false << quint16(0) << false << false << false << true;
    QTest::newRow("falling clears while suppressed")
        << false << quint16(0) << true << false << false << true;
}

void LivePacketTest::trendCheck() {
    QFETCH(bool, rising);
    QFETCH(quint16, lastValue);
    QFETCH(bool, suppressed);
    QFETCH(bool, warns);
    QFETCH(bool, activeAfter);
    QFETCH(bool, uncovered);
    Rig rig;
    // Set before the ramp, as the flags are read while the samples are processed.
    rig.warnings.WarningsSuppressed = suppressed;
    rig.warnings.WarningActive = !rising; // a fall must clear an earlier warning

    const int n = 180;
    // Multiplying before dividing keeps the ramp smooth: sample 90 of a rise to 20 is 1800 / 179 =
    // 10, and the last is exactly 20. Dividing first would give 0 for all but the last sample.
    const LiveUpdate update = rig.feedRamp(
        [&](int i) { return quint16(rising ? lastValue * i / (n - 1) : 20 - 20 * i / (n - 1)); },
        n);

    QCOMPARE(update.warningRaised, warns);
    QCOMPARE(rig.warnings.WarningActive, activeAfter);
    QCOMPARE(update.figureUncovered, uncovered);
    // A check that raised no warning stays due, so the next static sample is tested again at once
    // instead of after another full interval.
    QCOMPARE(rig.warnings.WarningCheckDue, !warns); // only a warning ends the due check
    // Counts over the whole ramp, so a tone from one of the earlier samples would show up too.
    QCOMPARE(rig.tone.count(1500), warns ? 1 : 0);
    if (warns)
        QCOMPARE(rig.tone.requests.first(),
                 (test::RecordingTone::Request{test::RecordingTone::Request::Play, 1500, 500}));
}

void LivePacketTest::warningNeedsADueCheck() {
    Rig rig;
    // i / 9 climbs from 0 to 19, a steady rise over the full window that stays silent because no
    // check is due.
    for (int i = 0; i < 180; ++i)
        QVERIFY(!rig.feed(staticSample(quint16(i / 9))).warningRaised);
    QVERIFY(!rig.warnings.WarningActive);

    // Once raised, the next warning waits for Timer_Warnung to expire again.
    rig.warnings.WarningCheckDue = true;
    // This sample warns and thereby clears the due flag, so an equal sample right after it stays
    // silent although the values still justify a warning.
    QVERIFY(rig.feed(staticSample(20)).warningRaised);
    QVERIFY(!rig.feed(staticSample(20)).warningRaised);
    QCOMPARE(rig.tone.count(1500), 1);
}

void LivePacketTest::powerSavingStoresEachSampleSixtyTimes_data() {
    QTest::addColumn<bool>("supervisionHeld");
    QTest::addColumn<int>("stores");
    QTest::newRow("normal") << false << 1;
    QTest::newRow("power saving") << true << 60;
}

void LivePacketTest::powerSavingStoresEachSampleSixtyTimes() {
    QFETCH(bool, supervisionHeld);
    QFETCH(int, stores);
    Rig rig;
    // While supervision is held, one sample stands for sixty, so the trend ring keeps the same
    // time scale in power saving.
    rig.context.supervisionHeld = supervisionHeld;
    rig.feed(staticSample(10));
    // This name compiles only where Qt's keyword macros are switched off, as slots would otherwise
    // be replaced by nothing.
    const auto& slots = rig.processor.trendRing().slots();
    // 10 differs from the zeros of an empty ring, so the count is exactly the number of stores.
    QCOMPARE(int(std::count(slots.begin(), slots.end(), 10)), stores);
    QCOMPARE(rig.processor.trendRing().position(), stores);

    // After a steady 100, a drop to 61 is a clear fall; in power saving the
    // one sample fills the whole 60-slot window, the trend turns flat and a
    // flat trend at a high value warns.
    Rig high;
    for (int i = 0; i < 60; ++i)
        high.feed(staticSample(100));
    // Set only after the sixty steady samples; set earlier, each of them would be stored sixty
    // times as well.
    high.context.supervisionHeld = supervisionHeld;
    high.warnings.WarningCheckDue = true;
    const LiveUpdate update = high.feed(staticSample(61));
    QCOMPARE(update.warningRaised, supervisionHeld);
    // No warning was active before, so a fall asks for uncovering regardless of that flag.
    QCOMPARE(update.figureUncovered, !supervisionHeld);
}

void LivePacketTest::resetEmptiesTheTrendAndClearsTheWarning() {
    Rig rig;
    rig.feed(staticSample(50));
    // All three flags start set, so the checks below show which ones the reset touches.
    rig.warnings = {true, true, true};
    rig.processor.resetTrend();
    const auto& slots = rig.processor.trendRing().slots();
    QVERIFY(std::all_of(slots.begin(), slots.end(), [](quint16 v) { return v == 0; }));
    // Contents and position go back together; the next sample lands in slot 1 again, as in a new
    // ring.
    QCOMPARE(rig.processor.trendRing().position(), 0);
    QVERIFY(!rig.warnings.WarningActive);
    QVERIFY(!rig.warnings.WarningCheckDue);
    QVERIFY(rig.warnings.WarningsSuppressed); // the user's choice stays
}

void LivePacketTest::thresholdLineByApplicationMode_data() {
    QTest::addColumn<int>("measMode");
    QTest::addColumn<std::optional<int>>("threshold");
    QTest::newRow("shoulder") << 1 << std::optional<int>(90);
    QTest::newRow("forearm") << 2 << std::optional<int>(150);
    // Modes other than 1 and 2 give an empty optional, meaning no line at all, which differs from
    // a line at 0.
    QTest::newRow("not configured") << 0 << std::optional<int>();
    QTest::newRow("unknown") << 7 << std::optional<int>();
}

void LivePacketTest::thresholdLineByApplicationMode() {
    QFETCH(int, measMode);
    QFETCH(std::optional<int>, threshold);
    QCOMPARE(dynamicThresholdLine(quint8(measMode)), threshold);
}

QTEST_GUILESS_MAIN(LivePacketTest)
#include "test_live_packet.moc"
