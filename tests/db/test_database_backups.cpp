// The automatic backups of the database file on the virtual clock: one copy
// a day that passed its check, the daily and weekly retention over simulated
// weeks, what the program writes meanwhile, calm failures, and going back to
// a copy from the list.
#include "DbTestSupport.h"
#include "db/AutomaticBackup.h"
#include "db/BackupRestore.h"
#include "db/DatabaseBackups.h"
#include "platform/VirtualClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

using namespace myovera;
using namespace myovera::test;

namespace {

class RecordingBackupUi final : public BackupUserInterface {
public:
    QList<qint64> progress; // thousandths
    int progressHidden = 0;
    QStringList failures;

    void showBackupProgress(const QString&, qint64 done, qint64 total) override {
        progress.append(total > 0 ? done * 1000 / total : 0);
    }
    void hideBackupProgress() override { ++progressHidden; }
    void tellBackupFailed(const QString& text) override { failures.append(text); }
};

// The computer's clock at a given local date and time.
void setWallClock(VirtualClock& clock, const QDateTime& when) {
    clock.setWallClockBy(when.toMSecsSinceEpoch() - clock.now().toMSecsSinceEpoch());
}

// Runs the program's backup to its end on virtual time; whether one was written.
bool runBackup(AutomaticBackup& backup, VirtualClock& clock) {
    QSignalSpy finished(&backup, &AutomaticBackup::finished);
    if (!backup.startIfDue())
        return false;
    for (int step = 0; step < 100'000 && finished.isEmpty(); ++step)
        clock.advance(AutomaticBackup::StepIntervalMs);
    return !finished.isEmpty() && finished.first().first().toBool();
}

QList<QDate> backupDates(const QString& databasePath) {
    QList<QDate> dates;
    for (const backups::BackupFile& file : backups::list(backups::folderFor(databasePath)))
        dates.prepend(file.written.date());
    return dates;
}

// Patients with long notes: a file of some megabytes, many backup steps.
void fillWithPatients(Database& db, int count) {
    for (int n = 0; n < count; ++n) {
        QVERIFY(addPatient(db, QStringLiteral("Patient %1").arg(n), QStringLiteral("P")));
        DbTable& patients = *db.ADOTable_Pat;
        QVERIFY(patients.edit());
        QVERIFY(
            patients.setValue(QStringLiteral("Memo"), QString(8000, QLatin1Char('a' + n % 26))));
        QVERIFY(patients.post());
    }
}

// Nobody but the owner may read it.
bool isOwnerOnly(const QString& path) {
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return QFileInfo::exists(path) && !(QFileInfo(path).permissions() & Others);
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class DatabaseBackupsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        if (testsUseServer())
            QSKIP("the automatic backups are those of the database file");
    }
    void copiesAreKeptDailyAndWeekly_data();
    void copiesAreKeptDailyAndWeekly();
    void copyHoldsWhatIsWrittenMeanwhileAndShowsProgress();
    void closingTheDatabaseAbandonsTheCopy();
    void failureIsToldOnceAndTheDatabaseGoesOn_data();
    void failureIsToldOnceAndTheDatabaseGoesOn();
    void listTellsWholeCopiesFromUnusableOnes();
    void restoreReplacesTheFileAndKeepsTheCurrentOneAside();
    void restoreRefusesADamagedCopyOrADeclinedQuestion_data();
    void restoreRefusesADamagedCopyOrADeclinedQuestion();
};

void DatabaseBackupsTest::copiesAreKeptDailyAndWeekly_data() {
    QTest::addColumn<QList<int>>("startDays"); // days after Monday 5 January 2026 (0, 1, ...)
    QTest::addColumn<QList<int>>("keptDays");

    QList<int> everyDay;
    for (int day = 0; day < 56; ++day)
        everyDay << day;
    // The last 7 days, and the Sundays of the 3 weeks before.
    QTest::newRow("every day for 8 weeks")
        << everyDay << QList<int>{34, 41, 48, 49, 50, 51, 52, 53, 54, 55};

    QList<int> weekdays;
    for (int day = 0; day < 26; ++day) {
        if (day % 7 < 5)
            weekdays << day;
    }
    // Ends Friday 30 January: the newest 7 days with a copy reach back to
    // Thursday 22nd; the weeks before keep their Fridays.
    QTest::newRow("weekdays for 4 weeks")
        << weekdays << QList<int>{4, 11, 17, 18, 21, 22, 23, 24, 25};

    // Started twice on some days: one copy a day all the same.
    QTest::newRow("twice a day") << QList<int>{0, 0, 1, 1, 2} << QList<int>{0, 1, 2};

    QList<int> mondays;
    for (int week = 0; week < 12; ++week)
        mondays << week * 7;
    // Seven days that have copies, then the weekly ones are among them.
    QTest::newRow("once a week for 12 weeks") << mondays << QList<int>{35, 42, 49, 56, 63, 70, 77};
}

void DatabaseBackupsTest::copiesAreKeptDailyAndWeekly() {
    QFETCH(QList<int>, startDays);
    QFETCH(QList<int>, keptDays);
    const QDate firstMonday(2026, 1, 5);
    TempDatabase temp;
    QVERIFY(addPatient(temp.db, QStringLiteral("Meier"), QStringLiteral("Anna")));
    temp.db.closeDatabase();

    VirtualClock clock;
    RecordingBackupUi ui;
    QDate last;
    for (int day : std::as_const(startDays)) {
        // A start of the program: the database opens, the backup runs. A
        // second start that day comes in the afternoon.
        const QDate date = firstMonday.addDays(day);
        setWallClock(clock, QDateTime(date, date == last ? QTime(17, 30) : QTime(8, 0)));
        QVERIFY(temp.db.connectTo(temp.path));
        AutomaticBackup backup(temp.db, clock, englishTexts(), ui);
        const bool written = runBackup(backup, clock);
        QCOMPARE(written, date != last);
        temp.db.closeDatabase();
        last = date;
    }
    QVERIFY(ui.failures.isEmpty());

    QList<QDate> expected;
    for (int day : std::as_const(keptDays))
        expected << firstMonday.addDays(day);
    QCOMPARE(backupDates(temp.path), expected);
    for (const backups::BackupFile& file : backups::list(backups::folderFor(temp.path))) {
        const backups::Contents contents = backups::inspect(file.path, true);
        QVERIFY(contents.whole);
        QCOMPARE(contents.patients, 1);
        QVERIFY(isOwnerOnly(file.path));
    }
    QVERIFY(isOwnerOnly(backups::folderFor(temp.path)));
    // Nothing else lies in the folder: no unfinished copy, no journal.
    QCOMPARE(filesIn(backups::folderFor(temp.path)).size(), keptDays.size());
}

void DatabaseBackupsTest::copyHoldsWhatIsWrittenMeanwhileAndShowsProgress() {
    TempDatabase temp;
    fillWithPatients(temp.db, 400);
    VirtualClock clock;
    RecordingBackupUi ui;
    // One page a step: the copy takes several seconds of virtual time.
    AutomaticBackup backup(temp.db, clock, englishTexts(), ui, nullptr, 1);
    QSignalSpy finished(&backup, &AutomaticBackup::finished);
    QVERIFY(backup.startIfDue());
    clock.advance(AutomaticBackup::StepIntervalMs * 20);
    QVERIFY(backup.isRunning());
    // The user works on meanwhile.
    QVERIFY(addPatient(temp.db, QStringLiteral("Neu"), QStringLiteral("Nina")));
    for (int step = 0; step < 100'000 && finished.isEmpty(); ++step)
        clock.advance(AutomaticBackup::StepIntervalMs);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), true);

