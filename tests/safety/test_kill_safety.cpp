// Killing the program (SIGKILL) while it stores measurements, copies the
// database or writes the online export loses nothing it reported done and
// leaves nothing half written: the database stays whole and opens, a copy is
// absent or complete, the export ends with a whole line.
// MYOVERA_KILLS sets the kills per kind of work (default 3).
#include "db/Database.h"
#include "support/QuietPlatformWarnings.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;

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
    worker.start(QStringLiteral(MYOVERA_SAFETY_WORKER), arguments);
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

// The greatest number n of the lines "<word> n".
int lastDone(const QList<QByteArray>& lines, const QByteArray& word) {
    int last = 0;
    for (const QByteArray& line : lines) {
        if (line.startsWith(word + ' '))
            last = std::max(last, line.mid(word.size() + 1).toInt());
    }
    return last;
}

// Asks the database file at path with a connection of its own.
class FileCheck {
public:
    explicit FileCheck(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        // Read and write, as the program opens it: a journal the killed
        // process left behind is rolled back first.
        db.setDatabaseName(path);
        opened_ = db.open();
    }
    ~FileCheck() {
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
    }
    QVariant ask(const QString& sql) const {
        QSqlQuery query(QSqlDatabase::database(Name, false));
        return opened_ && query.exec(sql) && query.next() ? query.value(0) : QVariant();
    }
    QString integrity() const { return ask(QStringLiteral("PRAGMA integrity_check")).toString(); }
    int measurements() const {
        return ask(QStringLiteral("SELECT COUNT(*) FROM TabMessung")).toInt();
    }
    // Rows whose blobs are not all of their full length.
    int brokenMeasurements() const {
        return ask(QStringLiteral("SELECT COUNT(*) FROM TabMessung WHERE length(MessDat) <> 256 OR "
                                  "length(Konfig) <> 9 OR length(Info) <> 10 OR "
                                  "length(MessErgeb) <> 4"))
            .toInt();
    }

private:
    static inline const QString Name = QStringLiteral("kill-check");
    bool opened_ = false;
};

bool programOpens(const QString& path) {
    Database db;
    const bool opened = db.connectTo(path);
    db.closeDatabase();
    return opened;
}

} // namespace

class KillSafetyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::quietPlatformWarnings(); }
    void storingSurvivesKills();
    void copySurvivesKills();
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
        int lines = 0;
        for (const QByteArray& line : content.split('\n')) {
            bool data = false; // the column titles have as many fields
            line.split('\t').first().toInt(&data);
            if (data && line.count('\t') == 6)
                ++lines;
        }
        QVERIFY2(lines == written || lines == written + 1,
                 qPrintable(QStringLiteral("%1 lines, %2 reported").arg(lines).arg(written)));
    }
}

QTEST_GUILESS_MAIN(KillSafetyTest)
#include "test_kill_safety.moc"
