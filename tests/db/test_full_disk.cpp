// A disk that fills up while the program stores measurements, copies the
// database, writes its automatic backup or writes the online export: the work ends with a failure
// the program reports, everything reported done is there, and no file is left half written (the
// worker's files end at a size limit, as on a full disk).
#include "SafetyChecks.h"
#include "db/DatabaseBackups.h"
#include "support/QuietPlatformWarnings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;
using namespace myovera::test;

namespace {

struct Outcome {
    int exitCode = -1;
    QList<QByteArray> lines;
};

// Runs the worker until it stops by itself, its files limited to limit bytes.
Outcome runUntilFull(const QStringList& arguments, qint64 limit) {
    QProcess worker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MYOVERA_WORKER_FILE_LIMIT"), QString::number(limit));
    worker.setProcessEnvironment(environment);
    worker.start(SafetyWorker, arguments);
    if (!worker.waitForFinished(60'000)) {
        worker.kill();
        worker.waitForFinished();
        return {};
    }
    return {worker.exitCode(), worker.readAllStandardOutput().split('\n')};
}

// A database of a few hundred measurements, closed as the program closes it.
// A worker killed while it stored would leave its transaction behind, and
// the next worker, under a file limit, could not roll it back.
bool fillDatabase(const QString& path) {
    QProcess worker;
    worker.start(SafetyWorker, {QStringLiteral("store"), path, QStringLiteral("300")});
    return worker.waitForFinished(60'000) && worker.exitStatus() == QProcess::NormalExit &&
           worker.exitCode() == 0;
}

constexpr int WorkFailed = 3; // the worker's exit code when the work was refused

} // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void storingStopsWithEveryReportedRowWhole();
    void copyIsRefusedAndLeavesNoFile();
    void backupFailsAndLeavesNoFile();
    void exportStopsAfterAWholeLine();
};

void FullDiskTest::storingStopsWithEveryReportedRowWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Myovera.db"));
    QVERIFY(fillDatabase(path));
    const int before = FileCheck(path).measurements();
    QVERIFY(before >= 300);

    const Outcome full =
        runUntilFull({QStringLiteral("store"), path}, QFileInfo(path).size() + 64 * 1024);
    QCOMPARE(full.exitCode, WorkFailed);
    const int stored = lastDone(full.lines, QByteArrayLiteral("stored"));
    QVERIFY(stored > 0);
    const FileCheck file(path);
    QCOMPARE(file.integrity(), QStringLiteral("ok"));
    QCOMPARE(file.brokenMeasurements(), 0);
    QCOMPARE(file.measurements(), before + stored); // the refused row is not there
    QVERIFY(programOpens(path));
}

void FullDiskTest::copyIsRefusedAndLeavesNoFile() {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Myovera.db"));
    QVERIFY(fillDatabase(source));
    const QString target = dir.filePath(QStringLiteral("Copy.db"));
    const Outcome full =
        runUntilFull({QStringLiteral("copy"), source, target}, QFileInfo(source).size() / 2);
    QCOMPARE(full.exitCode, WorkFailed);
    QVERIFY(!QFile::exists(target));
    // No half copy beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Myovera.db")});
    QCOMPARE(FileCheck(source).integrity(), QStringLiteral("ok"));
}

void FullDiskTest::backupFailsAndLeavesNoFile() {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("Myovera.db"));
    QVERIFY(fillDatabase(database));
    const Outcome full =
        runUntilFull({QStringLiteral("backup"), database}, QFileInfo(database).size() / 2);
    QCOMPARE(full.exitCode, WorkFailed);
    QCOMPARE(lastDone(full.lines, QByteArrayLiteral("backup")), 0);
    // Neither a counted copy nor the unfinished one.
    QCOMPARE(QDir(backups::folderFor(database)).entryList(QDir::Files | QDir::Hidden),
             QStringList());
    QCOMPARE(FileCheck(database).integrity(), QStringLiteral("ok"));
    QVERIFY(programOpens(database));
}

void FullDiskTest::exportStopsAfterAWholeLine() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    constexpr qint64 Limit = 4000; // not at the end of a line
    const Outcome full = runUntilFull({QStringLiteral("export"), path}, Limit);
    QCOMPARE(full.exitCode, WorkFailed);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.size() < Limit);
    QVERIFY(content.endsWith("\r\n"));
    QCOMPARE(exportDataLines(content), lastDone(full.lines, QByteArrayLiteral("line")));
}

QTEST_GUILESS_MAIN(FullDiskTest)
#include "test_full_disk.moc"
