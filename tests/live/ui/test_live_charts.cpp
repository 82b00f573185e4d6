// The live charts and the biofeedback window on their own: the time axis of
// the static chart, the sweeping trace, drawing at most once per frame, and
// the reference lines under the trace, and the border that comes with the
// pointer and goes seven seconds later; the charts' pictures for reports.
#include "i18n/MessageCatalogue.h"
#include "live/ui/BiofeedbackWindow.h"
#include "live/ui/DiagramPages.h"
#include "live/ui/DynamicChart.h"
#include "live/ui/RedrawThrottle.h"
#include "live/ui/StaticChart.h"
#include "live/ui/SweepTrace.h"
#include "platform/VirtualClock.h"
#include "support/ChartPictures.h"
#include "support/QuietPlatformWarnings.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QTime>

using namespace myovera;
using namespace myovera::test;

// The language is a column of the picture tests' table, and QtTest carries column values through
// Qt's metatype system, which has to know the type.
Q_DECLARE_METATYPE(LanguageIndex)

namespace {

// Works out one language's texts. picturesKeepEveryTextWhole titles the charts with the result and
// then looks for the same texts in the pictures, so the expected words are not written out a
// second time.
WorkingTexts textsIn(LanguageIndex language) {
    WorkingTexts texts;
    texts.fill(MessageCatalogue(MessageCatalogue::Edition::Compact), language);
    return texts;
}

// The live diagrams with their titles in the language, the shoulder
// application's.
struct LiveDiagrams {
    // The titles are filled first, then the application is chosen with the same texts. A test that
    // wants the charts in another language builds a new LiveDiagrams.
    explicit LiveDiagrams(const WorkingTexts& texts) : pages(clock) {
        pages.retranslate(texts);
        pages.setApplication(texts, 1);
    }

    // Static samples every ten seconds from 09:00.
    void addStatic(const QList<int>& values) {
        // The time is a member and runs on from call to call: 60 values cover 09:00:00 to
        // 09:09:50, and the next call's first sample falls at 09:10:00. The samples therefore stay
        // in order of time.
        for (int value : values) {
            pages.staticChart->addStaticSample(time, value);
            time = time.addSecs(10);
        }
    }
    void addDynamic(const QList<int>& values) {
        for (int value : values)
            pages.dynamicChart->addDynamicSample(quint16(value));
        // Samples alone do not reach the drawn chart; its redraw waits for the clock. Moving on by
        // a whole frame lets the redraw go out even if one has just taken place.
        clock.advance(RedrawThrottle::FrameMs);
    }

    // Declared before the pages because they are built with it: members are initialised in this
    // order and destroyed in the reverse one, so the clock outlives the pages.
    VirtualClock clock;
    DiagramPages pages;
    QTime time{9, 0};
};

// Evenly spread whole numbers with both ends included. The product is formed before the division,
// so the last value is exact: ramp(10, 124, 60) gives 10, then 10 + 114 / 59 = 11, and ends on 10
// + 114 = 124. A ramp may fall or stay level. A count of 1 would divide by zero, so a ramp needs
// at least two values.
QList<int> ramp(int from, int to, int count) {
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values.append(from + (to - from) * i / (count - 1));
    return values;
}

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row with fresh local objects, so no row depends on
// the one before it.
class LiveChartsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { myovera::test::quietPlatformWarnings(); }
    void timeAxisFollowsTheSpanSinceTheFirstSample_data();
    void timeAxisFollowsTheSpanSinceTheFirstSample();
    void valueAxisGrowsOnceAValueExceeds75_data();
    void valueAxisGrowsOnceAValueExceeds75();
    void traceSweepsOnceFull_data();
    void traceSweepsOnceFull();
    void dynamicChartDrawsAtMostOncePerFrame();
    void dynamicChartOnScreenIsTheWholeChart_data();
    void dynamicChartOnScreenIsTheWholeChart();
    void referenceLinesRunUnderTheTraceWhileItFills_data();
    void referenceLinesRunUnderTheTraceWhileItFills();
    void borderGoesSevenSecondsAfterTheLastMove_data();
    void borderGoesSevenSecondsAfterTheLastMove();
    void chartsGiveTheirReportPictures();
    void picturesKeepEveryTextWhole_data();
    void picturesKeepEveryTextWhole();
    void picturesDrawTracesOnlyInsideThePlot_data();
    void picturesDrawTracesOnlyInsideThePlot();
};

