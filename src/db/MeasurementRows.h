#pragma once

#include "MeasurementRecord.h"
#include "RiskSummary.h"
#include "device/DeviceRecords.h"

#include <QVariant>

namespace myovera {

class DbTable;
class Database;
class WorkingTexts;

// Rows of TabMessung: one stored measurement with the device's records as
// they stood when it was stored. Every function returns false on a database
// error; showing it is the caller's business.

// The version of the risk summary rules; rows of older versions carry none.
constexpr int RiskSummaryVersion = 10;

// The blobs of the row being appended or edited: MessDat, Konfig (9 bytes),
// Info (10 bytes), MessErgeb (4 bytes) and VersMessErgeb.
bool saveMeasurementBlobs(DbTable& measurements, const MeasurementRecord& record,
                          const DeviceConfiguration& configuration, const RiskSummary& summary,
                          const DeviceIdentity& identity);

// The blobs of the current row. Missing bytes read as 0; a row of an older
// version reads with a "too short" summary.
bool loadMeasurementBlobs(const DbTable& measurements, MeasurementRecord& record,
                          DeviceConfiguration& configuration, RiskSummary& summary,
                          DeviceIdentity& identity);

// Whom a stored measurement belongs to and what the device held.
struct MeasurementOwner {
    QVariant patientId;  // PatID of the current patient
    QVariant examinerId; // UntersucherID of the current examiner
    DeviceConfiguration configuration;
    DeviceIdentity identity;
};

// Appends and posts the row of one measurement with its risk summary,
// start, note and the mode texts of the current language. A failing row is
// cancelled.
bool appendMeasurementRow(DbTable& measurements, const MeasurementRecord& record,
                          const QString& note, const MeasurementOwner& owner,
                          const WorkingTexts& texts);

// Whether any measurement, of whatever patient, has exactly this start.
// Nothing when the database could not be asked.
std::optional<bool> measurementStartExists(const Database& db, double start);

// Makes the measurement with this MessungsID the current row; false when it
// is not among the rows read (deleted, or another patient's).
bool locateMeasurement(DbTable& measurements, qint64 id);
// The measurement's note (Memo) of the current row, or stored for it.
QString measurementNote(const DbTable& measurements);
bool storeMeasurementNote(DbTable& measurements, const QString& note);

} // namespace myovera
