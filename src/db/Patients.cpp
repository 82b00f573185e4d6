#include "Patients.h"

#include "Database.h"
#include "DbTransaction.h"

#include <QDate>

namespace myovera {

namespace {

bool filledText(const QVariant& value) {
    return value.isValid() && !value.isNull() && !value.toString().isEmpty();
}

bool filledDate(const QVariant& value) {
    return value.isValid() && value.toDate().isValid();
}

} // namespace

bool mandatoryFieldsFilled(const MandatoryPatientFields& fields) {
    return filledText(fields.nachname) && filledText(fields.vorname) &&
           filledDate(fields.geburtstag) && filledText(fields.geschlecht);
}

bool deleteCurrentPatient(Database& db) {
    DbTable& patients = *db.ADOTable_Pat;
    const QVariant patient = patients.currentKey();
    if (!patient.isValid())
        return false;
    const QString patientField = QStringLiteral("PatID");
    bool done = false;
    {
        DbTransaction transaction(db.connectionName());
        done = transaction.isActive() &&
               db.ADOTable_Messung->removeRowsWhere(patientField, patient) &&
               db.ADOTable_Berichte->removeRowsWhere(patientField, patient) &&
               patients.deleteCurrent() && transaction.commit();
    }
    if (!done) {
        // Rolled back: show the rows as they are again.
        patients.refresh();
        db.ADOTable_Messung->refresh();
        db.ADOTable_Berichte->refresh();
    }
    return done;
}

void selectExaminerAtStart(DbTable& examiners, const QString& lastUser) {
    if (lastUser.isEmpty() || !examiners.locate(QStringLiteral("Name"), lastUser))
        examiners.first();
}

} // namespace myovera
