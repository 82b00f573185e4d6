#pragma once

#include <QColor>
#include <QtGlobal>
#include <array>

namespace myovera {

// What the calibration re-test bar GradProgressBar_KalibRetest shows.
struct RetestBar {
    int position = 0; // 0..180
    QColor endColour;
    bool operator==(const RetestBar&) const = default;
};

// Red outside 50..150, green (008000) strictly between 80 and 120, yellow
// in the bands between.
QColor retestColour(int average);

// The last ten EA(rel) values of the dynamic samples.
class RetestRing {
public:
    // Stores the value and answers the bar for the mean of the ten slots.
    RetestBar add(quint16 eaRel);

private:
    std::array<quint16, 10> slots_{};
    int position_ = 0;
};

} // namespace myovera
