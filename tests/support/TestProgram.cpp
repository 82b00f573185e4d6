/*
 * Builds a whole program on simulated hardware in a temporary folder, lets a test fill its
 * database, and takes it down again. The constructor writes the language and, on server runs, the
 * connection into the settings before it makes the program, so start-up finds them. Examiners and
 * measurements then go straight into the database of that running program.
 */
#include "TestProgram.h"

#include "DatabaseRows.h"

#include "app/MainWindow.h"
#include "app/WorkstationDatabase.h"
#include "db/CurrentSelection.h"
#include "db/PatientMeasurements.h"
#include "db/SampleRows.h"

#include <QApplication>
#include <QTest>

namespace myovera::test {

TestProgram::TestProgram(Edition::Kind edition, const QVariant& storedLanguage) {
    settings = std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    if (storedLanguage.isValid())
        settings->setValue(QStringLiteral("Language"), storedLanguage);
    if (testsUseServer() && edition == Edition::Workstation) {
        server.emplace();
        settings->setValue(QStringLiteral("DatabaseServer"), server->connection());
    }
    settings->sync();
    program = std::make_unique<Program>(
        Edition(edition),
        Platform{clock, tone, shell, *settings, ports, portFactory, directory.path(),
                 directory.filePath(QStringLiteral("DB/Myovera_V_1_0.db"))});
}

TestProgram::~TestProgram() {
    // The program goes first, while the clock, ports and settings handed to it still exist; events
    // left in the queue are then handled before the other members go.
    program.reset();
    QApplication::processEvents();
}

void TestProgram::show() {
    program->show();
    QApplication::processEvents();
}

void TestProgram::addExaminer(const QString& name) {
    samplerows::addExaminer(program->database()->tables(), name);
}

bool TestProgram::storeMeasurement(const MeasurementRecord& record, const QString& note,
                                   const DeviceConfiguration& configuration,
                                   const DeviceIdentity& identity) {
    WorkstationDatabase& database = *program->database();
    const MeasurementOwner owner = currentOwner(database.selection(), configuration, identity);
    return PatientMeasurements(database.tables()).append(record, note, owner, program->texts());
}

DeviceSimulator* TestProgram::addDevice(const QString& port) {
    // The devices member is the parent and deletes the device, so a test only borrows the pointer.
    auto* device = new DeviceSimulator(clock, &devices);
    ports.addPort(port, device);
    return device;
}

QString TestProgram::settingsFile() const {
    return directory.filePath(QStringLiteral("Myovera.conf"));
}

} // namespace myovera::test
