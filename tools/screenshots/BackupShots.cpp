// The restore window of the automatic backups, and the database server
// window after tests of encrypted and unencrypted connections.
#include "ScreenshotSession.h"
#include "app/MainWindow.h"
#include "app/OptionsPanel.h"
#include "app/WorkstationDatabase.h"
#include "db/AutomaticBackup.h"
#include "db/Database.h"
#include "db/DatabaseBackups.h"
#include "db/ui/BackupRestoreWindow.h"
#include "db/ui/DatabaseDialogs.h"
#include "db/ui/DatabaseServerWindow.h"
#include "i18n/MessageCatalogue.h"
#include "support/MainWindowDriver.h"
#include "ui/windows/MessageWindow.h"
#include "workflow/WorkflowEngine.h"

#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace myovera::screenshots {

namespace {

// Once a modal window of type W is up, shoot takes its pictures and closes it.
template <typename W> void whenShown(QWidget& main, const std::function<void(W&)>& shoot) {
    // As a child of main, the timer goes with it even if no window of type W ever comes up.
    auto* poll = new QTimer(&main);
    // Both captures are copies, because whenShown returns long before the first tick and its shoot
    // parameter is gone by then. What shoot itself captures by reference must still be alive when
    // the window opens.
    QObject::connect(poll, &QTimer::timeout, [poll, shoot] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        // Null when no modal window is up, and also when the active one is of another type; in
        // both cases the timer keeps polling.
        if (!window)
            return;
        // Deferred, since a plain delete would destroy the timer, and this lambda with its
        // captures, in the middle of its own timeout.
        poll->deleteLater();
        shoot(*window);
    });
    poll->start(10);
}

void openOptions(Program& program) {
    addExaminerAndPatient(program);
    test::MainWindowDriver(program.mainWindow()).next();
    program.engine().startTask(OptionsTaskBase);
    // The task was started on the engine directly, not by its button, so the highlight is set
    // separately.
    program.mainWindow().highlightTaskButton(4);
}

} // namespace

void shootBackupRestore(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    Session session(Edition::Workstation, language);
    Program& program = *session.program;
    openOptions(program);
    // Today's copy, written at start-up on the program's timers.
    AutomaticBackup& backup = program.database()->automaticBackup();
    // The backup moves on only as virtual time does, one step interval per round. The limit of
    // 1000 rounds keeps a backup that never finishes from hanging the tool.
    for (int step = 0; step < 1000 && backup.isRunning(); ++step)
        session.clock.advance(AutomaticBackup::StepIntervalMs);
    const QString folder = backups::folderFor(program.database()->tables().filePath());
    const QList<backups::BackupFile> written = backups::list(folder);
    if (written.isEmpty())
        return;
    // Older copies beside it, one of them cut short.
    const QDateTime today = written.first().written;
    // Eight copies of today's file, named for their age in days: with today's own that makes nine.
    // The one of three days ago is cut to half its size.
    for (int day : {1, 2, 3, 4, 5, 6, 13, 20}) {
        const QString copy = QDir(folder).filePath(backups::fileNameFor(today.addDays(-day)));
        QFile::copy(written.first().path, copy);
        if (day == 3)
            QFile::resize(copy, written.first().size / 2);
    }
    // What a long backup and a failed one show, through the program's own windows.
    const WorkingTexts& texts = program.texts();
    DatabaseDialogs dialogs(program.messageWindow(), session.clock, session.tone,
                            &program.mainWindow(), {});
    dialogs.showBackupProgress(texts[msg::BackupWritingProgress], 420, 1000);
    // The dialog is looked up by object name below the main window; if it isn't there, only this
    // picture is left out.
    if (auto* progress =
            program.mainWindow().findChild<QProgressDialog*>(QStringLiteral("BackupProgress")))
        shooter.save(*progress, QStringLiteral("backup_progress") + suffix);
    dialogs.hideBackupProgress();
    dialogs.tellBackupFailed(texts[msg::BackupFailedMessage].arg(
        QDir::toNativeSeparators(folder), QStringLiteral("database or disk is full")));
    shooter.save(program.messageWindow(), QStringLiteral("backup_failed") + suffix);
    program.closeMessage();

    // Must be set up before the click below, which opens the window: once its modal loop runs,
    // only the timer can take the pictures and close it.
    whenShown<BackupRestoreWindow>(program.mainWindow(), [&](BackupRestoreWindow& window) {
        shooter.save(window, QStringLiteral("restore_window") + suffix);
        // Row 3, counted from zero, is the shortened copy as long as the window lists the newest
        // first: today, then one, two and three days ago.
        window.backupList->setCurrentItem(window.backupList->topLevelItem(3));
        shooter.save(window, QStringLiteral("restore_window_damaged") + suffix);
        window.closeButton->click();
    });
    program.mainWindow().optionsPanel().restoreBackupButton->click();

    // No copy at all.
    for (const backups::BackupFile& file : backups::list(folder))
        QFile::remove(file.path);
    // The first poll deleted itself after its window, so the second opening needs its own.
    whenShown<BackupRestoreWindow>(program.mainWindow(), [&](BackupRestoreWindow& window) {
        shooter.save(window, QStringLiteral("restore_window_none") + suffix);
        window.closeButton->click();
    });
    program.mainWindow().optionsPanel().restoreBackupButton->click();
}

