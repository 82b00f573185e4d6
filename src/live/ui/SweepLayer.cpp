/*
 * Keeps a trace and a vertical cursor line in chart coordinates and draws them over a chart. Edits
 * update the stored values together with their mapped positions, then hand the area they touched
 * to the changed callback, which is expected to bring about the repaint. Painting works from the
 * mapped positions alone, so a plot that moves or resizes must be followed by plotAreaChanged. Two
 * ways lead to the same drawing code: the scene calls paint, which can be switched off, while a
 * direct paintOn call draws regardless.
 */
#include "SweepLayer.h"

#include <QChart>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <algorithm>

namespace myovera {

namespace {

// A pen of width 2 with square ends reaches 1 along and 1 across, about 1.4 at a corner, so a
// reach of 2 covers it. A wider pen needs a larger reach, or old pixels stay behind.
const QPen TracePen(Qt::black, 2);
const QPen CursorPen(QColor(0x00, 0x00, 0xA0), 3, Qt::DotLine);
// How far a pen reaches beside the line it draws, square ends included.
constexpr double TraceReach = 2;
constexpr double CursorReach = 3;
// Above the chart's own series, grid and axes.
constexpr double LayerZ = 100;

double fraction(double value) {
    return value - int(value);
}

// The plot, widened where its edges fall between pixels so that a line
// along an edge is drawn whole, but never by a pixel beyond the plot.
QRectF plotClip(const QRectF& plot) {
    // With x 10.3 and width 100.4 the left edge moves out by 0.3 to 10.0 and the right edge by
    // 0.9, from 110.7 to 111.6.
    const double left = fraction(plot.x());
    const double top = fraction(plot.y());
    const double right = std::max(left, fraction(plot.width() + 0.5));
    const double bottom = std::max(top, fraction(plot.height() + 0.5));
    return plot.adjusted(-left, -top, right, bottom);
}

} // namespace

SweepLayer::SweepLayer(QChart* chart, QAbstractSeries* scale, Scale range, Changed changed)
    : QGraphicsItem(chart), chart_(chart), scale_(scale), range_(range),
      changed_(std::move(changed)) {
    setZValue(LayerZ);
    // The paint learns what it has to draw, not only the whole layer.
    setFlag(ItemUsesExtendedStyleOption);
    // This already runs the changed callback, before the caller holds a pointer to the new layer.
    plotAreaChanged();
}

QPointF SweepLayer::map(QPointF value) const {
    return chart_->mapToPosition(value, scale_);
}

void SweepLayer::setPoint(int position, QPointF value) {
    if (position < 0 || position > values_.size())
        return;
    if (position == values_.size()) {
        values_.append(value);
        mapped_.append(map(value));
        changed_(segmentsAround(position));
        return;
    }
    // The old segments are measured before the value is overwritten; without them the previous
    // line would stay on screen.
    const QRectF before = segmentsAround(position);
    values_[position] = value;
    mapped_[position] = map(value);
    changed_(before | segmentsAround(position));
}

void SweepLayer::setPoints(const QList<QPointF>& values) {
    values_ = values;
    plotAreaChanged();
}

void SweepLayer::setCursor(int position) {
    if (position == cursor_)
        return;
    // The old column is reported while the foot still holds the old place, since mapCursor
    // overwrites it.
    if (cursor_ >= 0)
        changed_(cursorColumn());
    cursor_ = position;
    if (cursor_ < 0)
        return;
    mapCursor();
    changed_(cursorColumn());
}

void SweepLayer::mapCursor() {
    cursorFoot_ = map(QPointF(cursor_, range_.bottom));
    cursorHead_ = map(QPointF(cursor_, range_.top));
}

void SweepLayer::plotAreaChanged() {
    // Qt must hear of the change before clip_ moves, because boundingRect returns clip_.
    prepareGeometryChange();
    clip_ = plotClip(chart_->plotArea());
    mapped_.resize(values_.size());
    std::transform(values_.cbegin(), values_.cend(), mapped_.begin(),
                   [this](QPointF value) { return map(value); });
    if (cursor_ >= 0)
        mapCursor();
    changed_(clip_);
}

// Needs a position inside a trace that is not empty. At either end the missing neighbour is left
// out, so a lone point gives a 4 by 4 square.
QRectF SweepLayer::segmentsAround(int position) const {
    const int first = std::max(position - 1, 0);
    const int last = std::min(position + 1, int(mapped_.size()) - 1);
    double top = mapped_[first].y();
    double bottom = top;
    for (int i = first + 1; i <= last; ++i) {
        top = std::min(top, mapped_[i].y());
        bottom = std::max(bottom, mapped_[i].y());
    }
    return QRectF(QPointF(mapped_[first].x(), top), QPointF(mapped_[last].x(), bottom))
        .adjusted(-TraceReach, -TraceReach, TraceReach, TraceReach);
}

QRectF SweepLayer::cursorColumn() const {
    return QRectF(cursorFoot_.x() - CursorReach, clip_.top(), 2 * CursorReach, clip_.height());
}

void SweepLayer::paintSegments(QPainter& painter, const QRectF& exposed) const {
    if (mapped_.size() < 2)
        return;
    // The points run from left to right: only the segments that cross the
    // exposed stretch are drawn.
    const auto firstAt =
        std::lower_bound(mapped_.cbegin(), mapped_.cend(), exposed.left() - TraceReach,
                         [](const QPointF& point, double x) { return point.x() < x; });
    const auto beyond =
        std::upper_bound(firstAt, mapped_.cend(), exposed.right() + TraceReach,
                         [](double x, const QPointF& point) { return x < point.x(); });
    // Index i stands for the segment from point i - 1 to i. With points at x 0, 10, 20, 30, 40 and
    // 14 to 18 exposed, the searches give 2 and 3, so the segments 10 to 20 and 20 to 30 are
    // drawn.
    const qsizetype from = std::max<qsizetype>(firstAt - mapped_.cbegin(), 1);
    const qsizetype to = std::min<qsizetype>(beyond - mapped_.cbegin(), mapped_.size() - 1);
    painter.setPen(TracePen);
    for (qsizetype i = from; i <= to; ++i)
        painter.drawLine(mapped_[i - 1], mapped_[i]);
}

void SweepLayer::paintOn(QPainter& painter, const QRectF& exposed) const {
    painter.save();
    painter.setClipRect(clip_);
    paintSegments(painter, exposed);
    if (cursor_ >= 0 && exposed.intersects(cursorColumn())) {
        QPainterPath line(cursorFoot_);
        line.lineTo(cursorHead_);
        painter.setPen(CursorPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
    }
    painter.restore();
}

void SweepLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
    if (!leftOut_)
        paintOn(*painter, option->exposedRect);
}

} // namespace myovera
