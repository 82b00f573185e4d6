/*
 * Connects the device link, the diagram pages, the bottom bar and the biofeedback window, and
 * carries out the workflow's requests for them. Signals from the link, the timers and the controls
 * are routed to handlers in the constructor. The other methods reset charts, choose the output and
 * bring windows up or down. Setting a control from code does not run its click handler here, so
 * these methods do the accompanying work themselves.
 */
#include "LiveDisplay.h"

#include "BiofeedbackWindow.h"
#include "DiagramPages.h"
#include "DynamicChart.h"
#include "LiveBottomBar.h"
#include "LiveDisplayHost.h"
#include "SpectrumChart.h"
#include "StaticChart.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "live/LiveChartFlags.h"
#include "live/WarningFlags.h"
#include "platform/Clock.h"
#include "ui/controls/LedSpeedButton.h"
#include "ui/windows/WarningWindow.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>

namespace myovera {

namespace {

// 30 * 60 * 1000 = 1,800,000 ms, half an hour; when the timer elapses the processor may check for
// a warning again.
constexpr int WarningDesignMs = 30 * 60 * 1000;
constexpr int BringToFrontMs = 5000;

} // namespace

// Context is copied, but nearly all its members are references, so the windows, the device link
// and the settings must outlive this object. processor_ takes live_, which is declared, and so
// built, before it.
LiveDisplay::LiveDisplay(const Context& context, QObject* parent)
    : QObject(parent),
      warningTimer(context.clock.createTimer(&context.host.hostWindow(), WarningDesignMs)),
      figureRaiseTimer(context.clock.createTimer(&context.host.hostWindow(), BringToFrontMs)),
      c_(context), main_(context.host.hostWindow()), pages_(context.host.diagramPages()),
      bottom_(context.host.liveBottomBar()), window_(context.window),
      processor_(live_, context.warnings, context.charts, context.tone), spectrum_(context.charts),
      export_(context.texts), quietTime_(context.clock, context.settings),
      tray_(context.compactEdition) {
    warningTimer->setObjectName(QStringLiteral("Timer_Warnung"));
    figureRaiseTimer->setObjectName(QStringLiteral("Timer_MaennelVorhol"));
    connect(warningTimer, &ProgramTimer::timeout, this, [this] { processor_.allowWarningCheck(); });
    connect(figureRaiseTimer, &ProgramTimer::timeout, this, &LiveDisplay::bringToFrontTimerElapsed);

    DeviceLink& device = c_.device;
    connect(&device, &DeviceLink::livePacket, this, &LiveDisplay::livePacket);
    connect(&device, &DeviceLink::spectrumPacket, this, &LiveDisplay::spectrumPacket);
    connect(&device, &DeviceLink::validPacketReceived, this, &LiveDisplay::validPacketReceived);
    connect(&device, &DeviceLink::linkLost, this, &LiveDisplay::linkLost);
    connect(&device, &DeviceLink::displayReset, this, &LiveDisplay::displayReset);
    connect(&device, &DeviceLink::identityReceived, this, &LiveDisplay::identityReceived);
    connect(&device, &DeviceLink::reconnected, this, &LiveDisplay::reconnected);
    connect(&device, &DeviceLink::connectionLabelsChanged, this,
            [this](const QString&, const QString& miniLabel) {
                window_.setConnectionLabel(miniLabel);
            });
    // After the link has counted the second.
    connect(&device.timer1Sec(), &ProgramTimer::timeout, this, &LiveDisplay::blinkWarning);
    // Qt calls slots in the order of their connection, so within a tick blinkWarning() runs before
    // advanceRecording().
    connect(&device.timer1Sec(), &ProgramTimer::timeout, this, &LiveDisplay::advanceRecording);

    connect(&pages_, &DiagramPages::pageChosen, this, &LiveDisplay::pageChosen);
    // Uses pageShown, so a page selected by program code hides the button too. On a user's click
    // it comes before pageChosen, so the handler for the chosen page runs after the button is
    // hidden.
    connect(&pages_, &DiagramPages::pageShown, this, [this](bool dynamicPage) {
        // The export writes dynamic samples: it is offered on their page only.
        if (!dynamicPage)
            bottom_.onlineExportButton->hide();
    });
    connect(&pages_, &DiagramPages::dynamicDisplayClicked, this,
            &LiveDisplay::dynamicDisplayClicked);
    connect(bottom_.onlineExportButton, &LedSpeedButton::clicked, this,
            &LiveDisplay::exportButtonClicked);

    connect(&window_, &BiofeedbackWindow::figureClicked, this, &LiveDisplay::figureClicked);
    connect(&window_, &BiofeedbackWindow::visibilityChanged, this,
            &LiveDisplay::biofeedbackVisibilityChanged);
    connect(window_.powerSavingBox, &QCheckBox::clicked, this, &LiveDisplay::powerSavingClicked);
    connect(window_.showMainButton, &QPushButton::clicked, this, &LiveDisplay::showMainClicked);
    connect(window_.powerSavingTimer, &ProgramTimer::timeout, this,
            &LiveDisplay::powerSavingTimerElapsed);
    // A handler instead of a signal, because the window needs a yes or no back.
    window_.setCloseRequestHandler([this] { return biofeedbackCloseRequested(); });
    connect(&c_.warning, &WarningWindow::warningClosed, this, &LiveDisplay::warningClosed);

    main_.installEventFilter(this);
    window_.installEventFilter(this);

    connectQuietTimeAndTray();

    // The default chooser blocks in a save dialog and returns an empty string when the user
    // cancels. The filter text is fetched on each call and so follows the current language.
    chooseExportFile_ = [this] {
        QFileDialog dialog(&main_);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        const QString recording = c_.texts[msg::EdfFileFilter];
        dialog.setNameFilters({QStringLiteral("ASCII-Textdateien (*.txt)"), recording});
        // The suffix follows the filter: a name typed without one gets edf under the recording
        // filter and txt otherwise. The lambda may hold the dialog by reference, since the
        // connection ends with the dialog.
        connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog, recording](const QString& filter) {
                    dialog.setDefaultSuffix(filter == recording ? QStringLiteral("edf")
                                                                : QStringLiteral("txt"));
                });
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

LiveDisplay::~LiveDisplay() {
    // Runs in the destructor's body, while all the members are still alive.
    finishRecording();
    main_.removeEventFilter(this);
    window_.removeEventFilter(this);
}

QDateTime LiveDisplay::now() const {
    return c_.clock.now();
}

QTime LiveDisplay::timeOfDay() const {
    return now().time();
}

void LiveDisplay::setExportFileChooser(std::function<QString()> chooser) {
    chooseExportFile_ = std::move(chooser);
}

void LiveDisplay::retranslate() {
    const WorkingTexts& texts = c_.texts;
    pages_.retranslate(texts);
    bottom_.retranslate(texts);
    window_.retranslate(texts);
    window_.setMainWindowShowing(main_.isVisible(), texts);
    retranslateTray();
}

void LiveDisplay::setChartsTakingSamples(bool taking) {
    c_.charts.StaticChartActive = taking;
    c_.charts.DynamicChartActive = taking;
}

// StaticChart and DynamicChart are values of Chart here and hide the widget classes of the same
// names. Buffered device data is dropped before the chart is cleared, so that old data does not
// reach the fresh chart. The chart's flag is off meanwhile and ends up on, even if it was off
// before the call.
void LiveDisplay::resetLiveChart(Chart chart) {
    LiveChartFlags& charts = c_.charts;
    if (chart == StaticChart) {
        charts.StaticChartActive = false;
        c_.device.discardBuffers();
        pages_.staticChart->clear();
        // The trend is started afresh together with the static chart, as the spectrum is with the
        // dynamic one.
        processor_.resetTrend();
        charts.StaticChartActive = true;
    } else {
        charts.DynamicChartActive = false;
        c_.device.discardBuffers();
        pages_.dynamicChart->clear();
        bottom_.spectrumChart->clear();
        charts.DynamicChartActive = true;
    }
}

void LiveDisplay::selectStaticOutput() {
    pages_.setDynamicDisplayChecked(false);
    // Neither the unchecked box nor selectStaticPage() triggers the user's handling, so the device
    // has to be switched explicitly.
    c_.device.selectLiveOutput(1);
    pages_.selectStaticPage();
}

void LiveDisplay::showDiagrams(int application) {
    pages_.setApplication(c_.texts, application);
    c_.warning.retranslate(c_.texts, application);
    c_.host.showLiveDiagrams();
    pages_.setEnabled(true);
    // repaint() draws at once, without waiting for the event loop, so the diagrams appear even if
    // the caller goes on working.
    main_.repaint();
}

void LiveDisplay::showBiofeedbackWindow(bool fadeOutMain) {
    // The reception indicator shows with the pages; the bar makes room for
    // the spectrum and the export button.
    bottom_.show();
    c_.host.fitBottomBarHeight();

    // Placed before it is shown, so that it does not appear elsewhere first and jump.
    placeBiofeedbackWindow();
    window_.setCoverShown(false);
    window_.showBorder();
    // Disabled until the end of this method, so that no click reaches the window while it is being
    // set up.
    window_.setEnabled(false);
    window_.show();
    window_.raise();
    // Called directly to run the border timer's handler now instead of waiting for the timer.
    window_.borderTimerElapsed();
    window_.setMainWindowShowing(true, c_.texts);
    tray_.setVisible(true);
    if (c_.compactEdition) {
        // The biofeedback window closes the program from now on.
        main_.setWindowFlags(
            main_.windowFlags() &
            ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint));
        // Changing the window flags hides a window in Qt, so it has to be shown again.
        main_.show();
        // The bar keeps the place free, since the spectrum retains its size while hidden.
        bottom_.spectrumChart->hide();
    }
    if (fadeOutMain)
        fadeOutMainWindow();
    window_.setEnabled(true);
}

