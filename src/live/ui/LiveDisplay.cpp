#include "LiveDisplay.h"

#include "DiagramPages.h"
#include "DynamicChart.h"
#include "LiveBottomBar.h"
#include "SpectrumChart.h"
#include "StaticChart.h"
#include "Unit_Maennel.h"
#include "app/Unit_Main.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "live/LiveChartFlags.h"
#include "live/WarningFlags.h"
#include "platform/Clock.h"
#include "ui/controls/TKorvantSpeedButton.h"
#include "ui/windows/Unit_Warnung.h"
#include "workflow/Unit_StateMachines.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>

namespace myovera {

namespace {

constexpr int WarningDesignMs = 30 * 60 * 1000;
constexpr int BringToFrontMs = 5000;

} // namespace

LiveDisplay::LiveDisplay(const Context& context, QObject* parent)
    : QObject(parent), Timer_Warnung(context.clock.createTimer(&context.main, WarningDesignMs)),
      Timer_MaennelVorhol(context.clock.createTimer(&context.main, BringToFrontMs)), c_(context),
      pages_(*context.main.PDJXPPageControl_Diag), bottom_(*context.main.liveBottomBar),
      window_(context.window), processor_(live_, context.warnings, context.charts, context.tone),
      spectrum_(context.charts), export_(context.texts) {
    Timer_Warnung->setObjectName(QStringLiteral("Timer_Warnung"));
    Timer_MaennelVorhol->setObjectName(QStringLiteral("Timer_MaennelVorhol"));
    connect(Timer_Warnung, &ProgramTimer::timeout, this,
            [this] { c_.warnings.WarningCheckDue = true; });
    connect(Timer_MaennelVorhol, &ProgramTimer::timeout, this,
            &LiveDisplay::Timer_MaennelVorholTimer);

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

    connect(&pages_, &DiagramPages::pageChosen, this, &LiveDisplay::pageChosen);
    connect(&pages_, &DiagramPages::dynamicDisplayClicked, this,
            &LiveDisplay::dynamicDisplayClicked);
    connect(bottom_.ThSpeedButt_OnlineDatSave, &TKorvantSpeedButton::clicked, this,
            &LiveDisplay::exportButtonClicked);

    connect(&window_, &TForm_Maennel::figureClicked, this, &LiveDisplay::figureClicked);
    connect(&window_, &TForm_Maennel::visibilityChanged, this,
            &LiveDisplay::biofeedbackVisibilityChanged);
    connect(window_.PDJXPCheckBox_StromSpar, &QCheckBox::clicked, this,
            &LiveDisplay::powerSavingClicked);
    connect(window_.PDJXPButt_ShowMain, &QPushButton::clicked, this, &LiveDisplay::showMainClicked);
    connect(window_.Timer_Stromspar, &ProgramTimer::timeout, this,
            &LiveDisplay::Timer_StromsparTimer);
    window_.setCloseRequestHandler([this] { return biofeedbackCloseRequested(); });
    connect(&c_.warning, &TForm_Warnung::warningClosed, this, &LiveDisplay::warningClosed);

    c_.main.installEventFilter(this);
    window_.installEventFilter(this);

    chooseExportFile_ = [this] {
        QFileDialog dialog(&c_.main);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.setNameFilter(QStringLiteral("ASCII-Textdateien (*.txt)"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

LiveDisplay::~LiveDisplay() {
    c_.main.removeEventFilter(this);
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
    window_.setMainWindowShowing(c_.main.isVisible(), texts);
}

void LiveDisplay::ResetLiveChart(Chart chart) {
    LiveChartFlags& charts = c_.charts;
    if (chart == StaticChart) {
        charts.StaticChartActive = false;
        c_.device.discardBuffers();
        pages_.Chart_Stat->clear();
        processor_.resetTrend();
        charts.StaticChartActive = true;
    } else {
        charts.DynamicChartActive = false;
        c_.device.discardBuffers();
        pages_.Chart_Dyn->clear();
        bottom_.Chart_Spectrum->clear();
        charts.DynamicChartActive = true;
    }
}

void LiveDisplay::selectStaticOutput() {
    pages_.setDynamicDisplayChecked(false);
    c_.device.selectLiveOutput(1);
    pages_.selectStaticPage();
}

void LiveDisplay::showDiagrams(int application) {
    pages_.setApplication(c_.texts, application);
    c_.warning.retranslate(c_.texts, application);
    c_.main.highlightTaskButton(2);
    c_.main.setTaskBarVisible(true);
    c_.main.showContainer(DialogueContainer::LiveDiagrams);
    pages_.setEnabled(true);
    c_.main.repaint();
}

void LiveDisplay::showBiofeedbackWindow(bool fadeOutMain) {
    // The reception indicator shows with the pages; the bar makes room for
    // the spectrum and the export button.
    bottom_.show();
    c_.main.fitBottomBarHeight();

    placeBiofeedbackWindow();
    window_.setCoverShown(false);
    window_.showBorder();
    window_.setEnabled(false);
    window_.show();
    window_.raise();
    window_.Timer_BorderTimer();
    window_.setMainWindowShowing(true, c_.texts);
    if (c_.compactEdition) {
        // The biofeedback window closes the program from now on.
        c_.main.setWindowFlags(
            c_.main.windowFlags() &
            ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint));
        c_.main.show();
        bottom_.Chart_Spectrum->hide();
    }
    if (fadeOutMain)
        fadeOutMainWindow();
    window_.setEnabled(true);
}

void LiveDisplay::clearDiagramOnDisplay() {
    ResetLiveChart(pages_.dynamicPageActive() ? DynamicChart : StaticChart);
}

void LiveDisplay::setDynamicDisplayChecked(bool checked) {
    pages_.setDynamicDisplayChecked(checked);
}

void LiveDisplay::resetLiveOutputs() {
    window_.PDJXPCheckBox_StromSpar->setChecked(false);
    window_.Timer_Stromspar->stop();
    // Without this a later live display would never notice a silent link.
    PowerSaveStarting = false;
    PowerSaveOn = false;
    window_.setPowerSaveOn(false);
    c_.device.setSupervisionHeld(false);

    bottom_.PaintBox_TrendAbs->hide();
    bottom_.Chart_Spectrum->hide();
    bottom_.ThSpeedButt_OnlineDatSave->hide();
    bottom_.ThSpeedButt_OnlineDatSave->setDown(false);
    exportButtonClicked();
}

void LiveDisplay::hideBiofeedbackWindow() {
    window_.hide();
}

void LiveDisplay::closeBiofeedbackWindow() {
    closingProgram_ = true;
    if (window_.isVisible())
        window_.close();
}

} // namespace myovera
