#include "ScreenshotSession.h"

#include "app/MainWindow.h"
#include "app/WorkstationDatabase.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "support/DatabaseRows.h"
#include "support/MainWindowDriver.h"

#include <QRadioButton>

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

DeviceSimulator* reachCompactLiveDisplay(Session& session) {
    MainWindow& main = session.program->mainWindow();
    DeviceSimulator* device = session.addMeasuringDevice();
    using test::MainWindowDriver;
    // The welcome: to the options, then the live task with the automatic search.
    main.findChild<QRadioButton*>(QStringLiteral("PDJXPRadioButt_3RB_Antw2"))->click();
    MainWindowDriver(main).next();
    MainWindowDriver(main).taskButton(2);
    main.findChild<QRadioButton*>(QStringLiteral("PDJXPRadioButt_BTComAuto"))->click();
    MainWindowDriver(main).next();
    MainWindowDriver(main).next();
    session.clock.advance(20'000);
    return device;
}

} // namespace myovera::screenshots