    const QList<backups::BackupFile> copies = backups::list(backups::folderFor(temp.path));
    QCOMPARE(copies.size(), 1);
    QCOMPARE(backups::inspect(copies.first().path, true).patients, 401);
    // Shown only after a moment, rising, and closed at the end.
    QVERIFY(!ui.progress.isEmpty());
    QVERIFY(ui.progress.size() <
            clock.tickMs() / AutomaticBackup::StepIntervalMs -
                AutomaticBackup::ProgressAfterMs / AutomaticBackup::StepIntervalMs + 2);
    QVERIFY(std::is_sorted(ui.progress.begin(), ui.progress.end()));
    QCOMPARE(ui.progressHidden, 1);
    // A second start that day writes none.
    QVERIFY(!backup.startIfDue());
}

void DatabaseBackupsTest::closingTheDatabaseAbandonsTheCopy() {
    TempDatabase temp;
    fillWithPatients(temp.db, 100);
    VirtualClock clock;
    RecordingBackupUi ui;
    AutomaticBackup backup(temp.db, clock, englishTexts(), ui, nullptr, 1);
    QVERIFY(backup.startIfDue());
    clock.advance(AutomaticBackup::StepIntervalMs * 5);
    QVERIFY(backup.isRunning());
    QVERIFY(temp.db.closeDatabase()); // closes cleanly with the copy under way
    QVERIFY(!backup.isRunning());
    QCOMPARE(filesIn(backups::folderFor(temp.path)), QStringList());
    QVERIFY(ui.failures.isEmpty());
    QVERIFY(temp.db.connectTo(temp.path));
}

