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

// Cuts the stored-data image into its measurements: each is a 4-byte header
// (day, month and year - 2008, hour, minute) followed by its sample bytes,
// and EndIndex[k] is the offset of measurement k's last byte (0 ends the list).
StoredMeasurements splitStoredImage(const StoredDataImage& image);

} // namespace myovera
