/*
 * Gives charts one common bare look and puts them into fixed-size views that only display:
 * makeView runs setUp on the chart, then hands it to a new view, which takes ownership.
 */
#include "ChartSetup.h"

#include <QGraphicsLayout>
#include <QLegend>

namespace myovera::chartsetup {

void setUp(QChart* chart) {
    chart->legend()->hide();
    // A chart drawn right after a change, as renderChartSvg does, then shows its final state.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(4, 2, 8, 2));
    chart->setTitleFont(smallFont(12, true));
}

QChartView* makeView(QWidget* parent, QChart* chart, QSize size) {
    setUp(chart);
    auto* view = new QChartView(chart, parent);
    view->setInteractive(false);
    view->setRubberBand(QChartView::NoRubberBand);
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedSize(size);
    // Only what changed is drawn again.
    view->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    return view;
}

QFont smallFont(int pixelSize, bool bold) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace myovera::chartsetup
