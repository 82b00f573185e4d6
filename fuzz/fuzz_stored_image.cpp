// A stored-data image as the device's memory may hold it: cut into its
// measurements, each with its start, risk summary and stored form.
#include "FuzzInput.h"
#include "db/MeasurementRecord.h"
#include "db/RiskSummary.h"
#include "db/StoredMeasurements.h"

#include <cstdlib>
#include <cstring>

using namespace myovera;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StoredDataImage image;
    const std::size_t indexBytes = sizeof(image.EndIndex);
    std::memcpy(image.EndIndex.data(), data, std::min(size, indexBytes));
    if (size > indexBytes)
        std::memcpy(image.Data.data(), data + indexBytes,
                    std::min(size - indexBytes, image.Data.size()));

    const StoredMeasurements measurements = splitStoredImage(image, QDate(2026, 12, 14));
    if (measurements.count < 0 || measurements.count > StoredMeasurements::MaxCount)
        std::abort();
    for (int k = 0; k < measurements.count; ++k) {
        const MeasurementRecord& record = measurements.records[std::size_t(k)];
        computeRiskSummary(record);
        measurementstart::text(record.Start);
        // What is stored reads back the same.
        if (!(MeasurementRecord::fromBytes(record.toBytes()) == record))
            std::abort();
    }
    return 0;
}
