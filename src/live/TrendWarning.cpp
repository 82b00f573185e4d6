/*
 * Keeps static values in a ring, fits a line through them and judges its slope together with the
 * current level. store() and slope() both wrap at the length they are given, so they need the same
 * length for the oldest-first order to hold.
 */
#include "TrendWarning.h"

#include "Rounding.h"
#include "platform/ProgramTimer.h"

#include <algorithm>

namespace myovera {

namespace {

int usableLength(int length) {
    return std::clamp(length, 1, TrendRingSlots);
}

} // namespace

int warningWindowMinutes(quint16 staticValue) {
    if (staticValue < 20)
        return 30;
    if (staticValue > 60)
        return 10;
    // 20 gives 30 and 60 gives 10, so the range joins both fixed values; 21 gives 29.5, rounded to
    // 30.
    return roundToEven(40 - staticValue / 2.0L);
}

void TrendRing::store(quint16 value, int times, int length) {
    const int n = usableLength(length);
    for (int i = 0; i < times; ++i) {
        position_ = position_ < n - 1 ? position_ + 1 : 0;
        slots_[position_] = value;
    }
}

float TrendRing::slope(int length) const {
    const int n = usableLength(length);
    // With n = 6 and position 2, x = 0 reads slot 3, the oldest, and x = 5 wraps to slot 2, the
    // newest.
    const auto y = [&](int x) { return float(slots_[(position_ + 1 + x) % n]); };

    float sumX = 0;
    float sumY = 0;
    for (int x = 0; x < n; ++x) {
        sumX += float(x);
        sumY += y(x);
    }
    const float meanX = sumX / float(n);
    const float meanY = sumY / float(n);

    float covariance = 0;
    float variance = 0;
    for (int x = 0; x < n; ++x) {
        const float dx = float(x) - meanX;
        covariance += dx * (y(x) - meanY);
        variance += dx * dx;
    }
    // A single value has no variance; it counts as level instead of dividing by zero.
    return variance > 0 ? covariance / variance : 0.0f;
}

void TrendRing::reset() {
    slots_.fill(0);
    position_ = 0;
}

TrendVerdict judgeTrend(float slope, quint16 staticValue, bool warningsSuppressed) {
    const double s = slope;
    const bool rising = (s > 0.05 && staticValue >= 20) || (s > -0.05 && staticValue >= 60);
    if (rising && !warningsSuppressed)
        return TrendVerdict::Warn;
    return s < 0 ? TrendVerdict::Falling : TrendVerdict::Steady;
}

void applyWarningInterval(ProgramTimer& timer, int intervalMs) {
    if (timer.interval() != intervalMs)
        timer.setInterval(intervalMs);
    if (!timer.isActive())
        timer.start();
}

} // namespace myovera
