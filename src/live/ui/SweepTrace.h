#pragma once

#include <QList>
#include <QPointF>
#include <QtGlobal>

namespace myovera {

// The trace of the dynamic chart: samples are appended until it holds 1200;
// from then on each sample overwrites one point in turn (0, 1, ..., 1199, 0,
// ...), so the trace sweeps across the chart and never grows.
class SweepTrace {
public:
    static constexpr int Length = 1200;

    // Writes the sample, limited to 1..198, and answers the position written.
    int add(quint16 value);
    void clear();

    // x is the position, y the sample.
    const QList<QPointF>& points() const { return points_; }
    // The position written last; -1 while empty.
    int position() const { return position_; }
    bool full() const { return full_; }

private:
    QList<QPointF> points_;
    int position_ = -1;
    int sweep_ = 0; // next position to overwrite once full
    bool full_ = false;
};

} // namespace myovera
