#include "ScreenshotSession.h"

#include "app/WorkstationDatabase.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "support/DatabaseRows.h"

namespace myovera::screenshots {

DbTable& addExaminerAndPatient(Program& program) {
    Database& tables = program.database()->tables();
    DbTable& examiners = *tables.ADOTable_Untersucher;
    examiners.append();
    examiners.setValue(QStringLiteral("Name"), QStringLiteral("Dr. Anna Berg"));
    examiners.post();
    DbTable& patients = *tables.ADOTable_Pat;
    test::addPatient(patients, QStringLiteral("Jansen"), QStringLiteral("Jan"), QDate(1980, 3, 12),
                     QStringLiteral("male"));
    return patients;
}

} // namespace myovera::screenshots
