#pragma once

#include <QColor>
#include <QtGlobal>
#include <optional>

namespace myovera {

// Index of the battery type combo box of the biofeedback window.
enum class BatteryType : int { Unknown = 0, Accu = 1, Batt = 2, LiBatt = 3 };

// Battery reading of a live packet in millivolts (1062 to 1827).
constexpr int batteryMillivolts(quint8 reading) {
    return reading * 3 + 1062;
}

// Charge in percent (5..100) for a battery type index; nothing for "???" and
// for indexes that name no type.
std::optional<int> batteryChargePercent(int typeIndex, int millivolts);

// Red up to 20 %, yellow from 30 to 40 %, green from 60 %.
QColor batteryBarColour(int percent);

// What the battery bar shows: both gradient ends in colour, filled to position.
struct BatteryDisplay {
    int position = 100;
    QColor colour{0x80, 0x80, 0x80};
    bool operator==(const BatteryDisplay&) const = default;
};

// Grey and full when the packet carries no valid reading or the type is unknown.
BatteryDisplay batteryDisplay(bool readingValid, int typeIndex, quint8 reading);

} // namespace myovera
