#pragma once

#include "i18n/MessageKind.h"

#include <QString>

namespace myovera {

// What the user sees of opening, changing and copying the database file.
// The program shows real windows; tests answer in their place.
class DatabaseUserInterface {
public:
    virtual ~DatabaseUserInterface() = default;

    // The message window with its close button and no time limit; returns
    // once the user has closed it.
    virtual void showMessageAndWait(const QString& text, MessageKind kind, bool greyOut) = 0;
    // The message window without waiting, closing by itself: a notice the
    // user may read while working on.
    virtual void showNotice(const QString& text) = 0;
    // The file dialog for an existing database file; empty when cancelled.
    virtual QString chooseDatabaseFile(const QString& initialDirectory) = 0;

    // The system's confirmation box with Yes and No; true for Yes.
    virtual bool confirm(const QString& question) = 0;
    // The save dialog for a copy of the database; empty when cancelled.
    virtual QString chooseCopyFile(const QString& proposedName) = 0;
    // The system's information box, and its error box with a short beep.
    virtual void showInformation(const QString& text) = 0;
    virtual void showError(const QString& text) = 0;

    // A progress window with text while a copy runs (done of total rows);
    // false when the user cancelled. hideProgress() closes it.
    virtual bool showProgress(const QString& text, qint64 done, qint64 total) = 0;
    virtual void hideProgress() = 0;

    // Before the copy: let go of the device and the biofeedback window and
    // mark the program as closing without the closing question.
    virtual void prepareProgramEnd() = 0;
    // Ends the program without the closing question.
    virtual void endProgram() = 0;
};

} // namespace myovera
