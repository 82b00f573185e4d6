#include "GuidedTask.h"

#include "ConfigurationSummary.h"
#include "EngineState.h"
#include "PortChooser.h"
#include "StateIds.h"
#include "WorkflowEngine.h"
#include "device/DeviceRecords.h"
#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

using namespace state::guided;

GuidedTask::GuidedTask(WorkflowEngine& engine) : Task(engine), steps_(engine, ChoosePort) {}

quint8 GuidedTask::base() const {
    return GuidedTaskBase;
}

bool GuidedTask::showState(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    switch (state) {
    case Welcome: // welcome
        engine_.showQuestionState(Welcome, texts[msg::PreparationWelcomeText],
                                  {texts[msg::ConnectDeviceAnswer], texts[msg::GoToOptionsAnswer]},
                                  false);
        return true;
    case ConnectedDeviceQuestion:
        engine_.showQuestionState(
            ConnectedDeviceQuestion, texts[msg::DeviceAlreadyConnectedQuestion],
            {texts[msg::UseConnectedDeviceAnswer], texts[msg::ConnectOtherDeviceAnswer]}, false);
        return true;
    case ChoosePort:
        engine_.portChooser().show(ChoosePort);
        return true;
    case Application:
        steps_.showApplicationQuestion(Application);
        return true;
    case Sensitivity:
        steps_.showSensitivityQuestion(Sensitivity);
        return true;
    case Placement:
        steps_.showPlacement(Placement);
        return true;
    case Posture:
        steps_.showPosture(Posture);
        return true;
    case Calibration:
        steps_.showCalibrationCheck(Calibration);
        return true;
    case RunningConfiguration:
        steps_.showRunningConfiguration(RunningConfiguration);
        return true;
    case PreparedForStorage:
        showPreparedForStorage();
        return true;
    case ContinueQuestion:
        steps_.showContinueQuestion(ContinueQuestion);
        return true;
    default:
        return false;
    }
}

void GuidedTask::advance(bool forward) {
    switch (engine_.state().CurrentState) {
    case Welcome:
        advanceFromWelcome();
        break;
    case ConnectedDeviceQuestion:
        advanceFromConnectionQuestion();
        break;
    case ChoosePort:
        if (engine_.portChooser().connect())
            continueWithConnectedDevice();
        break;
    case Application:
        if (forward)
            steps_.takeApplication();
        engine_.showState(forward ? Sensitivity : ChoosePort);
        break;
    case Sensitivity:
        if (forward)
            configure();
        else
            engine_.showState(Application);
        break;
    case Placement:
        if (forward)
            engine_.showState(Posture);
        else // a device with data storage keeps its configuration
            engine_.showState(storageOn() ? ChoosePort : Application);
        break;
    case Posture:
        if (forward)
            steps_.calibrate(Calibration);
        else
            engine_.showState(Placement);
        break;
    case Calibration:
        if (forward)
            steps_.startLiveDisplay();
        else
            engine_.showState(Posture);
        break;
    case RunningConfiguration:
        steps_.showDataOfRunningMeasurement();
        break;
    case PreparedForStorage:
        engine_.showState(forward ? ContinueQuestion : ChoosePort);
        break;
    case ContinueQuestion:
        steps_.answerContinuation(
            !forward, Placement, storageOn() ? Placement : Application); // the left button is "Yes"
        break;
    default:
        break;
    }
}

void GuidedTask::showPreparedForStorage() {
    const WorkflowContext& context = engine_.context();
    engine_.showInstructionState(PreparedForStorage,
                                 configurationSummary(SummaryForm::PreparedForStorage,
                                                      context.texts, context.identity,
                                                      context.configuration),
                                 QPixmap(), true);
}

void GuidedTask::advanceFromWelcome() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        engine_.showState(engine_.context().linkState.DeviceConnected ? ConnectedDeviceQuestion
                                                                      : ChoosePort);
        break;
    case 2:
        engine_.settleTask();
        engine_.view().setTaskBarVisible(true);
        engine_.startTask(OptionsTaskBase);
        break;
    default:
        break;
    }
}

void GuidedTask::advanceFromConnectionQuestion() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        continueWithConnectedDevice();
        break;
    case 2:
        engine_.showState(ChoosePort);
        break;
    default:
        break;
    }
}

void GuidedTask::continueWithConnectedDevice() {
    if (engine_.askShowRunningMeasurement()) {
        engine_.showState(RunningConfiguration);
        return;
    }
    engine_.showState(storageOn() ? PreparedForStorage : ContinueQuestion);
}

bool GuidedTask::storageOn() const {
    return engine_.context().configuration.DataStorage == 1;
}

void GuidedTask::configure() {
    steps_.requestWithoutStorage(); // this edition keeps no patients to store data for
    if (steps_.configure())
        engine_.showState(Placement);
}

} // namespace myovera
