#pragma once

#include "DevicePacketBuilder.h"

#include <functional>
#include <optional>
#include <random>

namespace myovera {

// Live values from elsewhere (a recorded session) at a moment; a value that
// is missing then stays empty.
struct LiveValues {
    std::optional<int> eaRms;
    std::optional<int> eaRel;
    std::optional<int> medianFrequency;
    std::optional<int> tension;
    std::optional<int> trend;
};
// Asked with the time since the source started.
using LiveSource = std::function<LiveValues(qint64 sinceStartMs)>;

// Plausible muscle signals for the simulated device: a tension that can be
// set or drifts slowly between 10 and 60, and live and spectrum samples
// around it. With a source, the live samples carry its values instead, and
// where it has none there is no sample; the spectrum stays generated.
class SimulatedSignal {
public:
    void setTension(std::optional<int> tension) { tension_ = tension; }
    void setBatteryReading(quint8 reading) { battery_ = reading; }
    void setSource(LiveSource source) { source_ = std::move(source); }
    bool hasSource() const { return bool(source_); }
    // The source's time starts here; before, it is asked for its start.
    void startSource(qint64 nowMs);

    // Gap::Filled: a generated value where the source has none (a sample
    // that must come, the answer to a command).
    enum class Gap { Kept, Filled };
    std::optional<devicepackets::LiveContent> staticSample(qint64 nowMs, Gap gap = Gap::Kept);
    std::optional<devicepackets::LiveContent> figureUpdate(qint64 nowMs);
    std::optional<devicepackets::LiveContent> dynamicSample(qint64 nowMs, Gap gap = Gap::Kept);
    std::array<quint8, devicepackets::SpectrumBinCount> spectrum(qint64 nowMs);

private:
    int tensionAt(qint64 nowMs) const;
    LiveValues sourced(qint64 nowMs) const;
    int noise(int spread);
    devicepackets::LiveContent sample(quint8 kind) const;

    std::optional<int> tension_;
    quint8 battery_ = 80; // about 1.30 V
    int lastFigureTension_ = -1;
    LiveSource source_;
    std::optional<qint64> sourceStartMs_;
    std::minstd_rand random_;
};

} // namespace myovera
