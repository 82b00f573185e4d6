#include "SampleRows.h"

#include "Database.h"
#include "DbTable.h"

namespace myovera::samplerows {

qint64 addExaminer(Database& db, const QString& name) {
    DbTable& examiners = *db.ADOTable_Untersucher;
    if (!examiners.append() || !examiners.setValue(QStringLiteral("Name"), name) ||
        !examiners.post())
        return 0;
    return examiners.integer(QStringLiteral("UntersucherID")).value_or(0);
}

qint64 addPatient(Database& db, const QString& surname, const QString& forename, QDate birthday,
                  const QString& gender) {
    DbTable& patients = *db.ADOTable_Pat;
    if (!patients.append() || !patients.setValue(QStringLiteral("Nachname"), surname) ||
        !patients.setValue(QStringLiteral("Vorname"), forename) ||
        !patients.setValue(QStringLiteral("Geburtstag"), birthday) ||
        !patients.setValue(QStringLiteral("Geschlecht"), gender) || !patients.post())
        return 0;
    return patients.integer(QStringLiteral("PatID")).value_or(0);
}

qint64 addMeasurementBlobs(Database& db, const QDateTime& start,
                           const std::optional<std::pair<QByteArray, QByteArray>>& blobs) {
    DbTable& measurements = *db.ADOTable_Messung;
    const bool written =
        measurements.append() && measurements.setValue(QStringLiteral("Datum"), start) &&
        (!blobs || (measurements.setValue(QStringLiteral("MessDat"), blobs->first) &&
                    measurements.setValue(QStringLiteral("Konfig"), blobs->second)));
    if (!written || !measurements.post()) {
        measurements.cancel();
        return 0;
    }
    return measurements.integer(QStringLiteral("MessungsID")).value_or(0);
}

bool selectPatientBySurname(Database& db, const QString& surname) {
    return db.ADOTable_Pat->locate(QStringLiteral("Nachname"), surname);
}

} // namespace myovera::samplerows
