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

LiveTask::LiveTask(WorkflowEngine& engine) : Task(engine), steps_(engine, ChoosePort) {}

quint8 LiveTask::base() const {
    return LiveTaskBase;
}

LiveDisplayControl& LiveTask::live() const {
    return *engine_.context().liveDisplay;
}

bool LiveTask::showState(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    switch (state) {
    case ConnectedDeviceQuestion:
        engine_.showQuestionState(
            ConnectedDeviceQuestion, texts[msg::DeviceAlreadyConnectedQuestion],
            {texts[msg::UseConnectedDeviceAnswer], texts[msg::ConnectOtherDeviceAnswer]}, false);
        return true;
    case ChoosePort:
        engine_.portChooser().show(ChoosePort);
        return true;
    case LiveDiagrams:
        showLiveDisplay();
        return true;
    case RunningConfiguration:
        steps_.showRunningConfiguration(RunningConfiguration);
        return true;
    default:
        return false;
    }
}

void LiveTask::advance(bool forward) {
    switch (engine_.state().CurrentState) {
    case ConnectedDeviceQuestion:
        advanceFromConnectionQuestion();
        break;
    case ChoosePort:
        connect();
        break;
    case LiveDiagrams:
        if (!forward)
            live().clearDiagramOnDisplay();
        break;
    case RunningConfiguration:
        engine_.showState(LiveDiagrams);
        live().setDynamicDisplayChecked(true);
        break;
    default:
        break;
    }
}

void LiveTask::showLiveDisplay() {
    const WorkflowContext& context = engine_.context();
    engine_.enterState(LiveDiagrams);
    engine_.hideDialoguePanels();
    live().showDiagrams(context.identity.Application);
    engine_.setBottomButtons(engine_.texts()[msg::ClearDiagramButton], true, true, QString(), false,
                             false);
    live().showBiofeedbackWindow(engine_.state().CurrentTask == GuidedTaskBase);
    live().setChartsTakingSamples(true);
    context.device.timer1Sec().start();
    engine_.enterTask(LiveTaskBase);
    engine_.settleTask();
}

void LiveTask::advanceFromConnectionQuestion() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        if (engine_.context().identity.isMeasuring())
            engine_.showState(LiveDiagrams);
        else
            offerMeasurement();
        break;
    case 2:
        engine_.showState(ChoosePort);
        break;
    default:
        break;
    }
}

void LiveTask::connect() {
    const bool connected = engine_.portChooser().connect([this] {
        live().resetLiveChart(LiveDisplayControl::StaticChart);
        live().resetLiveChart(LiveDisplayControl::DynamicChart);
    });
    if (!connected)
        return;
    if (engine_.context().identity.isMeasuring())
        engine_.showState(RunningConfiguration);
    else
        offerMeasurement();
}

void LiveTask::offerMeasurement() {
    const WorkflowContext& context = engine_.context();
    const WorkingTexts& texts = context.texts;
    if (context.dialogs.askQuestion(texts[msg::NotMeasuringQuestion], texts[msg::YesButton],
                                    texts[msg::NoButton]) != 1) {
        engine_.showState(ChoosePort);
        return;
    }
    if (context.compactEdition) {
        // The guided road decides by the answer selected now.
        engine_.enterTask(GuidedTaskBase);
        engine_.enterState(state::guided::ConnectedDeviceQuestion);
        engine_.bottomRightClicked();
        return;
    }
    engine_.enterTask(MeasurementTaskBase);
    engine_.showState(state::measurement::StoredConfiguration);
}

} // namespace myovera
