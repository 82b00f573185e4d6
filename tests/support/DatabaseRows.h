#pragma once

#include "db/CurrentSelection.h"
#include "db/MeasurementRows.h"
#include "db/PatientMeasurements.h"
#include "db/SampleRows.h"

#include <QDate>
#include <QString>

namespace myovera::test {

// A new patient, made current; returns its PatID.
inline qint64 addPatient(Database& db, const QString& surname, const QString& forename,
                         QDate birthday = QDate(1970, 1, 1),
                         const QString& gender = QStringLiteral("female")) {
    return samplerows::addPatient(db, surname, forename, birthday, gender);
}

// The current patient and examiner of selection, as a measurement's owner.
inline MeasurementOwner currentOwner(const CurrentSelection& selection,
                                     const DeviceConfiguration& configuration = {},
                                     const DeviceIdentity& identity = {}) {
    const std::optional<Patient> patient = selection.currentPatient();
    const std::optional<Examiner> examiner = selection.currentExaminer();
    return {patient ? QVariant(patient->id) : QVariant(),
            examiner ? QVariant(examiner->id) : QVariant(), configuration, identity};
}

// A stored measurement of the current patient, as the program reads it back.
struct StoredMeasurement {
    Measurement row;
    MeasurementRecord record;
    DeviceConfiguration configuration;
    RiskSummary summary;
    DeviceIdentity identity;
};

// The current patient's measurements in the order the program lists them;
// each becomes the current one while it is read. Empty when one cannot be
// read.
inline QList<StoredMeasurement> storedMeasurements(Database& db, CurrentSelection& selection) {
    const std::optional<QList<PatientMeasurements::Item>> items = PatientMeasurements(db).items();
    QList<StoredMeasurement> stored;
    for (const PatientMeasurements::Item& item :
         items.value_or(QList<PatientMeasurements::Item>())) {
        StoredMeasurement measurement;
        if (!selection.selectMeasurement(item.id) ||
            !selection.loadCurrentMeasurementBlobs(measurement.record, measurement.configuration,
                                                   measurement.summary, measurement.identity))
            return {};
        measurement.row = selection.currentMeasurement().value_or(Measurement());
        stored.append(measurement);
    }
    return stored;
}

// The notes of the current patient's measurements in the order the program
// lists them; a measurement whose note cannot be read shows as "?".
inline QStringList storedNotes(Database& db) {
    PatientMeasurements measurements(db);
    QStringList notes;
    for (const PatientMeasurements::Item& item :
         measurements.items().value_or(QList<PatientMeasurements::Item>()))
        notes.append(measurements.note(item.id).value_or(QStringLiteral("?")));
    return notes;
}

// How many measurements the current patient has; -1 when they cannot be read.
inline int storedMeasurementCount(Database& db) {
    const std::optional<QList<PatientMeasurements::Item>> items = PatientMeasurements(db).items();
    return items ? int(items->size()) : -1;
}

} // namespace myovera::test
