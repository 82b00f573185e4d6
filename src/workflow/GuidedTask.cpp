#include "GuidedTask.h"

#include "ConfigurationSummary.h"
#include "EngineState.h"
#include "PortChooser.h"
#include "Unit_StateMachines.h"
#include "device/DeviceRecords.h"
#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

GuidedTask::GuidedTask(TForm_StateMachines& engine) : Task(engine), steps_(engine, 3) {}

quint8 GuidedTask::base() const {
    return GuidedTaskBase;
}

bool GuidedTask::showState(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    switch (state) {
    case 1: // welcome
        engine_.showQuestionState(1, texts[77], {texts[92], texts[93]}, false);
        return true;
    case 2:
        engine_.showQuestionState(2, texts[114], {texts[115], texts[116]}, false);
        return true;
    case 3:
        engine_.portChooser().show(3);
        return true;
    case 4:
        steps_.showApplicationQuestion(4);
        return true;
    case 5:
        steps_.showSensitivityQuestion(5);
        return true;
    case 6:
        steps_.showPlacement(6);
        return true;
    case 7:
        steps_.showPosture(7);
        return true;
    case 8:
        steps_.showCalibrationCheck(8);
        return true;
    case 9:
        steps_.showRunningConfiguration(9);
        return true;
    case 10:
        showPreparedForStorage();
        return true;
    case 11:
        steps_.showContinueQuestion(11);
        return true;
    default:
        return false;
    }
}

void GuidedTask::advance(bool forward) {
    switch (engine_.state().CurrentState) {
    case 1:
        advanceFromWelcome();
        break;
    case 2:
        advanceFromConnectionQuestion();
        break;
    case 3:
        if (engine_.portChooser().connect())
            continueWithConnectedDevice();
        break;
    case 4:
        if (forward)
            steps_.takeApplication();
        engine_.ShowState(forward ? 5 : 3);
        break;
    case 5:
        if (forward)
            configure();
        else
            engine_.ShowState(4);
        break;
    case 6:
        if (forward)
            engine_.ShowState(7);
        else // a device with data storage keeps its configuration
            engine_.ShowState(storageOn() ? 3 : 4);
        break;
    case 7:
        if (forward)
            steps_.calibrate(8);
        else
            engine_.ShowState(6);
        break;
    case 8:
        if (forward)
            steps_.startLiveDisplay();
        else
            engine_.ShowState(7);
        break;
    case 9:
        steps_.showDataOfRunningMeasurement();
        break;
    case 10:
        engine_.ShowState(forward ? 11 : 3);
        break;
    case 11:
        steps_.answerContinuation(!forward, 6, storageOn() ? 6 : 4); // the left button is "Yes"
        break;
    default:
        break;
    }
}

void GuidedTask::showPreparedForStorage() {
    const WorkflowContext& context = engine_.context();
    engine_.showInstructionState(10,
                                 ConfigurationSummary(SummaryForm::PreparedForStorage,
                                                      context.texts, context.identity,
                                                      context.configuration),
                                 QPixmap(), true);
}

void GuidedTask::advanceFromWelcome() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        engine_.ShowState(engine_.context().linkState.DeviceConnected ? 2 : 3);
        break;
    case 2:
        engine_.state().TaskSettled = true;
        engine_.view().setTaskBarVisible(true);
        engine_.StartTask(OptionsTaskBase);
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
        engine_.ShowState(3);
        break;
    default:
        break;
    }
}

void GuidedTask::continueWithConnectedDevice() {
    if (engine_.askShowRunningMeasurement()) {
        engine_.ShowState(9);
        return;
    }
    engine_.ShowState(storageOn() ? 10 : 11);
}

bool GuidedTask::storageOn() const {
    return engine_.context().configuration.DataStorage == 1;
}

void GuidedTask::configure() {
    steps_.requestWithoutStorage(); // this edition keeps no patients to store data for
    if (steps_.configure())
        engine_.ShowState(6);
}

} // namespace myovera
