/*
 * Checks how the program finds, opens, changes and copies its database file, and what the user,
 * the settings and the file are left with afterwards. Except for the check of proposed names, each
 * test builds a Rig: a temporary folder, its own settings, a scripted user and the opening and
 * copy objects, which share one Database. makeDatabase prepares the files, the user's answers are
 * set in advance, and then one operation runs and its result, messages, stored path and open state
 * are compared. The executable is also its own helper process: started with HoldArgument, it holds
 * a database open and runs no tests.
 */
#include "DbTestSupport.h"

#include "db/DatabaseCopy.h"
#include "db/DatabaseOpening.h"
#include "platform/VirtualClock.h"
#include "settings/SettingsStore.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>
#include <cstdio>

using namespace myovera;
using namespace myovera::test;

namespace {

using Result = DatabaseOpening::Result;

// Used on both sides: the held-file test passes it to a second process, and main recognises it
// there.
const QString HoldArgument = QStringLiteral("--hold-database");

// A database file of our schema at path, with one patient and the given
// content of TabIni's first row (a version number, NULL, or no row at all).
enum class VersionRow { Ten, Nine, Eleven, Null, Missing, NoTable };

// A failed QVERIFY in here returns from this helper alone. The calling test is marked as failed
// but goes on.
void makeDatabase(const QString& path, VersionRow version = VersionRow::Ten) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    QVERIFY2(schema::createDatabaseFile(path, error), qPrintable(error));
    {
        // The inner scope closes this Database before runSql works on the same file.
        Database db;
        QVERIFY(db.connectTo(path));
        QVERIFY(addPatient(db, QStringLiteral("Albers"), QStringLiteral("Anna")));
    }
    // A new file already carries version 10, so Ten needs no statement. Nine and Eleven are its
    // nearest neighbours on either side.
    const QHash<VersionRow, QStringList> changes{
        {VersionRow::Ten, {}},
        {VersionRow::Nine, {"UPDATE TabIni SET DatabaseVers = 9"}},
        {VersionRow::Eleven, {"UPDATE TabIni SET DatabaseVers = 11"}},
        {VersionRow::Null, {"UPDATE TabIni SET DatabaseVers = NULL"}},
        {VersionRow::Missing, {"DELETE FROM TabIni"}},
        {VersionRow::NoTable, {"DROP TABLE TabIni"}}};
    QVERIFY(runSql(path, changes.value(version)));
}

// Gives "Surname/Forename" for each row, in table order. A file that cannot be opened gives a
// marker entry, so a comparison fails with a visible reason and is not mistaken for an empty
// table.
QStringList surnames(const QString& path) {
    Database db;
    QStringList names;
    if (!db.connectTo(path))
        return {QStringLiteral("<cannot open>")};
    DbTable& patients = *db.ADOTable_Pat;
    for (bool row = patients.first(); row; row = patients.next())
        names.append(patients.text(QStringLiteral("Nachname")) + QLatin1Char('/') +
                     patients.text(QStringLiteral("Vorname")));
    return names;
}

// Health data: readable and writable by its owner, nobody else.
bool ownerOnly(const QString& path) {
    // The owner's execute bit is not looked at, so the function serves files and folders alike; a
    // test that cares about entering a folder checks that bit itself.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    return permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
           !(permissions & others);
}

// The settings, the data module and the scripted user of one start.
struct Rig {
    // The declaration order matters: the settings and defaultPath are built from dir, and opening
    // and copy refer to members above them. Destruction runs the other way, so the folder is
    // removed last.
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    SettingsStore store{settings};
    Database db;
    ScriptedDatabaseUi ui;
    VirtualClock clock;
    // Neither "start" nor "start/DB" exists at first; makeDatabase or the opening has to create
    // them.
    QString defaultPath = dir.filePath(QStringLiteral("start/DB/Myovera_V_1_0.db"));
    // Taken before anything runs, to show later that an existing folder keeps its permissions.
    QFileDevice::Permissions dirPermissions = QFileInfo(dir.path()).permissions();
    DatabaseOpening opening{db, store, englishTexts(), ui, defaultPath};
    DatabaseCopy copy{db, store, englishTexts(), ui, clock};

