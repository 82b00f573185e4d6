/*
 * Brings a fresh session's program to the point where the pictures can start. For the workstation
 * edition it writes sample records straight into the database; for the compact edition it clicks
 * through the program's own pages, after connecting a simulated device for the search to find.
 */
#include "ScreenshotSession.h"

#include "app/MainWindow.h"
#include "app/WorkstationDatabase.h"
#include "db/CurrentSelection.h"
#include "db/SampleRows.h"
#include "support/MainWindowDriver.h"

#include <QRadioButton>

namespace myovera::screenshots {

Patient addExaminerAndPatient(Program& program) {
    addExaminer(program);
    Database& tables = program.database()->tables();
    samplerows::addPatient(tables, QStringLiteral("Jansen"), QStringLiteral("Jan"),
                           QDate(1980, 3, 12), QStringLiteral("male"));
    // An empty Patient if none is current.
    return program.database()->selection().currentPatient().value_or(Patient{});
}

void addExaminer(Program& program) {
    samplerows::addExaminer(program.database()->tables(), QStringLiteral("Dr. Anna Berg"));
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
    // Twenty virtual seconds for the automatic search to run in; the caller gets the device even
    // if it wasn't found.
    session.clock.advance(20'000);
    return device;
}

} // namespace myovera::screenshots
