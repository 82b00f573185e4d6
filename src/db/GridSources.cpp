#include "GridSources.h"

#include "Database.h"

namespace myovera {

GridSource patientRows(Database& db) {
    return {*db.ADOTable_Pat,
            {QStringLiteral("Nachname"), QStringLiteral("Vorname"), QStringLiteral("Geburtstag"),
             QStringLiteral("Geschlecht")}};
}

} // namespace myovera