void LiveDisplay::clearDiagramOnDisplay() {
    // Clears only the chart on the current page; the other keeps its trace.
    resetLiveChart(pages_.dynamicPageActive() ? DynamicChart : StaticChart);
}

void LiveDisplay::setDynamicDisplayChecked(bool checked) {
    pages_.setDynamicDisplayChecked(checked);
}

// setChecked() does not emit clicked(), so powerSavingClicked() does not run, and the timer, both
// flags, the window and the link's supervision are reset one by one.
void LiveDisplay::resetLiveOutputs() {
    window_.powerSavingBox->setChecked(false);
    window_.powerSavingTimer->stop();
    // Without this a later live display would never notice a silent link.
    PowerSaveStarting = false;
    PowerSaveOn = false;
    window_.setPowerSaveOn(false);
    c_.device.setSupervisionHeld(false);

    bottom_.trendBox->hide();
    bottom_.spectrumChart->hide();
    bottom_.onlineExportButton->hide();
    // The button must be up before the handler is called: exportButtonClicked() gets no argument,
    // and with the button released the call ends a running export.
    bottom_.onlineExportButton->setDown(false);
    exportButtonClicked();
}

void LiveDisplay::hideBiofeedbackWindow() {
    // Hiding is not closing: no close event is sent, so the close request handler is not asked.
    window_.hide();
}

void LiveDisplay::closeBiofeedbackWindow() {
    // Set before close(), which asks the close request handler installed in the constructor; by
    // then the flag already tells that the whole program is closing.
    closingProgram_ = true;
    if (window_.isVisible())
        window_.close();
}

} // namespace myovera