    QString path(const QString& relative) const { return dir.filePath(relative); }
    // Both helpers use the store that opening and copy work with, so a test sees exactly what
    // these wrote.
    void storePath(const QString& path) { store.writeDatabasePath(path); }
    QString stored() const { return store.readDatabasePath(); }
};

// Makes a file unwritable even for root, where the file system allows it.
class ReadOnlyFile {
public:
    // Taking away the write permission is enough for an ordinary user. Root can still write, so
    // the immutable flag is tried as well, and immutable_ becomes true only if chattr reports
    // success with exit code 0.
    explicit ReadOnlyFile(const QString& path) : path_(path) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        if (QFileInfo(path).isWritable())
            immutable_ = QProcess::execute(QStringLiteral("chattr"), {"+i", path}) == 0;
    }
    // The flag has to go again, or the temporary folder could not delete the file.
    ~ReadOnlyFile() {
        if (immutable_)
            QProcess::execute(QStringLiteral("chattr"), {"-i", path_});
    }
    // False when neither way worked; the test then skips itself.
    bool isReadOnly() const { return immutable_ || !QFileInfo(path_).isWritable(); }

private:
    QString path_;
    bool immutable_ = false;
};

// The helper process: opens the database, adds a patient, reports "ready"
// and holds the file until a line arrives on its input.
int holdDatabase(const QString& path) {
    // The exit code tells the parent how far it came: 1 if opening or the first patient failed, 2
    // if the input ended without a line, 3 if the second patient failed, 0 if all went well.
    Database db;
    if (!db.connectTo(path) || !addPatient(db, QStringLiteral("Helper"), QStringLiteral("Held")))
        return 1;
    std::fputs("ready\n", stdout);
    // Output to a pipe is buffered, so without the flush the parent would wait in vain for
    // "ready".
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 2;
    // Added after the parent's attempt to open the file, which shows that the attempt did not
    // disturb this connection.
    return addPatient(db, QStringLiteral("Helper"), QStringLiteral("Released")) ? 0 : 3;
}

} // namespace

Q_DECLARE_METATYPE(VersionRow)

class DatabaseOpeningTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedPathOpensAsStored();
    void emptyStoredPathTakesTheDefaultFile();
    void firstStartCreatesTheDefaultDatabase();
    void unusableStoredPathAsksForTheFile_data();
    void unusableStoredPathAsksForTheFile();
    void noUsableChoiceEndsTheProgram_data();
    void noUsableChoiceEndsTheProgram();
    void unopenableFileEndsTheProgram_data();
    void unopenableFileEndsTheProgram();
    void wrongVersionAsksForAnotherFileAfterRestart_data();
    void wrongVersionAsksForAnotherFileAfterRestart();
    void fileHeldByAnotherProgramIsRefusedAndKeepsItsData();
    void changeOfTheDatabaseFile_data();
    void changeOfTheDatabaseFile();
    void proposedCopyName_data();
    void proposedCopyName();
    void copyIsAnOwnerOnlyDatabaseOfTheRightVersion();
    void failedCopyStillEndsTheProgram_data();
    void failedCopyStillEndsTheProgram();
    void declinedCopyChangesNothing();
};

void DatabaseOpeningTest::storedPathOpensAsStored() {
    Rig rig;
    makeDatabase(rig.path("data/Myovera_V_1_0.db"));
    // Names the same file by a detour. Since the text differs from the plain path, the last check
    // notices if the stored path is tidied up and written back.
    const QString asStored = rig.path("data/../data/Myovera_V_1_0.db");
    rig.storePath(asStored);

    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);
    QVERIFY(rig.ui.messages.isEmpty());
    QVERIFY(rig.db.isOpen());
    QCOMPARE(rig.db.ADOTable_Pat->text(QStringLiteral("Nachname")), QStringLiteral("Albers"));
    QCOMPARE(rig.stored(), asStored); // not written back
}

