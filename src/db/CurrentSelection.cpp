/*
 * Tells which examiner, patient and measurement are current by reading the current rows of three
 * database tables at each call; it keeps no copy of its own. The tables' currentChanged signals
 * are passed on as this object's signals, and the select methods search the same tables for the
 * row to make current. Measurements depend on the patient: Database filters their table to the
 * current patient, so only his rows can be found here.
 */
#include "CurrentSelection.h"

#include "Database.h"
#include "DbTable.h"
#include "FieldNames.h"
#include "MeasurementRows.h"
#include "PatientStore.h"
#include "Patients.h"

namespace myovera {

namespace {

// Both tests are needed: a row being edited fails the first, a table without a current row the
// second.
bool browsesRow(const DbTable& table) {
    return table.state() == DbTable::State::Browse && !table.atEnd();
}

} // namespace

CurrentSelection::CurrentSelection(Database& db, QObject* parent) : QObject(parent), db_(db) {
    connect(db.ADOTable_Untersucher, &DbTable::currentChanged, this,
            &CurrentSelection::examinerChanged);
    connect(db.ADOTable_Pat, &DbTable::currentChanged, this, &CurrentSelection::patientChanged);
    connect(db.ADOTable_Messung, &DbTable::currentChanged, this,
            &CurrentSelection::measurementChanged);
}

// A row without an id counts as no examiner, which covers a new one not yet stored. The table's
// state is not tested, so an examiner whose row is being edited is still returned.
std::optional<Examiner> CurrentSelection::currentExaminer() const {
    const DbTable& examiners = *db_.ADOTable_Untersucher;
    const std::optional<qint64> id = examiners.integer(fields::ExaminerId);
    if (examiners.atEnd() || !id)
        return std::nullopt;
    return Examiner{*id, examiners.text(fields::ExaminerName)};
}

std::optional<Patient> CurrentSelection::currentPatient() const {
    const DbTable& patients = *db_.ADOTable_Pat;
    if (patients.atEnd() || !patients.integer(fields::PatientId))
        return std::nullopt;
    return readPatient(patients);
}

std::optional<Measurement> CurrentSelection::currentMeasurement() const {
    const DbTable& measurements = *db_.ADOTable_Messung;
    if (!browsesRow(measurements))
        return std::nullopt;
    const std::optional<qint64> id = measurements.integer(fields::MeasurementId);
    if (!id)
        return std::nullopt;
    // Only the measurement's own id is required. A missing patient or examiner id becomes 0 and
    // does not hold back the record.
    return Measurement{*id,
                       measurements.integer(fields::PatientId).value_or(0),
                       measurements.integer(fields::ExaminerId).value_or(0),
                       measurements.dateTime(fields::Start),
                       measurements.text(fields::StartText),
                       measurements.text(fields::Application),
                       measurements.text(fields::Sensitivity),
                       measurementNote(measurements)};
}

// The Browse test of currentMeasurement is not made here; loadMeasurementBlobs alone decides
// whether the row can be read.
bool CurrentSelection::loadCurrentMeasurementBlobs(MeasurementRecord& record,
                                                   DeviceConfiguration& configuration,
                                                   RiskSummary& summary,
                                                   DeviceIdentity& identity) const {
    return loadMeasurementBlobs(*db_.ADOTable_Messung, record, configuration, summary, identity);
}

bool CurrentSelection::selectExaminer(qint64 id) {
    return db_.ADOTable_Untersucher->locate(fields::ExaminerId, id);
}

bool CurrentSelection::selectPatient(qint64 id) {
    return db_.ADOTable_Pat->locate(fields::PatientId, id);
}

bool CurrentSelection::selectMeasurement(qint64 id) {
    return locateMeasurement(*db_.ADOTable_Messung, id);
}

void CurrentSelection::selectLastExaminer(const QString& name) {
    selectExaminerAtStart(*db_.ADOTable_Untersucher, name);
}

bool CurrentSelection::selectPatientByCode(const PatientCode& code) {
    return findPatientByCode(*db_.ADOTable_Pat, code);
}

// Searches by the date and time field Start, not by the text kept beside it in StartText.
bool CurrentSelection::selectMeasurementStartedAt(const QDateTime& start) {
    return db_.ADOTable_Messung->locate(fields::Start, start);
}

} // namespace myovera
