#pragma once

#include "MeasurementRecord.h"
#include "device/DeviceRecords.h"

#include <array>

namespace myovera {

// The measurements of one read-out of the device's memory.
struct StoredMeasurements {
    static constexpr int MaxCount = StoredDataImage::EndIndexCount; // 40

    std::array<MeasurementRecord, MaxCount> records{};
    // The device saved no valid start: the user may complete it.
    std::array<bool, MaxCount> NoStartTime{};
    int count = 0;
};

// The date of a header: the device keeps only (year - 2008) modulo 16, so the
// year is the latest one with that remainder whose date is not after today
// (a day's grace for a device clock that runs ahead). Invalid when the day
// and month make no date.
QDate storedDate(int yearInCycle, int month, int day, QDate today);

// Cuts the stored-data image into its measurements: each is a 4-byte header
// (day, month and year - 2008 modulo 16, hour, minute) followed by its sample
// bytes, and EndIndex[k] is the offset of measurement k's last byte (0 ends
// the list). Dates are read as seen on today (the computer's date).
StoredMeasurements splitStoredImage(const StoredDataImage& image, QDate today);

} // namespace myovera
