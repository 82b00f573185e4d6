/*
 * Reads the examiner, patient and measurement at the current rows of the Database tables into
 * records, and moves those rows by id, name, code or start time. It keeps nothing but the
 * reference to the Database, so an answer comes from the tables at the moment of the call. Change
 * signals of the three tables are passed on to whoever listens here.
 */
#include "CurrentSelection.h"

#include "Database.h"
#include "DbTable.h"
#include "MeasurementRows.h"
#include "PatientStore.h"
#include "Patients.h"

namespace myovera {

namespace {

// False while the row is being edited, so that half-entered values do not leave as a record.
bool browsesRow(const DbTable& table) {
    return table.state() == DbTable::State::Browse && !table.atEnd();
}

} // namespace

CurrentSelection::CurrentSelection(Database& db, QObject* parent) : QObject(parent), db_(db) {
    // Database connected patientRowChanged to the patient table in its own constructor, and Qt
    // runs directly connected slots in the order of connecting. The measurement filter therefore
    // already fits the new patient when patientChanged reaches its listeners.
    connect(db.ADOTable_Untersucher, &DbTable::currentChanged, this,
            &CurrentSelection::examinerChanged);
    connect(db.ADOTable_Pat, &DbTable::currentChanged, this, &CurrentSelection::patientChanged);
    connect(db.ADOTable_Messung, &DbTable::currentChanged, this,
            &CurrentSelection::measurementChanged);
}

std::optional<Examiner> CurrentSelection::currentExaminer() const {
    const DbTable& examiners = *db_.ADOTable_Untersucher;
    const std::optional<qint64> id = examiners.integer(QStringLiteral("UntersucherID"));
    if (examiners.atEnd() || !id)
        return std::nullopt;
    return Examiner{*id, examiners.text(QStringLiteral("Name"))};
}

// Unlike currentMeasurement, this does not ask for the browse state: a patient with a PatID is
// returned during an edit too.
std::optional<Patient> CurrentSelection::currentPatient() const {
    const DbTable& patients = *db_.ADOTable_Pat;
    if (patients.atEnd() || !patients.integer(QStringLiteral("PatID")))
        return std::nullopt;
    return readPatient(patients);
}

std::optional<Measurement> CurrentSelection::currentMeasurement() const {
    const DbTable& measurements = *db_.ADOTable_Messung;
    if (!browsesRow(measurements))
        return std::nullopt;
    const std::optional<qint64> id = measurements.integer(QStringLiteral("MessungsID"));
    if (!id)
        return std::nullopt;
    auto text = [&measurements](const char* field) {
        return measurements.text(QLatin1String(field));
    };
    // A missing PatID or UntersucherID becomes 0 in the record; a missing MessungsID has already
    // ended the call above.
    return Measurement{*id,
                       measurements.integer(QStringLiteral("PatID")).value_or(0),
                       measurements.integer(QStringLiteral("UntersucherID")).value_or(0),
                       measurements.dateTime(QStringLiteral("Datum")),
                       text("DatumString"),
                       text("MeasMode"),
                       text("SchmerzMode"),
                       measurementNote(measurements)};
}

bool CurrentSelection::loadCurrentMeasurementBlobs(MeasurementRecord& record,
                                                   DeviceConfiguration& configuration,
                                                   RiskSummary& summary,
                                                   DeviceIdentity& identity) const {
    return loadMeasurementBlobs(*db_.ADOTable_Messung, record, configuration, summary, identity);
}

bool CurrentSelection::selectExaminer(qint64 id) {
    return db_.ADOTable_Untersucher->locate(QStringLiteral("UntersucherID"), id);
}

bool CurrentSelection::selectPatient(qint64 id) {
    return db_.ADOTable_Pat->locate(QStringLiteral("PatID"), id);
}

// Searches the filtered table, so another patient's measurement is found only after selectPatient.
bool CurrentSelection::selectMeasurement(qint64 id) {
    return locateMeasurement(*db_.ADOTable_Messung, id);
}

void CurrentSelection::selectLastExaminer(const QString& name) {
    selectExaminerAtStart(*db_.ADOTable_Untersucher, name);
}

bool CurrentSelection::selectPatientByCode(const PatientCode& code) {
    return findPatientByCode(*db_.ADOTable_Pat, code);
}

bool CurrentSelection::selectMeasurementStartedAt(const QDateTime& start) {
    return db_.ADOTable_Messung->locate(QStringLiteral("Datum"), start);
}

} // namespace myovera
