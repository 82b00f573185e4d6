#pragma once

#include "DevicePacketBuilder.h"

#include <optional>
#include <random>

namespace myovera {

// Plausible muscle signals for the simulated device: a tension that can be
// set or drifts slowly between 10 and 60, and live and spectrum samples
// around it.
class SimulatedSignal {
public:
    void setTension(std::optional<int> tension) { tension_ = tension; }
    void setBatteryReading(quint8 reading) { battery_ = reading; }

    devicepackets::LiveContent staticSample(qint64 nowMs);
    devicepackets::LiveContent figureUpdate(qint64 nowMs);
    devicepackets::LiveContent dynamicSample(qint64 nowMs);
    std::array<quint8, devicepackets::SpectrumBinCount> spectrum(qint64 nowMs);

private:
    int tensionAt(qint64 nowMs) const;
    int noise(int spread);
    devicepackets::LiveContent sample(quint8 kind) const;

    std::optional<int> tension_;
    quint8 battery_ = 80; // about 1.30 V
    int lastFigureTension_ = -1;
    std::minstd_rand random_;
};

} // namespace myovera