void LiveChartsTest::timeAxisFollowsTheSpanSinceTheFirstSample_data() {
    QTest::addColumn<int>("lastSecond");
    QTest::addColumn<QString>("format");
    QTest::addColumn<qint64>("increment");
    constexpr qint64 Minute = 60'000;
    // A span of zero: the second sample has the first one's time. The casts matter, as QtTest
    // checks each value against the type of its column; a plain 15'000 would be an int. Products
    // of Minute are qint64 already.
    QTest::newRow("first sample") << 0 << "hh:mm:ss" << qint64(15'000);
    QTest::newRow("1:59") << 119 << "hh:mm:ss" << qint64(15'000);
    // The rows come in pairs on both sides of a change, here 119 and 120 seconds, so that a limit
    // moved by one second shows up.
    QTest::newRow("2:00") << 120 << "hh:mm" << Minute;
    QTest::newRow("4:59") << 299 << "hh:mm" << Minute;
    QTest::newRow("5:00") << 300 << "hh:mm" << 5 * Minute;
    QTest::newRow("59:59") << 3599 << "hh:mm" << 5 * Minute;
    QTest::newRow("1 hour") << 3600 << "hh:mm" << 30 * Minute;
    // Steps of 30 minutes would make 16 of them in eight hours; steps of an hour make 8. The table
    // does not fix where between one and eight hours the change comes.
    QTest::newRow("8 hours: labels would overlap") << 8 * 3600 << "hh:mm" << 60 * Minute;
}

void LiveChartsTest::timeAxisFollowsTheSpanSinceTheFirstSample() {
    QFETCH(int, lastSecond);
    QFETCH(QString, format);
    QFETCH(qint64, increment);
    StaticChart chart;
    const QTime start(9, 0, 0);
    chart.addStaticSample(start, 20);
    // Only the span between first and last sample counts here. QTime wraps at midnight, so a row
    // must stay below 15 hours from this start; the longest ends at 17:00.
    chart.addStaticSample(start.addSecs(lastSecond), 30);
    QCOMPARE(chart.timeLabelFormat(), format);
    QCOMPARE(chart.timeIncrementMs(), increment);
}

void LiveChartsTest::valueAxisGrowsOnceAValueExceeds75_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("maximum");
    QTest::newRow("up to 75") << QList<int>{10, 75, 40} << 75;
    QTest::newRow("76") << QList<int>{10, 76} << 101;
    // The axis does not shrink again when lower values follow; only clear() takes it back.
    QTest::newRow("76, then low again") << QList<int>{76, 10, 20} << 101;
}

void LiveChartsTest::valueAxisGrowsOnceAValueExceeds75() {
    QFETCH(QList<int>, values);
    QFETCH(int, maximum);
    StaticChart chart;
    QTime time(9, 0, 0);
    for (int value : values) {
        chart.addStaticSample(time, value);
        time = time.addSecs(10);
    }
    QCOMPARE(chart.valueAxisMaximum(), maximum);
    // The same chart is used again after clearing, so the grown maximum must go together with the
    // points.
    chart.clear();
    QCOMPARE(chart.valueAxisMaximum(), 75);
    QCOMPARE(chart.pointCount(), 0);
}

void LiveChartsTest::traceSweepsOnceFull_data() {
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("position");
    // Positions count from 0, so the first sample stands at 0 and the 1200th at 1199.
    QTest::newRow("first") << 1 << 1 << 0;
    QTest::newRow("1200: full") << 1200 << 1200 << 1199;
    QTest::newRow("1201 overwrites the first") << 1201 << 1200 << 0;
    QTest::newRow("2400 overwrites the last") << 2400 << 1200 << 1199;
    QTest::newRow("2401 starts again") << 2401 << 1200 << 0;
}

void LiveChartsTest::traceSweepsOnceFull() {
    QFETCH(int, samples);
    QFETCH(int, size);
    QFETCH(int, position);
    SweepTrace trace;
    // Each add returns the place it wrote to. Sample 1201 gives (1201 - 1201) % 1200 = 0, sample
    // 2400 gives 1199 and sample 2401 is back at 0. The values run from 1 to 150, which the trace
    // keeps unchanged.
    for (int i = 1; i <= samples; ++i)
        QCOMPARE(trace.add(quint16(1 + i % 150)), i <= 1200 ? i - 1 : (i - 1201) % 1200);
    QCOMPARE(int(trace.points().size()), size);
    QCOMPARE(trace.position(), position);
    QCOMPARE(trace.points().at(position), QPointF(position, 1 + samples % 150));
    QCOMPARE(trace.full(), samples >= 1200);

    // Each add moves the position on by one, wrapping at the end, so the point to look at is found
    // through position() and not at a fixed index.
    trace.add(500);
    QCOMPARE(trace.points().at(trace.position()).y(), 198.0); // limited
    trace.add(0); // no activation: the logarithmic scale cannot show 0
    QCOMPARE(trace.points().at(trace.position()).y(), 1.0);
    trace.clear();
    QVERIFY(trace.points().isEmpty());
    QCOMPARE(trace.add(7), 0);
}

void LiveChartsTest::dynamicChartDrawsAtMostOncePerFrame() {
    VirtualClock clock;
    DynamicChart chart(clock);
    for (int i = 0; i < 5; ++i)
        chart.addDynamicSample(100);
    // No time has passed on the virtual clock, so the samples are held but not yet drawn.
    QCOMPARE(chart.shownPointCount(), 0);
    clock.advance(1); // the first change after a quiet spell goes out at once
    QCOMPARE(chart.shownPointCount(), 5);

    chart.addDynamicSample(100);
    chart.addDynamicSample(100);
    clock.advance(1);
    QCOMPARE(chart.shownPointCount(), 5); // this frame is taken
    // Once the frame is over, both waiting samples appear in one redraw: 5 + 2 = 7.
    clock.advance(RedrawThrottle::FrameMs);
    QCOMPARE(chart.shownPointCount(), 7);

    chart.clear();
    clock.advance(RedrawThrottle::FrameMs);
    QCOMPARE(chart.shownPointCount(), 0);
    // With no samples there is no place for the cursor, which -1 stands for.
    QCOMPARE(chart.cursorPosition(), -1);
}

// Each frame draws only the pixels its samples changed; what the screen
// shows must still be the whole chart drawn afresh: no trace left behind
// where the sweep wrote over it, no cursor left where it stood.
void LiveChartsTest::dynamicChartOnScreenIsTheWholeChart_data() {
    QTest::addColumn<QList<int>>("frames"); // samples per frame; 0: clear
    QTest::addColumn<bool>("retitle");      // new titles after the first frame
    QTest::newRow("filling") << QList<int>{1, 3, 2, 40, 2} << false;
    // The first three frames make 1155 samples. The fourth fills the last 45 places and writes
    // over the first three, so the wrap falls inside a frame.
    QTest::newRow("sweep wraps and writes over the first points")
        << QList<int>{1150, 2, 3, 48, 2, 5} << false;
    // The second frame brings more than one sweep: 1300 samples replace all 1200 points and the
    // first 100 of them twice.
    QTest::newRow("a whole sweep in one frame") << QList<int>{1200, 1300, 3} << false;
    QTest::newRow("cleared after the wrap") << QList<int>{1250, 0, 4, 3} << false;
    QTest::newRow("new titles while shown") << QList<int>{20, 3} << true;
}

void LiveChartsTest::dynamicChartOnScreenIsTheWholeChart() {
    QFETCH(QList<int>, frames);
    QFETCH(bool, retitle);
    VirtualClock clock;
    DynamicChart chart(clock);
    chart.setTitles(QStringLiteral("activation"), QStringLiteral("- low -   - high -"));
    chart.show();
    // Before the window is exposed nothing need have been painted on the screen, and the grab
    // below would have nothing to compare.
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // High in the first sweep, low in the next: what the sweep writes over
    // lies outside what it writes.
    int sample = 0;
    // Each count is one frame: its samples arrive together, the clock releases the redraw, and the
    // posted events are delivered by hand because no event loop runs here. The sample number runs
    // on across frames, also over a clear, and its remainder by 17 keeps the trace from being a
    // flat line.
    for (int count : frames) {
        if (count == 0)
            chart.clear();
        for (int i = 0; i < count; ++i, ++sample)
            chart.addDynamicSample(quint16((sample < SweepTrace::Length ? 150 : 20) + sample % 17));
        clock.advance(RedrawThrottle::FrameMs);
        QCoreApplication::sendPostedEvents();
        // The exchange clears the flag as it reads it, so the titles change once, after the first
        // frame; the frame after it then has to draw on top of the new titles.
        if (std::exchange(retitle, false))
            chart.setTitles(QStringLiteral("muscular activation"), QStringLiteral("- high -"));
    }
    clock.advance(RedrawThrottle::FrameMs);
    QCoreApplication::sendPostedEvents();
    // This reads the pixels the window shows on the screen, the sum of all the partial redraws.
    // The grab() below has the widget paint itself completely into a pixmap. Both are brought to
    // one pixel format so that only the picture can differ.
    const QImage onScreen = QGuiApplication::primaryScreen()
                                ->grabWindow(chart.winId())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    const QImage afresh = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), afresh.size());
    QCOMPARE(onScreen, afresh);
}

