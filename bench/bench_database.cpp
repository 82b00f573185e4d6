// The database at practice scale: 100,000 patients and 1,000,000
// measurements. Prints the time of the start-up opening, of showing the
// patient grid, of FindPatientByCode and of locating a measurement by its
// start time.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_database [directory]
// Targets: each under 100 ms, FindPatientByCode under 300 ms.
#include "db/Database.h"
#include "db/DatabaseOpening.h"
#include "db/DatabaseUserInterface.h"
#include "db/DbConnection.h"
#include "db/FieldValues.h"
#include "db/PatientCode.h"
#include "db/Schema.h"
#include "db/ui/DataGrid.h"
#include "i18n/MessageCatalogue.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace myovera;

namespace {

constexpr int Patients = 100'000;
constexpr int MeasurementsPerPatient = 10;
constexpr int RowsPerTransaction = 20'000;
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
    void prepareProgramEnd() override {}
    void endProgram() override {}
};

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

bool exec(QSqlQuery& query) {
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return false;
}

QString pick(std::mt19937& random, const std::vector<QString>& words) {
    return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
}

// The start of patient p's measurement m: distinct within a patient.
QDateTime measurementStart(int p, int m) {
    return QDateTime(QDate(2008, 1, 1), QTime(8, 0)).addSecs(qint64(p) * 7200 + m * 86400 * 3);
}

bool fill(const QString& path) {
    const std::vector<QString> surnames{"Müller",  "Schmidt", "Schneider", "Fischer",  "Weber",
                                        "Meyer",   "Wagner",  "Becker",    "Schulz",   "Hoffmann",
                                        "Dupont",  "Janssen", "de Vries",  "O'Brien",  "Öztürk",
                                        "Lefèvre", "Zimmer",  "Krüger",    "Hartmann", "Lange"};
    const std::vector<QString> forenames{"Anna", "Jörg",  "Éloïse", "Peter", "Maria", "Jan",
                                         "Lena", "Klaus", "Sophie", "Noël",  "Ute",   "Tim"};
    std::mt19937 random(20100903);
    DbConnection connection;
    if (!connection.open(path))
        return false;
    QSqlDatabase db = connection.database();

    QSqlQuery patient(db);
    patient.prepare("INSERT INTO TabPatient (PatID, Nachname, Vorname, Geburtstag, Geschlecht, "
                    "Betr_Abt_Taet, Memo) VALUES (?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery measurement(db);
    measurement.prepare(
        "INSERT INTO TabMessung (PatID, UntersucherID, Datum, DatumString, MeasMode, SchmerzMode, "
        "Memo, MessDat, Konfig, Info, MessErgeb, VersMessErgeb) "
        "VALUES (?, 1, ?, ?, 'Hard.', 'w/o Compl.', '', ?, ?, ?, ?, 10)");
    QByteArray record(256, '\0');
    for (int i = 0; i < record.size(); ++i)
        record[i] = char(i * 7);

    int rows = 0;
    db.transaction();
    for (int p = 1; p <= Patients; ++p) {
        // Surnames with a number keep the list from being a handful of names.
        const QString surname = pick(random, surnames) + QString::number(p % 997);
        patient.addBindValue(p);
        patient.addBindValue(surname);
        patient.addBindValue(pick(random, forenames));
        patient.addBindValue(fieldvalues::dateText(QDate(1940, 1, 1).addDays(p % 25000)));
        patient.addBindValue(p % 2 ? QStringLiteral("male") : QStringLiteral("female"));
        patient.addBindValue(QStringLiteral("Department %1").arg(p % 40));
        patient.addBindValue(QString());
        if (!exec(patient))
            return false;
        for (int m = 0; m < MeasurementsPerPatient; ++m) {
            const QDateTime start = measurementStart(p, m);
            measurement.addBindValue(p);
            measurement.addBindValue(fieldvalues::dateTimeText(start));
            measurement.addBindValue(start.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
            measurement.addBindValue(record);
            measurement.addBindValue(QByteArray(9, '\1'));
            measurement.addBindValue(QByteArray(10, '\2'));
            measurement.addBindValue(QByteArray(4, '\3'));
            if (!exec(measurement))
                return false;
        }
        rows += 1 + MeasurementsPerPatient;
        if (rows >= RowsPerTransaction) {
            db.commit();
            db.transaction();
            rows = 0;
        }
    }
    QSqlQuery examiner(db);
    examiner.exec("INSERT INTO TabUntersucher (Name) VALUES ('Dr. Amann')");
    return db.commit();
}

struct Figures {
    std::vector<double> ms;
    void add(double value) { ms.push_back(value); }
    void print(const char* what, double target) {
        std::sort(ms.begin(), ms.end());
        std::printf("%-44s median %8.2f ms  min %8.2f  max %8.2f  (target %.0f ms)%s\n", what,
                    ms[ms.size() / 2], ms.front(), ms.back(), target,
                    ms[ms.size() / 2] < target ? "" : "  <-- over target");
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir temporary;
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString path = directory + QStringLiteral("/Myovera_V_1_0.db");
    if (!QFileInfo::exists(path)) {
        QElapsedTimer build;
        build.start();
        QString error;
        if (!schema::createDatabaseFile(path, error) || !fill(path)) {
            std::fprintf(stderr, "cannot build the database: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("built %d patients, %d measurements in %.1f s (%.0f MB)\n", Patients,
                    Patients * MeasurementsPerPatient, msSince(build) / 1000,
                    double(QFileInfo(path).size()) / 1e6);
    }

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
