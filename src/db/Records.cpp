#include "PatientRecord.h"

#include "Database.h"
#include "DbTable.h"

namespace myovera {

std::optional<Patient> currentPatient(const Database& db) {
    const DbTable& patients = *db.ADOTable_Pat;
    const std::optional<qint64> id = patients.integer(QStringLiteral("PatID"));
    if (patients.atEnd() || !id)
        return std::nullopt;
    return Patient{
        *id, patients.text(QStringLiteral("Nachname")), patients.text(QStringLiteral("Vorname")),
        patients.date(QStringLiteral("Geburtstag")), patients.text(QStringLiteral("Geschlecht"))};
}

} // namespace myovera
