#pragma once

#include "i18n/MessageKind.h"

#include <QString>

namespace myovera {

// The answers of askQuestion: its left and its right button.
inline constexpr int LeftAnswer = 1;
inline constexpr int RightAnswer = 2;

// The message and question windows as the workflow uses them: always owned
// by the main window.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // LeftAnswer or RightAnswer.
    virtual int askQuestion(const QString& question, const QString& leftCaption,
                            const QString& rightCaption) = 0;
    virtual void showMessage(const QString& text, int durationSeconds, bool greyOut,
                             MessageKind kind, bool closeButton) = 0;
    virtual void closeMessage() = 0;
    // A blocking notice with close button over the greyed main window;
    // returns once the user closed it (events keep being processed). Without
    // a message window to watch, it only shows the notice.
    virtual void showMessageAndWait(const QString& text, MessageKind kind) {
        showMessage(text, 0, true, kind, true);
    }
};

} // namespace myovera
