/*
 * Builds the practice data once and reuses it, in a database file through practiceDatabase or on a
 * server through practiceServerDatabase. The file gets its rows one at a time from prepared
 * inserts in fill; the server computes the same rows itself from a few statements in fillServer.
 * Both take their names from nameChoices and follow the same arithmetic on the patient and
 * measurement numbers, so a change to one side's values has to be repeated on the other. Figures
 * and msSince, at the end, serve the timing of the benchmarks.
 */
#include "PracticeDatabase.h"
#include "Targets.h"

#include "db/DbConnection.h"
#include "db/FieldValues.h"
#include "db/Schema.h"
#include "db/ServerConnection.h"
#include "db/ServerProbe.h"
#include "db/SqlBackend.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <algorithm>
#include <cstdio>
#include <random>

namespace myovera::bench {

namespace {

// Counts patient and measurement rows together. fill compares it only after a whole patient of 11
// rows, so a batch ends at 1,819 patients with 20,009 rows.
constexpr int RowsPerTransaction = 20'000;

// Expects a prepared query with its values already bound; a failure is printed here, so callers
// only need to stop.
bool exec(QSqlQuery& query) {
    if (query.exec())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return false;
}

// nameChoices stores positions in these lists, so reordering or resizing them changes the
// generated names. arrayLiteral escapes nothing, so no word here may hold a double quote or a
// backslash.
const std::vector<QString> Surnames{"Müller",  "Schmidt", "Schneider", "Fischer",  "Weber",
                                    "Meyer",   "Wagner",  "Becker",    "Schulz",   "Hoffmann",
                                    "Dupont",  "Janssen", "de Vries",  "O'Brien",  "Öztürk",
                                    "Lefèvre", "Zimmer",  "Krüger",    "Hartmann", "Lange"};
const std::vector<QString> Forenames{"Anna", "Jörg",  "Éloïse", "Peter", "Maria", "Jan",
                                     "Lena", "Klaus", "Sophie", "Noël",  "Ute",   "Tim"};

// Patient p's surname and forename, as indexes into the lists above: the
// same in the file and on the server.
struct NameChoice {
    std::size_t surname;
    std::size_t forename;
};

// The fixed seed makes each call return the same choices, which is how fill and fillServer agree
// without sharing data. Patient p has the entry p - 1.
std::vector<NameChoice> nameChoices() {
    std::mt19937 random(20100903);
    // The engine is captured by reference, so successive picks move along one sequence. The
    // surname is drawn before the forename; swapping the two would change the names.
    auto pick = [&random](const std::vector<QString>& words) {
        return std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(random);
    };
    std::vector<NameChoice> choices(Patients);
    for (NameChoice& choice : choices) {
        choice.surname = pick(Surnames);
        choice.forename = pick(Forenames);
    }
    return choices;
}

// Surnames with a number keep the list from being a handful of names.
QString surnameOf(int p, const NameChoice& choice) {
    // The number repeats after 997 patients: patients 3 and 1000 both get a 3. With 20 surnames
    // that gives at most 19,940 different ones.
    return Surnames[choice.surname] + QString::number(p % 997);
}

// Each value is cut to one byte: i = 37 gives 259, stored as 3. As 7 is odd, the 256 bytes are all
// different.
QByteArray recordBlob() {
    QByteArray record(256, '\0');
    for (int i = 0; i < record.size(); ++i)
        record[i] = char(i * 7);
    return record;
}

// Needs a file whose tables exist already, since it only inserts.
bool fill(const QString& path) {
    const std::vector<NameChoice> names = nameChoices();
    DbConnection connection;
    if (!connection.open(path))
        return false;
    QSqlDatabase db = connection.database();

    QSqlQuery patient(db);
    // Prepared once and executed again for each patient. Values are bound by position, so the
    // addBindValue calls below must keep the order of this column list.
    patient.prepare("INSERT INTO TabPatient (PatID, Nachname, Vorname, Geburtstag, Geschlecht, "
                    "Betr_Abt_Taet, Memo) VALUES (?, ?, ?, ?, ?, ?, ?)");
    QSqlQuery measurement(db);
    // The examiner's number, the two mode texts, the empty memo and the final 10 are the same in
    // each row, so they stand in the statement and only seven values are bound.
    measurement.prepare(
        "INSERT INTO TabMessung (PatID, UntersucherID, Datum, DatumString, MeasMode, SchmerzMode, "
        "Memo, MessDat, Konfig, Info, MessErgeb, VersMessErgeb) "
        "VALUES (?, 1, ?, ?, 'Hard.', 'w/o Compl.', '', ?, ?, ?, ?, 10)");
    const QByteArray record = recordBlob();

    int rows = 0;
    db.transaction();
    for (int p = 1; p <= Patients; ++p) {
        const NameChoice& choice = names[std::size_t(p - 1)];
        patient.addBindValue(p);
        patient.addBindValue(surnameOf(p, choice));
        patient.addBindValue(Forenames[choice.forename]);
        // Birthdays run from 1940-01-01 over 25,000 days and then start again: patient 25,000 has
        // a remainder of 0 and so the first day.
        patient.addBindValue(fieldvalues::dateText(QDate(1940, 1, 1).addDays(p % 25000)));
        patient.addBindValue(p % 2 ? QStringLiteral("male") : QStringLiteral("female"));
        patient.addBindValue(QStringLiteral("Department %1").arg(p % 40));
        // A null QString is bound as NULL, matching the NULL in the server's statement.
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
        // Committing in batches spares a transaction for each insert and keeps any one of them
        // from growing to the full 1,100,000 rows.
        if (rows >= RowsPerTransaction) {
            db.commit();
            db.transaction();
            rows = 0;
        }
    }
    // Goes into the transaction still open from the loop, so the final commit stores it along with
    // the last, partly filled batch.
    QSqlQuery examiner(db);
    examiner.exec("INSERT INTO TabUntersucher (Name) VALUES ('Dr. Amann')");
    return db.commit();
}

// Statements without values are not prepared: VACUUM cannot be.
bool run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    if (values.isEmpty() && query.exec(sql))
        return true;
    // When a statement without values has failed above, this block is skipped and the error of
    // that attempt is printed below.
    if (!values.isEmpty()) {
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec())
            return true;
    }
    std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    return false;
}