void LiveChartsTest::referenceLinesRunUnderTheTraceWhileItFills_data() {
    QTest::addColumn<int>("application");
    QTest::addColumn<int>("threshold"); // 0: no threshold line
    QTest::newRow("shoulder") << 1 << 90;
    QTest::newRow("forearm") << 2 << 150;
    QTest::newRow("unknown application") << 7 << 0;
}

void LiveChartsTest::referenceLinesRunUnderTheTraceWhileItFills() {
    QFETCH(int, application);
    QFETCH(int, threshold);
    VirtualClock clock;
    DiagramPages pages(clock);
    // The application decides the threshold line; the texts play no part here and stay empty.
    pages.setApplication(WorkingTexts(), application);
    DynamicChart& chart = *pages.dynamicChart;
    // 300 samples more than one sweep holds, so a line that gained a point with every sample would
    // be 1500 long.
    for (int i = 0; i < SweepTrace::Length + 300; ++i)
        chart.addDynamicSample(quint16(20 + i % 100));
    clock.advance(RedrawThrottle::FrameMs);

    const QList<QPointF> top = chart.topLine();
    QCOMPARE(int(top.size()), SweepTrace::Length); // no longer growing once full
    QCOMPARE(top.first(), QPointF(0, 200));
    QCOMPARE(top.last(), QPointF(SweepTrace::Length - 1, 200));
    const QList<QPointF> line = chart.thresholdLine();
    QCOMPARE(int(line.size()), threshold ? SweepTrace::Length : 0);
    // An unknown application leaves the line empty, and last() must not be called on an empty
    // list.
    if (threshold)
        QCOMPARE(line.last(), QPointF(SweepTrace::Length - 1, threshold));

    chart.clear();
    clock.advance(RedrawThrottle::FrameMs);
    QVERIFY(chart.topLine().isEmpty());
    QVERIFY(chart.thresholdLine().isEmpty());
}

