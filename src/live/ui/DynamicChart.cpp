#include "DynamicChart.h"

#include "ChartSetup.h"
#include "RedrawThrottle.h"

#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>

namespace myovera {

namespace {

constexpr double AxisMinimum = 5;
constexpr double AxisMaximum = 210;
constexpr int BackWallAlpha = 153; // 40 % transparent

// Green at the bottom, yellow at 63 %, red at the top.
QLinearGradient backWall() {
    QLinearGradient gradient(0, 1, 0, 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(0x64, 0xFF, 0x40, BackWallAlpha));
    gradient.setColorAt(0.63, QColor(0xFF, 0xF2, 0x32, BackWallAlpha));
    gradient.setColorAt(1, QColor(0xFF, 0x40, 0x40, BackWallAlpha));
    return gradient;
}

} // namespace

DynamicChart::DynamicChart(Clock& clock, QWidget* parent)
    : QWidget(parent), chart_(new QChart), series_(new QLineSeries(chart_)),
      cursor_(new QLineSeries(chart_)), valueAxis_(new QLogValueAxis(chart_)),
      redraw_(new RedrawThrottle(
          clock, [this] { flush(); }, this)) {
    setObjectName(QStringLiteral("Chart_Dyn"));
    setFixedSize(Width, Height);
    chartsetup::makeView(this, chart_, size());
    chart_->setPlotAreaBackgroundBrush(backWall());
    chart_->setPlotAreaBackgroundVisible(true);

    series_->setPen(QPen(Qt::black, 2));
    cursor_->setObjectName(QStringLiteral("ChartTool1"));
    cursor_->setPen(QPen(QColor(0x00, 0x00, 0xA0), 3, Qt::DotLine));
    chart_->addSeries(series_);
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
    for (QLineSeries* series : {series_, cursor_}) {
        series->attachAxis(positionAxis);
        series->attachAxis(valueAxis_);
    }
}

void DynamicChart::setTitles(const QString& title, const QString& axisTitle) {
    chart_->setTitle(title);
    // Titles are rich text: the spaces that spread "- low -" and "- high -"
    // along the axis must not collapse.
    valueAxis_->setTitleText(
        axisTitle.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
}

void DynamicChart::AddDynamicSample(quint16 value) {
    trace_.add(value);
    redraw_->request();
}

void DynamicChart::clear() {
    trace_.clear();
    redraw_->request();
}

int DynamicChart::shownPointCount() const {
    return int(series_->count());
}

void DynamicChart::flush() {
    // Once full the series keeps its 1200 points; only their values change.
    series_->replace(trace_.points());
    const int position = trace_.position();
    if (position < 0)
        cursor_->clear();
    else
        cursor_->replace({QPointF(position, AxisMinimum), QPointF(position, AxisMaximum)});
}

} // namespace myovera
