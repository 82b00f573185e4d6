/*
 * Fills the tables one posted row at a time and reads each new key back from the row that post()
 * leaves current. A measurement is given no patient here: it goes to the current one, so
 * addPatient or selectPatientBySurname comes first.
 */
#include "SampleRows.h"

#include "Database.h"
#include "DbTable.h"
#include "FieldNames.h"

namespace myovera::samplerows {

qint64 addExaminer(Database& db, const QString& name) {
    DbTable& examiners = *db.ADOTable_Untersucher;
    if (!examiners.append() || !examiners.setValue(fields::ExaminerName, name) || !examiners.post())
        return 0;
    return examiners.integer(fields::ExaminerId).value_or(0);
}

qint64 addPatient(Database& db, const QString& surname, const QString& forename, QDate birthday,
                  const QString& gender) {
    DbTable& patients = *db.ADOTable_Pat;
    // The chain stops at the first step that fails, so post() runs only after all four values were
    // accepted.
    if (!patients.append() || !patients.setValue(fields::Surname, surname) ||
        !patients.setValue(fields::Forename, forename) ||
        !patients.setValue(fields::Birthday, birthday) ||
        !patients.setValue(fields::Gender, gender) || !patients.post())
        return 0;
    return patients.integer(fields::PatientId).value_or(0);
}

qint64 addMeasurementBlobs(Database& db, const QDateTime& start,
                           const std::optional<std::pair<QByteArray, QByteArray>>& blobs) {
    DbTable& measurements = *db.ADOTable_Messung;
    // Without blobs neither blob column is set, and the row still counts as written.
    const bool written =
        measurements.append() && measurements.setValue(fields::Start, start) &&
        (!blobs || (measurements.setValue(fields::RecordBlob, blobs->first) &&
                    measurements.setValue(fields::ConfigurationBlob, blobs->second)));
    if (!written || !measurements.post()) {
        // Drops the appended row, which would otherwise stay pending with part of its values.
        measurements.cancel();
        return 0;
    }
    return measurements.integer(fields::MeasurementId).value_or(0);
}

bool selectPatientBySurname(Database& db, const QString& surname) {
    return db.ADOTable_Pat->locate(fields::Surname, surname);
}

} // namespace myovera::samplerows
