// The autostart entry that starts an edition at login: what it holds, that
// the desktop accepts it, when it counts as on, and failures that leave
// nothing half-written.
#include "platform/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;

namespace {

// Writes, reads and removes autostart entries as real files in a temporary folder and checks both
// the bytes on disk and what isOn() makes of them. init() gives every run a new temporary folder,
// and folder() names a path in it that does not exist yet, so a test creates it or leaves that to
// write(). The tests read results back through contents(), values() and namesIn() and not through
// the class under test. The failure tests block the path or take away write permission first, then
// compare the state before and after.
const QString Compact = QStringLiteral("com.velmo.Myovera.Compact");
const QString Workstation = QStringLiteral("com.velmo.Myovera.Workstation");
const QString Program = QStringLiteral("/usr/bin/myovera-compact");

// A path that cannot be opened gives empty bytes, just like an empty file. The failed-write test
// relies on this when folder() is a folder.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held but creates no folders, so the parent must exist. The file is closed
// on return, and the bytes can be read back at once. A failed check leaves this helper only; the
// calling test goes on, marked as failed.
void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The values of a key in the entry's text, in order.
QList<QByteArray> values(const QByteArray& text, const QByteArray& key) {
    // Collects every match, so a key written twice shows as two values. The '=' must follow the
    // key directly: "Exec" finds "Exec=a" and gives "a", but finds neither "Exec = a" nor "#
    // Exec=a".
    QList<QByteArray> found;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(key + '='))
            found << line.mid(key.size() + 1);
    }
    return found;
}

// Every name in folder, hidden ones too: a temporary file left behind shows.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class AutostartEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test and each data row, so no row sees the files of another.
    void init();

    void writtenEntryStartsThisProgram_data();
    void writtenEntryStartsThisProgram();
    void desktopAcceptsTheEntry_data();
    void desktopAcceptsTheEntry();
    void entryCountsAsOnUnlessSwitchedOff_data();
    void entryCountsAsOnUnlessSwitchedOff();
    void writeReplacesAnEntryThatWasOff();
    void writeReplacesALinkNotItsTarget();
    void failedWriteLeavesNothingHalfWritten_data();
    void failedWriteLeavesNothingHalfWritten();
    void removeTakesTheEntryAway();
    void removeFailureSaysWhy();

private:
    // Two levels below the temporary folder, neither of them there at first, so write() has to
    // create the parent as well.
    QString folder() const { return dir_->filePath(QStringLiteral("config/autostart")); }

    // Replacing the pointer deletes the former temporary folder with its contents.
    std::unique_ptr<QTemporaryDir> dir_;
};

void AutostartEntryTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// The exec column holds the text as it stands in the file, after quoting and doubling; the C++
// literals escape it once more.
void AutostartEntryTest::writtenEntryStartsThisProgram_data() {
    QTest::addColumn<QString>("desktopId");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("exec");
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("compact") << Compact << Program << QByteArray("/usr/bin/myovera-compact")
                             << QByteArray("Myovera Compact");
    QTest::newRow("workstation") << Workstation << QStringLiteral("/opt/velmo/myovera-workstation")
                                 << QByteArray("/opt/velmo/myovera-workstation")
                                 << QByteArray("Myovera");
    // Quoted where the key reserves a character; inside the quotes ", `, $
    // and \ take a backslash, and every backslash of the file is doubled.
    QTest::newRow("space") << Compact << QStringLiteral("/home/ann/My Programs/myovera-compact")
                           << QByteArray("\"/home/ann/My Programs/myovera-compact\"")
                           << QByteArray("Myovera Compact");
    QTest::newRow("apostrophe") << Compact << QStringLiteral("/home/ann/Ann's/myovera")
                                << QByteArray("\"/home/ann/Ann's/myovera\"")
                                << QByteArray("Myovera Compact");
    // In two steps: $ becomes \$ inside the quotes, then the backslash is doubled, so the file
    // holds \\$.
    QTest::newRow("dollar") << Compact << QStringLiteral("/opt/$x/myovera")
                            << QByteArray("\"/opt/\\\\$x/myovera\"")
                            << QByteArray("Myovera Compact");
    // The same two steps give \\" in the file for the quote inside the path.
    QTest::newRow("double quote") << Compact << QStringLiteral("/opt/a\"b/myovera")
                                  << QByteArray("\"/opt/a\\\\\"b/myovera\"")
                                  << QByteArray("Myovera Compact");
    // Grows fourfold: one backslash becomes two by quoting and four by doubling.
    QTest::newRow("backslash") << Compact << QStringLiteral("/opt/a\\b/myovera")
                               << QByteArray("\"/opt/a\\\\\\\\b/myovera\"")
                               << QByteArray("Myovera Compact");
    // A percent sign starts a field code in Exec, so a literal one is written twice. It needs no
    // quotes.
    QTest::newRow("percent, not reserved")
        << Compact << QStringLiteral("/opt/100%/myovera") << QByteArray("/opt/100%%/myovera")
        << QByteArray("Myovera Compact");
    QTest::newRow("umlaut") << Compact << QStringLiteral("/home/jörg/myovera")
                            << QStringLiteral("/home/jörg/myovera").toUtf8()
                            << QByteArray("Myovera Compact");
}

void AutostartEntryTest::writtenEntryStartsThisProgram() {
    QFETCH(QString, desktopId);
    QFETCH(QString, program);
    QFETCH(QByteArray, exec);
    QFETCH(QByteArray, name);
    const AutostartEntry entry(desktopId, program, folder());
    // With neither file nor folder there, the entry counts as off.
    QVERIFY(!entry.isOn());
    QString error;
    QVERIFY2(entry.write(error), qPrintable(error)); // the folder did not exist
    QCOMPARE(entry.filePath(), folder() + u'/' + desktopId + QStringLiteral(".desktop"));
    QVERIFY(entry.isOn());

    const QByteArray text = contents(entry.filePath());
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
    // Comparing the whole list also proves that the key stands in the file just once.
    QCOMPARE(values(text, "Exec"), QList<QByteArray>{exec}); // no arguments
    QCOMPARE(values(text, "Name"), QList<QByteArray>{name});
    QCOMPARE(values(text, "Icon"), QList<QByteArray>{desktopId.toUtf8()});
    QCOMPARE(values(text, "X-GNOME-Autostart-enabled"), QList<QByteArray>{"true"});
    // The entry is the sole name in the folder, so a temporary file used for writing would show
    // here.
    QCOMPARE(namesIn(folder()), QStringList{desktopId + QStringLiteral(".desktop")});
}

void AutostartEntryTest::desktopAcceptsTheEntry_data() {
    // Takes over the same rows, so each quoting case also goes through the validator; the exec and
    // name columns are simply not fetched.
    writtenEntryStartsThisProgram_data();
}

void AutostartEntryTest::desktopAcceptsTheEntry() {
    QFETCH(QString, desktopId);
    QFETCH(QString, program);
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (desktop-file-utils)");
    const AutostartEntry entry(desktopId, program, folder());
    QString error;
    QVERIFY2(entry.write(error), qPrintable(error));
    QProcess validate;
    // Puts errors and normal output into one stream, so a single readAll() gets everything the
    // validator said.
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entry.filePath()});
    QVERIFY(validate.waitForFinished());
    const QByteArray said = validate.readAll();
    // The exit code means something only after a normal exit, so both are checked; the output
    // serves as the failure message.
    QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0,
             said.constData());
    // Hints are not failures, but our entry gives none either.
    QVERIFY2(said.isEmpty(), said.constData());
}

