/*
 * Shows the questions, messages and progress of the database procedures. Message boxes, file
 * dialogs and showMessageAndWait hold the caller until the user has answered, while showNotice and
 * the backup progress let it go on. Each of the two progress dialogs is created by its first
 * progress call, reused by the next ones and deleted by its hide call.
 */
#include "DatabaseDialogs.h"

#include "platform/Clock.h"
#include "platform/Tone.h"
#include "ui/windows/MessageWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressDialog>

namespace myovera {

namespace {

constexpr int WaitStepMs = 50;
// Notices and a failed backup are told calmly: the message closes by itself.
constexpr int NoticeSeconds = 30;

QString title() {
    return QGuiApplication::applicationDisplayName();
}

} // namespace

DatabaseDialogs::DatabaseDialogs(MessageWindow& message, Clock& clock, Tone& tone, QWidget* owner,
                                 ProgramHooks hooks)
    : message_(message), clock_(clock), tone_(tone), owner_(owner), hooks_(std::move(hooks)) {}

void DatabaseDialogs::showMessageAndWait(const QString& text, MessageKind kind, bool greyOut) {
    message_.showMessageWindow(text, 0, greyOut, static_cast<MessageKind>(kind), owner_, true);
    // Visibility is the only sign that the message was closed, so it is asked again after each
    // wait of 50 ms.
    while (message_.isVisible())
        clock_.waitMs(WaitStepMs, true);
}

void DatabaseDialogs::showNotice(const QString& text) {
    message_.showMessageWindow(text, NoticeSeconds, false, MessageKind::Info, owner_, true);
}

QString DatabaseDialogs::chooseDatabaseFile(const QString& initialDirectory) {
    // Only files of the database's own name are offered.
    return QFileDialog::getOpenFileName(owner_, QString(), initialDirectory,
                                        QStringLiteral("Myovera_V_1_0.db (Myovera_V_1_0.db)"));
}

bool DatabaseDialogs::confirm(const QString& question) {
    // The box offers Yes and No; closing it with Escape counts as No.
    return QMessageBox::question(owner_, title(), question) == QMessageBox::Yes;
}

QString DatabaseDialogs::chooseCopyFile(const QString& proposedName) {
    // The name is proposed in the home directory. Qt's dialog asks before an existing file is
    // chosen, and cancelling gives an empty string.
    return QFileDialog::getSaveFileName(owner_, QString(), QDir::home().filePath(proposedName),
                                        QStringLiteral("Myovera-Datenbanken (Myovera_V*.db)"));
}

void DatabaseDialogs::showInformation(const QString& text) {
    QMessageBox::information(owner_, title(), text);
}

void DatabaseDialogs::showError(const QString& text) {
    // The tone comes first because the box returns only when it is closed.
    tone_.beep();
    QMessageBox::critical(owner_, title(), text);
}

bool DatabaseDialogs::showProgress(const QString& text, qint64 done, qint64 total) {
    // The QPointer is null at first, after hideProgress and if the owner has deleted the dialog;
    // in each case a new one is made.
    if (!progress_) {
        progress_ = new QProgressDialog(owner_);
        progress_->setObjectName(QStringLiteral("DatabaseCopyProgress"));
        progress_->setWindowTitle(title());
        progress_->setWindowModality(Qt::WindowModal);
        // Without this Qt would hold the dialog back until the work proves to be long.
        progress_->setMinimumDuration(0);
        // Otherwise the dialog would reset and hide itself on reaching 1000, though more steps may
        // follow under another text.
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
    }
    progress_->setLabelText(text);
    progress_->setAccessibleName(text);
    // The bar counts in thousandths, whatever the number of rows.
    progress_->setRange(0, 1000);
    // Multiplying first keeps the fraction: 250 of 2000 gives 250000 / 2000 = 125, whereas 250 /
    // 2000 would be 0. A total of 0 shows an empty bar instead of dividing by zero.
    progress_->setValue(total > 0 ? int(done * 1000 / total) : 0);
    // Lets the click on Cancel arrive while the caller is busy; the result false tells the caller
    // of it.
    QGuiApplication::processEvents();
    return !progress_->wasCanceled();
}

void DatabaseDialogs::hideProgress() {
    // Deleting sets the QPointer to null, so a second call does nothing and the next progress
    // starts with a new dialog.
    delete progress_;
}

void DatabaseDialogs::showBackupProgress(const QString& text, qint64 done, qint64 total) {
    if (!backupProgress_) {
        backupProgress_ = new QProgressDialog(owner_, Qt::Tool);
        backupProgress_->setObjectName(QStringLiteral("BackupProgress"));
        backupProgress_->setWindowTitle(title());
        backupProgress_->setWindowModality(Qt::NonModal);
        // With no cancel button there is nothing to report back, which is why this method returns
        // no value.
        backupProgress_->setCancelButton(nullptr);
        backupProgress_->setMinimumDuration(0);
        backupProgress_->setAutoClose(false);
        backupProgress_->setAutoReset(false);
        // The window appears while the user is working, so it must not take the keyboard from the
        // field being typed in.
        backupProgress_->setAttribute(Qt::WA_ShowWithoutActivating);
        backupProgress_->setRange(0, 1000);
    }
    backupProgress_->setLabelText(text);
    backupProgress_->setAccessibleName(text);
    // No events are processed here, unlike in showProgress; the bar is painted when control
    // returns to the event loop.
    backupProgress_->setValue(total > 0 ? int(done * 1000 / total) : 0);
}

void DatabaseDialogs::hideBackupProgress() {
    delete backupProgress_;
}

void DatabaseDialogs::tellBackupFailed(const QString& text) {
    // No tone and no waiting, so a failed backup does not interrupt the user's work.
    showNotice(text);
}

void DatabaseDialogs::prepareProgramEnd() {
    // A hook may be left empty, and calling an empty std::function would throw.
    if (hooks_.prepareProgramEnd)
        hooks_.prepareProgramEnd();
}

void DatabaseDialogs::endProgram() {
    if (hooks_.endProgram)
        hooks_.endProgram();
}

} // namespace myovera
