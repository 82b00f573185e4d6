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
#include "db/CurrentSelection.h"
#include "db/Database.h"
#include "db/DatabaseOpening.h"
#include "db/DatabaseUserInterface.h"
#include "db/DbTable.h"
#include "db/GridSources.h"
#include "db/PatientMeasurements.h"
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
        CurrentSelection selection(db);
        const GridSource patientGrid = patientRows(db);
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
            DataGrid view(patientGrid, {188, 143, 101, 87});
            view.resize(535, 202);
            view.show();
            view.grab();
            grid.add(msSince(timer));

            // Another workstation's change: the rows read again and painted.
            timer.restart();
            patientGrid.table.followChanges();
            view.grab();
            follow.add(msSince(timer));
        }

        patientGrid.table.last();
        const Patient lastPatient = selection.currentPatient().value_or(Patient{});
        const PatientCode lastCode = patientCode(lastPatient).value_or(PatientCode{});
        const qint64 lastId = lastPatient.id;
        patientGrid.table.first();
        timer.restart();
        const bool foundLast = selection.selectPatientByCode(lastCode);
        findLast.add(msSince(timer));
        if (!foundLast) {
            std::fprintf(stderr, "FindPatientByCode missed the last patient\n");
            return 1;
        }

        timer.restart();
        selection.selectPatientByCode(PatientCode{1, 2, 3});
        findNone.add(msSince(timer));

        selection.selectPatient(lastId);
        const QDateTime start = measurementStart(int(lastId), MeasurementsPerPatient - 1);
        timer.restart();
        const bool found = selection.selectMeasurementStartedAt(start);
        locate.add(msSince(timer));
        if (!found) {
            std::fprintf(stderr, "the measurement was not found\n");
            return 1;
        }

        // The checked measurements of a read-out, stored for this patient as
        // the assignment panel stores them; removed again afterwards.
        const QString note = QStringLiteral("bench read-out");
        const std::optional<Examiner> examiner = selection.currentExaminer();
        const MeasurementOwner owner{QVariant(lastId),
                                     examiner ? QVariant(examiner->id) : QVariant(),
                                     DeviceConfiguration{}, DeviceIdentity{}};
        PatientMeasurements measurements(db);
        timer.restart();
        for (int m = 0; m < 10; ++m) {
            MeasurementRecord record;
            record.Start = measurementstart::fromDateAndTime(QDate(2026, 3, 1), 9, m);
            record.Count = MeasurementRecord::MaxSamples;
            if (!measurements.append(record, note, owner, texts)) {
                std::fprintf(stderr, "storing failed: %s\n", qPrintable(measurements.lastError()));
                return 1;
            }
        }
        storing.add(msSince(timer));
        measurements.removeAllWithNote(note);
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
