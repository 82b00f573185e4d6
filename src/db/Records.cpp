/*
 * Reads the current patient and the examiner's name straight from the tables' current rows,
 * without moving them.
 */
#include "Records.h"

#include "Database.h"
#include "DbTable.h"

namespace myovera {

std::optional<Patient> currentPatient(const Database& db) {
    const DbTable& patients = *db.ADOTable_Pat;
    const std::optional<qint64> id = patients.integer(QStringLiteral("PatID"));
    // Both a position past the last row and a missing key count as no patient.
    if (patients.atEnd() || !id)
        return std::nullopt;
    auto text = [&patients](const char* field) { return patients.text(QLatin1String(field)); };
    // The values are matched to Patient's members by position, so they must keep its declaration
    // order, with companyPhone before privateAddress. Nearly all are QString, so the compiler
    // would not notice a swap.
    return Patient{*id,
                   text("Nachname"),
                   text("Vorname"),
                   patients.date(QStringLiteral("Geburtstag")),
                   text("Geschlecht"),
                   text("Betr_Abt_Taet"),
                   text("Memo"),
                   text("betr_Anschrift"),
                   text("betr_Telefon"),
                   text("priv_Anschrift"),
                   text("priv_Telefon")};
}

QString currentExaminerName(const Database& db) {
    return db.ADOTable_Untersucher->text(QStringLiteral("Name"));
}

} // namespace myovera
