// The evaluation chart on its own: the time axis by the series plotted last,
// the ten series' lines, the legend, and the title by application and
// language.
#include "evaluation/EvaluationFixtures.h"
#include "evaluation/ui/EvaluationChart.h"
#include "support/QuietPlatformWarnings.h"

#include <QAction>
#include <QTest>

using namespace myovera;
using namespace myovera::test;

// Plots made-up measurements into charts that are never shown and reads back ticks, points, pens,
// legend and title. A test that needs a chart builds its own, so nothing carries over from one
// test to the next. Within a test the order of plot calls matters, because ticks and title depend
// on what came last. Functions ending in _data fill a table, and Qt Test runs the function of the
// same name once per row.
class EvaluationChartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void timeAxisFollowsTheSeriesPlottedLast_data();
    void timeAxisFollowsTheSeriesPlottedLast();
    void crowdedTimeAxisLabelsFewerTicks_data();
    void crowdedTimeAxisLabelsFewerTicks();
    void seriesDrawTheRiskEveryTenMinutes();
    void seriesHaveTheirOwnLines_data();
    void seriesHaveTheirOwnLines();
    void legendListsThePlottedSeriesOnly();
    void titleFollowsTheApplication_data();
    void titleFollowsTheApplication();
    void textsFollowTheLanguage();
};

void EvaluationChartTest::timeAxisFollowsTheSeriesPlottedLast_data() {
    QTest::addColumn<QList<int>>("counts"); // sample counts in plotting order
    // Minutes between labelled ticks. minorTicks counts the small ones between two labels, so 15
    // with 2 marks every 5 minutes, and 30 with 1 or 60 with 3 every 15.
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("minorTicks");
    QTest::addColumn<int>("maximum");
    // One measurement without samples is plotted here, not none at all; the axis still spans one
    // increment.
    QTest::newRow("no samples") << QList<int>{0} << 15 << 2 << 15;
    QTest::newRow("12: 2 hours") << QList<int>{12} << 15 << 2 << 120;
    // Samples lie 10 minutes apart from 0, so the 13th is at 120 and the axis can still end there,
    // but the larger count already asks for half hours.
    QTest::newRow("13") << QList<int>{13} << 30 << 1 << 120;
    QTest::newRow("24: 4 hours") << QList<int>{24} << 30 << 1 << 240;
    QTest::newRow("25") << QList<int>{25} << 60 << 3 << 240;
    // The increment follows the last plot, the end follows the longest series: 30 samples reach
    // 290, and the next multiple of 15 is 300.
    QTest::newRow("long, then short") << QList<int>{30, 12} << 15 << 2 << 300;
    QTest::newRow("short, then long") << QList<int>{12, 30} << 60 << 3 << 300;
    // The last of 20 samples is at 190; the next multiple of 30 is 210, so the axis ends on a
    // labelled tick.
    QTest::newRow("ends between ticks") << QList<int>{20} << 30 << 1 << 210;
}

void EvaluationChartTest::timeAxisFollowsTheSeriesPlottedLast() {
    QFETCH(QList<int>, counts);
    QFETCH(int, increment);
    QFETCH(int, minorTicks);
    QFETCH(int, maximum);
    EvaluationChart chart(englishTexts());
    for (int k = 0; k < counts.size(); ++k)
        chart.plot(entryOf(QStringLiteral("m%1").arg(k), risingRisks(counts[k])), k);
    QCOMPARE(chart.timeTicks(), (TimeAxisTicks{increment, minorTicks}));
    QCOMPARE(chart.timeAxisMaximum(), maximum);
}

void EvaluationChartTest::crowdedTimeAxisLabelsFewerTicks_data() {
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("minorTicks");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("drawnIncrement");
    QTest::addColumn<int>("drawnMinorTicks");
    QTest::newRow("fits") << 30 << 1 << 240 << 30 << 1;
    // 210 / 15 is exactly 14 steps, the limit the test passes in, so nothing is thinned.
    QTest::newRow("just fits") << 15 << 2 << 210 << 15 << 2;
    // 480 / 15 is 32 steps and 480 / 30 still 16, both above 14; 60 gives 8. The 11 small ticks
    // per hour keep the 5 minute grid.
    QTest::newRow("quarter hours over 8 hours") << 15 << 2 << 480 << 60 << 11;
    QTest::newRow("hours over 20 hours") << 60 << 3 << 1200 << 120 << 7;
}

// A short measurement plotted last after a long one asks for quarter hours
// over the long one's hours: the grid stays, every label is readable.
void EvaluationChartTest::crowdedTimeAxisLabelsFewerTicks() {
    QFETCH(int, increment);
    QFETCH(int, minorTicks);
    QFETCH(int, end);
    QFETCH(int, drawnIncrement);
    QFETCH(int, drawnMinorTicks);
    QCOMPARE(thinnedTimeAxisTicks({increment, minorTicks}, end, 14),
             (TimeAxisTicks{drawnIncrement, drawnMinorTicks}));
}

