#include "RiskSummary.h"

#include "MeasurementRecord.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace myovera {

namespace {

constexpr int ShortestCount = 19; // 3 hours: 18 intervals of 10 minutes
constexpr int SkippedSamples = 5; // the first 50 minutes do not enter the prediction

// The straight line through the samples from 50 minutes on, in single
// precision as the device's evaluations have always done it, read at 8 hours.
float predictionAtEightHours(const MeasurementRecord& record, int count) {
    const int points = count - SkippedSamples;
    float sumX = 0;
    float sumY = 0;
    for (int j = SkippedSamples; j < count; ++j) {
        sumX += float(10 * j);
        sumY += float(record.Risk[j]);
    }
    const float meanX = sumX / float(points);
    const float meanY = sumY / float(points);
    float sxy = 0;
    float sxx = 0;
    for (int j = SkippedSamples; j < count; ++j) {
        const float dx = float(10 * j) - meanX;
        sxy += dx * (float(record.Risk[j]) - meanY);
        sxx += dx * dx;
    }
    if (sxx == 0)
        sxx = 1e-7f;
    const float slope = sxy / sxx;
    const float intercept = meanY - slope * meanX;
    return slope * 480.0f + intercept;
}

} // namespace

RiskSummary computeRiskSummary(const MeasurementRecord& record) {
    const int count = std::min<int>(record.Count, MeasurementRecord::MaxSamples);
    RiskSummary summary;
    if (count < ShortestCount)
        return summary;

    const auto samples = std::span(record.Risk).first(std::size_t(count));
    summary.bytes[0] = *std::max_element(samples.begin(), samples.end());
    summary.bytes[1] = samples.back();

    // Later samples weigh more.
    int weighted = 0;
    int weights = 0;
    for (int i = 0; i < count; ++i) {
        weighted += samples[std::size_t(i)] * (i + 1);
        weights += i + 1;
    }
    summary.bytes[2] = quint8(weighted / weights);

    const float prediction = predictionAtEightHours(record, count);
    if (prediction > 100)
        summary.bytes[3] = 100;
    else if (prediction < 0)
        summary.bytes[3] = 0;
    else
        summary.bytes[3] = quint8(std::nearbyint(prediction)); // halves to the even neighbour
    return summary;
}

} // namespace myovera
