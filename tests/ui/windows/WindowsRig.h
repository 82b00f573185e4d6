#pragma once

#include <algorithm> // RecordingTone.h counts with std::count_if

#include "platform/VirtualClock.h"
#include "support/RecordingTone.h"
#include "ui/windows/GreyOut.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/QuestionWindow.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace myovera::test {

// A stand-in main window and biofeedback window with the message and question
// windows as the program wires them: children of the main window, sharing one
// grey-out.
struct WindowsRig {
    VirtualClock clock;
    RecordingTone tone;
    QWidget mainWindow;
    QWidget biofeedbackWindow;
    GreyOut greyOut;
    MessageWindow message{clock, tone, greyOut, &mainWindow};
    QuestionWindow question{greyOut, &mainWindow};

    WindowsRig() {
        mainWindow.setGeometry(120, 80, 640, 480);
        mainWindow.show();
        biofeedbackWindow.setGeometry(800, 80, 200, 200);
        biofeedbackWindow.show();
        greyOut.setMainWindow(&mainWindow);
        greyOut.setBiofeedbackWindow(&biofeedbackWindow);
    }

    // The wait message of a device command: grey-out, no close button.
    void showWaitMessage() {
        message.showMessageWindow(QStringLiteral("Please wait..."), 0, true, MessageKind::Info,
                                  &mainWindow, false);
    }

    bool dimmed() const {
        return greyOut.overlayVisible() && !mainWindow.isEnabled() &&
               !biofeedbackWindow.isEnabled();
    }
    bool undimmed() const {
        return !greyOut.overlayVisible() && mainWindow.isEnabled() && biofeedbackWindow.isEnabled();
    }
};

// The offscreen platform can neither blend nor raise windows and says so on
// every fade step; keep the test log readable.
inline void silenceOffscreenWindowWarnings() {
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                     const QString& text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (next)
            next(type, context, text);
    });
}

// Clicks the named button the way a user does (nothing happens when it is
// disabled or hidden).
inline void clickButton(QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the open question window with the named button. Should the click
// not close it (a fault), the window is shut anyway so that the test fails
// instead of waiting forever.
inline void answerWith(QWidget* question, const char* button) {
    clickButton(question, button);
    if (auto* dialog = qobject_cast<QDialog*>(question); dialog && dialog->isVisible())
        dialog->done(QDialog::Rejected);
}

} // namespace myovera::test
