/*
 * Draws a small frequency curve from the latest SpectrumView. setView() and clear() only change
 * view_ and ask the throttle for a redraw; flush() later copies view_ to the series and the axis,
 * so of several views set within one frame only the last is drawn.
 */
#include "SpectrumChart.h"

#include "RedrawThrottle.h"
#include "ui/charts/ChartSetup.h"

#include <QLineSeries>
#include <QValueAxis>

namespace myovera {

namespace {
constexpr int BinSpacing = 10;
}

SpectrumChart::SpectrumChart(Clock& clock, QWidget* parent)
    : QWidget(parent), series_(new QLineSeries), valueAxis_(new QValueAxis),
      redraw_(new RedrawThrottle(
          clock, [this] { flush(); }, this)) {
    setObjectName(QStringLiteral("Chart_Spectrum"));
    setFixedSize(Width, Height);
    auto* chart = new QChart;
    chartsetup::makeView(this, chart, size());
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundBrush(Qt::white);

    chart->addSeries(series_); // the chart gives the series its default colour
    QPen pen = series_->pen();
    pen.setWidth(2);
    series_->setPen(pen);
    auto* frequencyAxis = new QValueAxis(chart);
    // 21 steps of 10 give 0 to 210; four ticks then fall on 0, 70, 140 and 210.
    frequencyAxis->setRange(0, (PointCount - 1) * BinSpacing);
    frequencyAxis->setTickCount(4);
    frequencyAxis->setMinorTickCount(0);
    frequencyAxis->setLabelFormat(QStringLiteral("%d"));
    frequencyAxis->setLabelsFont(chartsetup::smallFont(9));
    valueAxis_->setVisible(false);
    chart->addAxis(frequencyAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    series_->attachAxis(frequencyAxis);
    series_->attachAxis(valueAxis_);
    // Called directly so that the chart has its points and range before the first request.
    flush();
}

void SpectrumChart::setView(const SpectrumView& view) {
    view_ = view;
    redraw_->request();
}

void SpectrumChart::clear() {
    view_.points.fill(0);
    redraw_->request();
}

void SpectrumChart::flush() {
    QList<QPointF> points;
    points.reserve(PointCount);
    points.append(QPointF(0, 0));
    for (int i = 0; i < SpectrumBinCount; ++i)
        points.append(QPointF((i + 1) * BinSpacing, view_.points[i]));
    // One replace() makes the series report a single change instead of one for each point.
    series_->replace(points);
    valueAxis_->setRange(0, view_.axisMaximum);
}

} // namespace myovera
