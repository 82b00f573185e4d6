#pragma once

namespace myovera {

// Whether the static and the dynamic diagram accept samples.
struct LiveChartFlags {
    bool StaticChartActive = false;
    bool DynamicChartActive = false;
};

} // namespace myovera
