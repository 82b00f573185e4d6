/*
 * Copies the open database file into its backup folder a few pages at a time, driven by a timer on
 * the program's event loop. startIfDue creates the writer and starts the timer, nextStep advances
 * the copy, and end or abandon stops both. The writer's existence is the running state, so
 * whichever way a copy ends, the writer has to be reset.
 */
#include "AutomaticBackup.h"

#include "Database.h"
#include "DatabaseBackups.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>

namespace myovera {

AutomaticBackup::AutomaticBackup(Database& db, Clock& clock, const WorkingTexts& texts,
                                 BackupUserInterface& ui, QObject* parent, int pagesPerStep)
    : QObject(parent), db_(db), clock_(clock), texts_(texts), ui_(ui),
      timer_(clock.createTimer(this, StepIntervalMs)), pagesPerStep_(pagesPerStep) {
    connect(timer_, &ProgramTimer::timeout, this, &AutomaticBackup::nextStep);
    // The writer uses the database's connection, so it has to be gone before that connection
    // closes.
    connect(&db_, &Database::aboutToClose, this, &AutomaticBackup::abandon);
}

AutomaticBackup::~AutomaticBackup() = default;

bool AutomaticBackup::isRunning() const {
    return writer_ != nullptr;
}

bool AutomaticBackup::startIfDue() {
    // Refuses a second copy while one is running, and a database that is closed, on a server or
    // without a file.
    if (writer_ || !db_.isOpen() || db_.isShared() || db_.filePath().isEmpty())
        return false;
    folder_ = backups::folderFor(db_.filePath());
    const QDateTime now = clock_.now();
    if (!backups::isDue(backups::list(folder_), now))
        return false;
    // False keeps Qt from opening the connection if it is closed; the writer shares the one
    // already in use.
    writer_ = std::make_unique<BackupWriter>(QSqlDatabase::database(db_.connectionName(), false),
                                             folder_, now);
    if (!writer_->begin()) {
        // The finished signal is therefore emitted before this call returns false.
        end(false, writer_->error());
        return false;
    }
    startedAt_ = clock_.tickMs();
    progressShown_ = false;
    timer_->start();
    return true;
}

void AutomaticBackup::nextStep() {
    // Guards against a timeout that arrives after the copy has ended.
    if (!writer_)
        return;
    switch (writer_->step(pagesPerStep_)) {
    case BackupWriter::Step::Going:
        // Measured in clock ticks from the start. At 10 ms between steps, a copy done within 1000
        // ms shows no progress at all.
        if (clock_.tickMs() - startedAt_ >= ProgressAfterMs) {
            progressShown_ = true;
            ui_.showBackupProgress(texts_[msg::BackupWritingProgress], writer_->pagesDone(),
                                   writer_->pageCount());
        }
        break;
    // The folder is listed afresh, so the new copy is counted when the surplus is worked out.
    case BackupWriter::Step::Written:
        // Older copies go only once the new one counts.
        for (const backups::BackupFile& old : backups::beyondRetention(backups::list(folder_)))
            QFile::remove(old.path);
        end(true, QString());
        break;
    case BackupWriter::Step::Failed:
        end(false, writer_->error());
        break;
    }
}

void AutomaticBackup::end(bool written, QString failure) {
    timer_->stop();
    writer_.reset();
    if (progressShown_)
        ui_.hideBackupProgress();
    progressShown_ = false;
    if (!written)
        ui_.tellBackupFailed(
            texts_[msg::BackupFailedMessage].arg(QDir::toNativeSeparators(folder_), failure));
    Q_EMIT finished(written);
}

// Unlike end, it tells the user nothing and emits no finished signal.
void AutomaticBackup::abandon() {
    if (!writer_)
        return;
    timer_->stop();
    writer_.reset();
    if (progressShown_)
        ui_.hideBackupProgress();
    progressShown_ = false;
}

} // namespace myovera
