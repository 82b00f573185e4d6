// Five workstations on one database server at once, each storing
// measurements and counting up a number in patient rows that the others
// edit too. Every measurement a worker was told is stored is there exactly
// once, with its patient, and nothing else is; no edit of a patient is lost:
// an edit of a row that another workstation changed meanwhile is refused,
// and the worker that had it hears so, instead of overwriting that change.
// Runs on the test server only (MYOVERA_TEST_SERVER).
#include "SafetyChecks.h"
#include "db/Database.h"
#include "db/ServerConnection.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestServer.h"

#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

using namespace myovera;
using namespace myovera::test;

namespace {

constexpr int Workers = 5;
constexpr int PatientCount = 10;
// Long enough for a few hundred edits per worker.
constexpr int WorkSeconds = 6;

const QString CounterField = QStringLiteral("Betr_Abt_Taet");

struct StoredReport {
    qint64 patient = 0;
    QByteArray tag;
    int worker = 0;
};

// What the workers said they did.
struct Reports {
    QHash<qint64, StoredReport> stored; // by MessungsID
    QHash<QByteArray, qint64> storedTags;
    QHash<qint64, int> increments; // by PatID
    QList<int> conflicts = QList<int>(Workers, 0);
    QStringList problems;

    int totalConflicts() const {
        int total = 0;
        for (int c : conflicts)
            total += c;
        return total;
    }
};

// Reads one worker's lines into reports; lines that are not what the
// worker is meant to say are problems.
void readLines(int worker, const QByteArray& output, const QList<qint64>& patients,
               Reports& reports) {
    const QByteArray ownTags = "w" + QByteArray::number(worker) + "-";
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> words = line.split(' ');
        const qint64 patient = words.value(words.first() == "stored" ? 2 : 1).toLongLong();
        if (!patients.contains(patient)) {
            reports.problems.append(QStringLiteral("worker %1: unknown patient in \"%2\"")
                                        .arg(worker)
                                        .arg(QString::fromLatin1(line)));
        } else if (words.first() == "stored" && words.size() == 4 && words[3].startsWith(ownTags)) {
            const qint64 id = words[1].toLongLong();
            if (reports.stored.contains(id) || reports.storedTags.contains(words[3]))
                reports.problems.append(
                    QStringLiteral("reported twice: \"%1\"").arg(QString::fromLatin1(line)));
            reports.stored.insert(id, {patient, words[3], worker});
            reports.storedTags.insert(words[3], id);
        } else if (words.first() == "incremented" && words.size() == 2) {
            ++reports.increments[patient];
        } else if (words.first() == "conflict" && words.size() == 3 && words[2] == "changed") {
            // Nobody deletes patients here: "deleted" would be a false report.
            ++reports.conflicts[worker];
        } else {
            reports.problems.append(
                QStringLiteral("worker %1 said \"%2\"").arg(worker).arg(QString::fromLatin1(line)));
        }
    }
}

} // namespace

class ServerConcurrencyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void fiveWorkstationsLoseNothing();
};

