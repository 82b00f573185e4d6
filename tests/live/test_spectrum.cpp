// Spectrum packets: decoding, smoothing, the three-packet average, the axis
// maximum and when the chart is to be seen.
#include "device/ValueEncoding.h"
#include "live/LiveChartFlags.h"
#include "live/Spectrum.h"

#include <QTest>

using namespace myovera;

namespace {

// Builds a packet the decoder has to accept: two header bytes, the bins from byte 2, the checksum
// at byte 23 and 0xFF at byte 24. The checksum comes after the bins because it is taken over them.
QByteArray spectrumBytes(const SpectrumBins& bins) {
    QByteArray bytes(SpectrumPacketSize, '\0');
    bytes[0] = char(0xFE);
    bytes[1] = char(0xA7);
    for (int j = 0; j < SpectrumBinCount; ++j)
        bytes[2 + j] = char(bins[j]);
    bytes[23] = char(encoding::checksum7(bytes, 2, 23));
    bytes[24] = char(0xFF);
    return bytes;
}

// A uniform packet keeps the sums simple: adding neighbours turns v into 3v at the ends as well as
// inside, so one packet adds exactly v to the average over three.
SpectrumBins allBins(quint8 value) {
    SpectrumBins bins;
    bins.fill(value);
    return bins;
}

SpectrumValues allValues(int value) {
    SpectrumValues values;
    values.fill(value);
    return values;
}

} // namespace

class SpectrumTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decodingChecksLengthAndChecksum_data();
    void decodingChecksLengthAndChecksum();
    void neighboursAreAddedWithDoubleWeightAtTheEnds();
    void averageOfTheLastThreePackets();
    void axisMaximum_data();
    void axisMaximum();
    void historyAdvancesWhileTheDisplayIsOff();
    void visibility_data();
    void visibility();
};

void SpectrumTest::decodingChecksLengthAndChecksum_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    SpectrumBins ramp;
    // These bins lie above 127, so a decoder that read them as signed would fail the check that
    // bin 20 is 220.
    for (int j = 0; j < SpectrumBinCount; ++j)
        ramp[j] = quint8(200 + j);
    const QByteArray good = spectrumBytes(ramp);
    QByteArray topBit = good;
    topBit[23] = char(quint8(topBit[23]) | 0x80);
    QByteArray badSum = good;
    // Adding 1 within seven bits changes the part of the byte that counts; 0x7F wraps to 0 instead
    // of setting the top bit, which the decoder ignores.
    badSum[23] = char((quint8(badSum[23]) + 1) & 0x7F);
    QTest::newRow("exact") << good << true;
    QTest::newRow("checksum byte with top bit set") << topBit << true;
    QTest::newRow("wrong checksum") << badSum << false;
    QTest::newRow("cut short") << good.left(24) << false;
    QTest::newRow("too long") << good + char(0) << false;
}

void SpectrumTest::decodingChecksLengthAndChecksum() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    const std::optional<SpectrumBins> bins = decodeSpectrumPacket(bytes);
    QCOMPARE(bins.has_value(), accepted);
    if (bins)
        QCOMPARE((*bins)[20], quint8(220));
}

void SpectrumTest::neighboursAreAddedWithDoubleWeightAtTheEnds() {
    SpectrumBins bins{};
    bins[0] = 10;
    bins[1] = 1;
    bins[10] = 100;
    bins[19] = 3;
    bins[20] = 255;
    // A value inside is the plain sum of itself and both neighbours, so the lone 100 in bin 10
    // shows up in 9, 10 and 11. An end has one neighbour and counts itself twice: s[20] = 3 + 2 *
    // 255 = 513, too large for eight bits.
    const auto s = smoothSpectrum(bins);
    QCOMPARE(s[0], quint16(2 * 10 + 1));
    QCOMPARE(s[1], quint16(10 + 1 + 0));
    QCOMPARE(s[9], quint16(100));
    QCOMPARE(s[10], quint16(100));
    QCOMPARE(s[11], quint16(100));
    QCOMPARE(s[12], quint16(0));
    QCOMPARE(s[19], quint16(0 + 3 + 255));
    QCOMPARE(s[20], quint16(3 + 2 * 255));
}

