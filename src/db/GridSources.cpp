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

} // namespace myovera