// With the test server named in MYOVERA_SCREENSHOT_SERVER, started with its
// TLS listener (scripts/test-server start <folder> tls).
void shootServerEncryption(Shooter& shooter, int language) {
    const QString server = qEnvironmentVariable("MYOVERA_SCREENSHOT_SERVER").trimmed();
    // The name must start the string or follow a space, and "=" must come right after it, so
    // hostaddr= doesn't match. From "port=5433 host=/tmp/pg" it captures /tmp/pg.
    static const QRegularExpression host(QStringLiteral("(?:^|\\s)host=(\\S+)"));
    // The host is taken as a folder, as for a Unix socket: host=/tmp/pg leads to /tmp/pg/tls,
    // where the port file and the certificates are looked for.
    const QString tls = host.match(server).captured(1) + QStringLiteral("/tls");
    if (server.isEmpty() || !QFile::exists(tls + QStringLiteral("/port")))
        return;
    const QString suffix = languageSuffix(language);
    Session session(Edition::Workstation, language);
    Program& program = *session.program;
    openOptions(program);
    const QString ca = QStringLiteral(" sslrootcert=") + tls + QStringLiteral("/ca.crt");
    const QString other = QStringLiteral(" sslrootcert=") + tls + QStringLiteral("/other-ca.crt");
    // In libpq hostaddr is the address to connect to, while host is the name a certificate is
    // checked against, so server.test needs no name lookup.
    const QString remote = QStringLiteral(" host=server.test hostaddr=127.0.0.1");
    // Each case is the picture's name and its connection string. The additions come after the
    // server's own host=, so they rely on the last value of a repeated keyword taking effect.
    const QList<std::pair<QString, QString>> tests{
        {QStringLiteral("local"), server},
        {QStringLiteral("verified"),
         server + QStringLiteral(" host=localhost sslmode=verify-full") + ca},
        {QStringLiteral("unverified"), server + QStringLiteral(" host=localhost sslmode=require")},
        {QStringLiteral("not_encrypted"), server + remote + QStringLiteral(" sslmode=disable")},
        {QStringLiteral("plain_refused"),
         server + remote + QStringLiteral(" sslmode=prefer") + other},
        {QStringLiteral("certificate_refused"),
         server + QStringLiteral(" host=localhost sslmode=verify-full") + other},
        {QStringLiteral("wrong_host"),
         server + remote + QStringLiteral(" sslmode=verify-full") + ca}};
    // One window serves all seven tests in turn; each picture is taken straight after the click,
    // so it shows what the test has put up by then.
    whenShown<DatabaseServerWindow>(program.mainWindow(), [&](DatabaseServerWindow& window) {
        for (const auto& [name, connection] : tests) {
            window.connectionEdit->setText(connection);
            window.testButton->click();
            shooter.save(window, QStringLiteral("server_window_tls_") + name + suffix);
        }
        window.closeButton->click();
    });
    program.mainWindow().optionsPanel().databaseServerButton->click();
}

} // namespace myovera::screenshots
