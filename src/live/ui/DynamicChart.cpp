/*
 * Shows the live activation trace on a logarithmic scale as two layers: a cached picture of the
 * chart with its titles, axis and coloured back wall, and a SweepLayer painted over it. Samples
 * and clear() only change the stored data and ask the RedrawThrottle for a redraw; its callback
 * flush() then hands the collected changes to the layer and the series. A new title or plot area
 * marks the picture outdated instead, and the next paintEvent() draws it again before copying it
 * to the screen.
 */
#include "DynamicChart.h"

#include "RedrawThrottle.h"
#include "SweepLayer.h"
#include "reports/ReportObjects.h"
#include "ui/charts/ChartPicture.h"
#include "ui/charts/ChartSetup.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPaintEvent>
#include <QPainter>
#include <QValueAxis>

namespace myovera {

namespace {

// A logarithmic axis has no place for zero, so the scale has to start above it.
constexpr double AxisMinimum = 5;
constexpr double AxisMaximum = 210;
constexpr int BackWallAlpha = 153; // 40 % transparent
constexpr int TopLine = 200;

// Green at the bottom, yellow at 63 %, red at the top.
QLinearGradient backWall() {
    // In bounding-box coordinates y grows downwards, so running from y = 1 to y = 0 puts stop 0 at
    // the bottom.
    QLinearGradient gradient(0, 1, 0, 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(0x64, 0xFF, 0x40, BackWallAlpha));
    gradient.setColorAt(0.63, QColor(0xFF, 0xF2, 0x32, BackWallAlpha));
    gradient.setColorAt(1, QColor(0xFF, 0x40, 0x40, BackWallAlpha));
    return gradient;
}

} // namespace

DynamicChart::DynamicChart(Clock& clock, QWidget* parent)
    : QWidget(parent), scene_(new QGraphicsScene(this)), chart_(new QChart),
      thresholdSeries_(new QLineSeries(chart_)), topSeries_(new QLineSeries(chart_)),
      valueAxis_(new QLogValueAxis(chart_)), redraw_(new RedrawThrottle(
                                                 clock, [this] { flush(); }, this)) {
    setObjectName(QStringLiteral("Chart_Dyn"));
    setFixedSize(Width, Height);
    // Every pixel comes from the chart's picture or the layer over it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    chartsetup::setUp(chart_);
    scene_->addItem(chart_);
    chart_->resize(size());
    chart_->setPlotAreaBackgroundBrush(backWall());
    chart_->setPlotAreaBackgroundVisible(true);

    // Without a pen style the series draws no line in the scene; setColor() changes the colour
    // only and leaves NoPen in place.
    thresholdSeries_->setPen(Qt::NoPen);
    thresholdSeries_->setColor(Qt::red);
    chart_->addSeries(thresholdSeries_);
    topSeries_->setPen(Qt::NoPen);
    topSeries_->setColor(Qt::yellow);
    chart_->addSeries(topSeries_);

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
    // Attaching works only once both the series and the axes belong to the chart, so this comes
    // after the addSeries() and addAxis() calls.
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(positionAxis);
        series->attachAxis(valueAxis_);
    }
    // The trace and the cursor line ChartTool1, on the reference lines' scale.
    layer_ = new SweepLayer(chart_, topSeries_, {AxisMinimum, AxisMaximum},
                            [this](const QRectF& area) { update(area.toAlignedRect()); });
    // Connected only now because the handler uses layer_.
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        layer_->plotAreaChanged();
        chartChanged();
    });
}

void DynamicChart::setTitles(const QString& title, const QString& axisTitle) {
    chart_->setTitle(title);
    setAccessibleName(title.trimmed());
    // Titles are rich text: the spaces that spread "- low -" and "- high -"
    // along the axis must not collapse.
    valueAxis_->setTitleText(
        axisTitle.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;")));
    chartChanged();
}

void DynamicChart::addDynamicSample(quint16 value) {
    // Asked before add(), because the sample that fills the trace still needs its reference
    // points.
    const bool filling = !trace_.full();
    const int position = trace_.add(value);
    changed(position);
    if (filling) { // once full the reference lines stay as they are
        // At position 7 with a threshold of 90 this adds (7, 90) and (7, 200); without a threshold
        // only the second point.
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
    // Positions noted earlier may be gone from the trace, so flush() must pass on the whole list
    // instead of looking them up.
    allChanged_ = true;
    changes_.clear();
    redraw_->request();
}

// Answers what the last flush() put into the series; samples still waiting for a redraw are
// missing.
QList<QPointF> DynamicChart::thresholdLine() const {
    return thresholdSeries_->points();
}

QList<QPointF> DynamicChart::topLine() const {
    return topSeries_->points();
}

// Notes a position for flush(), or gives up the list once it is full and has the whole trace
// passed on. A position noted twice does no harm, since flush() reads its current value.
void DynamicChart::changed(int position) {
    if (allChanged_)
        return;
    if (changes_.size() == MostChangesShownOneByOne) {
        allChanged_ = true;
        changes_.clear();
        return;
    }
    changes_.append(position);
}

int DynamicChart::shownPointCount() const {
    return layer_->pointCount();
}

void DynamicChart::flush() {
    const QList<QPointF>& points = trace_.points();
    if (allChanged_)
        layer_->setPoints(points);
    else
        for (int position : std::as_const(changes_))
            layer_->setPoint(position, points.at(position));
    allChanged_ = false;
    changes_.clear();
    // The series draw nothing into the cached picture, so new reference points do not make it
    // outdated.
    if (referencesChanged_) {
        thresholdSeries_->replace(thresholdPoints_);
        topSeries_->replace(topPoints_);
        referencesChanged_ = false;
    }
    layer_->setCursor(trace_.position());
}

void DynamicChart::chartChanged() {
    chartPictureOutdated_ = true;
    update();
}

// The chart as the view of its scene would draw it, without the layer, in
// the screen's pixels.
void DynamicChart::drawChart() {
    // Settling the layout may move the plot area, whose handler adjusts the layer and marks the
    // picture outdated again; the flag is therefore cleared only at the end.
    chart_->layout()->activate();
    const qreal ratio = devicePixelRatioF();
    chartPicture_ = QImage(size() * ratio, QImage::Format_RGB32);
    chartPicture_.setDevicePixelRatio(ratio);
    chartPicture_.fill(palette().color(QPalette::Base));
    QPainter painter(&chartPicture_);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The trace must stay out of the cached picture, or old positions would remain visible under
    // the moving sweep.
    layer_->setLeftOutOfScene(true);
    scene_->render(&painter, rect(), rect());
    layer_->setLeftOutOfScene(false);
    chartPictureOutdated_ = false;
}

void DynamicChart::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    if (chartPictureOutdated_ || chartPicture_.devicePixelRatio() != ratio)
        drawChart();
    QPainter painter(this);
    // The source rectangle is in image pixels: at a ratio of 2, an area at x = 10 and 20 wide is
    // read from x = 20, 40 wide.
    for (const QRect& area : event->region()) // the picture's pixels are the screen's
        painter.drawImage(area, chartPicture_,
                          QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    layer_->paintOn(painter, event->rect());
}

QByteArray DynamicChart::renderSvg() const {
    return renderChartSvg(*chart_, ReportPictureSize.toSize());
}

} // namespace myovera
