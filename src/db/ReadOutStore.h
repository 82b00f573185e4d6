#pragma once

#include "MeasurementRecord.h"
#include "device/DeviceRecords.h"

#include <QList>
#include <QString>

namespace myovera {

class Database;
class WorkingTexts;

// A measurement of a read-out of the device's memory that the user chose to
// store, with the note written for it.
struct ChosenMeasurement {
    const MeasurementRecord* record;
    QString note;
};

enum class ReadOutResult { Stored, ConnectionLost, Failed };

// Stores the chosen measurements for the current patient and examiner with
// the device's records and the mode texts of the current language: all of
// them or none. When none was stored the measurement rows are read again, so
// that they show what is stored.
ReadOutResult storeReadOut(Database& db, const QList<ChosenMeasurement>& chosen,
                           const DeviceConfiguration& configuration, const DeviceIdentity& identity,
                           const WorkingTexts& texts);

} // namespace myovera
