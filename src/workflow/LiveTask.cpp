#include "LiveTask.h"

#include "EngineState.h"
#include "LiveDisplayControl.h"
#include "PortChooser.h"
#include "Unit_StateMachines.h"
#include "UserDialogs.h"
#include "device/DeviceRecords.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "live/LiveChartFlags.h"
#include "platform/ProgramTimer.h"

namespace myovera {

namespace {
constexpr quint8 Measuring = 3;
}

LiveTask::LiveTask(TForm_StateMachines& engine) : Task(engine), steps_(engine, 42) {}

quint8 LiveTask::base() const {
    return LiveTaskBase;
}

LiveDisplayControl& LiveTask::live() const {
    return *engine_.context().liveDisplay;
}

bool LiveTask::showState(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    switch (state) {
    case 41:
        engine_.showQuestionState(41, texts[114], {texts[115], texts[116]}, false);
        return true;
    case 42:
        engine_.portChooser().show(42);
        return true;
    case 43:
        showLiveDisplay();
        return true;
    case 44:
        steps_.showRunningConfiguration(44);
        return true;
    default:
        return false;
    }
}

void LiveTask::advance(bool forward) {
    switch (engine_.state().CurrentState) {
    case 41:
        advanceFromConnectionQuestion();
        break;
    case 42:
        connect();
        break;
    case 43:
        if (!forward)
            live().clearDiagramOnDisplay();
        break;
    case 44:
        engine_.ShowState(43);
        live().setDynamicDisplayChecked(true);
        break;
    default:
        break;
    }
}

void LiveTask::showLiveDisplay() {
    const WorkflowContext& context = engine_.context();
    EngineState& state = engine_.state();
    state.CurrentState = 43;
    engine_.HideDialoguePanels();
    live().showDiagrams(context.identity.Application);
    engine_.SetBottomButtons(engine_.texts()[27], true, true, QString(), false, false);
    live().showBiofeedbackWindow(state.CurrentTask == GuidedTaskBase);
    context.charts.StaticChartActive = true;
    context.charts.DynamicChartActive = true;
    context.device.timer1Sec().start();
    state.CurrentTask = LiveTaskBase;
    state.TaskSettled = true;
}

void LiveTask::advanceFromConnectionQuestion() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        if (engine_.context().identity.OperatingState == Measuring)
            engine_.ShowState(43);
        else
            offerMeasurement();
        break;
    case 2:
        engine_.ShowState(42);
        break;
    default:
        break;
    }
}

void LiveTask::connect() {
    const bool connected = engine_.portChooser().connect([this] {
        live().ResetLiveChart(LiveDisplayControl::StaticChart);
        live().ResetLiveChart(LiveDisplayControl::DynamicChart);
    });
    if (!connected)
        return;
    if (engine_.context().identity.OperatingState == Measuring)
        engine_.ShowState(44);
    else
        offerMeasurement();
}

void LiveTask::offerMeasurement() {
    const WorkflowContext& context = engine_.context();
    const WorkingTexts& texts = context.texts;
    if (context.dialogs.askQuestion(texts[259], texts[257], texts[258]) != 1) {
        engine_.ShowState(42);
        return;
    }
    EngineState& state = engine_.state();
    if (context.compactEdition) {
        // The guided road decides by the answer selected now.
        state.CurrentTask = GuidedTaskBase;
        state.CurrentState = 2;
        engine_.bottomRightClicked();
        return;
    }
    state.CurrentTask = MeasurementTaskBase;
    engine_.ShowState(24);
}

} // namespace myovera
