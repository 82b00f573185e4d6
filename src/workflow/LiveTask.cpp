/*
 * Leads to the live display along a small table of states. A measuring device gets there directly
 * from the question about the connected device, or by way of its running configuration after a new
 * connection. An idle one goes through offerMeasurement(), which hands over to a preparation task
 * or returns to the port chooser. The handlers decide by the shared identity record, so it must be
 * current before they run.
 */
#include "LiveTask.h"

#include "EngineState.h"
#include "LiveDisplayControl.h"
#include "PortChooser.h"
#include "StateIds.h"
#include "UserDialogs.h"
#include "WorkflowEngine.h"
#include "device/DeviceRecords.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "platform/ProgramTimer.h"

namespace myovera {

using namespace state::live;

// The two zeros stand where MeasurementTask passes its placement and calibration states; this
// task's table has no such rows.
LiveTask::LiveTask(WorkflowEngine& engine)
    : TableTask(engine), PreparationSteps(engine, {ChoosePort, RunningConfiguration, 0, 0}) {}

quint8 LiveTask::base() const {
    return LiveTaskBase;
}

LiveDisplayControl& LiveTask::live() const {
    return *engine_.context().liveDisplay;
}

// The left button of the question and the port chooser is hidden; it does
// what Next does.
const std::vector<StateRow<LiveTask>>& LiveTask::table() {
    using L = LiveTask;
    using T = TableOf<L>;
    // The braces list states the handler can lead to, directly or through offerMeasurement().
    const Transition<L> useConnectedDevice =
        T::byAnswer(T::run(&L::watchConnectedDevice,
                           {LiveDiagrams, ChoosePort, state::measurement::StoredConfiguration}),
                    T::go(ChoosePort));
    const Transition<L> afterPortChoice = T::run(
        &L::connect, {RunningConfiguration, ChoosePort, state::measurement::StoredConfiguration});
    const Transition<L> dynamicData = T::run(&L::showDynamicData, {LiveDiagrams});
    static const std::vector<T::Row> rows{
        // state, shows, Next, Back
        {ConnectedDeviceQuestion, &L::showConnectedDeviceQuestion, useConnectedDevice,
         useConnectedDevice},
        {ChoosePort, &L::showPortChooser, afterPortChoice, afterPortChoice},
        {LiveDiagrams, &L::showLiveDisplay, T::stay(), T::run(&L::clearDiagram)},
        {RunningConfiguration, &L::showRunningConfiguration, dynamicData, dynamicData},
    };
    return rows;
}

// The left button clears the diagram through the Back entry of this state's row; the right one is
// hidden, and Next stays here.
void LiveTask::showLiveDisplay(quint8 state) {
    const WorkflowContext& context = engine_.context();
    engine_.enterState(state);
    engine_.hideDialoguePanels();
    live().showDiagrams(context.identity.Application);
    engine_.setBottomButtons(engine_.texts()[msg::ClearDiagramButton], true, true, QString(), false,
                             false);
    // Has to come before enterTask() below: once the current task is the live task, the comparison
    // with the guided task would fail and the main window would not fade out.
    live().showBiofeedbackWindow(engine_.state().CurrentTask == GuidedTaskBase);
    live().setChartsTakingSamples(true);
    context.device.timer1Sec().start();
    engine_.enterTask(LiveTaskBase);
    engine_.settleTask();
}

void LiveTask::watchConnectedDevice() {
    if (engine_.context().identity.isMeasuring())
        engine_.showState(LiveDiagrams);
    else
        offerMeasurement();
}

void LiveTask::showDynamicData() {
    engine_.showState(LiveDiagrams);
    live().setDynamicDisplayChecked(true); // after the display, which unchecks it
}

void LiveTask::clearDiagram() {
    live().clearDiagramOnDisplay();
}

void LiveTask::connect() {
    // The charts are emptied as soon as the link is up, before the brand check inside
    // PortChooser::connect(), so they are reset even if that check then makes it return false.
    const bool connected = engine_.portChooser().connect([this] {
        live().resetLiveChart(LiveDisplayControl::StaticChart);
        live().resetLiveChart(LiveDisplayControl::DynamicChart);
    });
    if (!connected)
        return;
    // A measuring device first shows its running configuration; either button there goes on to
    // showDynamicData().
    if (engine_.context().identity.isMeasuring())
        engine_.showState(RunningConfiguration);
    else
        offerMeasurement();
}

void LiveTask::offerMeasurement() {
    const WorkflowContext& context = engine_.context();
    const WorkingTexts& texts = context.texts;
    if (context.dialogs.askQuestion(texts[msg::NotMeasuringQuestion], texts[msg::YesButton],
                                    texts[msg::NoButton]) != LeftAnswer) {
        engine_.showState(ChoosePort);
        return;
    }
    if (context.compactEdition) {
        // The guided road decides by the answer selected now.
        engine_.enterTask(GuidedTaskBase);
        // Enters the guided question without showing it and presses its Next button in code, so
        // the guided task's own table picks the following state.
        engine_.enterState(state::guided::ConnectedDeviceQuestion);
        engine_.bottomRightClicked();
        // Without this return the full edition's task would be entered on top of the guided one.
        return;
    }
    engine_.enterTask(MeasurementTaskBase);
    engine_.showState(state::measurement::StoredConfiguration);
}

} // namespace myovera
