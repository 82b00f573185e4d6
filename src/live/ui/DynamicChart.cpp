/*
 * Collects samples in a sweeping trace and hands them to the chart in batches. addDynamicSample()
 * and clear() change only the trace, the reference points and the marks in changed_, then ask
 * redraw_ for a frame. The throttle calls flush(), which copies the marked stretches into their
 * series and moves the cursor. Until then trace() is ahead of what the chart, shownPointCount()
 * and the reference line getters report.
 */
#include "DynamicChart.h"

#include "RedrawThrottle.h"
#include "reports/ReportObjects.h"
#include "ui/charts/ChartPicture.h"
#include "ui/charts/ChartSetup.h"

#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>
#include <algorithm>

namespace myovera {

namespace {

// Has to be above zero, since a logarithmic axis has no place for 0.
constexpr double AxisMinimum = 5;
constexpr double AxisMaximum = 210;
constexpr int BackWallAlpha = 153; // 40 % transparent
constexpr int TopLine = 200;

// Green at the bottom, yellow at 63 %, red at the top.
QLinearGradient backWall() {
    QLinearGradient gradient(0, 1, 0, 0);
    // Coordinates are fractions of the filled area with y pointing down, so the gradient fits a
    // plot of whatever size, the report picture included.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(0x64, 0xFF, 0x40, BackWallAlpha));
    gradient.setColorAt(0.63, QColor(0xFF, 0xF2, 0x32, BackWallAlpha));
    gradient.setColorAt(1, QColor(0xFF, 0x40, 0x40, BackWallAlpha));
    return gradient;
}

} // namespace

DynamicChart::DynamicChart(Clock& clock, QWidget* parent)
    : QWidget(parent), chart_(new QChart), thresholdSeries_(new QLineSeries(chart_)),
      topSeries_(new QLineSeries(chart_)), cursor_(new QLineSeries(chart_)),
      valueAxis_(new QLogValueAxis(chart_)), redraw_(new RedrawThrottle(
                                                 clock, [this] { flush(); }, this)) {
    setObjectName(QStringLiteral("Chart_Dyn"));
    setFixedSize(Width, Height);
    chartsetup::makeView(this, chart_, size());
    chart_->setPlotAreaBackgroundBrush(backWall());
    chart_->setPlotAreaBackgroundVisible(true);

    // Taken by reference to the pointer, because the loop fills the array, which holds no valid
    // pointers before.
    for (QLineSeries*& stretch : stretches_) {
        stretch = new QLineSeries(chart_);
        stretch->setPen(QPen(Qt::black, 2));
        chart_->addSeries(stretch);
    }
    thresholdSeries_->setPen(Qt::NoPen);
    // setColor() changes the pen's colour and not its style, so the line stays undrawn.
    thresholdSeries_->setColor(Qt::red);
    chart_->addSeries(thresholdSeries_);
    topSeries_->setPen(Qt::NoPen);
    topSeries_->setColor(Qt::yellow);
    chart_->addSeries(topSeries_);
    cursor_->setObjectName(QStringLiteral("ChartTool1"));
    cursor_->setPen(QPen(QColor(0x00, 0x00, 0xA0), 3, Qt::DotLine));
    chart_->addSeries(cursor_);

    auto* positionAxis = new QValueAxis(chart_);
    positionAxis->setRange(0, SweepTrace::Length - 1);
    positionAxis->setVisible(false);
    valueAxis_->setBase(10);
    valueAxis_->setRange(AxisMinimum, AxisMaximum);
    valueAxis_->setMinorTickCount(-1); // a grid line every ten
    // Hidden labels would squeeze the title away; blank ones take no room.
    valueAxis_->setLabelFormat(QStringLiteral(" "));
    valueAxis_->setTitleFont(chartsetup::smallFont(9));
    chart_->addAxis(positionAxis, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    // An axis can be attached only when both it and the series belong to the chart, so this loop
    // comes after all the addSeries() and addAxis() calls.
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(positionAxis);
        series->attachAxis(valueAxis_);
    }
}

// The axis title is escaped before its spaces are replaced; the other way round, the ampersands of
// the non-breaking spaces would be escaped too and show as text.
void DynamicChart::setTitles(const QString& title, const QString& axisTitle) {
    chart_->setTitle(title);
    setAccessibleName(title.trimmed());
    // Titles are rich text: the spaces that spread "- low -" and "- high -"
    // along the axis must not collapse.
    valueAxis_->setTitleText(
        axisTitle.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
}

void DynamicChart::addDynamicSample(quint16 value) {
    // Read before add(), so that the sample that fills the trace still gets its reference points.
    const bool filling = !trace_.full();
    const int position = trace_.add(value);
    changed(position);
    if (filling) { // once full the reference lines stay as they are
        // Without a threshold no point is added, so this line can hold fewer points than the top
        // line.
        if (threshold_)
            thresholdPoints_.append(QPointF(position, *threshold_));
        topPoints_.append(QPointF(position, TopLine));
        referencesChanged_ = true;
    }
    redraw_->request();
}

void DynamicChart::clear() {
    trace_.clear();
    thresholdPoints_.clear();
    topPoints_.clear();
    referencesChanged_ = true;
    // Marks all stretches, so that the next flush() finds the trace empty and empties each series.
    changed_.set();
    redraw_->request();
}

QList<QPointF> DynamicChart::thresholdLine() const {
    return thresholdSeries_->points();
}

QList<QPointF> DynamicChart::topLine() const {
    return topSeries_->points();
}

// Position 250 marks stretch 2. Position 200 marks stretch 2 and also stretch 1, which holds the
// points 100 to 200.
void DynamicChart::changed(int position) {
    const int stretch = position / StretchLength;
    changed_.set(stretch);
    if (position % StretchLength == 0 && stretch > 0)
        changed_.set(stretch - 1); // its last point
}

int DynamicChart::shownPointCount() const {
    int count = 0;
    // The shared point is counted once: 250 samples lie in stretches of 101, 101 and 50 points,
    // which count as 100 + 100 + 50.
    for (const QLineSeries* stretch : stretches_)
        count += std::min(int(stretch->count()), StretchLength);
    return count;
}

void DynamicChart::flush() {
    // Once full every stretch keeps its points; only their values change.
    const QList<QPointF>& points = trace_.points();
    for (int i = 0; i < Stretches; ++i) {
        if (!changed_.test(i))
            continue;
        const qsizetype first = qsizetype(i) * StretchLength;
        // One replace() per stretch makes the chart update once instead of for each point. mid()
        // returns fewer points when the trace ends inside the stretch.
        stretches_[i]->replace(first < points.size() ? points.mid(first, StretchLength + 1)
                                                     : QList<QPointF>());
    }
    changed_.reset();
    if (referencesChanged_) {
        thresholdSeries_->replace(thresholdPoints_);
        topSeries_->replace(topPoints_);
        referencesChanged_ = false;
    }
    // The cursor is a vertical line of two points across the whole scale; a negative position
    // means there is no sample to mark.
    const int position = trace_.position();
    if (position < 0)
        cursor_->clear();
    else
        cursor_->replace({QPointF(position, AxisMinimum), QPointF(position, AxisMaximum)});
}

QByteArray DynamicChart::renderSvg() const {
    // Pictures the chart as the last flush() left it; samples still waiting for a frame are not in
    // it.
    return renderChartSvg(*chart_, ReportPictureSize.toSize());
}

} // namespace myovera