void DatabaseBackupsTest::failureIsToldOnceAndTheDatabaseGoesOn_data() {
    QTest::addColumn<QString>("blocker");
    QTest::newRow("backup folder is a file") << QStringLiteral("file");
    QTest::newRow("backup folder cannot be written") << QStringLiteral("read-only");
}

void DatabaseBackupsTest::failureIsToldOnceAndTheDatabaseGoesOn() {
    QFETCH(QString, blocker);
    TempDatabase temp;
    QVERIFY(addPatient(temp.db, QStringLiteral("Meier"), QStringLiteral("Anna")));
    const QString folder = backups::folderFor(temp.path);
    if (blocker == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user may write into any folder");
        }
    }
    VirtualClock clock;
    RecordingBackupUi ui;
    AutomaticBackup backup(temp.db, clock, englishTexts(), ui);
    QVERIFY(!runBackup(backup, clock));
    QCOMPARE(ui.failures.size(), 1);
    QVERIFY(ui.failures.first().contains(QDir::toNativeSeparators(folder)));
    clock.advance(10'000);
    QCOMPARE(ui.failures.size(), 1);
    // The database is open and takes rows as before.
    QVERIFY(addPatient(temp.db, QStringLiteral("Neu"), QStringLiteral("Nina")));
    QCOMPARE(temp.value(QStringLiteral("SELECT COUNT(*) FROM TabPatient")).toInt(), 2);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void DatabaseBackupsTest::listTellsWholeCopiesFromUnusableOnes() {
    TempDatabase temp;
    QVERIFY(addPatient(temp.db, QStringLiteral("Meier"), QStringLiteral("Anna")));
    QVERIFY(addMeasurement(temp.db, QDateTime(QDate(2026, 1, 2), QTime(9, 0))));
    QVERIFY(addMeasurement(temp.db, QDateTime(QDate(2026, 1, 3), QTime(9, 0))));
    VirtualClock clock;
    setWallClock(clock, QDateTime(QDate(2026, 1, 10), QTime(8, 0)));
    RecordingBackupUi ui;
    AutomaticBackup backup(temp.db, clock, englishTexts(), ui);
    QVERIFY(runBackup(backup, clock));
    const QString folder = backups::folderFor(temp.path);
    const QString good = backups::list(folder).first().path;

    // Beside it: a truncated copy, one of another program version, a
    // file that is no database, and a name that is not a copy's.
    QFile whole(good);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const auto writeCopy = [&folder](const QDateTime& when, const QByteArray& content) {
        QFile file(QDir(folder).filePath(backups::fileNameFor(when)));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    QVERIFY(writeCopy(QDateTime(QDate(2026, 1, 9), QTime(8, 0)), bytes.left(bytes.size() / 2)));
    QVERIFY(QFile::copy(good, QDir(folder).filePath(backups::fileNameFor(
                                  QDateTime(QDate(2026, 1, 8), QTime(8, 0))))));
    QVERIFY(runSql(
        QDir(folder).filePath(backups::fileNameFor(QDateTime(QDate(2026, 1, 8), QTime(8, 0)))),
        {QStringLiteral("UPDATE TabIni SET DatabaseVers = 11")}));
    QVERIFY(writeCopy(QDateTime(QDate(2026, 1, 7), QTime(8, 0)), "not a database"));
    QVERIFY(writeCopy(QDateTime(), "no copy"));
    QFile other(QDir(folder).filePath(QStringLiteral("notes.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));

    ScriptedDatabaseUi dialogs;
    const BackupRestore restore(temp.db, englishTexts(), dialogs, clock);
    const QList<BackupRestore::Entry> entries = restore.entries();
    QCOMPARE(entries.size(), 4);
    QCOMPARE(entries[0].file.written, QDateTime(QDate(2026, 1, 10), QTime(8, 0)));
    QCOMPARE(entries[0].file.size, bytes.size());
    QVERIFY(entries[0].contents.whole);
    QCOMPARE(entries[0].contents.patients, 1);
    QCOMPARE(entries[0].contents.measurements, 2);
    for (int row = 1; row < 4; ++row)
        QVERIFY2(!entries[row].contents.whole, qPrintable(entries[row].file.path));
}

void DatabaseBackupsTest::restoreReplacesTheFileAndKeepsTheCurrentOneAside() {
    TempDatabase temp;
    QVERIFY(addPatient(temp.db, QStringLiteral("Meier"), QStringLiteral("Anna")));
    VirtualClock clock;
    setWallClock(clock, QDateTime(QDate(2026, 1, 10), QTime(8, 0)));
    RecordingBackupUi ui;
    AutomaticBackup backup(temp.db, clock, englishTexts(), ui);
    QVERIFY(runBackup(backup, clock));
    // Later that day the file goes on; the user wants the morning back.
    QVERIFY(addPatient(temp.db, QStringLiteral("Neu"), QStringLiteral("Nina")));
    setWallClock(clock, QDateTime(QDate(2026, 1, 10), QTime(15, 4, 5)));

    ScriptedDatabaseUi dialogs;
    BackupRestore restore(temp.db, englishTexts(), dialogs, clock);
    QCOMPARE(restore.restore(restore.entries().first()), BackupRestore::Outcome::Ended);
    QVERIFY(dialogs.prepared);
    QCOMPARE(dialogs.ended, 1);
    QCOMPARE(dialogs.shownMessages(), QList<int>{msg::DatabaseChangedMessage});
    QVERIFY(!temp.db.isOpen());

    const QString aside = QFileInfo(temp.path).absoluteDir().filePath(
        QStringLiteral("Myovera_V_1_0_before_restore_2026-01-10_15-04-05.db"));
    QCOMPARE(backups::inspect(aside, true).patients, 2);
    QVERIFY(isOwnerOnly(aside));
    QVERIFY(isOwnerOnly(temp.path));
    // The program opens the restored file at its next start.
    QVERIFY(temp.db.connectTo(temp.path));
    QCOMPARE(temp.value(QStringLiteral("SELECT COUNT(*) FROM TabPatient")).toInt(), 1);
}

void DatabaseBackupsTest::restoreRefusesADamagedCopyOrADeclinedQuestion_data() {
    QTest::addColumn<bool>("damage");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<BackupRestore::Outcome>("outcome");
    QTest::newRow("damaged inside") << true << true << BackupRestore::Outcome::Unusable;
    QTest::newRow("declined") << false << false << BackupRestore::Outcome::Declined;
}

void DatabaseBackupsTest::restoreRefusesADamagedCopyOrADeclinedQuestion() {
    QFETCH(bool, damage);
    QFETCH(bool, answer);
    QFETCH(BackupRestore::Outcome, outcome);
    TempDatabase temp;
    fillWithPatients(temp.db, 50);
    VirtualClock clock;
    RecordingBackupUi ui;
    AutomaticBackup backup(temp.db, clock, englishTexts(), ui);
    QVERIFY(runBackup(backup, clock));
    ScriptedDatabaseUi dialogs;
    dialogs.confirmAnswer = answer;
    BackupRestore restore(temp.db, englishTexts(), dialogs, clock);
    const BackupRestore::Entry entry = restore.entries().first();
    if (damage) {
        // Pages in the middle overwritten: the counts still read, the
        // full check does not pass.
        QFile file(entry.file.path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(file.size() / 2));
        QVERIFY(file.write(QByteArray(3 * 4096, '\x5a')) == 3 * 4096);
    }
    QCOMPARE(restore.restore(entry), outcome);
    QCOMPARE(dialogs.ended, 0);
    QVERIFY(!dialogs.prepared);
    QCOMPARE(dialogs.shownMessages(),
             damage ? QList<int>{msg::RestoreUnusableMessage} : QList<int>{});
    QVERIFY(temp.db.isOpen());
    QCOMPARE(temp.value(QStringLiteral("SELECT COUNT(*) FROM TabPatient")).toInt(), 50);
    QCOMPARE(filesIn(QFileInfo(temp.path).absolutePath()).filter(QStringLiteral("restore")),
             QStringList());
}

QTEST_GUILESS_MAIN(DatabaseBackupsTest)
#include "test_database_backups.moc"