// The server's array literal {a,b,...}; the words need no quoting but for
// the blanks and apostrophes they hold.
QString arrayLiteral(const QStringList& words) {
    // Two words become {"de Vries","O'Brien"}, and an empty list becomes {}.
    QStringList quoted;
    for (const QString& word : words)
        quoted.append(QLatin1Char('"') + word + QLatin1Char('"'));
    return QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
}

// The rows the file gets one by one, made by the server in a few statements.
bool fillServer(QSqlDatabase& db) {
    const std::vector<NameChoice> names = nameChoices();
    QStringList surnames, forenames;
    for (const NameChoice& choice : names) {
        // Arrays on the server count from 1.
        surnames.append(QString::number(choice.surname + 1));
        // A position in these two lists becomes the patient number: unnest pairs them and WITH
        // ORDINALITY counts from 1, so the first choice belongs to patient 1, as in fill.
        forenames.append(QString::number(choice.forename + 1));
    }
    const auto list = [](const std::vector<QString>& words) {
        return QStringList(words.begin(), words.end());
    };
    // The time zone and the inserts share one transaction, because the last argument of
    // set_config, true, keeps the zone only until it ends. VACUUM waits until after the commit, as
    // the server refuses it inside a transaction.
    if (!db.transaction())
        return false;
    QString error;
    if (!serverBackend().createTablesInTransaction(db, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    // Starts are local times, as the program stores them: the session's
    // zone is this computer's.
    const bool filled =
        run(db, QStringLiteral("SELECT set_config('TimeZone', ?, true)"),
            {QString::fromUtf8(QTimeZone::systemTimeZoneId())}) &&
        run(db,
            QStringLiteral(
                "INSERT INTO TabPatient (PatID, Nachname, Vorname, Geburtstag, Geschlecht, "
                "Betr_Abt_Taet, Memo) "
                "SELECT c.p, (CAST(? AS text[]))[c.s] || CAST(c.p % 997 AS text), "
                "(CAST(? AS text[]))[c.f], DATE '1940-01-01' + CAST(c.p % 25000 AS integer), "
                "CASE c.p % 2 WHEN 1 THEN 'male' ELSE 'female' END, "
                "'Department ' || CAST(c.p % 40 AS text), NULL "
                "FROM unnest(CAST(? AS integer[]), CAST(? AS integer[])) "
                "WITH ORDINALITY AS c(s, f, p)"),
            {arrayLiteral(list(Surnames)), arrayLiteral(list(Forenames)),
             QLatin1Char('{') + surnames.join(QLatin1Char(',')) + QLatin1Char('}'),
             QLatin1Char('{') + forenames.join(QLatin1Char(',')) + QLatin1Char('}')}) &&
        run(db,
            QStringLiteral(
                "INSERT INTO TabMessung (PatID, UntersucherID, Datum, DatumString, MeasMode, "
                "SchmerzMode, Memo, MessDat, Konfig, Info, MessErgeb, VersMessErgeb) "
                "SELECT p, 1, s.start, to_char(s.start, 'DD.MM.YYYY HH24:MI'), 'Hard.', "
                "'w/o Compl.', '', ?, ?, ?, ?, 10 "
                "FROM generate_series(1, ?) AS p CROSS JOIN generate_series(0, ?) AS m "
                "CROSS JOIN LATERAL (SELECT CAST(TIMESTAMPTZ '2008-01-01 08:00' + "
                "(p * 7200 + m * 259200) * INTERVAL '1 second' AS timestamp(3))) AS s(start) "
                "ORDER BY p, m"),
            {recordBlob(), QByteArray(9, '\1'), QByteArray(10, '\2'), QByteArray(4, '\3'), Patients,
             MeasurementsPerPatient - 1}) &&
        run(db, QStringLiteral("INSERT INTO TabUntersucher (Name) VALUES ('Dr. Amann')")) &&
        serverBackend().continueKeysAfterCopy(db, error);
    // The chain of && stops at the first failure. run has printed its own errors by then; a text
    // in error comes from the backend's call.
    if (!filled) {
        if (!error.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(error));
        db.rollback();
        return false;
    }
    // As a server in use would have them after a while: statistics and the
    // map of all-visible pages.
    return db.commit() && run(db, QStringLiteral("VACUUM ANALYZE TabPatient, TabMessung"));
}

} // namespace

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The start of patient p's measurement m: distinct within a patient.
QDateTime measurementStart(int p, int m) {
    // Each patient shifts the start by two hours and each measurement by three days: patient 1's
    // measurement 1 starts 266,400 s on, at 10:00 on 2008-01-04. Patient 37's measurement 0 falls
    // on the same moment, so a start alone does not identify a measurement. fillServer repeats
    // this sum in SQL as p * 7200 + m * 259200.
    return QDateTime(QDate(2008, 1, 1), QTime(8, 0)).addSecs(qint64(p) * 7200 + m * 86400 * 3);
}

QString practiceDatabase(const QString& directory) {
    const QString path = directory + QStringLiteral("/Myovera_V_1_0.db");
    // The file's existence alone decides, its rows are not counted. After a change to the
    // generated data, the old file has to be deleted before a new one is built.
    if (QFileInfo::exists(path))
        return path;
    QElapsedTimer build;
    build.start();
    QString error;
    // The order matters: fill inserts into the tables that createDatabaseFile makes. error is
    // filled only by the latter; fill prints the errors of its inserts itself.
    if (!schema::createDatabaseFile(path, error) || !fill(path)) {
        std::fprintf(stderr, "cannot build the database: %s\n", qPrintable(error));
        return QString();
    }
    std::printf("built %d patients, %d measurements in %.1f s (%.0f MB)\n", Patients,
                Patients * MeasurementsPerPatient, msSince(build) / 1000,
                double(QFileInfo(path).size()) / 1e6);
    return path;
}

bool practiceServerDatabase(const QString& connection) {
    const serverconnection::ConnectOptions options = serverconnection::connectOptions(connection);
    if (options.refusal) {
        std::fprintf(stderr, "cannot use the connection %s: %s\n", qPrintable(connection),
                     qPrintable(options.detail));
        return false;
    }
    const ServerProbeResult probe = probeServer(options.options);
    // Ready leads to the check of the patient count below, Empty to filling; any other outcome
    // ends here with the probe's explanation.
    if (probe.outcome != ServerProbeResult::Outcome::Ready &&
        probe.outcome != ServerProbeResult::Outcome::Empty) {
        std::fprintf(stderr, "the server cannot be used: %s\n", qPrintable(probe.detail));
        return false;
    }
    DbConnection server(serverBackend());
    if (!server.openServer(options.options)) {
        std::fprintf(stderr, "%s\n", qPrintable(server.lastError()));
        return false;
    }
    QSqlDatabase db = server.database();
    if (probe.outcome == ServerProbeResult::Outcome::Ready) {
        QSqlQuery count(db);
        // Only the number of patients is compared. A failed query and a differing count, such as
        // 99,999, both end in the refusal below, and nothing is written to that database.
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM TabPatient")) && count.next() &&
            count.value(0).toInt() == Patients)
            return true;
        std::fprintf(stderr, "%s holds other tables than the practice's\n",
                     qPrintable(probe.database));
        return false;
    }
    QElapsedTimer build;
    build.start();
    if (!fillServer(db)) {
        std::fprintf(stderr, "cannot build the database on the server\n");
        return false;
    }
    // Only for the printed line: if the size cannot be read, 0 MB is shown and the build still
    // counts as a success.
    QSqlQuery size(db);
    size.exec(QStringLiteral("SELECT pg_database_size(current_database())"));
    std::printf("built %d patients, %d measurements on the server in %.1f s (%.0f MB)\n", Patients,
                Patients * MeasurementsPerPatient, msSince(build) / 1000,
                size.next() ? size.value(0).toDouble() / 1e6 : 0.0);
    return true;
}

// Needs at least one time in ms, as the median, front and back are read without a check. Sorting
// happens in place, so the order of the runs is lost.
void Figures::print(const char* what, double target) {
    std::sort(ms.begin(), ms.end());
    // With five runs this is ms[2], the middle one; with an even number it is the upper of the two
    // middle times, not their mean.
    const double median = ms[ms.size() / 2];
    std::printf("%-44s median %8.2f ms  min %8.2f  max %8.2f  %s\n", what, median, ms.front(),
                ms.back(), underTarget(median, target, "ms").c_str());
}

} // namespace myovera::bench