void DatabaseOpeningTest::emptyStoredPathTakesTheDefaultFile() {
    Rig rig;
    makeDatabase(rig.defaultPath);

    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);
    QVERIFY(rig.ui.messages.isEmpty());
    QCOMPARE(rig.db.ADOTable_Pat->rowCount(), 1);
    QCOMPARE(rig.stored(), rig.defaultPath);
}

void DatabaseOpeningTest::firstStartCreatesTheDefaultDatabase() {
    Rig rig;
    QVERIFY(!QFileInfo::exists(QFileInfo(rig.defaultPath).path()));

    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);
    QVERIFY(rig.ui.messages.isEmpty());
    QCOMPARE(rig.stored(), rig.defaultPath);
    QCOMPARE(rig.db.readDatabaseVersion(), std::optional<int>(10));
    QVERIFY(rig.db.ADOTable_Pat->isEmpty());
    QVERIFY(ownerOnly(rig.defaultPath));
    // The folders it made for the data are its owner's alone, as the file is;
    // the folder that was there keeps what it had.
    const QString dbFolder = QFileInfo(rig.defaultPath).path();
    // Both new levels are checked, "start/DB" and "start" above it.
    for (const QString& folder : {dbFolder, QFileInfo(dbFolder).path()}) {
        QVERIFY2(ownerOnly(folder), qPrintable(folder));
        // A folder can only be entered with the execute bit, which ownerOnly leaves out.
        QVERIFY(QFileInfo(folder).permissions() & QFileDevice::ExeOwner);
    }
    QCOMPARE(QFileInfo(rig.dir.path()).permissions(), rig.dirPermissions);
}

void DatabaseOpeningTest::unusableStoredPathAsksForTheFile_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("defaultPresent");

    // XXX is what the opening itself stores after a file of the wrong version. The dialog must
    // come with or without a default file, so a default file that is present is not taken
    // silently.
    QTest::newRow("XXX, default file present") << "XXX" << true;
    QTest::newRow("XXX, no default file") << "XXX" << false;
    QTest::newRow("stale path") << "gone/Myovera_V_1_0.db" << true;
    QTest::newRow("missing directory") << "no/such/dir/Myovera_V_1_0.db" << false;
}

void DatabaseOpeningTest::unusableStoredPathAsksForTheFile() {
    QFETCH(QString, stored);
    QFETCH(bool, defaultPresent);
    Rig rig;
    if (defaultPresent)
        makeDatabase(rig.defaultPath);
    // XXX is stored literally; resolved against the folder it would become an ordinary path.
    rig.storePath(stored == QLatin1String("XXX") ? stored : rig.path(stored));
    // Spaces and non-ASCII letters must survive the dialog, the opening and the settings.
    const QString chosen = rig.path("Praxis Dr. Müller/Daten äöü é/Myovera_V_1_0.db");
    makeDatabase(chosen);
    rig.ui.fileAnswers = {chosen};

    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);
    QCOMPARE(rig.ui.shownMessages(), QList<int>({msg::DatabasePathMissingAlarm}));
    QCOMPARE(rig.ui.messages[0].kind, MessageKind::Alarm);
    QVERIFY(!rig.ui.messages[0].greyOut);
    QCOMPARE(rig.ui.fileDialogDirs.size(), 1);
    QCOMPARE(rig.db.filePath(), chosen);
    QCOMPARE(rig.stored(), chosen);
    QCOMPARE(QFileInfo::exists(rig.defaultPath), defaultPresent); // never created here
}

void DatabaseOpeningTest::noUsableChoiceEndsTheProgram_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("dialog cancelled") << "";
    QTest::newRow("file does not exist") << "nothing/Myovera_V_1_0.db";
}

