/*
 * Produces the contents of live packets and spectra, either from formulas around one tension value
 * or from an external source. The sample methods start from sample(), which fills in the status
 * and battery, and then add the values of their kind. With a source, time is counted from
 * startSource(), and an empty result tells the caller to send nothing.
 */
#include "SimulatedSignal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace myovera {

namespace {

constexpr quint8 BatteryValid = 0x08;
constexpr double DriftPeriodMs = 10 * 60 * 1000.0;

} // namespace

int SimulatedSignal::tensionAt(qint64 nowMs) const {
    if (tension_)
        return std::clamp(*tension_, 0, 100);
    const double phase = 2 * std::numbers::pi * double(nowMs) / DriftPeriodMs;
    // Swings around 35 by 25: a quarter period in, at 150000 ms, it gives 60, and at 450000 ms it
    // gives 10.
    return int(std::lround(35 + 25 * std::sin(phase)));
}

int SimulatedSignal::noise(int spread) {
    return std::uniform_int_distribution<int>(-spread, spread)(random_);
}

devicepackets::LiveContent SimulatedSignal::sample(quint8 kind) const {
    devicepackets::LiveContent content;
    content.status = quint8(kind | BatteryValid);
    content.battery = battery_;
    return content;
}

void SimulatedSignal::startSource(qint64 nowMs) {
    // The first call fixes the start; later calls change nothing, so the source's time does not
    // jump back.
    if (!sourceStartMs_)
        sourceStartMs_ = nowMs;
}

LiveValues SimulatedSignal::sourced(qint64 nowMs) const {
    return source_(sourceStartMs_ ? nowMs - *sourceStartMs_ : 0);
}

std::optional<devicepackets::LiveContent> SimulatedSignal::staticSample(qint64 nowMs, Gap gap) {
    devicepackets::LiveContent content = sample(1);
    if (source_) {
        const std::optional<int> tension = sourced(nowMs).tension;
        if (!tension && gap == Gap::Kept)
            return std::nullopt;
        content.staticValue = quint16(tension.value_or(tensionAt(nowMs)));
        return content;
    }
    content.staticValue = quint16(tensionAt(nowMs));
    return content;
}

std::optional<devicepackets::LiveContent> SimulatedSignal::figureUpdate(qint64 nowMs) {
    devicepackets::LiveContent content = sample(3);
    if (source_) {
        // There is no Gap choice here: a missing trend always means no update.
        const std::optional<int> trend = sourced(nowMs).trend;
        if (!trend)
            return std::nullopt;
        content.trend = quint8(*trend);
        return content;
    }
    // 45 is a level trend; rising tension tilts the figure's arrow up.
    const int tension = tensionAt(nowMs);
    // A negative last tension marks the first figure, which gets no change and so a level trend.
    // Later, a rise of 2 gives 45 + 30 = 75, and a rise of 4 would give 105 and is held at 90.
    const int change = lastFigureTension_ < 0 ? 0 : tension - lastFigureTension_;
    lastFigureTension_ = tension;
    content.trend = quint8(std::clamp(45 + 15 * change, 0, 90));
    return content;
}

std::optional<devicepackets::LiveContent> SimulatedSignal::dynamicSample(qint64 nowMs, Gap gap) {
    devicepackets::LiveContent content = sample(2);
    if (source_) {
        const LiveValues values = sourced(nowMs);
        // The three values are used together or not at all, so a sample never mixes recorded and
        // generated ones. With Gap::Filled an incomplete set falls through to the formulas below.
        if (values.eaRms && values.eaRel && values.medianFrequency) {
            content.eaRms = quint16(*values.eaRms);
            content.eaRel = quint16(*values.eaRel);
            content.medianFrequency = quint8(*values.medianFrequency);
            return content;
        }
        if (gap == Gap::Kept)
            return std::nullopt;
    }
    const int tension = tensionAt(nowMs);
    content.eaRms = quint16(std::max(0, 150 + 8 * tension + noise(40)));
    content.eaRel = quint16(std::max(0, 100 + noise(12)));
    // Needs no clamp: a tension of 0 to 100 and noise of up to 4 keep it between 46 and 74.
    content.medianFrequency = quint8(70 - tension / 5 + noise(4));
    return content;
}

std::array<quint8, devicepackets::SpectrumBinCount> SimulatedSignal::spectrum(qint64 nowMs) {
    const double level = 40 + tensionAt(nowMs);
    std::array<quint8, devicepackets::SpectrumBinCount> bins{};
    for (int j = 0; j < devicepackets::SpectrumBinCount; ++j) {
        // A bell curve with its peak at bin 5. At tension 35 the level is 75, so bin 5 gets 75 and
        // bin 8 gets 45, before noise.
        const double shape = std::exp(-(j - 5) * (j - 5) / 18.0);
        bins[j] = quint8(std::clamp(int(level * shape) + noise(3), 0, 200));
    }
    return bins;
}

} // namespace myovera
