// Power saving: during a long measurement the port is opened only once every
// ten minutes, for one static sample.
#include "LiveDisplay.h"

#include "BiofeedbackWindow.h"
#include "DiagramPages.h"
#include "LiveBottomBar.h"
#include "LiveDisplayHost.h"
#include "device/link/DeviceLink.h"
#include "live/Battery.h"
#include "platform/Clock.h"
#include "workflow/EngineState.h"
#include "workflow/StateIds.h"

namespace myovera {

namespace {

constexpr int SwitchDelayMs = 10'000;
constexpr int CycleMs = 600'000;
constexpr int RetryMs = 60'000;
constexpr int SampleWaitMs = 25'000;
constexpr int PollMs = 50;
const QColor LostLabelColour(0xA0, 0xA0, 0xA4);

} // namespace

// Only notes the wish and starts the delay; powerSavingTimerElapsed carries it out. Outside the
// live diagrams state a click changes nothing here.
void LiveDisplay::powerSavingClicked(bool checked) {
    if (c_.engineState.CurrentState != state::live::LiveDiagrams)
        return;
    PowerSaveStarting = true;
    PowerSaveOn = checked;
    // Switching off frees the supervision at once, without waiting for the delay to run out.
    if (!checked)
        c_.device.setSupervisionHeld(false);
    window_.setPowerSaveOn(PowerSaveOn);
    window_.powerSavingTimer->setInterval(SwitchDelayMs);
    window_.powerSavingTimer->start();
}

// One timer serves three purposes, told apart by two flags: starting and on enters power saving,
// starting and not on leaves it, and not starting runs the next cycle.
void LiveDisplay::powerSavingTimerElapsed() {
    ProgramTimer& timer = *window_.powerSavingTimer;
    if (PowerSaveStarting && PowerSaveOn) {
        timer.stop();
        c_.device.suspendPort();
        timer.setInterval(CycleMs);
        timer.start();
        // Cleared so that the next time the timer elapses, after CycleMs, it runs a cycle instead
        // of entering power saving again.
        PowerSaveStarting = false;
        hideLiveExtras();
        pages_.selectStaticPage();
        c_.device.setSupervisionHeld(true);
    } else if (PowerSaveStarting) {
        switchPowerSavingOff();
    } else {
        runPowerSavingCycle();
    }
}

void LiveDisplay::switchPowerSavingOff() {
    window_.powerSavingTimer->stop();
    // The next second of the supervision opens the port and asks for data.
    c_.device.reconnectAtNextTick();
}

void LiveDisplay::runPowerSavingCycle() {
    // Cleared before the port opens, so only a sample of this cycle can end the wait.
    live_.StaticSampleSeen = false;
    c_.device.resumePort();
    const qint64 start = c_.clock.tickMs();
    // Looks for the sample every 50 ms and gives up after 25 seconds.
    while (!live_.StaticSampleSeen && c_.clock.tickMs() - start < SampleWaitMs)
        c_.clock.waitMs(PollMs, true);

    const bool sampleCame = live_.StaticSampleSeen;
    if (!sampleCame) {
        c_.host.setConnectionLabelLost(true);
        window_.setConnectionLabelColour(LostLabelColour, false);
        window_.setBattery(BatteryDisplay{});
        window_.setCoverShown(true);
        showReceiving(false);
    }
    // Switched during the wait: the switch's own ten seconds count.
    if (!PowerSaveStarting) {
        // After a sample the next cycle comes in ten minutes, after a failure in one.
        window_.powerSavingTimer->setInterval(sampleCame ? CycleMs : RetryMs);
        window_.powerSavingTimer->start();
    }
    // The port is closed again whether or not a sample came.
    c_.device.suspendPort();
}

} // namespace myovera
