#include "DatabaseDialogs.h"

#include "platform/Clock.h"
#include "platform/Tone.h"
#include "ui/windows/MessageWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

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

void DatabaseDialogs::prepareProgramEnd() {
    if (hooks_.prepareProgramEnd)
        hooks_.prepareProgramEnd();
}

void DatabaseDialogs::endProgram() {
    if (hooks_.endProgram)
        hooks_.endProgram();
}

} // namespace myovera
