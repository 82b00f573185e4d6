/*
 * Chooses, thins and measures out the ticks of the time axis, all in whole minutes.
 */
#include "TimeAxis.h"

#include "EvaluationEntry.h"

#include <algorithm>

namespace myovera {

TimeAxisTicks timeAxisTicks(int sampleCount) {
    if (sampleCount <= 12)
        return {15, 2};
    if (sampleCount <= 24)
        return {30, 1};
    return {60, 3};
}

TimeAxisTicks thinnedTimeAxisTicks(TimeAxisTicks ticks, int endMinutes, int maxLabels) {
    // For 600 minutes, ticks {60, 3} and 6 labels: 10 is too many, so {120, 7} with 5. The dropped
    // label itself becomes a minor tick, hence the + 1.
    while (ticks.incrementMinutes > 0 && endMinutes / ticks.incrementMinutes > maxLabels) {
        ticks.incrementMinutes *= 2;
        ticks.minorTicks = ticks.minorTicks * 2 + 1;
    }
    return ticks;
}

int timeAxisEnd(int longestSampleCount, int incrementMinutes) {
    // 26 samples end at minute 250, which an increment of 60 rounds up to 300. The increment must
    // not be 0.
    const int lastMinute = std::max(0, longestSampleCount - 1) * SampleIntervalMinutes;
    const int increments = std::max(1, (lastMinute + incrementMinutes - 1) / incrementMinutes);
    return increments * incrementMinutes;
}

} // namespace myovera