void ServerConcurrencyTest::fiveWorkstationsLoseNothing() {
    if (!testsUseServer())
        QSKIP("needs the test server (MYOVERA_TEST_BACKEND=server)");
    const ServerTestSchema schema;
    Database db;
    QVERIFY2(db.connectToServer(serverconnection::connectOptions(schema.connection()).options),
             qPrintable(db.lastError()));
    QList<qint64> patients;
    DbTable& patientTable = *db.ADOTable_Pat;
    for (int p = 0; p < PatientCount; ++p) {
        QVERIFY(patientTable.append());
        QVERIFY(
            patientTable.setValue(QStringLiteral("Nachname"), QStringLiteral("Busy %1").arg(p)));
        QVERIFY(patientTable.setValue(CounterField, QStringLiteral("0")));
        QVERIFY2(patientTable.post(), qPrintable(patientTable.lastError()));
        patients.append(patientTable.integer(QStringLiteral("PatID")).value_or(0));
    }

    const quint32 seed = QRandomGenerator::global()->generate();
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int k = 0; k < Workers; ++k) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(SafetyWorker, {QStringLiteral("concurrent"), schema.connection(),
                                             QString::number(k), QString::number(WorkSeconds),
                                             QString::number(seed + quint32(k))});
    }
    // The event loop reads the workers' output meanwhile, so no pipe fills up.
    const auto allFinished = [&workers] {
        return std::all_of(workers.begin(), workers.end(), [](const auto& worker) {
            return worker->state() == QProcess::NotRunning;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(allFinished(), (WorkSeconds + 10) * 1000);

    Reports reports;
    QStringList failedWorkers;
    for (int k = 0; k < Workers; ++k) {
        QProcess& worker = *workers[std::size_t(k)];
        readLines(k, worker.readAllStandardOutput(), patients, reports);
        if (worker.exitStatus() != QProcess::NormalExit || worker.exitCode() != 0)
            failedWorkers.append(QStringLiteral("worker %1 (exit %2): %3")
                                     .arg(k)
                                     .arg(worker.exitCode())
                                     .arg(QString::fromLocal8Bit(worker.readAllStandardError())));
    }
    const QString run = QStringLiteral("seed %1").arg(seed);
    QVERIFY2(reports.problems.isEmpty(), qPrintable(reports.problems.join(QLatin1Char('\n'))));

    // Each reported row once, with its patient and tag; besides them at most
    // the row a worker that died was storing.
    QSqlQuery rows(QSqlDatabase::database(db.connectionName(), false));
    QVERIFY(rows.exec(QStringLiteral("SELECT MessungsID, PatID, Memo FROM TabMessung")));
    QHash<QByteArray, int> rowsWithTag;
    QSet<qint64> found;
    int unreported = 0;
    while (rows.next()) {
        const qint64 id = rows.value(0).toLongLong();
        const QByteArray tag = rows.value(2).toString().toLatin1();
        ++rowsWithTag[tag];
        found.insert(id);
        const auto report = reports.stored.constFind(id);
        if (report == reports.stored.cend()) {
            ++unreported;
            continue;
        }
        QCOMPARE(tag, report->tag);
        QCOMPARE(rows.value(1).toLongLong(), report->patient);
    }
    for (auto report = reports.stored.cbegin(); report != reports.stored.cend(); ++report) {
        QVERIFY2(found.contains(report.key()),
                 qPrintable(QStringLiteral("MessungsID %1 (%2) is missing")
                                .arg(report.key())
                                .arg(QString::fromLatin1(report->tag))));
        QCOMPARE(rowsWithTag.value(report->tag), 1);
    }
    QVERIFY2(unreported <= failedWorkers.size(),
             qPrintable(QStringLiteral("%1 rows no worker reported").arg(unreported)));

    // A lost update leaves a counter below the edits reported posted.
    QSqlQuery counters(QSqlDatabase::database(db.connectionName(), false));
    QVERIFY(counters.exec(QStringLiteral("SELECT PatID, Betr_Abt_Taet FROM TabPatient")));
    QStringList lost;
    while (counters.next()) {
        const qint64 patient = counters.value(0).toLongLong();
        const int counted = counters.value(1).toInt();
        if (counted != reports.increments.value(patient))
            lost.append(QStringLiteral("PatID %1: counter %2, %3 edits reported posted")
                            .arg(patient)
                            .arg(counted)
                            .arg(reports.increments.value(patient)));
    }
    QVERIFY2(lost.isEmpty(), qPrintable(run + QLatin1Char('\n') + lost.join(QLatin1Char('\n'))));

    // Without a refused edit nothing above was put to the test.
    QVERIFY2(reports.totalConflicts() > 0, qPrintable(run + QStringLiteral(": no conflict")));
    QVERIFY2(failedWorkers.isEmpty(), qPrintable(failedWorkers.join(QLatin1Char('\n'))));
    qInfo("%lld measurements stored, %d edits refused (per worker: %d %d %d %d %d)",
          qlonglong(reports.stored.size()), reports.totalConflicts(), reports.conflicts[0],
          reports.conflicts[1], reports.conflicts[2], reports.conflicts[3], reports.conflicts[4]);
}

QTEST_GUILESS_MAIN(ServerConcurrencyTest)
#include "test_server_concurrency.moc"
