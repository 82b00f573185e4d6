#include "PreparationSteps.h"

#include "ConfigurationSummary.h"
#include "EngineState.h"
#include "LiveDisplayControl.h"
#include "Unit_StateMachines.h"
#include "device/DeviceRecords.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

namespace {

constexpr int DynamicOutput = 2;

void clearDiagrams(LiveDisplayControl& live) {
    live.ResetLiveChart(LiveDisplayControl::StaticChart);
    live.ResetLiveChart(LiveDisplayControl::DynamicChart);
}

} // namespace

PreparationSteps::PreparationSteps(TForm_StateMachines& engine, quint8 portChooserState)
    : engine_(engine), portChooserState_(portChooserState) {}

void PreparationSteps::requestWithoutStorage() {
    const ConfigurationRequest withoutStorage;
    request_.DataStorage = withoutStorage.DataStorage;
    request_.PatientIdHigh = withoutStorage.PatientIdHigh;
    request_.PatientIdLow = withoutStorage.PatientIdLow;
    request_.PatientCheck = withoutStorage.PatientCheck;
}

void PreparationSteps::showApplicationQuestion(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(state, texts[78], {texts[79], texts[80]}, true);
}

void PreparationSteps::showSensitivityQuestion(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(state, texts[81], {texts[82], texts[83]}, true);
}

void PreparationSteps::showPlacement(quint8 state) {
    showPictureStep(state, InstructionStep::Placement, engine_.context().identity.Application, 84,
                    86, 19);
}

void PreparationSteps::showPosture(quint8 state) {
    showPictureStep(state, InstructionStep::Posture, engine_.context().configuration.MeasMode, 85,
                    87, 20);
}

void PreparationSteps::showPictureStep(quint8 state, InstructionStep step, quint8 application,
                                       int shoulderMessage, int forearmMessage, int nextMessage) {
    const WorkingTexts& texts = engine_.texts();
    // Another application keeps the text and picture on display.
    if (application == 1 || application == 2)
        engine_.view().setInstruction(texts[application == 1 ? shoulderMessage : forearmMessage],
                                      instructionPicture(step, application));
    presentInstruction(state, texts[21], texts[nextMessage]);
}

void PreparationSteps::presentInstruction(quint8 state, const QString& leftCaption,
                                          const QString& rightCaption) {
    engine_.showContainerState(state, DialogueContainer::Instruction);
    engine_.SetBottomButtons(leftCaption, true, true, rightCaption, true, true);
}

void PreparationSteps::showCalibrationCheck(quint8 state) {
    const WorkflowContext& context = engine_.context();
    context.view.resetRetestBar();
    // The device streams dynamic samples after its calibration; they move the bar.
    context.device.setLiveOutputMode(DynamicOutput);
    engine_.showContainerState(state, DialogueContainer::CalibrationCheck);
    const WorkingTexts& texts = engine_.texts();
    engine_.SetBottomButtons(texts[21], true, true, texts[23], true, true);
}

void PreparationSteps::showRunningConfiguration(quint8 state) {
    const WorkflowContext& context = engine_.context();
    engine_.showInstructionState(state,
                                 ConfigurationSummary(SummaryForm::Configuration, context.texts,
                                                      context.identity, context.configuration),
                                 QPixmap(), false);
    context.liveDisplay->selectStaticOutput();
}

void PreparationSteps::showContinueQuestion(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.view().setInstruction(texts[91], QPixmap());
    ContinuePrevious = false;
    presentInstruction(state, texts[257], texts[258]); // left "Yes", right "No"
}

void PreparationSteps::takeApplication() {
    request_.MeasMode = engine_.view().chosenAnswer() == 2 ? 2 : 1;
}

bool PreparationSteps::configure() {
    const WorkflowContext& context = engine_.context();
    request_.SchmerzMode = context.view.chosenAnswer() == 2 ? 1 : 0;
    context.device.sendConfiguration(request_);
    const AnswerFlags& answers = context.device.answers();
    if (!answers.ConfigAnswered) {
        engine_.ShowState(portChooserState_);
        return false;
    }
    if (!answers.ConfigAccepted)
        return false; // the user may choose again
    adoptAcceptedConfiguration(request_, context.configuration, context.identity);
    return true;
}

void PreparationSteps::calibrate(quint8 checkState) {
    DeviceLink& device = engine_.context().device;
    device.startCalibration(ContinuePrevious);
    const AnswerFlags& answers = device.answers();
    if (!answers.CalibrationStarted || !answers.CalibrationEnded)
        engine_.ShowState(portChooserState_);
    else if (answers.CalibrationValid)
        engine_.ShowState(checkState);
    // Without a valid signal the posture stays, so the user can calibrate again.
}

void PreparationSteps::answerContinuation(bool yes, quint8 placementState, quint8 declinedState) {
    if (!yes) {
        ContinuePrevious = false;
        engine_.ShowState(declinedState);
        return;
    }
    DeviceLink& device = engine_.context().device;
    device.continueMeasurement();
    ContinuePrevious = device.answers().ContinueConfirmed;
    engine_.ShowState(ContinuePrevious ? placementState : portChooserState_);
}

void PreparationSteps::startLiveDisplay() {
    LiveDisplayControl& live = *engine_.context().liveDisplay;
    live.selectStaticOutput();
    clearDiagrams(live);
    engine_.ShowState(43);
}

void PreparationSteps::showDataOfRunningMeasurement() {
    clearDiagrams(*engine_.context().liveDisplay);
    engine_.state().CurrentTask = LiveTaskBase;
    engine_.ShowState(43);
}

} // namespace myovera
