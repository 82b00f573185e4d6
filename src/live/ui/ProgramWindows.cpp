// The main and the biofeedback window together: minimising and restoring the
// program, keeping the biofeedback window in front, fading the main window
// out, and closing.
#include "LiveDisplay.h"

#include "BiofeedbackWindow.h"
#include "DiagramPages.h"
#include "LiveBottomBar.h"
#include "LiveDisplayHost.h"
#include "SpectrumChart.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "live/WarningFlags.h"
#include "platform/ProgramTimer.h"
#include "settings/SettingsStore.h"
#include "ui/windows/QuestionWindow.h"
#include "ui/windows/WarningWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>

namespace myovera {

namespace {

// Alpha lost per step of the fade, out of OpaqueAlpha.
constexpr int FadeStep = 8;
constexpr int OpaqueAlpha = 255;
// The compact edition's window shows both buttons below its 170 pixels.
constexpr int CompactButtonsHeight = 55;

} // namespace

// Watches window state changes to keep both windows in step, and passes every event on to the base
// class.
bool LiveDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        auto* window = static_cast<QWidget*>(watched);
        // The old state tells a restored window from one that changed in another way, such as from
        // normal to maximised.
        const bool wasMinimised =
            static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        // Minimising the second window brings its own state change here; minimised_ is already set
        // by then, so the work is done once.
        if (window->isMinimized() && !minimised_)
            programMinimised(window);
        else if (!window->isMinimized() && wasMinimised && minimised_)
            programRestored(window);
    }
    return QObject::eventFilter(watched, event);
}

void LiveDisplay::programMinimised(QWidget* from) {
    // Must be set before the other window is minimised, because the event filter tests it.
    minimised_ = true;
    window_.setProgramMinimised(true);
    // One window minimised takes the whole program with it.
    for (QWidget* other : {static_cast<QWidget*>(&main_), static_cast<QWidget*>(&window_)}) {
        // A hidden window is left alone: showMinimized would make it visible to the system again.
        if (other != from && other->isVisible())
            other->showMinimized();
    }
    figureRaiseTimer->stop();
    pages_.setDynamicDisplayChecked(false);
    // While minimised the device streams static output, in line with the display switch cleared
    // just before.
    c_.device.selectLiveOutput(1);
    hideLiveExtras();
    processor_.clearWarning();
    warningTimer->start();
}

void LiveDisplay::programRestored(QWidget* from) {
    // Cleared before the other window is shown, so that window's state change does not run this
    // method a second time.
    minimised_ = false;
    window_.setProgramMinimised(false);
    for (QWidget* other : {static_cast<QWidget*>(&main_), static_cast<QWidget*>(&window_)}) {
        if (other != from && other->isMinimized())
            other->showNormal();
    }
    window_.setCoverShown(false);
    c_.warning.hide();
    figureRaiseTimer->start();
    window_.removeBorder(restoredClientHeight());
}

int LiveDisplay::restoredClientHeight() const {
    return c_.compactEdition ? BiofeedbackWindow::CompactClientHeight
                             : BiofeedbackWindow::ClientHeight;
}

void LiveDisplay::restoreProgram() {
    // Back on the screen, but the user's window keeps the focus.
    QWidget* active = QApplication::activeWindow();
    // minimised_ is not cleared here: showNormal causes the state change that leads the event
    // filter to programRestored, which does it.
    for (QWidget* window : {static_cast<QWidget*>(&main_), static_cast<QWidget*>(&window_)}) {
        if (window->isMinimized())
            window->showNormal();
    }
    // Null when no window of this program has the focus; then there is none to give it back to.
    if (active)
        active->activateWindow();
}

void LiveDisplay::bringToFrontTimerElapsed() {
    if (window_.isVisible() && !main_.isVisible())
        window_.raise(); // stays on top, without taking the focus
}

void LiveDisplay::placeBiofeedbackWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    QSize room = screen ? screen->geometry().size() : QSize();
    if (c_.compactEdition)
        room.rheight() -= CompactButtonsHeight;
    // The stored position is fitted to the room on the screen. In the compact edition a screen
    // 1080 pixels high counts as 1025, which leaves space for the buttons.
    const MiniWindowPos pos = c_.settings.readMiniWindowPos().fittedTo(room);
    window_.move(pos.left, pos.top);
}

void LiveDisplay::fadeOutMainWindow() {
    QWidget& main = main_;
    // Runs from 248 down to 0 in 32 steps. Handling events after each step lets the new opacity
    // reach the screen, and also lets other events run during the fade.
    for (int alpha = OpaqueAlpha + 1 - FadeStep; alpha >= 0; alpha -= FadeStep) {
        main.setWindowOpacity(alpha / double(OpaqueAlpha));
        QCoreApplication::processEvents();
    }
    main.hide();
    // Set back only after hiding, so the window does not flash up now and is opaque when it is
    // next shown.
    main.setWindowOpacity(1.0);
    window_.setMainWindowShowing(false, c_.texts);
}

// Returns whether the window may close. Outside the compact edition it may always, once its
// position is stored, top before left.
bool LiveDisplay::biofeedbackCloseRequested() {
    if (!c_.compactEdition) {
        c_.settings.writeMiniWindowPos(window_.y(), window_.x());
        return true;
    }
    // The question was already answered with yes; a further request passes without asking again.
    if (closingProgram_)
        return true;
    const WorkingTexts& texts = c_.texts;
    // Enter keeps the measurement on display: the focus starts on "No".
    constexpr int No = 2;
    // Only the answer 1, the first button, closes the program; any other result keeps the window.
    if (c_.question.askQuestion(texts[msg::CloseProgramQuestion], texts[msg::YesButton],
                                texts[msg::NoButton], &window_, No) != 1)
        return false;
    // The port is released by the main window's close; the program ends
    // with this window, its last one.
    closingProgram_ = true;
    main_.close();
    return true;
}

void LiveDisplay::biofeedbackVisibilityChanged(bool visible) {
    if (visible) {
        figureRaiseTimer->start();
        return;
    }
    figureRaiseTimer->stop();
    // Hiding the biofeedback window brings the main window back so that one of them stays
    // reachable; while the program closes this must not happen.
    if (!closingProgram_) {
        main_.show();
        window_.setMainWindowShowing(true, c_.texts);
    }
}

void LiveDisplay::showMainClicked() {
    const bool showing = main_.isVisible();
    main_.setVisible(!showing);
    window_.setMainWindowShowing(!showing, c_.texts);
}

void LiveDisplay::figureClicked() {
    if (c_.warnings.WarningActive)
        c_.warning.showWarning();
}

void LiveDisplay::warningClosed() {
    processor_.clearWarning();
    // Stopping and starting begins a full interval from the moment the warning was closed.
    warningTimer->stop();
    warningTimer->start();
    window_.setCoverShown(false);
}

} // namespace myovera
