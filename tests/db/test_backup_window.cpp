// The restore window of the options panel: the list of backups with what
// each holds, Restore only for a whole copy, and the keyboard road to a
// restore that ends the program.
#include "DbTestSupport.h"

#include "db/AutomaticBackup.h"
#include "db/BackupRestore.h"
#include "db/DatabaseBackups.h"
#include "db/ui/BackupRestoreWindow.h"
#include "platform/VirtualClock.h"
#include "support/AccessibleNames.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/windows/GreyOut.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Progress is dropped, since Rig drives the backup to its end itself; a failure goes to the test
// log, where it explains a copy missing later.
class SilentBackupUi final : public BackupUserInterface {
public:
    void showBackupProgress(const QString&, qint64, qint64) override {}
    void hideBackupProgress() override {}
    void tellBackupFailed(const QString& text) override { qWarning("%s", qPrintable(text)); }
};

// A database file with today's backup and, a day before, one cut short.
struct Rig {
    // Members are built in this order and destroyed in reverse: restore needs temp.db, ui and
    // clock, and window needs restore, greyOut and mainWindow, so each stays below what it is
    // built from.
    TempDatabase temp;
    VirtualClock clock;
    SilentBackupUi backupUi;
    ScriptedDatabaseUi ui;
    BackupRestore restore{temp.db, englishTexts(), ui, clock};
    GreyOut greyOut;
    QWidget mainWindow;
    BackupRestoreWindow window{restore, englishTexts(), greyOut, &mainWindow};

    Rig() {
        // Posted before the backup runs, so that the copy holds the one patient the list test
        // expects.
        addPatient(temp.db, QStringLiteral("Meier"), QStringLiteral("Anna"));
        AutomaticBackup backup(temp.db, clock, englishTexts(), backupUi);
        // Must listen before startIfDue(), or an early signal would be missed and the loop would
        // use up all its steps.
        QSignalSpy finished(&backup, &AutomaticBackup::finished);
        backup.startIfDue();
        // Only virtual time passes here; the bound of 1000 steps keeps a backup that never
        // finishes from hanging the test.
        for (int step = 0; step < 1000 && finished.isEmpty(); ++step)
            clock.advance(AutomaticBackup::StepIntervalMs);
        const backups::BackupFile today = backups::list(backups::folderFor(temp.path)).first();
        const QString older = QDir(backups::folderFor(temp.path))
                                  .filePath(backups::fileNameFor(today.written.addDays(-1)));
        QFile::copy(today.path, older);
        // Keeps only the front half, so a copy of 40960 bytes would end at 20480.
        QFile::resize(older, today.size / 2);
        greyOut.setMainWindow(&mainWindow);
        // Both files must be in place by now for the list to have its two rows.
        window.readBackups();
        window.show();
    }
};

} // namespace

class BackupWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void init() {
        // On the server TempDatabase creates no file at path, from which Rig derives the backup
        // folder.
        if (testsUseServer())
            QSKIP("the automatic backups are those of the database file");
    }
    void listShowsEachCopyAndOffersRestoreForWholeOnes();
    void enterOnACopyRestoresItAndEndsTheProgram();
};

void BackupWindowTest::listShowsEachCopyAndOffersRestoreForWholeOnes() {
    Rig rig;
    QTreeWidget& list = *rig.window.backupList;
    QCOMPARE(list.topLevelItemCount(), 2);
    QCOMPARE(list.headerItem()->text(2), QStringLiteral("Patients"));
    QCOMPARE(list.topLevelItem(0)->text(2), QStringLiteral("1"));
    QCOMPARE(list.topLevelItem(0)->text(3), QStringLiteral("0"));
    QVERIFY(list.topLevelItem(1)->text(0).endsWith(englishTexts()[msg::BackupUnusableItem]));
    // The newest is chosen; the cut one cannot be restored.
    QCOMPARE(list.currentItem(), list.topLevelItem(0));
    QVERIFY(rig.window.restoreButton->isEnabled());
    // Changing the current row is enough to update the button; no click is needed.
    list.setCurrentItem(list.topLevelItem(1));
    QVERIFY(!rig.window.restoreButton->isEnabled());
    QCOMPARE(unnamedControls(rig.window), QStringList());
    // Nothing was changed by looking.
    QVERIFY(rig.temp.db.isOpen());
    QCOMPARE(rig.ui.ended, 0);
}

// No row is picked, so Return acts on the preselected newest copy. ScriptedDatabaseUi answers yes
// to any confirm(), and its endProgram() only counts, so the test can go on to check the result.
void BackupWindowTest::enterOnACopyRestoresItAndEndsTheProgram() {
    Rig rig;
    QTreeWidget& list = *rig.window.backupList;
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(rig.ui.ended, 1);
    QCOMPARE(rig.window.result(), int(QDialog::Accepted));
    QVERIFY(!rig.temp.db.isOpen());
}

QTEST_MAIN(BackupWindowTest)
#include "test_backup_window.moc"
