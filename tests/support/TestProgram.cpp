#include "TestProgram.h"

#include "app/MainWindow.h"
#include "app/WorkstationDatabase.h"
#include "db/Database.h"
#include "db/DbTable.h"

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
    program.reset();
    QApplication::processEvents();
}

void TestProgram::show() {
    program->show();
    QApplication::processEvents();
}

void TestProgram::addExaminer(const QString& name) {
    DbTable& examiners = *program->database()->tables().ADOTable_Untersucher;
    examiners.append();
    examiners.setValue(QStringLiteral("Name"), name);
    examiners.post();
}

DeviceSimulator* TestProgram::addDevice(const QString& port) {
    auto* device = new DeviceSimulator(clock, &devices);
    ports.addPort(port, device);
    return device;
}

QString TestProgram::settingsFile() const {
    return directory.filePath(QStringLiteral("Myovera.conf"));
}

} // namespace myovera::test
