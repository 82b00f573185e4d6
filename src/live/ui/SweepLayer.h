#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <functional>

class QAbstractSeries;
class QChart;

namespace myovera {

// The activation trace and the cursor line of the dynamic chart, painted
// straight onto the chart above its series. A new sample changes a few
// pixels of a long line: only those are handed on as changed, and a paint
// draws only the segments that cross what it has to draw. Segments are drawn
// one by one with the chart's own mapping and clip, so the trace looks as a
// line series of the chart would draw it. The chart's widget paints the
// layer itself; the chart's scene paints it into the report's picture.
class SweepLayer final : public QGraphicsItem {
public:
    struct Scale {
        double bottom; // the value at the foot of the plot
        double top;    // the value at its head
    };
    // An area of the chart (in its coordinates) to be drawn again.
    using Changed = std::function<void(const QRectF&)>;

    // scale: a series of the chart on the trace's axes, for the mapping.
    SweepLayer(QChart* chart, QAbstractSeries* scale, Scale range, Changed changed);

    // The point at the position takes this value: appended at the end of
    // the trace, or written over the point there.
    void setPoint(int position, QPointF value);
    // The trace anew (after a clear, or when it was not shown for a while).
    void setPoints(const QList<QPointF>& values);
    // The cursor line at the position; -1: none.
    void setCursor(int position);
    // The plot moved or changed its size: everything is mapped anew.
    void plotAreaChanged();

    int pointCount() const { return int(values_.size()); }

    // Draws what of the layer lies in exposed (in the chart's coordinates).
    void paintOn(QPainter& painter, const QRectF& exposed) const;
    // Left out of the scene's drawing, as while the chart beneath is drawn.
    void setLeftOutOfScene(bool leftOut) { leftOut_ = leftOut; }

    QRectF boundingRect() const override { return clip_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointF map(QPointF value) const;
    // The cursor line's ends at its position.
    void mapCursor();
    // What a change at the position draws: its segments to both neighbours.
    QRectF segmentsAround(int position) const;
    QRectF cursorColumn() const;
    void paintSegments(QPainter& painter, const QRectF& exposed) const;

    QChart* chart_;
    QAbstractSeries* scale_;
    Scale range_;
    Changed changed_;
    bool leftOut_ = false;
    QList<QPointF> values_;
    QList<QPointF> mapped_; // in the chart's coordinates
    int cursor_ = -1;
    QPointF cursorFoot_;
    QPointF cursorHead_;
    QRectF clip_;
};

} // namespace myovera
