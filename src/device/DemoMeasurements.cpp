#include "DemoMeasurements.h"

#include "DevicePacketBuilder.h"

#include <algorithm>

namespace myovera {

namespace {

// A working day from 8:00: the risk (in steps of 4 %) rises slowly and
// drops over lunch; the level byte is kept at 1.
QList<int> workingDay(QDate day, bool startSaved, int samples, int firstRisk) {
    QList<int> bytes = devicepackets::storedHeader(QDateTime(day, QTime(8, 0)));
    if (!startSaved)
        bytes[0] = 0; // no day: the start is lost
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