void DatabaseOpeningTest::noUsableChoiceEndsTheProgram() {
    QFETCH(QString, answer);
    Rig rig;
    rig.storePath(rig.path("gone.db"));
    rig.ui.fileAnswers = {answer.isEmpty() ? answer : rig.path(answer)};

    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::ProgramEnded);
    QCOMPARE(rig.ui.shownMessages(),
             QList<int>({msg::DatabasePathMissingAlarm, msg::NoDatabaseChosenAlarm}));
    QCOMPARE(rig.ui.messages[1].kind, MessageKind::Alarm);
    QCOMPARE(rig.ui.ended, 1);
    QVERIFY(!rig.db.isOpen());
    // The old path stays stored although it leads nowhere, so the next start asks again.
    QCOMPARE(rig.stored(), rig.path("gone.db"));
}

void DatabaseOpeningTest::unopenableFileEndsTheProgram_data() {
    QTest::addColumn<QString>("kind");
    // All six cases end alike, with one alarm and the end of the program. A TabIni without a row
    // belongs here, while a row holding NULL counts as a wrong version and is handled in
    // wrongVersionAsksForAnotherFileAfterRestart.
    QTest::newRow("not a database") << "text";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("TabIni without a row") << "no version row";
    QTest::newRow("no TabIni") << "no TabIni";
    QTest::newRow("a field is missing") << "missing field";
    QTest::newRow("read-only file") << "read-only";
}

void DatabaseOpeningTest::unopenableFileEndsTheProgram() {
    QFETCH(QString, kind);
    Rig rig;
    const QString path = rig.path("data/Myovera_V_1_0.db");
    QDir().mkpath(rig.path("data"));
    if (kind == QLatin1String("text")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Surname;Forename\nAlbers;Anna\n");
    } else if (kind == QLatin1String("empty")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("no version row")) {
        makeDatabase(path, VersionRow::Missing);
    } else if (kind == QLatin1String("no TabIni")) {
        makeDatabase(path, VersionRow::NoTable);
    } else if (kind == QLatin1String("missing field")) {
        makeDatabase(path);
        // The version is still right, so only the missing column can be the cause of the refusal.
        QVERIFY(runSql(path, {"ALTER TABLE Berichte DROP COLUMN Titel"}));
    } else {
        makeDatabase(path);
    }
    // Read after the file got its final content and before the opening touches it, for the byte
    // comparison at the end.
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Declared after rig and so destroyed before it: the immutable flag is gone by the time the
    // temporary folder is removed. The optional stays empty for the other cases.
    std::optional<ReadOnlyFile> readOnly;
    if (kind == QLatin1String("read-only")) {
        readOnly.emplace(path);
        if (!readOnly->isReadOnly())
            QSKIP("cannot make the file read-only for this user");
    }
    rig.storePath(path);

    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::ProgramEnded);
    QCOMPARE(rig.ui.shownMessages(), QList<int>({msg::DatabaseOpenFailedAlarm}));
    QCOMPARE(rig.ui.messages[0].kind, MessageKind::Alarm);
    QVERIFY(!rig.ui.messages[0].greyOut);
    QCOMPARE(rig.ui.ended, 1);
    QVERIFY(!rig.db.isOpen());
    // Unlike a wrong version, a file that cannot be opened stays stored.
    QCOMPARE(rig.stored(), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before); // the file is left as it was
}

void DatabaseOpeningTest::wrongVersionAsksForAnotherFileAfterRestart_data() {
    QTest::addColumn<VersionRow>("version");
    // An older version, a newer one and a missing value are treated alike.
    QTest::newRow("9") << VersionRow::Nine;
    QTest::newRow("11") << VersionRow::Eleven;
    QTest::newRow("NULL") << VersionRow::Null;
}

