// Killing the program (SIGKILL) while it stores measurements, copies the
// database, writes its automatic backup or writes the online export loses
// nothing it reported done and leaves nothing half written: the database
// stays whole and opens, a copy is absent or complete, every backup that
// counts is whole, the export ends with a whole line.
// MYOVERA_KILLS sets the kills per kind of work (default 3).
#include "SafetyChecks.h"
#include "db/DatabaseBackups.h"
#include "support/QuietPlatformWarnings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;
using namespace myovera::test;

namespace {

int killsPerKind() {
    bool number = false;
    const int kills = qEnvironmentVariableIntValue("MYOVERA_KILLS", &number);
    return number && kills > 0 ? kills : 3;
}

// Starts the worker, lets it finish at least one piece of work and some
// more for a random while, kills it and returns the lines it had written.
QList<QByteArray> killWorkerDuring(const QStringList& arguments) {
    QProcess worker;
    worker.start(SafetyWorker, arguments);
    if (!worker.waitForStarted(10'000))
        return {};
    QByteArray output;
    while (!output.contains('\n') && worker.state() == QProcess::Running) {
        worker.waitForReadyRead(200);
        output += worker.readAllStandardOutput();
    }
    // Reading on while waiting: a full pipe would hold the worker up.
    QDeadlineTimer killTime(QRandomGenerator::global()->bounded(5, 300));
    while (!killTime.hasExpired() && worker.state() == QProcess::Running) {
        worker.waitForReadyRead(int(killTime.remainingTime()));
        output += worker.readAllStandardOutput();
    }
    worker.kill();
    worker.waitForFinished(10'000);
    output += worker.readAllStandardOutput();
    return output.split('\n');
}

} // namespace

class KillSafetyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void storingSurvivesKills();
    void copySurvivesKills();
    void backupSurvivesKills();
    void onlineExportSurvivesKills();
};

void KillSafetyTest::storingSurvivesKills() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Myovera.db"));
    int reported = 0;
    for (int kill = 0; kill < killsPerKind(); ++kill) {
        const int stored = lastDone(killWorkerDuring({QStringLiteral("store"), path}),
                                    QByteArrayLiteral("stored"));
        QVERIFY2(stored > 0, "the worker stored nothing");
        reported += stored;

        const FileCheck file(path);
        QCOMPARE(file.integrity(), QStringLiteral("ok"));
        QCOMPARE(file.brokenMeasurements(), 0);
        // Every row reported stored is there, and at most the one under way besides.
        QVERIFY2(
            file.measurements() >= reported && file.measurements() <= reported + kill + 1,
            qPrintable(
                QStringLiteral("%1 rows, %2 reported").arg(file.measurements()).arg(reported)));
        reported = file.measurements();
        QVERIFY(programOpens(path));
    }
}

void KillSafetyTest::copySurvivesKills() {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Myovera.db"));
    killWorkerDuring({QStringLiteral("store"), source});
    const int rows = FileCheck(source).measurements();
    QVERIFY(rows > 0);
    for (int kill = 0; kill < killsPerKind(); ++kill) {
        const QString target = dir.filePath(QStringLiteral("Copy_%1.db").arg(kill));
        killWorkerDuring({QStringLiteral("copy"), source, target});
        QVERIFY2(QFile::exists(target), "no copy was finished before the kill");
        const FileCheck copy(target);
        QCOMPARE(copy.integrity(), QStringLiteral("ok"));
        QCOMPARE(copy.measurements(), rows);
        QVERIFY(programOpens(target));
    }
    QCOMPARE(FileCheck(source).integrity(), QStringLiteral("ok"));
}

void KillSafetyTest::backupSurvivesKills() {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Myovera.db"));
    killWorkerDuring({QStringLiteral("store"), database});
    const int rows = FileCheck(database).measurements();
    QVERIFY(rows > 0);
    const QString folder = backups::folderFor(database);
    for (int kill = 0; kill < killsPerKind(); ++kill) {
        killWorkerDuring({QStringLiteral("backup"), database});
        const QList<backups::BackupFile> counted = backups::list(folder);
        QVERIFY2(!counted.isEmpty(), "no backup was finished before the kill");
        QVERIFY(counted.size() <= backups::DailyCopies + backups::WeeklyCopies);
        for (const backups::BackupFile& copy : counted) {
            const FileCheck check(copy.path);
            QCOMPARE(check.integrity(), QStringLiteral("ok"));
            QCOMPARE(check.measurements(), rows);
            QVERIFY(programOpens(copy.path));
        }
        QCOMPARE(FileCheck(database).integrity(), QStringLiteral("ok"));
        QVERIFY(programOpens(database));
    }
}

void KillSafetyTest::onlineExportSurvivesKills() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    for (int kill = 0; kill < killsPerKind(); ++kill) {
        QFile::remove(path);
        const int written =
            lastDone(killWorkerDuring({QStringLiteral("export"), path}), QByteArrayLiteral("line"));
        QVERIFY(written > 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.endsWith("\r\n"));
        const int lines = exportDataLines(content);
        QVERIFY2(lines == written || lines == written + 1,
                 qPrintable(QStringLiteral("%1 lines, %2 reported").arg(lines).arg(written)));
    }
}

QTEST_GUILESS_MAIN(KillSafetyTest)
#include "test_kill_safety.moc"
