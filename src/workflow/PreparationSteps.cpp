/*
 * Puts the device through its preparation for the tasks that derive from this class. The show
 * functions lay out a state under the number the task passes in; the others run on a button press,
 * talk to the device, read its answer flags and pick the next state from states_. Two members link
 * the steps: request_, filled by takeApplication() and completed and sent by configure(), and
 * ContinuePrevious, set by continueMeasurement() and handed to the device by calibrate(). The
 * workflow context holds what the device has accepted, and the later display steps read it from
 * there.
 */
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

// Callers run this before they show the live diagrams, so that neither chart opens with earlier
// curves.
void clearDiagrams(LiveDisplayControl& live) {
    live.resetLiveChart(LiveDisplayControl::StaticChart);
    live.resetLiveChart(LiveDisplayControl::DynamicChart);
}

} // namespace

PreparationSteps::PreparationSteps(WorkflowEngine& engine, const PreparationStates& states)
    : workflow_(engine), states_(states) {}

void PreparationSteps::requestWithoutStorage() {
    // A default request supplies the values, so they are defined in one place. Application and
    // sensitivity keep what was chosen before.
    const ConfigurationRequest withoutStorage;
    request_.DataStorage = withoutStorage.DataStorage;
    request_.PatientIdHigh = withoutStorage.PatientIdHigh;
    request_.PatientIdLow = withoutStorage.PatientIdLow;
    request_.PatientCheck = withoutStorage.PatientCheck;
}

// Looks at the configuration in the context, not at request_: a storage choice counts only once
// configure() has had it accepted.
bool PreparationSteps::storageOn() const {
    return workflow_.context().configuration.DataStorage == devicecode::WithStorage;
}

void PreparationSteps::showConnectedDeviceQuestion(quint8 state) {
    workflow_.showConnectedDeviceQuestion(state, false);
}

void PreparationSteps::showApplicationQuestion(quint8 state) {
    const WorkingTexts& texts = workflow_.texts();
    // The order of the answers matters: takeApplication() reads the second one as forearm.
    workflow_.showQuestionState(state, texts[msg::ApplicationQuestion],
                                {texts[msg::ShoulderApplication], texts[msg::ForearmApplication]},
                                true);
}

void PreparationSteps::showSensitivityQuestion(quint8 state) {
    const WorkingTexts& texts = workflow_.texts();
    // configure() relies on the higher sensitivity being the second answer.
    workflow_.showQuestionState(state, texts[msg::SensitivityQuestion],
                                {texts[msg::NormalSensitivity], texts[msg::HigherSensitivity]},
                                true);
}

void PreparationSteps::showPlacement(quint8 state) {
    showPictureStep(state, InstructionStep::Placement, workflow_.context().identity.Application,
                    msg::ShoulderPlacementInstruction, msg::ForearmPlacementInstruction,
                    msg::NextButton);
}

void PreparationSteps::showPosture(quint8 state) {
    showPictureStep(state, InstructionStep::Posture, workflow_.context().configuration.MeasMode,
                    msg::ShoulderPostureInstruction, msg::ForearmPostureInstruction,
                    msg::StartCalibrationButton);
}

void PreparationSteps::showPictureStep(quint8 state, InstructionStep step, quint8 application,
                                       msg::Id shoulderMessage, msg::Id forearmMessage,
                                       msg::Id nextMessage) {
    const WorkingTexts& texts = workflow_.texts();
    // Another application keeps the text and picture on display.
    if (application == devicecode::Shoulder || application == devicecode::Forearm)
        workflow_.view().setInstruction(
            texts[application == devicecode::Shoulder ? shoulderMessage : forearmMessage],
            instructionPicture(step, application));
    // Runs for an unknown application code as well, so the state and its buttons change even when
    // the text does not.
    presentInstruction(state, texts[msg::BackButton], texts[nextMessage]);
}

void PreparationSteps::presentInstruction(quint8 state, const QString& leftCaption,
                                          const QString& rightCaption) {
    workflow_.showContainerState(state, DialogueContainer::Instruction);
    workflow_.setBottomButtons(leftCaption, true, true, rightCaption, true, true);
}

void PreparationSteps::showCalibrationCheck(quint8 state) {
    const WorkflowContext& context = workflow_.context();
    // The bar is emptied before the device is told to stream, so that no new sample is wiped out
    // by the reset.
    context.view.resetRetestBar();
    // The device streams dynamic samples after its calibration; they move the bar.
    context.device.setLiveOutputMode(devicecode::DynamicOutput);
    workflow_.showContainerState(state, DialogueContainer::CalibrationCheck);
    const WorkingTexts& texts = workflow_.texts();
    workflow_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::DoneButton], true,
                               true);
}

