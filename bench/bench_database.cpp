// The database at practice scale: 100,000 patients and 1,000,000
// measurements. Prints the time of the start-up opening, of showing the
// patient grid, of FindPatientByCode and of locating a measurement by its
// start time.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_database [directory]
// Targets: each under 100 ms, FindPatientByCode under 300 ms.
#include "PracticeDatabase.h"
#include "db/Database.h"
#include "db/DatabaseOpening.h"
#include "db/DatabaseUserInterface.h"
#include "db/PatientCode.h"
#include "db/ui/DataGrid.h"
#include "i18n/MessageCatalogue.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

using namespace myovera;
using namespace myovera::bench;

namespace {

constexpr int Runs = 5;

class SilentUi final : public DatabaseUserInterface {
public:
    void showMessageAndWait(const QString& text, MessageKind, bool) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    }
    QString chooseDatabaseFile(const QString&) override { return {}; }
    bool confirm(const QString&) override { return false; }
    QString chooseCopyFile(const QString&) override { return {}; }
    void showInformation(const QString&) override {}
    void showError(const QString&) override {}
    bool showProgress(const QString&, qint64, qint64) override { return true; }
    void hideProgress() override {}
    void prepareProgramEnd() override {}
    void endProgram() override {}
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir temporary;
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString path = bench::practiceDatabase(directory);
    if (path.isEmpty())
        return 1;

    QSettings settings(directory + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    SettingsStore store(settings);
    store.writeDatabasePath(path);
    const WorkingTexts texts;
    SilentUi ui;

    Figures opening, grid, findLast, findNone, locate;
    for (int run = 0; run < Runs; ++run) {
        Database db;
        DatabaseOpening procedure(db, store, texts, ui);
        QElapsedTimer timer;
        timer.start();
        if (procedure.openDatabaseAtStart() != DatabaseOpening::Result::Opened) {
            std::fprintf(stderr, "the database did not open: %s\n", qPrintable(db.lastError()));
            return 1;
        }
        opening.add(msSince(timer));

        timer.restart();
        {
            DataGrid view(*db.ADOTable_Pat, {"Nachname", "Vorname", "Geburtstag", "Geschlecht"},
                          {188, 143, 101, 87});
            view.resize(535, 202);
            view.show();
            view.grab();
            grid.add(msSince(timer));
        }

        DbTable& patients = *db.ADOTable_Pat;
        patients.last();
        PatientCode lastCode;
        computePatientCode(patients, lastCode);
        const qint64 lastId = patients.integer(QStringLiteral("PatID")).value_or(0);
        patients.first();
        timer.restart();
        findPatientByCode(patients, lastCode);
        findLast.add(msSince(timer));
        if (patients.atEnd()) {
            std::fprintf(stderr, "FindPatientByCode missed the last patient\n");
            return 1;
        }

        timer.restart();
        findPatientByCode(patients, PatientCode{1, 2, 3});
        findNone.add(msSince(timer));

        patients.locate(QStringLiteral("PatID"), lastId);
        const QDateTime start = measurementStart(int(lastId), MeasurementsPerPatient - 1);
        timer.restart();
        const bool found = db.ADOTable_Messung->locate(QStringLiteral("Datum"), start);
        locate.add(msSince(timer));
        if (!found) {
            std::fprintf(stderr, "the measurement was not found\n");
            return 1;
        }
    }

    opening.print("opening at start-up", 100);
    grid.print("patient grid: model and first paint", 100);
    findLast.print("FindPatientByCode, match in the last row", 300);
    findNone.print("FindPatientByCode, no match", 300);
    locate.print("locate a measurement by start time", 100);
    return 0;
}