void DatabaseOpeningTest::wrongVersionAsksForAnotherFileAfterRestart() {
    QFETCH(VersionRow, version);
    Rig rig;
    const QString old = rig.path("old/Myovera_V_1_0.db");
    makeDatabase(old, version);
    // A usable default file lies ready all the time, so the second run shows that it is passed
    // over in favour of the dialog.
    makeDatabase(rig.defaultPath);
    rig.storePath(old);
    const auto content = [&old] {
        QFile file(old);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = content();

    // The program does not end here: the database is closed, XXX replaces the stored path, and the
    // caller is told to run the start again.
    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::RestartStartup);
    QCOMPARE(content(), before); // a file of another version is not written to
    QCOMPARE(rig.ui.shownMessages(), QList<int>({msg::DatabaseVersionAlarm}));
    QCOMPARE(rig.ui.messages[0].kind, MessageKind::Alarm);
    QCOMPARE(rig.ui.ended, 0);
    QVERIFY(!rig.db.isOpen());
    QCOMPARE(rig.stored(), QStringLiteral("XXX"));

    // Start-up runs again: straight to the dialog, the default file aside.
    const QString good = rig.path("good/Myovera_V_1_0.db");
    makeDatabase(good);
    rig.ui.fileAnswers = {good};
    // Calling it again on the same rig plays the restart, since the settings keep XXX. The
    // messages are not cleared in between, so the list below holds those of both runs.
    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);
    QCOMPARE(rig.ui.shownMessages(),
             QList<int>({msg::DatabaseVersionAlarm, msg::DatabasePathMissingAlarm}));
    QCOMPARE(rig.db.filePath(), good);
    QCOMPARE(rig.stored(), good);
}

void DatabaseOpeningTest::fileHeldByAnotherProgramIsRefusedAndKeepsItsData() {
    Rig rig;
    const QString path = rig.path("shared/Myovera_V_1_0.db");
    makeDatabase(path);
    rig.storePath(path);

    QProcess other;
    // Starts this same executable as the other program; main sees the argument and calls
    // holdDatabase.
    other.start(QCoreApplication::applicationFilePath(), {HoldArgument, path});
    QVERIFY(other.waitForStarted());
    // "ready" comes only after the helper has opened the file and added a patient, so the file is
    // certainly held when the opening is tried.
    QVERIFY(other.waitForReadyRead(20000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));

    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::ProgramEnded);
    QCOMPARE(rig.ui.shownMessages(), QList<int>({msg::DatabaseOpenFailedAlarm}));
    QCOMPARE(rig.ui.ended, 1);
    QCOMPARE(rig.stored(), path);

    // The other program goes on writing and closes; nothing got lost.
    other.write("done\n");
    // The line sent before this lets the helper's fgets return; closing the channel then ends its
    // input.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(20000));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(surnames(path), QStringList({"Albers/Anna", "Helper/Held", "Helper/Released"}));

    // Drops the alarm of the refused attempt, so the next check sees only the second opening.
    rig.ui.messages.clear();
    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);
    QVERIFY(rig.ui.messages.isEmpty());
    // Albers from makeDatabase and the helper's two patients.
    QCOMPARE(rig.db.ADOTable_Pat->rowCount(), 3);
}

void DatabaseOpeningTest::changeOfTheDatabaseFile_data() {
    // The words here and under "stored" are keys, not paths: the test turns them into files and
    // paths inside its own folder.
    QTest::addColumn<QString>("answer"); // "", "missing", "good", "nine", "text"
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<Result>("result");
    QTest::addColumn<QString>("stored"); // "current", "chosen", "XXX"

    // Without an existing file to go to, the current database stays open. Once an existing file is
    // chosen the program ends, whatever the file holds; just the stored path differs: the new one
    // for a good file, XXX for a wrong version, the old one for a file that is no database.
    QTest::newRow("cancelled") << ""
                               << QList<int>{msg::DatabasePathNotice,
                                             msg::DatabasePathCancelledMessage}
                               << Result::Unchanged << "current";
    QTest::newRow("file does not exist")
        << "missing" << QList<int>{msg::DatabasePathNotice, msg::NoDatabaseChosenAlarm}
        << Result::Unchanged << "current";
    QTest::newRow("good file") << "good"
                               << QList<int>{msg::DatabasePathNotice, msg::DatabaseChangedMessage}
                               << Result::ProgramEnded << "chosen";
    QTest::newRow("version 9") << "nine"
                               << QList<int>{msg::DatabasePathNotice, msg::DatabaseVersionAlarm}
                               << Result::ProgramEnded << "XXX";
    QTest::newRow("not a database")
        << "text" << QList<int>{msg::DatabasePathNotice, msg::DatabaseOpenFailedAlarm}
        << Result::ProgramEnded << "current";
}