void SpectrumTest::averageOfTheLastThreePackets() {
    LiveChartFlags charts{false, true};
    SpectrumProcessor processor(charts);
    SpectrumContext context;
    context.dynamicDisplayChecked = true;

    SpectrumUpdate update = processor.process(allBins(30), context);
    QVERIFY(update.view);
    QCOMPARE(update.view->points, allValues(30)); // 90 + 0 + 0 over 3
    QCOMPARE(update.view->axisMaximum, 32);

    processor.process(allBins(30), context);
    // The third packet fills the history: (90 + 90 + 90) / 3 = 90. A packet of zeros after it
    // gives (90 + 90 + 0) / 3 = 60.
    update = processor.process(allBins(30), context);
    QCOMPARE(update.view->points, allValues(90));
    QCOMPARE(update.view->axisMaximum, 100);

    // The fourth packet replaces the first.
    update = processor.process(allBins(0), context);
    QCOMPARE(update.view->points, allValues(60));
}

void SpectrumTest::axisMaximum_data() {
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("maximum");
    // Up to 30 the axis stays at 32; above that it ends 10 past the largest value, so 31 gives 41.
    // 765 is 3 * 255, the highest a smoothed bin can reach.
    QTest::newRow("silence") << 0 << 32;
    QTest::newRow("30") << 30 << 32;
    QTest::newRow("31") << 31 << 41;
    QTest::newRow("765") << 765 << 775;
}

void SpectrumTest::axisMaximum() {
    QFETCH(int, largest);
    QFETCH(int, maximum);
    SpectrumValues values = allValues(1);
    values[7] = largest;
    QCOMPARE(spectrumAxisMaximum(values), maximum);
}

void SpectrumTest::historyAdvancesWhileTheDisplayIsOff() {
    LiveChartFlags charts{false, true};
    SpectrumProcessor processor(charts);
    SpectrumContext off;
    SpectrumContext on;
    on.dynamicDisplayChecked = true;

    QVERIFY(!processor.process(allBins(10), off).view);
    QVERIFY(!processor.process(allBins(20), off).view);
    // The processor sees this change although it was built earlier, so it must not keep a copy of
    // the flags. A view needs both this flag and the ticked box in the context.
    charts.DynamicChartActive = false;
    QVERIFY(!processor.process(allBins(30), on).view);
    charts.DynamicChartActive = true;
    const SpectrumUpdate update = processor.process(allBins(40), on);
    QVERIFY(update.view);
    // Smoothed, the four packets are 30, 60, 90 and 120, and the newest three average 90. Had the
    // packets without a view been skipped, the result would be 120 / 3 = 40.
    QCOMPARE(update.view->points, allValues((60 + 90 + 120) / 3));
}

void SpectrumTest::visibility_data() {
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("diagramVisible");
    QTest::addColumn<bool>("dynamicTab");
    // True shows the chart, false hides it, and an empty optional leaves it as it is. Outside the
    // compact edition, the diagram and its dynamic tab both have to be on show.
    QTest::addColumn<std::optional<bool>>("visible");
    QTest::newRow("dynamic tab on show") << false << true << true << std::optional<bool>(true);
    QTest::newRow("static tab") << false << true << false << std::optional<bool>(false);
    QTest::newRow("diagram hidden") << false << false << true << std::optional<bool>(false);
    QTest::newRow("compact edition leaves it") << true << false << false << std::optional<bool>();
}

void SpectrumTest::visibility() {
    QFETCH(bool, compact);
    QFETCH(bool, diagramVisible);
    QFETCH(bool, dynamicTab);
    QFETCH(std::optional<bool>, visible);
    LiveChartFlags charts;
    SpectrumProcessor processor(charts);
    SpectrumContext context;
    context.compactEdition = compact;
    context.diagramVisible = diagramVisible;
    context.dynamicTabActive = dynamicTab;
    QCOMPARE(processor.process(allBins(1), context).chartVisible, visible);
}

QTEST_GUILESS_MAIN(SpectrumTest)
#include "test_spectrum.moc"
