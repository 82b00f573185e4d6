#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace myovera {

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4),
// independent of the floating-point environment. Results beyond the int range
// stick to its ends.
inline int roundToEven(long double x) {
    if (std::isnan(x))
        return 0;
    const long double clamped = std::clamp<long double>(x, INT_MIN, INT_MAX);
    const long double below = std::floor(clamped);
    const long double fraction = clamped - below;
    long double result = below;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(below, 2.0L) != 0))
        result = below + 1;
    return static_cast<int>(std::min<long double>(result, INT_MAX));
}

} // namespace myovera