void DatabaseOpeningTest::changeOfTheDatabaseFile() {
    QFETCH(QString, answer);
    QFETCH(QList<int>, messages);
    QFETCH(Result, result);
    QFETCH(QString, stored);
    Rig rig;
    const QString current = rig.path("current/Myovera_V_1_0.db");
    makeDatabase(current);
    rig.storePath(current);
    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);

    const QString chosen = rig.path("other dir/Myovera_V_1_0.db");
    // There is no branch for "missing": chosen is then simply never created.
    if (answer == QLatin1String("good"))
        makeDatabase(chosen);
    else if (answer == QLatin1String("nine"))
        makeDatabase(chosen, VersionRow::Nine);
    else if (answer == QLatin1String("text")) {
        QDir().mkpath(QFileInfo(chosen).path());
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no database");
    }
    rig.ui.fileAnswers = {answer.isEmpty() ? QString() : chosen};

    QCOMPARE(rig.opening.changeDatabaseFile(), result);
    // The dialog is shown once and starts in the folder of the current database.
    QCOMPARE(rig.ui.fileDialogDirs, QStringList({rig.path("current")}));
    QCOMPARE(rig.ui.shownMessages(), messages);
    // Notices come with grey-out, failures as alarms without it.
    const ScriptedDatabaseUi::Message& last = rig.ui.messages.last();
    const bool failure = messages.last() == 288 || messages.last() == 290;
    QCOMPARE(last.kind, failure ? MessageKind::Alarm : MessageKind::Info);
    QCOMPARE(last.greyOut, !failure);
    QCOMPARE(rig.ui.ended, result == Result::ProgramEnded ? 1 : 0);
    // The current database is closed even when the chosen file turns out to be unusable.
    QCOMPARE(rig.db.isOpen(), result == Result::Unchanged);
    if (result == Result::Unchanged)
        QCOMPARE(rig.db.filePath(), current);
    const QHash<QString, QString> expectedStored{
        {"current", current}, {"chosen", chosen}, {"XXX", "XXX"}};
    QCOMPARE(rig.stored(), expectedStored.value(stored));
}

void DatabaseOpeningTest::proposedCopyName_data() {
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("name");
    // Numbers are not padded with zeros: 3 September 2010, 14:05 gives 2010_9_3__14_5.
    QTest::newRow("single digits")
        << QDateTime(QDate(2010, 9, 3), QTime(14, 5)) << "Myovera_V_1_0_Copy_2010_9_3__14_5.db";
    // Seconds are dropped, not rounded: 23:59:59 gives 23_59.
    QTest::newRow("two digits") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))
                                << "Myovera_V_1_0_Copy_2024_12_31__23_59.db";
    QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0))
                              << "Myovera_V_1_0_Copy_2000_1_1__0_0.db";
}

void DatabaseOpeningTest::proposedCopyName() {
    QFETCH(QDateTime, now);
    QFETCH(QString, name);
    QCOMPARE(DatabaseCopy::proposedCopyName(now), name);
}

