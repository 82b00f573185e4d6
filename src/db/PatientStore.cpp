/*
 * Carries a patient between a Patient record and the patient table's current row, and deletes one
 * together with its dependent rows. TextFields drives both readPatient and save, so a text column
 * listed there is read and written alike, while birthday and key are handled on their own. save
 * expects a row already pending from beginNew() or beginEdit() and leaves the outcome to
 * PendingRow::post.
 */
#include "PatientStore.h"

#include "Database.h"
#include "DbTransaction.h"

namespace myovera {

namespace {

const QString PatientKey = QStringLiteral("PatID");
const QString Birthday = QStringLiteral("Geburtstag");

// The patient's text fields by their column in the patient table.
struct TextField {
    // A pointer to member lets one loop read or write the field in whatever Patient it is given.
    QString Patient::*member;
    const char* name;
};
constexpr TextField TextFields[] = {{&Patient::surname, "Nachname"},
                                    {&Patient::forename, "Vorname"},
                                    {&Patient::gender, "Geschlecht"},
                                    {&Patient::companyDeptTask, "Betr_Abt_Taet"},
                                    {&Patient::notes, "Memo"},
                                    {&Patient::companyAddress, "betr_Anschrift"},
                                    {&Patient::privateAddress, "priv_Anschrift"},
                                    {&Patient::companyPhone, "betr_Telefon"},
                                    {&Patient::privatePhone, "priv_Telefon"}};

} // namespace

Patient readPatient(const DbTable& patients) {
    Patient patient;
    // A key without a value becomes id 0.
    patient.id = patients.integer(PatientKey).value_or(0);
    patient.birthday = patients.date(Birthday);
    for (const TextField& field : TextFields)
        patient.*field.member = patients.text(QLatin1String(field.name));
    return patient;
}

bool mandatoryFieldsFilled(const Patient& patient) {
    // Only emptiness is tested, so a text of blanks counts as filled.
    return !patient.surname.isEmpty() && !patient.forename.isEmpty() &&
           patient.birthday.isValid() && !patient.gender.isEmpty();
}

// The base class is built before db_, so it takes its table from the parameter.
PatientStore::PatientStore(Database& db) : PendingRow(*db.ADOTable_Pat), db_(db) {}

std::optional<Patient> PatientStore::current() const {
    if (table_.state() != DbTable::State::Browse || table_.atEnd())
        return std::nullopt;
    return readPatient(table_);
}

Patient PatientStore::pending() const {
    return readPatient(table_);
}

SaveResult PatientStore::save(const Patient& patient) {
    if (!mandatoryFieldsFilled(patient))
        return SaveResult::MandatoryFieldsMissing;
    bool written = table_.setValue(Birthday, patient.birthday);
    // After the first refused value the remaining ones are skipped, and post(false) then reports
    // the failure without posting.
    for (const TextField& field : TextFields)
        written = written && table_.setValue(QLatin1String(field.name), patient.*field.member);
    return post(written);
}

bool PatientStore::removeCurrent() {
    // Taken before anything is deleted, because both dependent tables are filtered by it.
    const QVariant patient = table_.currentKey();
    if (!patient.isValid())
        return false;
    bool done = false;
    {
        // The inner block ends the transaction before the tables are refreshed; leaving it without
        // a commit rolls back.
        DbTransaction transaction(db_.connectionName());
        // Dependent rows go first and the patient last. Any step that fails cuts the chain short
        // before commit().
        done = transaction.isActive() &&
               db_.ADOTable_Messung->removeRowsWhere(PatientKey, patient) &&
               db_.ADOTable_Berichte->removeRowsWhere(PatientKey, patient) &&
               table_.deleteCurrent() && transaction.commit();
    }
    if (!done) {
        // Rolled back: show the rows as they are again.
        table_.refresh();
        db_.ADOTable_Messung->refresh();
        db_.ADOTable_Berichte->refresh();
    }
    return done;
}

} // namespace myovera