void AutostartEntryTest::entryCountsAsOnUnlessSwitchedOff_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("on");

    // Carries neither switch and counts as on by itself; the other rows append a line or a group
    // to it.
    const QByteArray head = "[Desktop Entry]\nType=Application\nName=Myovera\nExec=myovera\n";
    QTest::newRow("plain entry") << head << true;
    QTest::newRow("enabled") << head + "X-GNOME-Autostart-enabled=true\n" << true;
    QTest::newRow("disabled") << head + "X-GNOME-Autostart-enabled=false\n" << false;
    // The format allows spaces around the equals sign, so the key and value have to be trimmed
    // before they are compared.
    QTest::newRow("disabled, spaces around =") << head + "X-GNOME-Autostart-enabled = false\n"
                                               << false;
    QTest::newRow("hidden") << head + "Hidden=true\n" << false;
    QTest::newRow("not hidden") << head + "Hidden=false\n" << true;
    // Hidden belongs to the action's group here; only switches in the [Desktop Entry] group turn
    // the entry off.
    QTest::newRow("switch in another group")
        << head + "\n[Desktop Action New]\nName=New\nExec=myovera\nHidden=true\n"
        << true;
    QTest::newRow("switch in a comment") << head + "# Hidden=true\n" << true;
}

void AutostartEntryTest::entryCountsAsOnUnlessSwitchedOff() {
    QFETCH(QByteArray, text);
    QFETCH(bool, on);
    const AutostartEntry entry(Workstation, Program, folder());
    // The entry is put there by hand and not by write(), so the folder has to be made first.
    QVERIFY(QDir().mkpath(folder()));
    put(entry.filePath(), text);
    QCOMPARE(entry.isOn(), on);
}

// An entry switched off in both ways, with another program: write() has to replace the whole text,
// as either leftover switch would keep it off.
void AutostartEntryTest::writeReplacesAnEntryThatWasOff() {
    const AutostartEntry entry(Compact, Program, folder());
    QVERIFY(QDir().mkpath(folder()));
    put(entry.filePath(), "[Desktop Entry]\nType=Application\nName=Old\nExec=/old/myovera\n"
                          "Hidden=true\nX-GNOME-Autostart-enabled=false\n");
    QVERIFY(!entry.isOn());
    QString error;
    QVERIFY2(entry.write(error), qPrintable(error));
    QVERIFY(entry.isOn());
    const QByteArray text = contents(entry.filePath());
    QCOMPARE(values(text, "Exec"), QList<QByteArray>{Program.toUtf8()});
    QCOMPARE(values(text, "Hidden"), QList<QByteArray>{});
    QCOMPARE(values(text, "X-GNOME-Autostart-enabled"), QList<QByteArray>{"true"});
}

// Some users link the menu's entry into the autostart folder; writing ours
// must not change the menu's.
void AutostartEntryTest::writeReplacesALinkNotItsTarget() {
    const AutostartEntry entry(Compact, Program, folder());
    QVERIFY(QDir().mkpath(folder()));
    const QString menuEntry = dir_->filePath(QStringLiteral("menu.desktop"));
    const QByteArray menuText = "[Desktop Entry]\nType=Application\nName=Menu\nExec=menu\n"
                                "X-GNOME-Autostart-enabled=false\n";
    // The target is switched off, so isOn() can turn true below only if the link no longer leads
    // to it.
    put(menuEntry, menuText);
    QVERIFY(QFile::link(menuEntry, entry.filePath()));
    QString error;
    QVERIFY2(entry.write(error), qPrintable(error));
    QVERIFY(entry.isOn());
    QVERIFY(!QFileInfo(entry.filePath()).isSymLink());
    // Writing through the link would have changed these bytes.
    QCOMPARE(contents(menuEntry), menuText);
}

