#include "TestProgram.h"

#include "app/Unit_Main.h"

#include <QApplication>
#include <QTest>

namespace myovera::test {

TestProgram::TestProgram(Edition::Kind edition, const QVariant& storedLanguage) {
    settings = std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    if (storedLanguage.isValid())
        settings->setValue(QStringLiteral("Language"), storedLanguage);
    settings->sync();
    program = std::make_unique<Program>(
        Edition(edition), Platform{clock, tone, shell, *settings, directory.path()});
}

TestProgram::~TestProgram() {
    program.reset();
    QApplication::processEvents();
}

void TestProgram::show() {
    program->show();
    QApplication::processEvents();
}

QString TestProgram::settingsFile() const {
    return directory.filePath(QStringLiteral("Myovera.conf"));
}

} // namespace myovera::test
