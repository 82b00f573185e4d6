#pragma once

#include <QtGlobal>
#include <array>

namespace myovera {

class ProgramTimer;

constexpr int TrendRingSlots = 180;
constexpr int StaticSamplesPerMinute = 6;

// Minutes over which the tension trend is judged, from the static value:
// 30 below 20, 10 above 60, 40 - S/2 in between.
int warningWindowMinutes(quint16 staticValue);

// The newest static values, oldest first from the slot after the position.
// Only the first `length` slots are in use (6 per minute of the warning
// window); when the window shrinks below the position, the next store starts
// again at slot 0.
class TrendRing {
public:
    // Stores the value `times` times (60 while power saving stands in for
    // ten minutes of samples).
    void store(quint16 value, int times, int length);

    // Least-squares slope over the `length` values in use, oldest at x = 0,
    // accumulated in single precision.
    float slope(int length) const;

    void reset();

    int position() const { return position_; }
    const std::array<quint16, TrendRingSlots>& slots() const { return slots_; }

private:
    std::array<quint16, TrendRingSlots> slots_{};
    int position_ = 0;
};

enum class TrendVerdict {
    Warn,    // rising: raise the warning
    Falling, // clear the warning and show the figure
    Steady,  // nothing changes; check again with the next sample
};

// Rising is a slope above 0.05 from S = 20, or anything short of a clear fall
// (-0.05) from S = 60. Suppressed warnings still let a fall through.
TrendVerdict judgeTrend(float slope, quint16 staticValue, bool warningsSuppressed);

// Gives Timer_Warnung its interval and keeps it running. An unchanged interval
// leaves a running timer's period alone, so at most one check falls due per
// warning window.
void applyWarningInterval(ProgramTimer& timer, int intervalMs);

} // namespace myovera