void LiveChartsTest::borderGoesSevenSecondsAfterTheLastMove_data() {
    QTest::addColumn<bool>("compact");
    QTest::addColumn<int>("borderHeight");
    QTest::newRow("workstation") << false << 170;
    // On the workstation the height is the same with and without the border; in the compact form
    // the border makes the window 55 higher.
    QTest::newRow("compact: both buttons show") << true << 225;
}

void LiveChartsTest::borderGoesSevenSecondsAfterTheLastMove() {
    QFETCH(bool, compact);
    QFETCH(int, borderHeight);
    VirtualClock clock;
    BiofeedbackWindow window(clock, compact);
    window.show();
    window.removeBorder();
    QVERIFY(!window.hasBorder());
    // The event goes straight to the window and is handled before the call returns, so the test
    // needs no real pointer.
    auto moveOver = [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(60, 60), window.mapToGlobal(QPointF(60, 60)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
    };

    moveOver();
    QVERIFY(window.hasBorder());
    QCOMPARE(window.height(), borderHeight);
    // The second move starts the seven seconds again. After 5000 + 6999 ms the border is long past
    // seven seconds from the first move but one millisecond short of them from the second.
    clock.advance(5000);
    moveOver();
    clock.advance(6999);
    QVERIFY(window.hasBorder());
    clock.advance(1);
    QVERIFY(!window.hasBorder());
    QCOMPARE(window.height(), 170);
    // Qt hides a widget when its window flags change, so losing the border must not take the
    // window off the screen.
    QVERIFY(window.isVisible());

    // Not while the program is minimised.
    window.setProgramMinimised(true);
    moveOver();
    clock.advance(BiofeedbackWindow::BorderMs);
    QVERIFY(window.hasBorder());
}

// Both live charts draw themselves at the report's picture size and stay
// as they were on screen.
void LiveChartsTest::chartsGiveTheirReportPictures() {
    VirtualClock clock;
    DynamicChart dynamic(clock);
    StaticChart stat;
    QTime time(9, 0);
    // The values pass 75, so the static chart is compared with its grown axis; the dynamic chart
    // stays empty.
    for (int value : ramp(10, 124, 60)) {
        stat.addStaticSample(time, value);
        time = time.addSecs(10);
    }
    // The list's type is spelt out because pointers to two different chart classes give no common
    // type to deduce.
    for (QWidget* chart : std::initializer_list<QWidget*>{&dynamic, &stat}) {
        chart->show();
        QCoreApplication::sendPostedEvents();
    }
    const QSize dynamicSize = dynamic.size();
    const QImage dynamicShown = dynamic.grab().toImage();
    const QImage staticShown = stat.grab().toImage();
    for (const QByteArray& svg : {dynamic.renderSvg(), stat.renderSvg()}) {
        const QSvgRenderer picture(svg);
        QVERIFY(picture.isValid());
        QCOMPARE(picture.viewBox(), QRect(0, 0, 550, 250));
    }
    // Whatever drawing the pictures has posted is delivered before comparing, so a late resize or
    // repaint would be noticed too.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dynamic.size(), dynamicSize);
    QCOMPARE(dynamic.grab().toImage(), dynamicShown);
    QCOMPARE(stat.grab().toImage(), staticShown);
}

// The pictures are lower than the charts on screen; still every title and
// label is written out whole, in every language: the static chart's percent
// scale at either maximum, the dynamic chart's spread axis title.
void LiveChartsTest::picturesKeepEveryTextWhole_data() {
    QTest::addColumn<LanguageIndex>("language");
    QTest::newRow("German") << LanguageIndex::German;
    QTest::newRow("English") << LanguageIndex::English;
    QTest::newRow("Dutch") << LanguageIndex::Dutch;
    QTest::newRow("French") << LanguageIndex::French;
}

void LiveChartsTest::picturesKeepEveryTextWhole() {
    QFETCH(LanguageIndex, language);
    const WorkingTexts texts = textsIn(language);
    LiveDiagrams diagrams(texts);
    diagrams.addDynamic(ramp(10, 190, 300));
    diagrams.addStatic(ramp(5, 75, 60));
    // Taken before the next samples come: the values so far end at 75, which keeps the lower
    // scale. The 76 that follows raises the maximum to 101, which is why 60 is looked for in the
    // first picture and 100 in the second.
    const QByteArray lowScale = diagrams.pages.staticChart->renderSvg();
    diagrams.addStatic(ramp(76, 100, 30));
    const QByteArray highScale = diagrams.pages.staticChart->renderSvg();

    const QList<std::pair<QByteArray, QStringList>> pictures{
        {diagrams.pages.dynamicChart->renderSvg(),
         {texts[msg::ActivationChartTitle], texts[msg::ActivationAxisTitle]}},
        {lowScale,
         {texts[msg::ShoulderRiskChartTitle], QStringLiteral("[%]"), QStringLiteral("[min]"),
          QStringLiteral("0"), QStringLiteral("60")}},
        {highScale,
         {texts[msg::ShoulderRiskChartTitle], QStringLiteral("[%]"), QStringLiteral("[min]"),
          QStringLiteral("0"), QStringLiteral("100")}}};
    for (const auto& [svg, expected] : pictures) {
        // The axis title keeps its spaces as non-breaking ones.
        const QStringList shown = pictureTexts(svg).replaceInStrings(QChar(QChar::Nbsp), u" ");
        // A text too long for its place would be shortened with three dots, so none may contain
        // them.
        for (const QString& text : shown)
            QVERIFY2(!text.contains(QStringLiteral("...")), qPrintable(shown.join(u'|')));
        // The list is searched for a whole entry, so a title of which only a part was drawn does
        // not count.
        for (const QString& text : expected)
            QVERIFY2(shown.contains(text),
                     qPrintable(text + QStringLiteral(" in ") + shown.join(u'|')));
    }
}

// What lies beyond the plot's scale is cut at its edge, as on screen: risks
// above 101 % at the top, activation below 5 at the bottom.
void LiveChartsTest::picturesDrawTracesOnlyInsideThePlot_data() {
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QColor>("trace");
    // The risks climb past the upper edge and come back, so the trace crosses it in both
    // directions.
    QTest::newRow("static, risks up to 124 %")
        << false << ramp(40, 124, 60) + ramp(124, 60, 30) << QColor(0, 0, 160);
    // The activation falls below the scale, stays at 1 for a hundred samples and rises again,
    // which would leave a long stretch of trace under the plot if it were not cut.
    QTest::newRow("dynamic, activation down to 1")
        << true << ramp(60, 1, 100) + ramp(1, 1, 100) + ramp(1, 150, 100) << QColor(Qt::black);
}

void LiveChartsTest::picturesDrawTracesOnlyInsideThePlot() {
    QFETCH(bool, dynamic);
    QFETCH(QList<int>, values);
    QFETCH(QColor, trace);
    LiveDiagrams diagrams(textsIn(LanguageIndex::English));
    if (dynamic)
        diagrams.addDynamic(values);
    else
        diagrams.addStatic(values);
    const QImage picture = paintedPicture(dynamic ? diagrams.pages.dynamicChart->renderSvg()
                                                  : diagrams.pages.staticChart->renderSvg());
    const QRect plot = plotFrame(picture);
    // The rectangle around all pixels of exactly the trace's colour; pixels blended with the
    // background do not count.
    const QRect drawn =
        extentWhere(picture, [&trace](const QColor& colour) { return colour == trace; });
    // Without this, a picture in which no trace was found would have no meaningful rows to
    // compare.
    QVERIFY(drawn.isValid());
    // One row of tolerance on either side, as the trace may touch the frame.
    QVERIFY2(drawn.top() >= plot.top() - 1 && drawn.bottom() <= plot.bottom() + 1,
             qPrintable(QStringLiteral("trace in rows %1 to %2, plot in %3 to %4")
                            .arg(drawn.top())
                            .arg(drawn.bottom())
                            .arg(plot.top())
                            .arg(plot.bottom())));
}

// Charts and windows are widgets and need the application object this macro creates. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(LiveChartsTest)
#include "test_live_charts.moc"
