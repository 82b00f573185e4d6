#pragma once

#include <QDate>

namespace myovera {

struct DeviceConfiguration;
struct DeviceIdentity;
struct StoredDataImage;

// The list in which the user assigns the measurements read out of the device
// to the current patient, as the states after a read-out see it.
class MeasurementAssignment {
public:
    virtual ~MeasurementAssignment() = default;

    // Splits the image into its measurements, their dates read as seen on
    // today, and lists them, all unchecked.
    virtual void showStoredMeasurements(const StoredDataImage& image, QDate today) = 0;
    // Stores every checked measurement for the current patient and examiner
    // with the device's records. False after a database error, which has
    // been shown; the rows stored before it stay.
    virtual bool storeCheckedMeasurements(const DeviceConfiguration& configuration,
                                          const DeviceIdentity& identity) = 0;
};

} // namespace myovera