void AutostartEntryTest::failedWriteLeavesNothingHalfWritten_data() {
    QTest::addColumn<QString>("blocker");

    QTest::newRow("a file where the folder should be") << QStringLiteral("file at folder");
    QTest::newRow("a file where a parent folder should be") << QStringLiteral("file at parent");
    QTest::newRow("a folder where the entry should be") << QStringLiteral("folder at entry");
    QTest::newRow("folder not writable") << QStringLiteral("read-only folder");
}

void AutostartEntryTest::failedWriteLeavesNothingHalfWritten() {
    QFETCH(QString, blocker);
    const AutostartEntry entry(Compact, Program, folder());
    // The folder above the autostart folder. It has to exist before a blocker can be put in its
    // place or below it.
    const QString parent = QFileInfo(folder()).path();
    QVERIFY(QDir().mkpath(parent));
    if (blocker == QLatin1String("file at folder")) {
        put(folder(), "not a folder");
    } else if (blocker == QLatin1String("file at parent")) {
        // The parent was just created as a folder and has to go before a file can take its name.
        QVERIFY(QDir(parent).removeRecursively());
        put(parent, "not a folder");
    } else if (blocker == QLatin1String("folder at entry")) {
        // Creates the autostart folder too, with a folder under the entry's own file name.
        QVERIFY(QDir().mkpath(entry.filePath()));
    } else {
        QVERIFY(QDir().mkpath(folder()));
        // The owner can still list and enter the folder but not create files in it.
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner);
        // The administrator writes anyway.
        QFile probe(folder() + QStringLiteral("/probe"));
        // Permissions do not stop every user, so a trial file shows whether this row can fail at
        // all. It is removed again before the test is skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes into folders that are not writable");
        }
    }
    // Empty where the folder is missing or is a file; with a folder at the entry's path it holds
    // that folder's name.
    const QStringList before = namesIn(QFileInfo(entry.filePath()).path());
    // Holds real bytes only in the row with a file at the folder's path, where it proves that the
    // blocker was not overwritten. In the other rows it is empty both times.
    const QByteArray blockerBytes = contents(folder());

    QString error;
    QVERIFY(!entry.write(error));
    // The message has to name the place in the form the platform shows paths. The entry's path
    // contains the folder's, so a message naming either passes.
    QVERIFY2(error.contains(QDir::toNativeSeparators(folder())), qPrintable(error));
    QVERIFY(!entry.isOn());
    QCOMPARE(namesIn(QFileInfo(entry.filePath()).path()), before);
    QCOMPARE(contents(folder()), blockerBytes);
    // Gives write permission back, so the temporary folder can be cleared away.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void AutostartEntryTest::removeTakesTheEntryAway() {
    const AutostartEntry entry(Workstation, Program, folder());
    QString error;
    // Removing is about the result: with no entry, and not even a folder, it succeeds. The last
    // call repeats this with the folder there.
    QVERIFY(entry.remove(error)); // none yet: nothing fails
    QVERIFY2(entry.write(error), qPrintable(error));
    QVERIFY(entry.remove(error));
    QVERIFY(!entry.isOn());
    QCOMPARE(namesIn(folder()), QStringList());
    QVERIFY(entry.remove(error));
}

void AutostartEntryTest::removeFailureSaysWhy() {
    const AutostartEntry entry(Workstation, Program, folder());
    QString error;
    QVERIFY2(entry.write(error), qPrintable(error));
    // On Unix, deleting a file takes write permission on its folder, not on the file, so this is
    // what makes remove() fail.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner);
    const bool removed = entry.remove(error);
    // Restored before anything is checked, because a failing check or a skip leaves the test at
    // once and the temporary folder must still be removable.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A user whom permissions do not bind has removed the file, so there is no failure to look at.
    if (removed)
        QSKIP("this user removes files from folders that are not writable");
    QVERIFY2(error.contains(QDir::toNativeSeparators(entry.filePath())), qPrintable(error));
    // The failed removal has to leave the entry whole and still on.
    QVERIFY(entry.isOn());
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(AutostartEntryTest)
#include "test_autostart_entry.moc"
