/*
 * Turns a battery reading into the position and colour of a bar. The raw reading becomes
 * millivolts, the type index picks a discharge curve, the curve gives a percentage and the
 * percentage gives the colour. An invalid reading or an unknown type ends this path early and
 * leaves the default grey, full bar.
 */
#include "Battery.h"

#include "Rounding.h"

#include <algorithm>
#include <array>

namespace myovera {

namespace {

// Discharge curve of one battery type: below `empty` millivolts the charge
// reads 5 %, from `full` on 100 %, in between the fitted polynomial
// (coefficients from the constant term upwards).
struct DischargeCurve {
    int empty;
    int full;
    std::array<long double, 7> coefficients;
};

constexpr DischargeCurve AccuCurve{1090,
                                   1325,
                                   {11176632.725L, -56808.198599L, 119.99766543L, -0.1348266493L,
                                    8.4979573181e-5L, -2.8486530424e-8L, 3.9675381951e-12L}};
// The last coefficient is 0 because this polynomial stops at the fifth power, while the array has
// room for the sixth.
constexpr DischargeCurve BattCurve{1062,
                                   1443,
                                   {9.8332257117e-5L, 16.417114244L, -0.053719874534L,
                                    6.4906929187e-5L, -3.4337127992e-8L, 6.7316993424e-12L, 0}};
constexpr DischargeCurve LiBattCurve{1280,
                                     1443,
                                     {-4.0581374634e-6L, 144.32058966L, -0.42413657366L,
                                      0.00046784067201L, -2.2968138724e-7L, 4.2373137239e-11L, 0}};

constexpr int MinimumCharge = 5;
constexpr int FullCharge = 100;

int chargeFromCurve(const DischargeCurve& curve, int millivolts) {
    if (millivolts <= curve.empty)
        return MinimumCharge;
    if (millivolts >= curve.full)
        return FullCharge;
    // The terms nearly cancel (the accu's constant term is eleven million):
    // extended precision keeps the percent exact to well below a half.
    const long double u = millivolts;
    long double power = 1;
    long double sum = 0;
    for (long double c : curve.coefficients) {
        sum += c * power;
        power *= u;
    }
    return std::clamp(roundToEven(sum), MinimumCharge, FullCharge);
}

} // namespace

std::optional<int> batteryChargePercent(int typeIndex, int millivolts) {
    // The enum is based on int, so the cast is defined for any index; one that matches no case
    // drops out of the switch and gives nothing.
    switch (BatteryType(typeIndex)) {
    case BatteryType::Accu:
        return chargeFromCurve(AccuCurve, millivolts);
    case BatteryType::Batt:
        return chargeFromCurve(BattCurve, millivolts);
    case BatteryType::LiBatt:
        return chargeFromCurve(LiBattCurve, millivolts);
    case BatteryType::Unknown:
        break;
    }
    return std::nullopt;
}

QColor batteryBarColour(int percent) {
    // At 25 % red is 255 and green 5 * 25.5 = 127.5, rounded to 128. At 50 % green has reached its
    // cap of 255 and red is 255 - 10 * 12.75 = 127.5, again 128.
    const int red =
        percent <= 40 ? 255 : std::clamp(roundToEven(255 - (percent - 40) * 12.75L), 0, 255);
    const int green = percent <= 20 ? 0 : std::min(roundToEven((percent - 20) * 25.5L), 255);
    return QColor(red, green, 0);
}

BatteryDisplay batteryDisplay(bool readingValid, int typeIndex, quint8 reading) {
    if (!readingValid)
        return {};
    const std::optional<int> percent = batteryChargePercent(typeIndex, batteryMillivolts(reading));
    if (!percent)
        return {};
    return {*percent, batteryBarColour(*percent)};
}

} // namespace myovera
