#pragma once

// How a benchmark's figure stands against its target, for the end of the
// line that prints it: the target, the ratio of figure to target, and a mark
// when the figure misses. Every benchmark ends its figures' lines so.

#include <cstdio>
#include <string>

namespace myovera::bench {

namespace targets {

inline std::string format(const char* bound, double figure, double target, const char* unit,
                          bool holds) {
    char text[160];
    std::snprintf(text, sizeof text, "(target %s%g%s%s, ratio %.2f)%s", bound, target,
                  *unit ? " " : "", unit, figure / target, holds ? "" : "  <-- misses the target");
    return text;
}

} // namespace targets

// "(target under 300 ms, ratio 0.31)": the figure holds below the target.
inline std::string underTarget(double figure, double target, const char* unit) {
    return targets::format("under ", figure, target, unit, figure < target);
}

// "(target at least 10000 x, ratio 1.52)": the figure holds at the target or
// above it.
inline std::string atLeastTarget(double figure, double target, const char* unit) {
    return targets::format("at least ", figure, target, unit, figure >= target);
}

// "(target 0)": for none at all (no growth, no failure), where a ratio says
// nothing; the figure holds at 0 or below.
inline std::string noneTarget(double figure) {
    return figure <= 0 ? "(target 0)" : "(target 0)  <-- misses the target";
}

} // namespace myovera::bench
