// A chart as a report picture: laid out anew at the picture's size and given
// back its own size after, its curves cut at the plot's edges on every side
// although the SVG holds no clip.
#include "support/ChartPictures.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/charts/ChartPicture.h"
#include "ui/charts/ChartSetup.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QSvgRenderer>
#include <QTest>
#include <QValueAxis>
#include <QWidget>

using namespace myovera;
using namespace myovera::test;

namespace {

const QColor PlotColour(255, 255, 200);
const QColor CurveColour(255, 0, 0);

// A chart of points on axes from 0 to 10 each, shown at 300 x 200 pixels,
// its plot pale yellow and its curve red.
struct ShownChart {
    explicit ShownChart(const QList<QPointF>& points) {
        auto* series = new QLineSeries;
        series->append(points);
        series->setPen(QPen(CurveColour, 3));
        chart->addSeries(series);
        for (auto [axis, side] : {std::pair{new QValueAxis, Qt::AlignBottom},
                                  std::pair{new QValueAxis, Qt::AlignLeft}}) {
            axis->setRange(0, 10);
            chart->addAxis(axis, side);
            series->attachAxis(axis);
        }
        chart->setPlotAreaBackgroundBrush(PlotColour);
        chart->setPlotAreaBackgroundVisible(true);
        chartsetup::makeView(&window, chart, QSize(300, 200));
        window.show();
        chart->layout()->activate();
    }

    QWidget window;
    QChart* chart = new QChart; // the view owns it
};

QRect extentOf(const QImage& picture, const QColor& wanted) {
    return extentWhere(picture, [&wanted](const QColor& colour) { return colour == wanted; });
}

} // namespace

class ChartPictureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void pictureIsLaidOutAtItsOwnSize_data();
    void pictureIsLaidOutAtItsOwnSize();
    void curvesEndAtThePlotsEdges_data();
    void curvesEndAtThePlotsEdges();
};

void ChartPictureTest::pictureIsLaidOutAtItsOwnSize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("report picture") << QSize(550, 250);
    QTest::newRow("smaller than on screen") << QSize(240, 160);
}

void ChartPictureTest::pictureIsLaidOutAtItsOwnSize() {
    QFETCH(QSize, size);
    ShownChart shown({{1, 1}, {9, 9}});
    const QSizeF shownSize = shown.chart->size();
    const QRectF shownPlot = shown.chart->plotArea();

    const QByteArray svg = renderChartSvg(*shown.chart, size);
    QCOMPARE(QSvgRenderer(svg).viewBox().size(), size);
    // The plot fills the picture as it fills the view, whatever the view's size.
    const QRect plot = extentOf(paintedPicture(svg), PlotColour);
    QVERIFY(plot.isValid());
    QVERIFY2(plot.width() > size.width() * 2 / 3 && plot.height() > size.height() * 2 / 3 &&
                 plot.right() < size.width() - 2 && plot.bottom() < size.height() - 2,
             qPrintable(QStringLiteral("plot (%1, %2)-(%3, %4)")
                            .arg(plot.left())
                            .arg(plot.top())
                            .arg(plot.right())
                            .arg(plot.bottom())));
    // The window goes on showing the chart as before.
    QCOMPARE(shown.chart->size(), shownSize);
    QCOMPARE(shown.chart->plotArea(), shownPlot);
}

void ChartPictureTest::curvesEndAtThePlotsEdges_data() {
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<Qt::Edge>("edge"); // where the curve leaves the plot
    QTest::newRow("above the top") << QList<QPointF>{{1, 5}, {5, 30}, {9, 5}} << Qt::TopEdge;
    QTest::newRow("below the bottom") << QList<QPointF>{{1, 5}, {5, -20}, {9, 5}} << Qt::BottomEdge;
    QTest::newRow("before the start") << QList<QPointF>{{-15, 5}, {5, 6}} << Qt::LeftEdge;
    QTest::newRow("after the end") << QList<QPointF>{{5, 4}, {25, 5}} << Qt::RightEdge;
}

void ChartPictureTest::curvesEndAtThePlotsEdges() {
    QFETCH(QList<QPointF>, points);
    QFETCH(Qt::Edge, edge);
    ShownChart shown(points);
    const QImage picture = paintedPicture(renderChartSvg(*shown.chart, QSize(550, 250)));
    const QRect plot = extentOf(picture, PlotColour);
    const QRect curve = extentOf(picture, CurveColour);
    QVERIFY(plot.isValid());
    QVERIFY(curve.isValid());
    const QString where = QStringLiteral("curve (%1, %2)-(%3, %4) in plot (%5, %6)-(%7, %8)")
                              .arg(curve.left())
                              .arg(curve.top())
                              .arg(curve.right())
                              .arg(curve.bottom())
                              .arg(plot.left())
                              .arg(plot.top())
                              .arg(plot.right())
                              .arg(plot.bottom());
    // Within the plot, the pen's half width aside...
    QVERIFY2(plot.adjusted(-2, -2, 2, 2).contains(curve), qPrintable(where));
    // ...and up to the edge it leaves by: cut there, not left out.
    const int gap = edge == Qt::TopEdge      ? curve.top() - plot.top()
                    : edge == Qt::BottomEdge ? plot.bottom() - curve.bottom()
                    : edge == Qt::LeftEdge   ? curve.left() - plot.left()
                                             : plot.right() - curve.right();
    QVERIFY2(gap <= 2, qPrintable(where));
}

QTEST_MAIN(ChartPictureTest)
#include "test_chart_picture.moc"
