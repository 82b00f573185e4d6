/*
 * Reads patients from the patient table, writes the pending one and deletes the current one with
 * its measurements and reports. Reading and saving share one list of text fields, while the
 * birthday and the key are handled separately. Saving checks the mandatory fields before it
 * touches the table. Deleting spans three tables and therefore runs in a transaction.
 */
#include "PatientStore.h"

#include "Database.h"
#include "DbTransaction.h"
#include "FieldNames.h"

namespace myovera {

namespace {

// The patient's text fields by their column in the patient table.
struct TextField {
    // Pointer to the member of Patient, so one loop can read or write whichever string the entry
    // names.
    QString Patient::*member;
    QLatin1StringView name;
};
// readPatient and save both walk this list, so a text field added here is loaded and stored
// without further code.
constexpr TextField TextFields[] = {{&Patient::surname, fields::Surname},
                                    {&Patient::forename, fields::Forename},
                                    {&Patient::gender, fields::Gender},
                                    {&Patient::companyDeptTask, fields::CompanyDeptTask},
                                    {&Patient::notes, fields::Notes},
                                    {&Patient::companyAddress, fields::CompanyAddress},
                                    {&Patient::privateAddress, fields::PrivateAddress},
                                    {&Patient::companyPhone, fields::CompanyPhone},
                                    {&Patient::privatePhone, fields::PrivatePhone}};

} // namespace

Patient readPatient(const DbTable& patients) {
    Patient patient;
    // A row whose key is still null reads as id 0.
    patient.id = patients.integer(fields::PatientId).value_or(0);
    patient.birthday = patients.date(fields::Birthday);
    for (const TextField& field : TextFields)
        patient.*field.member = patients.text(field.name);
    return patient;
}

bool mandatoryFieldsFilled(const Patient& patient) {
    return !patient.surname.isEmpty() && !patient.forename.isEmpty() &&
           patient.birthday.isValid() && !patient.gender.isEmpty();
}

PatientStore::PatientStore(Database& db) : PendingRow(*db.ADOTable_Pat), db_(db) {}

std::optional<Patient> PatientStore::current() const {
    // A row being edited or appended is not in Browse state and gives nothing here; pending()
    // reads that one.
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
    bool written = table_.setValue(fields::Birthday, patient.birthday);
    // After the first failure no further field is set, and post() is told through written.
    for (const TextField& field : TextFields)
        written = written && table_.setValue(field.name, patient.*field.member);
    return post(written);
}

bool PatientStore::removeCurrent() {
    // Taken before anything is deleted, because the key selects the patient's rows in the other
    // two tables.
    const QVariant patient = table_.currentKey();
    if (!patient.isValid())
        return false;
    bool done = false;
    {
        // The block ends the transaction's life before the refresh below: without a commit its
        // destructor rolls back, and only then do the tables read the restored rows.
        DbTransaction transaction(db_.connectionName());
        // Each step runs only if the one before succeeded, with the commit last. If another
        // transaction is already running, isActive() is false and nothing is deleted.
        done = transaction.isActive() &&
               db_.ADOTable_Messung->removeRowsWhere(fields::PatientId, patient) &&
               db_.ADOTable_Berichte->removeRowsWhere(fields::PatientId, patient) &&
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