void PreparationSteps::showRunningConfiguration(quint8 state) {
    // The summary comes from the identity and configuration in the context; nothing is requested
    // from the device here, so both must be current beforehand.
    const WorkflowContext& context = workflow_.context();
    workflow_.showInstructionState(state,
                                   configurationSummary(SummaryForm::Configuration, context.texts,
                                                        context.identity, context.configuration),
                                   QPixmap(), false);
    context.liveDisplay->selectStaticOutput();
}

void PreparationSteps::showContinueQuestion(quint8 state) {
    const WorkingTexts& texts = workflow_.texts();
    workflow_.view().setInstruction(texts[msg::ContinueMeasurementQuestion], QPixmap());
    // Each display starts from "not continuing", so a "Yes" from an earlier visit cannot reach
    // calibrate(). As "Yes" is the left button, a task's table has to attach continueMeasurement()
    // to back and declineContinuation() to next.
    ContinuePrevious = false;
    presentInstruction(state, texts[msg::YesButton],
                       texts[msg::NoButton]); // left "Yes", right "No"
}

bool PreparationSteps::showRunningMeasurementInstead() {
    if (!workflow_.askShowRunningMeasurement())
        return false;
    // The state has already changed when this returns true, so the caller must not lay out another
    // one.
    workflow_.showState(states_.runningConfiguration);
    return true;
}

void PreparationSteps::takeApplication() {
    // Anything but the second answer gives shoulder. The choice stays in request_ until
    // configure() sends it.
    request_.MeasMode = workflow_.view().chosenAnswer() == SecondAnswer ? devicecode::Forearm
                                                                        : devicecode::Shoulder;
}

bool PreparationSteps::configure() {
    const WorkflowContext& context = workflow_.context();
    request_.SchmerzMode = context.view.chosenAnswer() == SecondAnswer
                               ? devicecode::HigherSensitivity
                               : devicecode::NormalSensitivity;
    context.device.sendConfiguration(request_);
    // The flags describe the exchange that has just ended, so they are read after sending. Silence
    // and refusal both return false, but only silence changes the state.
    const AnswerFlags& answers = context.device.answers();
    if (!answers.ConfigAnswered) {
        workflow_.showState(states_.portChooser);
        return false;
    }
    if (!answers.ConfigAccepted)
        return false; // the user may choose again
    // Adopted only after acceptance, so a refused request leaves the context alone. Both records
    // are passed because showPlacement() reads the application from the identity and showPosture()
    // from the configuration.
    adoptAcceptedConfiguration(request_, context.configuration, context.identity);
    return true;
}

void PreparationSteps::calibrate() {
    DeviceLink& device = workflow_.context().device;
    device.startCalibration(ContinuePrevious);
    const AnswerFlags& answers = device.answers();
    // Both flags are needed before the validity means anything: started but not ended, for
    // example, leads to the port chooser, whatever CalibrationValid says.
    if (!answers.CalibrationStarted || !answers.CalibrationEnded)
        workflow_.showState(states_.portChooser);
    else if (answers.CalibrationValid)
        workflow_.showState(states_.calibrationCheck);
    // Without a valid signal the posture stays, so the user can calibrate again.
}

void PreparationSteps::continueMeasurement() {
    DeviceLink& device = workflow_.context().device;
    device.continueMeasurement();
    // The device's answer decides, not the user's click: without confirmation this is false, and
    // the next calibration starts without continuation.
    ContinuePrevious = device.answers().ContinueConfirmed;
}

void PreparationSteps::startLiveDisplay() {
    LiveDisplayControl& live = *workflow_.context().liveDisplay;
    // showCalibrationCheck() left the device streaming dynamic samples, so the output has to be
    // switched back before the live display opens.
    live.selectStaticOutput();
    clearDiagrams(live);
    workflow_.showState(state::live::LiveDiagrams);
}

void PreparationSteps::showDataOfRunningMeasurement() {
    // Static output is not selected here because showRunningConfiguration() has done so already.
    clearDiagrams(*workflow_.context().liveDisplay);
    workflow_.enterTask(LiveTaskBase);
    workflow_.showState(state::live::LiveDiagrams);
}

} // namespace myovera
