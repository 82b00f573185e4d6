#pragma once

#include "db/AutomaticBackup.h"
#include "db/DatabaseUserInterface.h"

#include <QPointer>
#include <functional>

class QProgressDialog;
class QWidget;

namespace myovera {

class Clock;
class MessageWindow;
class Tone;

// The windows of the database file procedures: the message window, the file
// dialogs and the system's message boxes; and what the automatic backup shows.
class DatabaseDialogs final : public DatabaseUserInterface, public BackupUserInterface {
public:
    // What the program does when the copy begins and when it must end.
    struct ProgramHooks {
        std::function<void()> prepareProgramEnd;
        std::function<void()> endProgram;
    };

    DatabaseDialogs(MessageWindow& message, Clock& clock, Tone& tone, QWidget* owner,
                    ProgramHooks hooks);

    void showMessageAndWait(const QString& text, MessageKind kind, bool greyOut) override;
    void showNotice(const QString& text) override;
    QString chooseDatabaseFile(const QString& initialDirectory) override;
    bool confirm(const QString& question) override;
    QString chooseCopyFile(const QString& proposedName) override;
    void showInformation(const QString& text) override;
    void showError(const QString& text) override;
    bool showProgress(const QString& text, qint64 done, qint64 total) override;
    void hideProgress() override;
    void prepareProgramEnd() override;
    void endProgram() override;

    // A window beside the main window that blocks nothing, and the message
    // window for a failure, closing by itself.
    void showBackupProgress(const QString& text, qint64 done, qint64 total) override;
    void hideBackupProgress() override;
    void tellBackupFailed(const QString& text) override;

private:
    QPointer<QProgressDialog> progress_;
    QPointer<QProgressDialog> backupProgress_;
    MessageWindow& message_;
    Clock& clock_;
    Tone& tone_;
    QPointer<QWidget> owner_;
    ProgramHooks hooks_;
};

} // namespace myovera