void EvaluationChartTest::seriesDrawTheRiskEveryTenMinutes() {
    EvaluationChart chart(englishTexts());
    chart.plot(entryOf(QStringLiteral("a"), {30, 124, 0}), 4);
    QCOMPARE(chart.seriesPoints(4),
             (QList<QPointF>{QPointF(0, 30), QPointF(10, 124), QPointF(20, 0)}));

    // A damaged record claiming more samples than it holds draws what it holds.
    EvaluationEntry damaged = entryOf(QStringLiteral("b"), {});
    damaged.record.Count = 200;
    // Plotting into series 4 again replaces its points; otherwise the three from before would add
    // to the size.
    chart.plot(damaged, 4);
    QCOMPARE(chart.seriesPoints(4).size(), MeasurementRecord::MaxSamples);
    // 120 points at 10 minute steps from 0 put the last at 119 * 10.
    QCOMPARE(chart.seriesPoints(4).last().x(), 1190.0);
}

void EvaluationChartTest::seriesHaveTheirOwnLines_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("dashed");
    const QColor colours[] = {Qt::black, QColor(0, 128, 0), QColor(255, 128, 64), Qt::blue,
                              QColor(255, 0, 255)};
    // Five colours serve twice, solid for series 0 to 4 and dashed from 5 on: series 7 takes
    // colours[7 % 5], the third colour, dashed.
    for (int series = 0; series < MaxEvaluationEntries; ++series)
        QTest::addRow("%d", series) << series << colours[series % 5] << (series >= 5);
}

void EvaluationChartTest::seriesHaveTheirOwnLines() {
    QFETCH(int, series);
    QFETCH(QColor, colour);
    QFETCH(bool, dashed);
    const EvaluationChart chart(englishTexts());
    const QPen pen = chart.linePen(series);
    QCOMPARE(pen.color(), colour);
    QCOMPARE(pen.width(), 2);
    QCOMPARE(pen.style(), dashed ? Qt::DashLine : Qt::SolidLine);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
}

void EvaluationChartTest::legendListsThePlottedSeriesOnly() {
    EvaluationChart chart(englishTexts());
    QCOMPARE(chart.legendLabels(), QStringList());

    // Series 3 is plotted before series 1 so that plotting order and series order differ.
    chart.plot(entryOf(QStringLiteral("xx.xx.xxxx xx:xx"), {}), 3);
    chart.plot(entryOf(QStringLiteral("05.03.2024 08:30:00"), {20, 30}), 1);
    // In series order; the measurement without samples is listed all the same.
    QCOMPARE(chart.legendLabels(), (QStringList{QStringLiteral("05.03.2024 08:30:00"),
                                                QStringLiteral("xx.xx.xxxx xx:xx")}));
    QVERIFY(chart.seriesPoints(3).isEmpty());
    QCOMPARE(chart.plottedEntries().size(), 2);

    chart.clearSeries();
    QCOMPARE(chart.legendLabels(), QStringList());
    QVERIFY(chart.seriesPoints(1).isEmpty());
    QVERIFY(chart.plottedEntries().isEmpty());
}

void EvaluationChartTest::titleFollowsTheApplication_data() {
    QTest::addColumn<QList<int>>("applications"); // of the entries in plotting order
    QTest::addColumn<int>("title");               // message row; -1 for none
    QTest::newRow("shoulder") << QList<int>{1} << int(msg::ShoulderRiskChartTitle);
    QTest::newRow("forearm") << QList<int>{2} << int(msg::ForearmRiskChartTitle);
    QTest::newRow("unknown") << QList<int>{0} << -1;
    // Application 7 is unknown like 0, but after a known one it leaves the title standing instead
    // of emptying it.
    QTest::newRow("unknown keeps the title") << QList<int>{2, 7} << int(msg::ForearmRiskChartTitle);
    QTest::newRow("last known decides") << QList<int>{1, 2} << int(msg::ForearmRiskChartTitle);
}

void EvaluationChartTest::titleFollowsTheApplication() {
    QFETCH(QList<int>, applications);
    QFETCH(int, title);
    EvaluationChart chart(englishTexts());
    for (int k = 0; k < applications.size(); ++k)
        chart.plot(entryOf(QStringLiteral("m"), {50}, quint8(applications[k])), k);
    QCOMPARE(chart.title(), title < 0 ? QString() : englishTexts()[msg::Id(title)]);
    // Clearing removes the series but not the title, so the same expectation holds again.
    chart.clearSeries();
    QCOMPARE(chart.title(), title < 0 ? QString() : englishTexts()[msg::Id(title)]);
}

void EvaluationChartTest::textsFollowTheLanguage() {
    const WorkingTexts german = textsIn(LanguageIndex::German);
    EvaluationChart chart(englishTexts());
    chart.plot(entryOf(QStringLiteral("m"), {50}, 2), 0);
    QCOMPARE(chart.title(), QStringLiteral("chronological progress of RSI-risk "));
    QCOMPARE(chart.saveValuesAction->text(), QStringLiteral("Save values as CSV file…"));

    chart.retranslate(german);
    QCOMPARE(chart.title(), german[msg::ForearmRiskChartTitle]);
    // Guards the comparison before the last: if both languages held the same text, that one would
    // pass without any switch.
    QVERIFY(chart.title() != englishTexts()[msg::ForearmRiskChartTitle]);
    QCOMPARE(chart.saveValuesAction->text(), german[msg::SaveValuesAsCsvAction]);
}

// QTEST_MAIN creates the application object that the chart needs. The test class is declared in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(EvaluationChartTest)
#include "test_evaluation_chart.moc"
