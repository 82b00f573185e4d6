#include "PreparationSteps.h"

#include "ConfigurationSummary.h"
#include "EngineState.h"
#include "LiveDisplayControl.h"
#include "StateIds.h"
#include "WorkflowEngine.h"
#include "device/DeviceRecords.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

namespace {

constexpr int DynamicOutput = 2;

void clearDiagrams(LiveDisplayControl& live) {
    live.resetLiveChart(LiveDisplayControl::StaticChart);
    live.resetLiveChart(LiveDisplayControl::DynamicChart);
}

} // namespace

PreparationSteps::PreparationSteps(WorkflowEngine& engine, quint8 portChooserState)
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
    engine_.showQuestionState(state, texts[msg::ApplicationQuestion],
                              {texts[msg::ShoulderApplication], texts[msg::ForearmApplication]},
                              true);
}

void PreparationSteps::showSensitivityQuestion(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(state, texts[msg::SensitivityQuestion],
                              {texts[msg::NormalSensitivity], texts[msg::HigherSensitivity]}, true);
}

void PreparationSteps::showPlacement(quint8 state) {
    showPictureStep(state, InstructionStep::Placement, engine_.context().identity.Application,
                    msg::ShoulderPlacementInstruction, msg::ForearmPlacementInstruction,
                    msg::NextButton);
}

void PreparationSteps::showPosture(quint8 state) {
    showPictureStep(state, InstructionStep::Posture, engine_.context().configuration.MeasMode,
                    msg::ShoulderPostureInstruction, msg::ForearmPostureInstruction,
                    msg::StartCalibrationButton);
}

void PreparationSteps::showPictureStep(quint8 state, InstructionStep step, quint8 application,
                                       msg::Id shoulderMessage, msg::Id forearmMessage,
                                       msg::Id nextMessage) {
    const WorkingTexts& texts = engine_.texts();
    // Another application keeps the text and picture on display.
    if (application == 1 || application == 2)
        engine_.view().setInstruction(texts[application == 1 ? shoulderMessage : forearmMessage],
                                      instructionPicture(step, application));
    presentInstruction(state, texts[msg::BackButton], texts[nextMessage]);
}

void PreparationSteps::presentInstruction(quint8 state, const QString& leftCaption,
                                          const QString& rightCaption) {
    engine_.showContainerState(state, DialogueContainer::Instruction);
    engine_.setBottomButtons(leftCaption, true, true, rightCaption, true, true);
}

void PreparationSteps::showCalibrationCheck(quint8 state) {
    const WorkflowContext& context = engine_.context();
    context.view.resetRetestBar();
    // The device streams dynamic samples after its calibration; they move the bar.
    context.device.setLiveOutputMode(DynamicOutput);
    engine_.showContainerState(state, DialogueContainer::CalibrationCheck);
    const WorkingTexts& texts = engine_.texts();
    engine_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::DoneButton], true,
                             true);
}

void PreparationSteps::showRunningConfiguration(quint8 state) {
    const WorkflowContext& context = engine_.context();
    engine_.showInstructionState(state,
                                 configurationSummary(SummaryForm::Configuration, context.texts,
                                                      context.identity, context.configuration),
                                 QPixmap(), false);
    context.liveDisplay->selectStaticOutput();
}

void PreparationSteps::showContinueQuestion(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.view().setInstruction(texts[msg::ContinueMeasurementQuestion], QPixmap());
    ContinuePrevious = false;
    presentInstruction(state, texts[msg::YesButton],
                       texts[msg::NoButton]); // left "Yes", right "No"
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
        engine_.showState(portChooserState_);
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
        engine_.showState(portChooserState_);
    else if (answers.CalibrationValid)
        engine_.showState(checkState);
    // Without a valid signal the posture stays, so the user can calibrate again.
}

void PreparationSteps::answerContinuation(bool yes, quint8 placementState, quint8 declinedState) {
    if (!yes) {
        ContinuePrevious = false;
        engine_.showState(declinedState);
        return;
    }
    DeviceLink& device = engine_.context().device;
    device.continueMeasurement();
    ContinuePrevious = device.answers().ContinueConfirmed;
    engine_.showState(ContinuePrevious ? placementState : portChooserState_);
}

void PreparationSteps::startLiveDisplay() {
    LiveDisplayControl& live = *engine_.context().liveDisplay;
    live.selectStaticOutput();
    clearDiagrams(live);
    engine_.showState(state::live::LiveDiagrams);
}

void PreparationSteps::showDataOfRunningMeasurement() {
    clearDiagrams(*engine_.context().liveDisplay);
    engine_.enterTask(LiveTaskBase);
    engine_.showState(state::live::LiveDiagrams);
}

} // namespace myovera
