/*
 * Prepares a measurement in the full edition as a table of states, each with a show method and a
 * transition for Next and Back. The usual road runs from the port chooser over the stored
 * configuration, storage, application and sensitivity to configure(), then over placement, posture
 * and calibration to the live display. Side roads read out stored data first or continue with the
 * configuration already in the device. The inherited step classes supply the shared screens and
 * actions, while the engine holds the current state and shows the next one.
 */
#include "MeasurementTask.h"

#include "ConfigurationSummary.h"
#include "EngineState.h"
#include "ExaminerChoice.h"
#include "StateIds.h"
#include "UserDialogs.h"
#include "device/DeviceRecords.h"
#include "i18n/MessageCatalogue.h"
#include "settings/SettingsStore.h"

namespace myovera {

using namespace state::measurement;

namespace {

// Used twice, by the constructor for StoredDataSteps and by table() for the appended rows, so both
// work with the same states. The values are matched by position, so their order matters.
constexpr ReadOutStates ReadOut{ChoosePort,           StoredDataPatient, ChooseStoredDataPatient,
                                StoredDataAssignment, StoredDataStored,  StorageQuestion};

} // namespace

MeasurementTask::MeasurementTask(WorkflowEngine& engine)
    : TableTask(engine),
      PreparationSteps(engine, {ChoosePort, RunningConfiguration, Placement, Calibration}),
      StoredDataSteps(engine, ReadOut) {}

quint8 MeasurementTask::base() const {
    return MeasurementTaskBase;
}

// The left button of the questions without Back is hidden; where it is
// listed, it does what Next does.
const std::vector<StateRow<MeasurementTask>>& MeasurementTask::table() {
    using M = MeasurementTask;
    using T = TableOf<M>;
    // The lambda runs once, on the first call; later calls return the same rows.
    static const std::vector<T::Row> rows = [] {
        // The first branch belongs to answer 1, using the connected device; the other answer goes
        // to the port chooser.
        const Transition<M> useConnectedDevice = T::byAnswer(
            T::run(&M::continueWithConnectedDevice, {RunningConfiguration, StoredConfiguration}),
            T::go(ChoosePort));
        const Transition<M> showData =
            T::run(&M::showDataOfRunningMeasurement, {state::live::LiveDiagrams});
        std::vector<T::Row> own{
            // state, shows, Next, Back
            {ChooseExaminer, &M::showExaminerChoice, T::run(&M::examinerChosen), T::stay()},
            {ConnectedDeviceQuestion, &M::showConnectedDeviceQuestion, useConnectedDevice,
             useConnectedDevice},
            {ChoosePort, &M::showPortChooser,
             T::run(&M::connectPort, {RunningConfiguration, StoredConfiguration}), T::stay()},
            {RunningConfiguration, &M::showRunningConfiguration, showData, showData},
            {StoredConfiguration, &M::showStoredConfiguration,
             T::byAnswer(T::run(&M::reconfigure, {StorageQuestion, StoredDataPatient}),
                         T::go(ContinueQuestion)),
             T::go(ChoosePort)},
            {StorageQuestion, &M::showStorageQuestion,
             T::byAnswer(T::then(&M::requestWithoutStorage, Application),
                         T::go(ChooseStoragePatient)),
             T::go(ChoosePort)},
            {ChooseStoragePatient, &M::showStoragePatientChoice,
             T::run(&M::patientChosenForStorage, {Application}), T::go(StorageQuestion)},
            {Application, &M::showApplicationQuestion, T::then(&M::takeApplication, Sensitivity),
             T::go(StorageQuestion)},
            {Sensitivity, &M::showSensitivityQuestion,
             T::run(&M::configure, {ConfigurationEnded, Placement, ChoosePort}),
             T::go(Application)},
            {ConfigurationEnded, &M::showConfigurationEnded, T::stay(), T::stay()},
            {Placement, &M::showPlacement, T::go(Posture), T::go(ChoosePort)},
            {Posture, &M::showPosture, T::run(&M::calibrate, {Calibration, ChoosePort}),
             T::go(Placement)},
            {Calibration, &M::showCalibrationCheck,
             T::run(&M::startLiveDisplay, {state::live::LiveDiagrams}), T::go(Posture)},
            // The left button is "Yes", the right one "No".
            {ContinueQuestion, &M::showContinueQuestion,
             T::then(&M::declineContinuation, Placement),
             T::then(&M::continueMeasurement, &M::continuationConfirmed, Placement, ChoosePort)},
        };
        // Adds the rows of the read-out states. Of the states in ReadOut, the list above covers
        // just ChoosePort and StorageQuestion; without this call StoredDataPatient, which
        // reconfigure() can show, would have no row here.
        StoredDataSteps::appendRows<M>(own, ReadOut);
        return own;
    }();
    return rows;
}

// The summary of the device's configuration serves as the question text. The first answer leads to
// reconfigure(), the second to ContinueQuestion, and Back to the port chooser.
void MeasurementTask::showStoredConfiguration(quint8 state) {
    const WorkflowContext& context = engine_.context();
    const WorkingTexts& texts = context.texts;
    engine_.showQuestionState(
        state,
        configurationSummary(SummaryForm::Question, texts, context.identity, context.configuration),
        {texts[msg::ConfigureDeviceAnswer], texts[msg::StartWithConfigurationAnswer]}, true);
}

void MeasurementTask::showStorageQuestion(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(state, texts[msg::DataStorageQuestion],
                              {texts[msg::WithoutDataStorage], texts[msg::WithDataStorage]}, true);
    // Runs each time this question is shown, also on the way Back from the patient grid or the
    // application question.
    forgetContinuation();
}

void MeasurementTask::showStoragePatientChoice(quint8 state) {
    engine_.showPatientChoiceState(state, msg::StoragePatientPrompt, true);
}

// An end point: panels and bottom bar are hidden, and both transitions in the table stay here.
void MeasurementTask::showConfigurationEnded(quint8 state) {
    engine_.enterState(state);
    engine_.hideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.settleTask();
}

// The examiner list may be absent. Next is then disabled, as it is with an empty list; otherwise
// the examiner saved by examinerChosen() is preselected before the panel appears.
void MeasurementTask::showExaminerChoice(quint8 state) {
    const WorkflowContext& context = engine_.context();
    ExaminerChoice* examiners = context.examiners;
    if (examiners) {
        examiners->setExaminerLeadText(engine_.texts()[msg::ExaminerPrompt]);
        examiners->selectLastExaminer(context.settings.readLastUser());
    }
    engine_.showContainerState(state, DialogueContainer::ExaminerChoice);
    engine_.setBottomButtons(QString(), false, false, engine_.texts()[msg::NextButton], true,
                             examiners && examiners->hasExaminers());
}

// Enables or disables Next when a list's selection changes. The lists can report while another
// screen is up, so a change counts only if its list belongs to the current state: a patient
// selected during ChooseExaminer leaves the button as it is.
void MeasurementTask::selectionChanged(Selection selection, bool available) {
    const quint8 state = engine_.state().CurrentState;
    bool shown = false;
    switch (selection) {
    case Selection::Examiners:
        shown = state == ChooseExaminer;
        break;
    case Selection::Patients:
        shown = state == ChooseStoragePatient || state == ChooseStoredDataPatient;
        break;
    case Selection::ReadOutMeasurements:
        shown = state == StoredDataAssignment;
        break;
    case Selection::ChosenMeasurements:
    case Selection::ComparedMeasurements:
    case Selection::StoredReports:
        break; // the analysis task's lists
    }
    if (shown)
        engine_.view().setRightButtonEnabled(available);
}

void MeasurementTask::connectPort() {
    // On failure nothing more is done here; the port chooser has already dealt with the display.
    if (engine_.portChooser().connect())
        continueWithConnectedDevice();
}

void MeasurementTask::continueWithConnectedDevice() {
    // A true result means the running measurement has taken over the display, so the stored
    // configuration must not be shown over it.
    if (!showRunningMeasurementInstead())
        engine_.showState(StoredConfiguration);
}

void MeasurementTask::reconfigure() {
    const WorkflowContext& context = engine_.context();
    const DeviceConfiguration& configuration = context.configuration;
    // The question is skipped when nothing can be lost: the device was configured without storage,
    // or its data were already read out. With storage on and the data not read out, the user is
    // asked first.
    if (configuration.DataStorage != devicecode::WithStorage ||
        configuration.ReadOut == devicecode::StoredDataReadOut) {
        engine_.showState(StorageQuestion);
        return;
    }
    // A new configuration could lose measurements not read out yet.
    const WorkingTexts& texts = context.texts;
    // "No" is the left button here and "Yes" the right one, the reverse of
    // LiveTask::offerMeasurement(), so consent is RightAnswer.
    const bool readOutFirst =
        context.dialogs.askQuestion(texts[msg::ReadOutBeforeConfigQuestion], texts[msg::NoButton],
                                    texts[msg::YesButton]) == RightAnswer;
    engine_.showState(readOutFirst ? StoredDataPatient : StorageQuestion);
}

void MeasurementTask::configure() {
    // The class name is needed: this method hides the inherited one, and a plain configure() would
    // call itself without end. After a false result the follow-up question is not asked.
    if (!PreparationSteps::configure())
        return;
    const WorkingTexts& texts = engine_.texts();
    const bool endHere =
        engine_.context().dialogs.askQuestion(texts[msg::ConfigurationDoneQuestion],
                                              texts[msg::EndConfigurationAnswer],
                                              texts[msg::StartMeasurementNowAnswer]) == LeftAnswer;
    // Only the left answer ends here; any other result goes on to the electrode placement.
    engine_.showState(endHere ? ConfigurationEnded : Placement);
}

// Ends the examiner choice without showing a further state: the panels and bottom bar go, and the
// task bar appears for the user to pick a task. The name is saved so that showExaminerChoice() can
// preselect it next time.
void MeasurementTask::examinerChosen() {
    const WorkflowContext& context = engine_.context();
    if (context.examiners)
        context.settings.writeLastUser(context.examiners->currentExaminer());
    engine_.hideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.view().setTaskBarVisible(true);
    engine_.settleTask();
}

} // namespace myovera
