// The diagram pages and the display switch choose what the device streams.
#include "LiveDisplay.h"

#include "BiofeedbackWindow.h"
#include "DiagramPages.h"
#include "LiveBottomBar.h"
#include "SpectrumChart.h"
#include "device/link/DeviceLink.h"
#include "platform/Clock.h"
#include "ui/controls/LedSpeedButton.h"

#include <QCheckBox>

namespace myovera {

namespace {

constexpr int StaticOutput = 1;
constexpr int DynamicOutput = 2;
constexpr int SwitchTries = 3;
constexpr int SwitchWaitMs = 100;

} // namespace

void LiveDisplay::hideLiveExtras() {
    bottom_.spectrumChart->hide();
    bottom_.trendBox->hide();
    bottom_.onlineExportButton->hide();
}

void LiveDisplay::pageChosen(bool dynamicPage) {
    annotateRecording(dynamicPage ? QStringLiteral("Display: dynamic page")
                                  : QStringLiteral("Display: static page"));
    hideLiveExtras();
    if (PowerSaveOn && dynamicPage) {
        // The dynamic page needs the link all the time.
        window_.powerSavingBox->setChecked(false);
        powerSavingClicked(false);
        window_.powerSavingTimer->setInterval(1);
        window_.powerSavingTimer->start();
        c_.clock.waitMs(1000, true);
        pages_.selectDynamicPage();
    }
    if (!dynamicPage) {
        pages_.setDynamicDisplayChecked(false);
        selectOutputUntilSampleSeen(StaticOutput);
        return;
    }
    pages_.setDynamicDisplayChecked(true);
    selectOutputUntilSampleSeen(DynamicOutput);
    // What the export writes are the dynamic samples: it is offered here.
    bottom_.setExportLight(true);
    bottom_.onlineExportButton->show();
}

void LiveDisplay::dynamicDisplayClicked(bool checked) {
    if (checked) {
        selectOutputUntilSampleSeen(DynamicOutput);
    } else {
        c_.device.selectLiveOutput(StaticOutput);
        // Static samples must not pull the display back to the static page.
        c_.device.setLiveOutputMode(DynamicOutput);
    }
    bottom_.setExportLight(checked);
}

void LiveDisplay::selectOutputUntilSampleSeen(int mode) {
    bool& seen = mode == StaticOutput ? live_.StaticSampleSeen : live_.DynamicSampleSeen;
    seen = false;
    // The sample that proves the switch arrives inside the wait.
    for (int attempt = 0; attempt < SwitchTries && !seen; ++attempt) {
        c_.device.selectLiveOutput(mode);
        c_.clock.waitMs(SwitchWaitMs, true);
    }
}

} // namespace myovera
