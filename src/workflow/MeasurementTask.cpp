#include "MeasurementTask.h"

#include "ConfigurationSummary.h"
#include "EngineState.h"
#include "ExaminerChoice.h"
#include "PortChooser.h"
#include "StateIds.h"
#include "UserDialogs.h"
#include "WorkflowEngine.h"
#include "device/DeviceRecords.h"
#include "i18n/MessageCatalogue.h"
#include "settings/SettingsStore.h"

namespace myovera {

using namespace state::measurement;

MeasurementTask::MeasurementTask(WorkflowEngine& engine)
    : Task(engine), steps_(engine, ChoosePort),
      stored_(engine, {ChoosePort, StoredDataPatient, ChooseStoredDataPatient, StoredDataAssignment,
                       StoredDataStored, StorageQuestion}) {}

quint8 MeasurementTask::base() const {
    return MeasurementTaskBase;
}

bool MeasurementTask::showState(quint8 state) {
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
    case RunningConfiguration:
        steps_.showRunningConfiguration(RunningConfiguration);
        return true;
    case StoredConfiguration:
        showStoredConfiguration();
        return true;
    case StorageQuestion:
        showStorageQuestion();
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
    case ContinueQuestion:
        steps_.showContinueQuestion(ContinueQuestion);
        return true;
    case StoredDataPatient:
        stored_.showPatientQuestion();
        return true;
    case Application:
        steps_.showApplicationQuestion(Application);
        return true;
    case ChooseStoragePatient:
        engine_.showPatientChoiceState(ChooseStoragePatient, msg::StoragePatientPrompt, true);
        return true;
    case StoredDataAssignment:
        stored_.showAssignment();
        return true;
    case ChooseStoredDataPatient:
        stored_.showPatientChoice();
        return true;
    case StoredDataStored:
        stored_.showStored();
        return true;
    case Sensitivity:
        steps_.showSensitivityQuestion(Sensitivity);
        return true;
    case ConfigurationEnded:
        showConfigurationEnded();
        return true;
    case ChooseExaminer:
        showExaminerChoice();
        return true;
    default:
        return false;
    }
}

void MeasurementTask::advance(bool forward) {
    const quint8 state = engine_.state().CurrentState;
    if (stored_.advance(state, forward))
        return;
    switch (state) {
    case ConnectedDeviceQuestion:
        advanceFromConnectionQuestion();
        break;
    case ChoosePort:
        if (forward && engine_.portChooser().connect())
            engine_.showState(engine_.askShowRunningMeasurement() ? RunningConfiguration
                                                                  : StoredConfiguration);
        break;
    case RunningConfiguration:
        steps_.showDataOfRunningMeasurement();
        break;
    case StoredConfiguration:
        if (forward)
            advanceFromStoredConfiguration();
        else
            engine_.showState(ChoosePort);
        break;
    case StorageQuestion:
        if (forward)
            advanceFromStorageQuestion();
        else
            engine_.showState(ChoosePort);
        break;
    case Placement:
        engine_.showState(forward ? Posture : ChoosePort);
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
    case ContinueQuestion:
        steps_.answerContinuation(!forward, Placement, Placement); // the left button is "Yes"
        break;
    case ChooseStoragePatient:
        if (forward)
            patientChosenForStorage();
        else
            engine_.showState(StorageQuestion);
        break;
    case Application:
        if (forward)
            steps_.takeApplication();
        engine_.showState(forward ? Sensitivity : StorageQuestion);
        break;
    case Sensitivity:
        if (forward)
            configure();
        else
            engine_.showState(Application);
        break;
    case ChooseExaminer:
        if (forward)
            examinerChosen();
        break;
    default:
        break;
    }
}

void MeasurementTask::showStoredConfiguration() {
    const WorkflowContext& context = engine_.context();
    const WorkingTexts& texts = context.texts;
    engine_.showQuestionState(
        StoredConfiguration,
        configurationSummary(SummaryForm::Question, texts, context.identity, context.configuration),
        {texts[msg::ConfigureDeviceAnswer], texts[msg::StartWithConfigurationAnswer]}, true);
}

void MeasurementTask::showStorageQuestion() {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(StorageQuestion, texts[msg::DataStorageQuestion],
                              {texts[msg::WithoutDataStorage], texts[msg::WithDataStorage]}, true);
    steps_.forgetContinuation();
}

void MeasurementTask::showConfigurationEnded() {
    engine_.enterState(ConfigurationEnded);
    engine_.hideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.settleTask();
}

void MeasurementTask::showExaminerChoice() {
    const WorkflowContext& context = engine_.context();
    ExaminerChoice* examiners = context.examiners;
    if (examiners) {
        examiners->setExaminerLeadText(engine_.texts()[msg::ExaminerPrompt]);
        examiners->selectLastExaminer(context.settings.readLastUser());
    }
    engine_.showContainerState(ChooseExaminer, DialogueContainer::ExaminerChoice);
    engine_.setBottomButtons(QString(), false, false, engine_.texts()[msg::NextButton], true,
                             examiners && examiners->hasExaminers());
}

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

void MeasurementTask::advanceFromConnectionQuestion() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        engine_.showState(engine_.askShowRunningMeasurement() ? RunningConfiguration
                                                              : StoredConfiguration);
        break;
    case 2:
        engine_.showState(ChoosePort);
        break;
    default:
        break;
    }
}

void MeasurementTask::advanceFromStoredConfiguration() {
    const WorkflowContext& context = engine_.context();
    switch (context.view.chosenAnswer()) {
    case 1: {
        const DeviceConfiguration& configuration = context.configuration;
        if (configuration.DataStorage != 1 || configuration.ReadOut == 1) {
            engine_.showState(StorageQuestion);
            break;
        }
        // A new configuration could lose measurements not read out yet.
        const WorkingTexts& texts = context.texts;
        const bool readOutFirst =
            context.dialogs.askQuestion(texts[msg::ReadOutBeforeConfigQuestion],
                                        texts[msg::NoButton], texts[msg::YesButton]) == 2;
        engine_.showState(readOutFirst ? StoredDataPatient : StorageQuestion);
        break;
    }
    case 2:
        engine_.showState(ContinueQuestion);
        break;
    default:
        break;
    }
}

void MeasurementTask::advanceFromStorageQuestion() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        steps_.requestWithoutStorage();
        engine_.showState(Application);
        break;
    case 2:
        engine_.showState(ChooseStoragePatient);
        break;
    default:
        break;
    }
}

void MeasurementTask::configure() {
    if (!steps_.configure())
        return;
    const WorkingTexts& texts = engine_.texts();
    const bool endHere =
        engine_.context().dialogs.askQuestion(texts[msg::ConfigurationDoneQuestion],
                                              texts[msg::EndConfigurationAnswer],
                                              texts[msg::StartMeasurementNowAnswer]) == 1;
    engine_.showState(endHere ? ConfigurationEnded : Placement);
}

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
