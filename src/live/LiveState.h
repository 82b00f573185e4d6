#pragma once

#include <QtGlobal>

namespace myovera {

// The last values of the live data, zero at start-up. Each field keeps its
// value until a packet of the kind that carries it arrives.
struct LiveState {
    quint8 Status = 0;
    quint16 EArms = 0;
    quint16 StaticValue = 0; // tension risk, limited to 100
    quint8 TrendByte = 0;
    quint16 EArel = 0;
    quint8 MF = 0;

    // Set by a static (kind 1) or dynamic (kind 2) sample; cleared by whoever
    // waits for one.
    bool StaticSampleSeen = false;
    bool DynamicSampleSeen = false;
};

// Values of one dynamic sample as they go into the online export file.
struct DynamicSample {
    quint16 EArms = 0;
    quint16 EArel = 0;
    quint8 MF = 0;
    bool operator==(const DynamicSample&) const = default;
};

} // namespace myovera
