#include "MeasurementTask.h"

#include "ConfigurationSummary.h"
#include "EngineState.h"
#include "ExaminerChoice.h"
#include "PortChooser.h"
#include "Unit_StateMachines.h"
#include "UserDialogs.h"
#include "device/DeviceRecords.h"
#include "i18n/MessageCatalogue.h"
#include "settings/SettingsStore.h"

namespace myovera {

MeasurementTask::MeasurementTask(TForm_StateMachines& engine)
    : Task(engine), steps_(engine, 22), stored_(engine) {}

quint8 MeasurementTask::base() const {
    return MeasurementTaskBase;
}

bool MeasurementTask::showState(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    switch (state) {
    case 21:
        engine_.showQuestionState(21, texts[114], {texts[115], texts[116]}, false);
        return true;
    case 22:
        engine_.portChooser().show(22);
        return true;
    case 23:
        steps_.showRunningConfiguration(23);
        return true;
    case 24:
        showStoredConfiguration();
        return true;
    case 25:
        showStorageQuestion();
        return true;
    case 26:
        steps_.showPlacement(26);
        return true;
    case 27:
        steps_.showPosture(27);
        return true;
    case 28:
        steps_.showCalibrationCheck(28);
        return true;
    case 29:
        steps_.showContinueQuestion(29);
        return true;
    case 30:
        showStoredDataPatient();
        return true;
    case 31:
        steps_.showApplicationQuestion(31);
        return true;
    case 32:
        showPatientChoice(32, 105);
        return true;
    case 36:
        stored_.showAssignment(36, 22);
        return true;
    case 37:
        showPatientChoice(37, 110);
        return true;
    case 38:
        stored_.showStored(38);
        return true;
    case 33:
        steps_.showSensitivityQuestion(33);
        return true;
    case 34:
        showConfigurationEnded();
        return true;
    case 35:
        showExaminerChoice();
        return true;
    default:
        return false;
    }
}

void MeasurementTask::advance(bool forward) {
    switch (engine_.state().CurrentState) {
    case 21:
        advanceFromConnectionQuestion();
        break;
    case 22:
        if (forward && engine_.portChooser().connect())
            engine_.ShowState(engine_.askShowRunningMeasurement() ? 23 : 24);
        break;
    case 23:
        steps_.showDataOfRunningMeasurement();
        break;
    case 24:
        if (forward)
            advanceFromStoredConfiguration();
        else
            engine_.ShowState(22);
        break;
    case 25:
        if (forward)
            advanceFromStorageQuestion();
        else
            engine_.ShowState(22);
        break;
    case 26:
        engine_.ShowState(forward ? 27 : 22);
        break;
    case 27:
        if (forward)
            steps_.calibrate(28);
        else
            engine_.ShowState(26);
        break;
    case 28:
        if (forward)
            steps_.startLiveDisplay();
        else
            engine_.ShowState(27);
        break;
    case 29:
        steps_.answerContinuation(!forward, 26, 26); // the left button is "Yes"
        break;
    case 30:
        advanceFromStoredDataPatient(forward);
        break;
    case 32:
        if (forward)
            patientChosenForStorage();
        else
            engine_.ShowState(25);
        break;
    case 36:
        if (forward)
            stored_.storeAssigned(38);
        else
            engine_.ShowState(30);
        break;
    case 37:
        engine_.ShowState(forward ? 36 : 30);
        break;
    case 38:
        engine_.ShowState(25);
        break;
    case 31:
        if (forward)
            steps_.takeApplication();
        engine_.ShowState(forward ? 33 : 25);
        break;
    case 33:
        if (forward)
            configure();
        else
            engine_.ShowState(31);
        break;
    case 35:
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
        24,
        ConfigurationSummary(SummaryForm::Question, texts, context.identity, context.configuration),
        {texts[95], texts[96]}, true);
}

void MeasurementTask::showStorageQuestion() {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(25, texts[97], {texts[98], texts[99]}, true);
    steps_.forgetContinuation();
}

void MeasurementTask::showConfigurationEnded() {
    engine_.state().CurrentState = 34;
    engine_.HideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.state().TaskSettled = true;
}

void MeasurementTask::showExaminerChoice() {
    const WorkflowContext& context = engine_.context();
    ExaminerChoice* examiners = context.examiners;
    if (examiners) {
        examiners->setExaminerLeadText(engine_.texts()[106]);
        examiners->selectLastExaminer(context.settings.readLastUser());
    }
    engine_.showContainerState(35, DialogueContainer::ExaminerChoice);
    engine_.SetBottomButtons(QString(), false, false, engine_.texts()[19], true,
                             examiners && examiners->hasExaminers());
}

void MeasurementTask::advanceFromConnectionQuestion() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        engine_.ShowState(engine_.askShowRunningMeasurement() ? 23 : 24);
        break;
    case 2:
        engine_.ShowState(22);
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
            engine_.ShowState(25);
            break;
        }
        // A new configuration could lose measurements not read out yet.
        const WorkingTexts& texts = context.texts;
        const bool readOutFirst =
            context.dialogs.askQuestion(texts[260], texts[258], texts[257]) == 2;
        engine_.ShowState(readOutFirst ? 30 : 25);
        break;
    }
    case 2:
        engine_.ShowState(29);
        break;
    default:
        break;
    }
}

void MeasurementTask::advanceFromStorageQuestion() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        steps_.requestWithoutStorage();
        engine_.ShowState(31);
        break;
    case 2:
        engine_.ShowState(32);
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
        engine_.context().dialogs.askQuestion(texts[261], texts[262], texts[263]) == 1;
    engine_.ShowState(endHere ? 34 : 26);
}

void MeasurementTask::examinerChosen() {
    const WorkflowContext& context = engine_.context();
    if (context.examiners)
        context.settings.writeLastUser(context.examiners->currentExaminer());
    engine_.HideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.view().setTaskBarVisible(true);
    engine_.state().TaskSettled = true;
}

} // namespace myovera