void DatabaseOpeningTest::copyIsAnOwnerOnlyDatabaseOfTheRightVersion() {
    Rig rig;
    const QString current = rig.path("current/Myovera_V_1_0.db");
    makeDatabase(current);
    rig.storePath(current);
    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);
    // Written through the open database, so the copy has to hold more than the file had when it
    // was opened.
    QVERIFY(addPatient(rig.db, QStringLiteral("Zorn"), QStringLiteral("Zoe")));
    // An earlier copy of the same name is replaced (the dialog asked).
    QDir().mkpath(rig.path("backup"));
    const QString target = rig.path("backup/Myovera_V_1_0_Copy.db");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older copy");
    // Closed so that the old content is really on disk and this handle is out of the way when the
    // copy replaces it.
    old.close();
    rig.ui.copyAnswer = target;

    // True means that the user went ahead and the program is ending, not that a copy was made;
    // failedCopyStillEndsTheProgram expects true as well.
    QVERIFY(rig.copy.copyDatabase());

    QVERIFY(rig.ui.prepared);
    QVERIFY(!rig.db.isOpen());
    // A pattern checks the form of the name without fixing a date: four digits for the year, one
    // or two each for month, day, hour and minute. The exact values are tested in
    // proposedCopyName.
    QVERIFY(QRegularExpression(QStringLiteral("^Myovera_V_1_0_Copy_\\d{4}(_\\d{1,2}){2}__\\d{1,2}_"
                                              "\\d{1,2}\\.db$"))
                .match(rig.ui.proposedCopyName)
                .hasMatch());
    QCOMPARE(rig.ui.information, QStringList({englishTexts()[msg::DatabaseCopiedMessage]}));
    QVERIFY(rig.ui.errors.isEmpty());
    QCOMPARE(rig.ui.ended, 1);
    QCOMPARE(surnames(target), QStringList({"Albers/Anna", "Zorn/Zoe"}));
    QVERIFY(ownerOnly(target));
    // Hidden files are listed too, so an unfinished copy left beside the target would show.
    QCOMPARE(QDir(rig.path("backup")).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Myovera_V_1_0_Copy.db"}));
    QCOMPARE(surnames(current), QStringList({"Albers/Anna", "Zorn/Zoe"}));
}

void DatabaseOpeningTest::failedCopyStillEndsTheProgram_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("save dialog cancelled") << "";
    QTest::newRow("no such directory") << "no/such/dir/copy.db";
}

void DatabaseOpeningTest::failedCopyStillEndsTheProgram() {
    QFETCH(QString, answer);
    Rig rig;
    const QString current = rig.path("current/Myovera_V_1_0.db");
    makeDatabase(current);
    rig.storePath(current);
    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);
    rig.ui.copyAnswer = answer.isEmpty() ? answer : rig.path(answer);

    // By now the user has agreed to the copy, so the program ends even if the save dialog is
    // cancelled or the target folder does not exist.
    QVERIFY(rig.copy.copyDatabase());

    QVERIFY(rig.ui.information.isEmpty());
    // Cancelling the save dialog is told with the same error as a failed write.
    QCOMPARE(rig.ui.errors, QStringList({englishTexts()[msg::DatabaseCopyFailedError]}));
    QCOMPARE(rig.ui.ended, 1);
    QCOMPARE(surnames(current), QStringList({"Albers/Anna"}));
}

void DatabaseOpeningTest::declinedCopyChangesNothing() {
    Rig rig;
    makeDatabase(rig.defaultPath);
    QCOMPARE(rig.opening.openDatabaseAtStart(), Result::Opened);
    // Declining the first question stops everything before the preparation, so the database stays
    // open and the program goes on.
    rig.ui.confirmAnswer = false;

    QVERIFY(!rig.copy.copyDatabase());
    QVERIFY(!rig.ui.prepared);
    QVERIFY(rig.db.isOpen());
    QCOMPARE(rig.ui.ended, 0);
    QVERIFY(rig.ui.errors.isEmpty() && rig.ui.information.isEmpty());
}

int main(int argc, char** argv) {
    // A main of its own is needed because the helper's arguments must be caught before Qt Test
    // reads them. The application object comes first, so both roles have it.
    QCoreApplication app(argc, argv);
    // The helper is started with exactly two arguments, the switch and the path. Any other command
    // line goes to Qt Test unchanged.
    if (argc == 3 && HoldArgument == QLatin1String(argv[1]))
        return holdDatabase(QString::fromLocal8Bit(argv[2]));
    DatabaseOpeningTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_database_opening.moc"
