#include "PracticeDatabase.h"

#include "db/DbConnection.h"
#include "db/FieldValues.h"
#include "db/Schema.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <random>

namespace myovera::bench {

namespace {

constexpr int RowsPerTransaction = 20'000;

bool exec(QSqlQuery& query) {
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return false;
}

QString pick(std::mt19937& random, const std::vector<QString>& words) {
    return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random)];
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

} // namespace

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The start of patient p's measurement m: distinct within a patient.
QDateTime measurementStart(int p, int m) {
    return QDateTime(QDate(2008, 1, 1), QTime(8, 0)).addSecs(qint64(p) * 7200 + m * 86400 * 3);
}

QString practiceDatabase(const QString& directory) {
    const QString path = directory + QStringLiteral("/Myovera_V_1_0.db");
    if (QFileInfo::exists(path))
        return path;
    QElapsedTimer build;
    build.start();
    QString error;
    if (!schema::createDatabaseFile(path, error) || !fill(path)) {
        std::fprintf(stderr, "cannot build the database: %s\n", qPrintable(error));
        return QString();
    }
    std::printf("built %d patients, %d measurements in %.1f s (%.0f MB)\n", Patients,
                Patients * MeasurementsPerPatient, msSince(build) / 1000,
                double(QFileInfo(path).size()) / 1e6);
    return path;
}

void Figures::print(const char* what, double target) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %8.2f ms  min %8.2f  max %8.2f  (target %.0f ms)%s\n", what,
                ms[ms.size() / 2], ms.front(), ms.back(), target,
                ms[ms.size() / 2] < target ? "" : "  <-- over target");
}

} // namespace myovera::bench
