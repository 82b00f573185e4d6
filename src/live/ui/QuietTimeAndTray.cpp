// Quiet time and the tray icon with its menu, which the biofeedback window
// also opens on a right click.
#include "LiveDisplay.h"

#include "BiofeedbackWindow.h"
#include "i18n/MessageCatalogue.h"
#include "live/BiofeedbackFigure.h"
#include "live/WarningFlags.h"
#include "settings/SettingsStore.h"
#include "ui/windows/WarningWindow.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QSystemTrayIcon>
#include <array>

namespace myovera {

// Wires the quiet time, the tray menu and the biofeedback window together, then brings back the
// stored state.
void LiveDisplay::connectQuietTimeAndTray() {
    connect(&quietTime_, &QuietTime::changed, this, &LiveDisplay::quietTimeChanged);

    connect(tray_.showBiofeedbackAction, &QAction::triggered, this,
            &LiveDisplay::toggleBiofeedbackWindow);
    connect(tray_.quietHalfHourAction, &QAction::triggered, this,
            [this] { quietTime_.start(QuietTime::Length::HalfHour); });
    connect(tray_.quietHourAction, &QAction::triggered, this,
            [this] { quietTime_.start(QuietTime::Length::Hour); });
    connect(tray_.quietUntilEndedAction, &QAction::triggered, this,
            [this] { quietTime_.start(QuietTime::Length::UntilEnded); });
    connect(tray_.endQuietTimeAction, &QAction::triggered, &quietTime_, &QuietTime::end);
    connect(tray_.openMainWindowAction, &QAction::triggered, this, &LiveDisplay::openMainWindow);
    connect(tray_.closeProgramAction, &QAction::triggered, this,
            &LiveDisplay::closeProgramFromMenu);

    connect(&tray_.icon(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Only a plain click on the icon toggles the window; other kinds of activation are
                // ignored here.
                if (reason == QSystemTrayIcon::Trigger)
                    toggleBiofeedbackWindow();
            });

    // Qt emits customContextMenuRequested only under this policy. The signal gives a point within
    // the window, while the menu wants one on the screen, hence mapToGlobal.
    window_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { tray_.menu().popup(window_.mapToGlobal(at)); });
    // Closing takes the tray icon away; merely hiding the window leaves it, so the window can be
    // called back from there.
    connect(&window_, &BiofeedbackWindow::closed, this, [this] { tray_.setVisible(false); });
    connect(&window_, &BiofeedbackWindow::visibilityChanged, &tray_,
            &BiofeedbackTray::setBiofeedbackShowing);

    // These two come after the connections, so that a change they report reaches quietTimeChanged.
    quietTime_.resume();
    setQuietWhenFullScreen(c_.settings.readQuietWhenFullScreen());
}

void LiveDisplay::setQuietWhenFullScreen(bool on) {
    quietTime_.setFullScreenRule(c_.fullScreen, on);
}

// Empty without quiet time. The open-ended case is settled before endsAt is read, since only the
// other case has a time to show, written in the short form of the user's locale.
QString LiveDisplay::quietNote() const {
    if (!quietTime_.isActive())
        return {};
    const WorkingTexts& texts = c_.texts;
    if (quietTime_.isOpenEnded())
        return texts[msg::QuietTimeOpenEndedNote];
    return texts[msg::QuietTimeUntilNote].arg(
        QLocale().toString(quietTime_.endsAt().time(), QLocale::ShortFormat));
}

void LiveDisplay::quietTimeChanged(bool active) {
    annotateRecording(active ? QStringLiteral("Quiet time") : QStringLiteral("Quiet time ended"));
    if (active) {
        // The processor is told before the warning window is hidden, and the note for window and
        // tray is renewed last in either case.
        processor_.beginQuietTime();
        c_.warning.hide();
        // A figure the warning covered shows again with the next packet.
    } else if (processor_.endQuietTime()) {
        // A true result of endQuietTime is handled like a warning raised by a packet: it is noted
        // in the recording and a minimised program comes back.
        annotateRecording(QStringLiteral("Trend warning"));
        if (minimised_)
            restoreProgram();
    }
    showQuietTime();
}

void LiveDisplay::showQuietTime() {
    const QString note = quietNote();
    window_.setQuietTime(quietTime_.isActive(), note);
    tray_.setQuietTime(quietTime_.isActive(), note);
}

// With the cover up and no warning active the tray gets no value. During a warning the reading
// stays, or it would come and go with the blinking cover.
void LiveDisplay::showTrayReading() {
    // The cover blinks during a warning; otherwise it stands for no data.
    if (window_.coverShown() && !c_.warnings.WarningActive) {
        tray_.setReading(std::nullopt, QString());
        return;
    }
    QString trend;
    // In power saving the trend text stays empty and only the static value is shown.
    if (!PowerSaveOn) {
        const quint8 byte = live_.TrendByte;
        static constexpr std::array<msg::Id, 3> Names{msg::TrendFallingName, msg::TrendLevelName,
                                                      msg::TrendRisingName};
        // The one trend byte fills all three places of the average. The direction serves as index,
        // so Names must keep the order falling, level, rising: index 1 gives the level name.
        trend = c_.texts[Names[std::size_t(trendDirection(trendAverage({byte, byte, byte})))]];
    }
    tray_.setReading(live_.StaticValue, trend);
}

// The menu texts are renewed first, then the parts that depend on the current state are filled in
// again in the new language.
void LiveDisplay::retranslateTray() {
    tray_.retranslate(c_.texts);
    tray_.setBiofeedbackShowing(window_.isVisible());
    showQuietTime();
    showTrayReading();
}

void LiveDisplay::toggleBiofeedbackWindow() {
    if (window_.isVisible()) {
        // Hidden and not closed, so neither the closing question nor the storing of the position
        // comes into play.
        window_.hide();
    } else {
        window_.show();
        window_.raise();
    }
}

void LiveDisplay::openMainWindow() {
    main_.show();
    main_.raise();
    // Raising alone does not give the window the focus; it is activated as well because the user
    // asked for it.
    main_.activateWindow();
    window_.setMainWindowShowing(true, c_.texts);
}

void LiveDisplay::closeProgramFromMenu() {
    // Both ask the closing question: the compact edition's biofeedback
    // window is its main window.
    if (c_.compactEdition)
        window_.close();
    else
        main_.close();
}

} // namespace myovera
