// The database at practice scale: 100,000 patients and 1,000,000
// measurements, in a file or on a database server. Prints the time of the
// start-up opening, of showing the patient grid and of reading it again, of
// FindPatientByCode, of locating a measurement by its start time and of
// storing the ten measurements of a read-out.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_database [directory]
//          [--server <connection>]
// With --server the database the connection reaches is used: filled with
// the practice when it holds no tables yet (a few minutes), reused after.
// Targets: each under 100 ms, FindPatientByCode under 300 ms, storing a
// read-out under a second.
#include "PracticeDatabase.h"
#include "db/Database.h"
#include "db/DatabaseOpening.h"
#include "db/DatabaseUserInterface.h"
#include "db/GridSources.h"
#include "db/MeasurementRows.h"
#include "db/PatientCode.h"
#include "i18n/MessageCatalogue.h"
#include "settings/SettingsStore.h"
#include "ui/grids/DataGrid.h"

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
    void showNotice(const QString&) override {}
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

    QStringList arguments = app.arguments().mid(1);
    QString server;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--server"));
        at >= 0 && at + 1 < arguments.size()) {
        server = arguments[at + 1];
        arguments.remove(at, 2);
    }
    if (arguments.size() > 1 || arguments.value(0).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: bench_database [directory] [--server <connection>]\n");
        return 2;
    }
    QTemporaryDir temporary;
    const QString directory = arguments.isEmpty() ? temporary.path() : arguments[0];

    // The start-up road finds the server, or the file, in the settings.
    QSettings settings(directory + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    SettingsStore store(settings);
    if (server.isEmpty()) {
        const QString path = bench::practiceDatabase(directory);
        if (path.isEmpty())
            return 1;
        store.writeDatabasePath(path);
        store.writeDatabaseServer(QString());
        std::printf("database file %s\n", qPrintable(path));
    } else {
        if (!bench::practiceServerDatabase(server))
            return 1;
        store.writeDatabaseServer(server);
        std::printf("database server %s\n", qPrintable(server));
    }
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::English);
    SilentUi ui;

    Figures opening, grid, follow, findLast, findNone, locate, storing;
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
            DataGrid view(patientRows(db), {188, 143, 101, 87});
            view.resize(535, 202);
            view.show();
            view.grab();
            grid.add(msSince(timer));

            // Another workstation's change: the rows read again and painted.
            timer.restart();
            db.ADOTable_Pat->followChanges();
            view.grab();
            follow.add(msSince(timer));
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

        // The checked measurements of a read-out, stored for this patient as
        // the assignment panel stores them; removed again afterwards.
        const QString note = QStringLiteral("bench read-out");
        const MeasurementOwner owner{patients.currentKey(), db.ADOTable_Untersucher->currentKey(),
                                     DeviceConfiguration{}, DeviceIdentity{}};
        timer.restart();
        for (int m = 0; m < 10; ++m) {
            MeasurementRecord record;
            record.Start = measurementstart::fromDateAndTime(QDate(2026, 3, 1), 9, m);
            record.Count = MeasurementRecord::MaxSamples;
            if (!appendMeasurementRow(*db.ADOTable_Messung, record, note, owner, texts)) {
                std::fprintf(stderr, "storing failed: %s\n",
                             qPrintable(db.ADOTable_Messung->lastError()));
                return 1;
            }
        }
        storing.add(msSince(timer));
        db.ADOTable_Messung->removeRowsWhere(QStringLiteral("Memo"), note);
    }

    opening.print("opening at start-up", 100);
    grid.print("patient grid: model and first paint", 100);
    follow.print("patient grid: read again after another workstation's change", 100);
    findLast.print("FindPatientByCode, match in the last row", 300);
    findNone.print("FindPatientByCode, no match", 300);
    locate.print("locate a measurement by start time", 100);
    storing.print("storing ten measurements", 1000);
    return 0;
}
