/*
 * Plots percent values over the time of day and fits both axes to what has been added. Each sample
 * becomes a millisecond value on one fixed day, widens the stored bounds and triggers
 * scaleTimeAxis(), which picks a label step and rounds the range outwards to it. The first sample
 * after clear() sets the start from which the elapsed time is measured.
 */
#include "StaticChart.h"

#include "reports/ReportObjects.h"
#include "ui/charts/ChartPicture.h"
#include "ui/charts/ChartSetup.h"

#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace myovera {

namespace {

// The axis shows the time of day only: every point lies on this day, so a
// measurement across midnight starts again at the left.
const QDate AxisDay(2000, 1, 1);

constexpr qint64 Second = 1000;
constexpr qint64 Minute = 60 * Second;
constexpr int LowMaximum = 75;
constexpr int HighMaximum = 101;
constexpr int ValueInterval = 10;
// The report's picture is lower than the chart: labels every 10 % up to 100
// would not fit beside its plot and would be cut to "...".
constexpr int PictureValueInterval = 20;
// More labels than this overlap on the axis; the increment doubles instead.
constexpr int MostTimeLabels = 13;

qint64 axisValue(const QTime& timeOfDay) {
    return QDateTime(AxisDay, timeOfDay).toMSecsSinceEpoch();
}

qint64 dayStart() {
    return axisValue(QTime(0, 0));
}

struct TimeScale {
    QString format;
    qint64 incrementMs;
};

// Seconds for the first two minutes, then minutes in ever coarser steps.
TimeScale timeScale(qint64 elapsedMs) {
    // The limits are exclusive: at exactly two minutes the labels change to whole minutes.
    if (elapsedMs < 2 * Minute)
        return {QStringLiteral("hh:mm:ss"), 15 * Second};
    if (elapsedMs < 5 * Minute)
        return {QStringLiteral("hh:mm"), Minute};
    if (elapsedMs < 60 * Minute)
        return {QStringLiteral("hh:mm"), 5 * Minute};
    return {QStringLiteral("hh:mm"), 30 * Minute};
}

// Rounds down to a multiple of step counted from local midnight, not from the epoch, so labels
// fall on round clock times in any time zone.
qint64 floorTo(qint64 value, qint64 step) {
    const qint64 sinceMidnight = value - dayStart();
    qint64 steps = sinceMidnight / step;
    // Division truncates towards zero, so a value before midnight needs one step more: -1 ms with
    // a step of one minute gives 0, corrected to -1.
    if (sinceMidnight < 0 && sinceMidnight % step != 0)
        --steps;
    return dayStart() + steps * step;
}

} // namespace

StaticChart::StaticChart(QWidget* parent)
    : QWidget(parent), chart_(new QChart), series_(new QLineSeries(chart_)),
      timeAxis_(new QDateTimeAxis(chart_)), valueAxis_(new QValueAxis(chart_)) {
    setObjectName(QStringLiteral("Chart_Stat"));
    setFixedSize(Width, Height);
    chartsetup::makeView(this, chart_, size());

    series_->setPen(QPen(QColor(0, 0, 160), 2));
    chart_->addSeries(series_);

    timeAxis_->setTitleText(QStringLiteral("[min]"));
    valueAxis_->setTitleText(QStringLiteral("[%]"));
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(timeAxis_), static_cast<QAbstractAxis*>(valueAxis_)}) {
        axis->setTitleFont(chartsetup::smallFont(11, true));
        axis->setLabelsFont(chartsetup::smallFont());
    }
    valueAxis_->setLabelFormat(QStringLiteral("%d"));
    // The anchor and interval below count only with dynamic ticks. Labels then sit on multiples of
    // ten, up to 70 or 100, although the axis ends at 75 or 101.
    valueAxis_->setTickType(QValueAxis::TicksDynamic);
    valueAxis_->setTickAnchor(0);
    valueAxis_->setTickInterval(ValueInterval);
    valueAxis_->setMinorTickCount(0);
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    series_->attachAxis(timeAxis_);
    series_->attachAxis(valueAxis_);
    clear();
}

void StaticChart::setTitle(const QString& title) {
    chart_->setTitle(title);
    setAccessibleName(title.trimmed());
}

void StaticChart::clear() {
    series_->clear();
    highest_ = 0;
    valueAxis_->setRange(0, LowMaximum);
    const qint64 now = axisValue(QTime::currentTime());
    // Stands in until a sample arrives, so that the empty chart shows the current time. It must be
    // set before scaleTimeAxis(), which reads the bounds.
    firstX_ = smallestX_ = largestX_ = now;
    scaleTimeAxis(0);
}

void StaticChart::addStaticSample(const QTime& timeOfDay, int value) {
    const qint64 x = axisValue(timeOfDay);
    // Checked before the append, while a count of 0 still marks the first sample; it replaces the
    // time that clear() put there.
    if (series_->count() == 0)
        firstX_ = smallestX_ = largestX_ = x;
    smallestX_ = std::min(smallestX_, x);
    largestX_ = std::max(largestX_, x);
    series_->append(double(x), value);

    scaleTimeAxis(x - firstX_);
    highest_ = std::max(highest_, value);
    // highest_ only grows between two clear() calls, so the scale doesn't jump back when the
    // values fall again.
    valueAxis_->setMax(highest_ > LowMaximum ? HighMaximum : LowMaximum);
}

void StaticChart::scaleTimeAxis(qint64 elapsedMs) {
    const TimeScale scale = timeScale(elapsedMs);
    timeAxis_->setFormat(scale.format);
    qint64 increment = scale.incrementMs;
    qint64 first = 0;
    qint64 last = 0;
    // Doubles the step until the labels fit. From 10:03 to 11:01 a 5 minute step needs 10:00 to
    // 11:05, which is 14 labels; at 10 minutes it is 10:00 to 11:10 with 8.
    for (;;) {
        first = floorTo(smallestX_, increment);
        // Rounds the end up to a full step. When all samples lie on one tick, both ends would
        // coincide, so the range is kept at least one step wide.
        last = std::max(first + increment, floorTo(largestX_ + increment - 1, increment));
        if ((last - first) / increment + 1 <= MostTimeLabels)
            break;
        increment *= 2;
    }
    incrementMs_ = increment;
    timeAxis_->setRange(QDateTime::fromMSecsSinceEpoch(first),
                        QDateTime::fromMSecsSinceEpoch(last));
    timeAxis_->setTickCount(int((last - first) / increment) + 1);
}

int StaticChart::pointCount() const {
    return int(series_->count());
}

QString StaticChart::timeLabelFormat() const {
    return timeAxis_->format();
}

qint64 StaticChart::timeIncrementMs() const {
    return incrementMs_;
}

int StaticChart::valueAxisMaximum() const {
    return int(valueAxis_->max());
}

QByteArray StaticChart::renderSvg() const {
    // This changes the axis of the visible chart, even in a const method, so the interval has to
    // be put back once the picture is made.
    valueAxis_->setTickInterval(PictureValueInterval);
    const QByteArray svg = renderChartSvg(*chart_, ReportPictureSize.toSize());
    valueAxis_->setTickInterval(ValueInterval);
    return svg;
}

} // namespace myovera
