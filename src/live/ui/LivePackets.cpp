// What live and spectrum packets and the link's ups and downs do to the live
// display and the biofeedback window.
#include "LiveDisplay.h"

#include "BiofeedbackWindow.h"
#include "DiagramPages.h"
#include "DynamicChart.h"
#include "LiveBottomBar.h"
#include "LiveDisplayHost.h"
#include "ReceptionIndicator.h"
#include "SpectrumChart.h"
#include "StaticChart.h"
#include "device/DeviceRecords.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "live/WarningFlags.h"
#include "ui/controls/GradientProgressBar.h"
#include "ui/windows/MessageWindow.h"
#include "workflow/EngineState.h"
#include "workflow/StateIds.h"
#include "workflow/UserDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <utility>

namespace myovera {

namespace {

constexpr int AlarmSeconds = 10;
const QColor LostLabelColour(0xA0, 0xA0, 0xA4);

} // namespace

// Bytes that do not decode as a live packet are dropped before any state or window is touched.
void LiveDisplay::livePacket(const QByteArray& bytes) {
    const auto packet = decodeLivePacket(bytes);
    if (!packet)
        return;
    // The processor decides by the state of the window, link, page and export at this moment, so
    // the context is gathered anew for each packet.
    const LiveContext context{window_.batteryTypeIndex(), c_.device.supervisionHeld(),
                              pages_.dynamicDisplayChecked(), export_.isActive()};
    applyLiveUpdate(processor_.process(*packet, context));
}

// Carries out what the processor decided. The optional members of the update are acted on only
// when they are set, so one packet may touch just a few of the displays.
void LiveDisplay::applyLiveUpdate(const LiveUpdate& update) {
    recordLiveUpdate(update);
    if (update.warningRaised)
        annotateRecording(QStringLiteral("Trend warning"));
    window_.setBattery(update.battery);
    applyWarningInterval(*warningTimer, update.warningIntervalMs);
    // The flag is tested as well as the warning: a program already on the screen is not restored
    // again.
    if (update.warningRaised && minimised_)
        restoreProgram();
    if (update.figureUncovered)
        window_.setCoverShown(false);
    if (update.retest) {
        GradientProgressBar& bar = c_.host.calibrationCheckBar();
        bar.setPosition(update.retest->position);
        bar.setEndColour(update.retest->endColour);
    }
    if (update.staticChartValue) {
        // In output mode 1 a static sample also brings the static page forward. After the display
        // switch is turned off the mode is set to 2, so static samples are still added to the
        // chart but the page stays where it is.
        pages_.staticChart->addStaticSample(timeOfDay(), *update.staticChartValue);
        if (c_.device.liveOutputMode() == 1) {
            pages_.selectStaticPage();
            bottom_.trendBox->hide();
            bottom_.spectrumChart->hide();
        }
    }
    // The figure is drawn only where it can be seen; the tray reading below is refreshed either
    // way.
    if (update.figure && window_.isVisible() && !minimised_)
        window_.drawFigure(update.figure->staticValue, update.figure->trendByte);
    // Comes after the cover was changed above, because the tray shows a value or none depending on
    // the cover.
    showTrayReading();
    // The trend picture is always in the bar's colour: nothing to clear.
    if (update.dynamicChartValue)
        pages_.dynamicChart->addDynamicSample(*update.dynamicChartValue);
    if (update.overload)
        showOverload();
    // The line is written inside the condition: without an export line or an active export nothing
    // is appended, and only a failed write raises the alarm.
    if (update.exportLine && !export_.appendLine(timeOfDay(), *update.exportLine))
        c_.dialogs.showMessage(c_.texts[msg::ExportWriteErrorAlarm], AlarmSeconds, true,
                               MessageKind::Alarm, true);
}

void LiveDisplay::showOverload() {
    // Every packet of a loose electrode says so; the alarm on display goes
    // on by itself instead of beeping again for each of them.
    const MessageWindow& message = c_.message;
    // The alarm is recognised by its text, so a different message on display does not hold it
    // back.
    if (message.isVisible() && message.messageLabel->text() == c_.texts[msg::SignalOverloadAlarm])
        return;
    c_.dialogs.showMessage(c_.texts[msg::SignalOverloadAlarm], AlarmSeconds, false,
                           MessageKind::Alarm, true);
}

void LiveDisplay::spectrumPacket(const QByteArray& bytes) {
    const auto bins = decodeSpectrumPacket(bytes);
    if (!bins)
        return;
    const SpectrumContext context{c_.compactEdition, pages_.isVisible(), pages_.dynamicPageActive(),
                                  pages_.dynamicDisplayChecked()};
    const SpectrumUpdate update = spectrum_.process(*bins, context);
    // Hidden equal to wanted visible means the chart is in the wrong state: hidden (true) and
    // wanted (true) gives a change, hidden (true) and not wanted (false) gives none. An unset
    // value leaves the chart as it is.
    if (update.chartVisible && bottom_.spectrumChart->isHidden() == *update.chartVisible)
        bottom_.spectrumChart->setVisible(*update.chartVisible);
    if (update.view)
        bottom_.spectrumChart->setView(*update.view);
}

void LiveDisplay::showReceiving(bool receiving) {
    window_.setReceiving(receiving);
    pages_.receptionIndicator->setReceiving(receiving);
}

void LiveDisplay::validPacketReceived(bool informationPacket) {
    // The exchange reads and clears the flag in one step, so the recording gets one note for each
    // loss and not one for every packet.
    if (std::exchange(linkLost_, false))
        annotateRecording(QStringLiteral("Link back"));
    window_.setConnectionLabelColour(informationPacket ? Qt::white : Qt::black, true);
    showReceiving(true);
    // During a warning the cover belongs to blinkWarning; taking it off with every packet would
    // spoil the blinking.
    if (!c_.warnings.WarningActive)
        window_.setCoverShown(false);
}

void LiveDisplay::linkLost() {
    // Stays set until validPacketReceived sees the next packet and notes the return of the link.
    linkLost_ = true;
    annotateRecording(QStringLiteral("Link lost"));
    window_.setBattery(BatteryDisplay{});
    window_.setConnectionLabelColour(LostLabelColour, false);
    // The cover goes up before showTrayReading, which then clears the tray value unless a warning
    // is active.
    window_.setCoverShown(true);
    showReceiving(false);
    showTrayReading();
    if (minimised_)
        restoreProgram();
}

// Empties the display much as linkLost does, but leaves linkLost_ alone and writes nothing into
// the recording: a reset by itself causes no "Link back" note.
void LiveDisplay::displayReset() {
    window_.setConnectionLabelColour(Qt::black, true);
    window_.setCoverShown(true);
    window_.setBattery(BatteryDisplay{});
    showReceiving(false);
    processor_.resetTrend();
    showTrayReading();
}

void LiveDisplay::identityReceived() {
    window_.powerSavingBox->setChecked(false);
    window_.powerSavingBox->setEnabled(true);
    // A device that is measuring keeps its display; for others the figure is covered, and the live
    // display is left only if the engine is in the live diagrams state.
    if (c_.identity.isMeasuring())
        return;
    window_.setCoverShown(true);
    if (c_.engineState.CurrentState == state::live::LiveDiagrams)
        leaveLiveDisplay();
}

// In the compact edition the biofeedback window stays open, since it stands for the main window
// there and closing it would end the program.
void LiveDisplay::leaveLiveDisplay() {
    // The device stopped measuring: nothing more to show.
    if (!c_.compactEdition && window_.isVisible())
        window_.close();
    processor_.resetTrend();
    hideLiveExtras();
    c_.host.hideDialogue();
    main_.update();
}

void LiveDisplay::reconnected() {
    pages_.setEnabled(true);
    // Back on the static page, the device is asked for what that page shows.
    selectStaticOutput();
    hideLiveExtras();
    main_.repaint();
}

void LiveDisplay::blinkWarning() {
    // While warned the figure shows for two seconds out of three.
    if (!c_.warnings.WarningActive || c_.device.silenceSeconds() >= 10) {
        // Starting again from zero makes the next warning begin with the figure uncovered.
        blinkTick_ = 0;
        return;
    }
    // Ticks 0, 1, 2 give uncover, no change, cover; tick 3 is 0 again. The middle tick is what
    // makes the uncovered part twice as long.
    const int tick = blinkTick_++ % 3;
    if (tick == 0)
        window_.setCoverShown(false);
    else if (tick == 2)
        window_.setCoverShown(true);
}

} // namespace myovera
