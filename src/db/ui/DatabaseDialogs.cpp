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

QString title() {
    return QGuiApplication::applicationDisplayName();
}

} // namespace

DatabaseDialogs::DatabaseDialogs(MessageWindow& message, Clock& clock, Tone& tone, QWidget* owner,
                                 ProgramHooks hooks)
    : message_(message), clock_(clock), tone_(tone), owner_(owner), hooks_(std::move(hooks)) {}

void DatabaseDialogs::showMessageAndWait(const QString& text, MessageKind kind, bool greyOut) {
    message_.showMessageWindow(text, 0, greyOut, static_cast<MessageKind>(kind), owner_, true);
    while (message_.isVisible())
        clock_.waitMs(WaitStepMs, true);
}

QString DatabaseDialogs::chooseDatabaseFile(const QString& initialDirectory) {
    // Only files of the database's own name are offered.
    return QFileDialog::getOpenFileName(owner_, QString(), initialDirectory,
                                        QStringLiteral("Myovera_V_1_0.db (Myovera_V_1_0.db)"));
}

bool DatabaseDialogs::confirm(const QString& question) {
    return QMessageBox::question(owner_, title(), question) == QMessageBox::Yes;
}

QString DatabaseDialogs::chooseCopyFile(const QString& proposedName) {
    return QFileDialog::getSaveFileName(owner_, QString(), QDir::home().filePath(proposedName),
                                        QStringLiteral("Myovera-Datenbanken (Myovera_V*.db)"));
}

void DatabaseDialogs::showInformation(const QString& text) {
    QMessageBox::information(owner_, title(), text);
}

void DatabaseDialogs::showError(const QString& text) {
    tone_.beep();
    QMessageBox::critical(owner_, title(), text);
}

bool DatabaseDialogs::showProgress(const QString& text, qint64 done, qint64 total) {
    if (!progress_) {
        progress_ = new QProgressDialog(owner_);
        progress_->setObjectName(QStringLiteral("DatabaseCopyProgress"));
        progress_->setWindowTitle(title());
        progress_->setWindowModality(Qt::WindowModal);
        progress_->setMinimumDuration(0);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
    }
    progress_->setLabelText(text);
    progress_->setAccessibleName(text);
    // The bar counts in thousandths, whatever the number of rows.
    progress_->setRange(0, 1000);
    progress_->setValue(total > 0 ? int(done * 1000 / total) : 0);
    QGuiApplication::processEvents();
    return !progress_->wasCanceled();
}

void DatabaseDialogs::hideProgress() {
    delete progress_;
}

void DatabaseDialogs::prepareProgramEnd() {
    if (hooks_.prepareProgramEnd)
        hooks_.prepareProgramEnd();
}

void DatabaseDialogs::endProgram() {
    if (hooks_.endProgram)
        hooks_.endProgram();
}

} // namespace myovera
