#pragma once

#include <QtGlobal>
#include <array>

namespace myovera {

struct MeasurementRecord;

// What TabMessung.MessErgeb holds, in percent: maximum risk, risk of the
// last sample, weighted mean risk, risk predicted after 8 hours. All four
// are 255 for a measurement shorter than 3 hours.
struct RiskSummary {
    static constexpr quint8 TooShort = 255;

    std::array<quint8, 4> bytes{TooShort, TooShort, TooShort, TooShort};

    quint8 maximum() const { return bytes[0]; }
    quint8 endRisk() const { return bytes[1]; }
    quint8 weightedMean() const { return bytes[2]; }
    quint8 prediction() const { return bytes[3]; }
    bool tooShort() const { return bytes == RiskSummary().bytes; }

    bool operator==(const RiskSummary&) const = default;
};

RiskSummary computeRiskSummary(const MeasurementRecord& record);

} // namespace myovera
