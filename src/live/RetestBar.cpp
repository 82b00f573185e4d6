/*
 * Keeps the last ten values in a ring and turns their mean into a bar position and colour.
 */
#include "RetestBar.h"

#include <algorithm>
#include <numeric>

namespace myovera {

QColor retestColour(int average) {
    if (average < 50 || average > 150)
        return QColor(255, 0, 0);
    if (average > 80 && average < 120)
        return QColor(0, 0x80, 0);
    return QColor(255, 255, 0);
}

RetestBar RetestRing::add(quint16 eaRel) {
    position_ = position_ < int(slots_.size()) - 1 ? position_ + 1 : 0;
    slots_[position_] = eaRel;
    const int sum = std::accumulate(slots_.begin(), slots_.end(), 0);
    // Slots not yet filled count as zero, so a first value of 100 gives 100 / 10 = 10, which is
    // red.
    const int average = std::min(sum / int(slots_.size()), 180);
    return {average, retestColour(average)};
}

} // namespace myovera
