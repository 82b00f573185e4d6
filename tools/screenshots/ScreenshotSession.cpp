#include "ScreenshotSession.h"

#include "app/WorkstationDatabase.h"
#include "db/Database.h"
#include "db/DbTable.h"

namespace myovera::screenshots {

DbTable& addExaminerAndPatient(Program& program) {
    Database& tables = program.database()->tables();
    DbTable& examiners = *tables.ADOTable_Untersucher;
    examiners.append();
    examiners.setValue(QStringLiteral("Name"), QStringLiteral("Dr. Anna Berg"));
    examiners.post();
    DbTable& patients = *tables.ADOTable_Pat;
    patients.append();
    patients.setValue(QStringLiteral("Nachname"), QStringLiteral("Jansen"));
    patients.setValue(QStringLiteral("Vorname"), QStringLiteral("Jan"));
    patients.setValue(QStringLiteral("Geburtstag"), QDate(1980, 3, 12));
    patients.setValue(QStringLiteral("Geschlecht"), QStringLiteral("male"));
    patients.post();
    return patients;
}

} // namespace myovera::screenshots
