#include "DemoMeasurements.h"

#include "DevicePacketBuilder.h"

#include <algorithm>

namespace myovera {

namespace {

constexpr int FirstYear = 2008;

// A working day from 8:00: the risk (in steps of 4 %) rises slowly and
// drops over lunch; the level byte is kept at 1.
QList<int> workingDay(QDate day, bool startSaved, int samples, int firstRisk) {
    QList<int> bytes{startSaved ? day.day() : 0,
                     (day.month() << 4) | ((day.year() - FirstYear) & 15), 8, 0};
    for (int i = 0; i < samples; ++i) {
        const int lunch = i >= 24 && i < 30 ? -3 : 0;
        bytes << (1 << 5 | std::clamp(firstRisk + i / 5 + lunch, 0, 31));
    }
    return bytes;
}

} // namespace

StoredDataImage demoStoredMeasurements(QDate today) {
    return devicepackets::storedImage(
        {workingDay(today.addDays(-2), true, 48, 4), workingDay(today.addDays(-1), false, 30, 6)});
}

} // namespace myovera
