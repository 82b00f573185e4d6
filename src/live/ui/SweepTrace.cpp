#include "SweepTrace.h"

#include "live/LiveChartRules.h"

#include <algorithm>

namespace myovera {

namespace {
// The scale is logarithmic: a sample of 0 would blank the whole trace. One is
// below the scale's bottom (5) and is drawn there.
constexpr double LowestDrawn = 1;
} // namespace

int SweepTrace::add(quint16 value) {
    const double y = std::max(LowestDrawn, double(std::min(value, DynamicTraceLimit)));
    if (!full_) {
        if (points_.isEmpty())
            points_.reserve(Length);
        position_ = int(points_.size());
        points_.append(QPointF(position_, y));
        full_ = points_.size() == Length;
        return position_;
    }
    position_ = sweep_;
    points_[position_].setY(y);
    sweep_ = (sweep_ + 1) % Length;
    return position_;
}

void SweepTrace::clear() {
    points_.clear();
    position_ = -1;
    sweep_ = 0;
    full_ = false;
}

} // namespace myovera
