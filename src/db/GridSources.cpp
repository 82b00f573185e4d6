/*
 * Each function pairs one of the database's tables with the field names a grid shows, in the order
 * listed. The result holds a reference to the table, so it must not be used after the table is
 * gone.
 */
#include "GridSources.h"

#include "Database.h"

namespace myovera {

GridSource patientRows(Database& db) {
    return {*db.ADOTable_Pat,
            {QStringLiteral("Nachname"), QStringLiteral("Vorname"), QStringLiteral("Geburtstag"),
             QStringLiteral("Geschlecht")}};
}

GridSource examinerRows(Database& db) {
    return {*db.ADOTable_Untersucher, {QStringLiteral("Name")}};
}

GridSource measurementRows(Database& db) {
    return {
        *db.ADOTable_Messung,
        {QStringLiteral("DatumString"), QStringLiteral("MeasMode"), QStringLiteral("SchmerzMode")}};
}

GridSource reportRows(Database& db) {
    return {*db.ADOTable_Berichte,
            {QStringLiteral("Titel"), QStringLiteral("Erstellt"), QStringLiteral("Geaendert")}};
}

} // namespace myovera
