#pragma once

namespace myovera {

// How the evaluation chart divides its time axis: the minutes between two
// labelled ticks and the unlabelled ticks between them.
struct TimeAxisTicks {
    int incrementMinutes = 0;
    int minorTicks = 0;

    bool operator==(const TimeAxisTicks&) const = default;
};

// Chosen by the sample count of the series plotted last: up to 2 hours in
// quarter hours, up to 4 hours in half hours, longer in hours.
TimeAxisTicks timeAxisTicks(int sampleCount);

// The ticks as drawn on an axis that ends at endMinutes: while more than
// maxLabels labels would be needed, only every second labelled tick keeps
// its label and the others become unlabelled ones, so the tick grid stays
// and the labels stay readable.
TimeAxisTicks thinnedTimeAxisTicks(TimeAxisTicks ticks, int endMinutes, int maxLabels);

// Where the time axis ends, in minutes: at the last sample of the longest
// series, rounded up to a whole increment, and at least one increment.
int timeAxisEnd(int longestSampleCount, int incrementMinutes);

} // namespace myovera
