#include "AnalysisTask.h"

#include "Evaluation.h"
#include "PortChooser.h"
#include "Reports.h"
#include "StateIds.h"
#include "UserDialogs.h"
#include "WorkflowEngine.h"
#include "device/DeviceRecords.h"
#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

using namespace state::analysis;

namespace {

// The answers of the first question besides answer 1, reading out the device.
constexpr int NewReportAnswer = 2;
constexpr int ExistingReportAnswer = 3;

} // namespace

AnalysisTask::AnalysisTask(WorkflowEngine& engine)
    : Task(engine), stored_(engine, {ChoosePort, StoredDataPatient, ChooseStoredDataPatient,
                                     StoredDataAssignment, StoredDataStored, ComparisonMode}) {}

quint8 AnalysisTask::base() const {
    return AnalysisTaskBase;
}

bool AnalysisTask::showState(quint8 state) {
    switch (state) {
    case Start:
        showStart();
        return true;
    case ChooseAnalysisPatient:
        engine_.showPatientChoiceState(ChooseAnalysisPatient, msg::AnalysisPatientPrompt, false);
        return true;
    case ConnectedDeviceQuestion:
        showConnectedDeviceQuestion();
        return true;
    case StoredDataPatient:
        showStoredDataPatient();
        return true;
    case ChoosePort:
        engine_.portChooser().show(ChoosePort);
        return true;
    case ChooseStoredDataPatient:
        stored_.showPatientChoice();
        return true;
    case StoredDataAssignment:
        stored_.showAssignment();
        return true;
    case StoredDataStored:
        stored_.showStored();
        return true;
    case ChooseMeasurements:
        showMeasurementChoice();
        return true;
    case ChartOfMeasurements:
        showEvaluationChart();
        return true;
    case ReportSource:
        showReportSource();
        return true;
    case ComparisonMode:
        showComparisonMode();
        return true;
    case Comparison:
        showComparison();
        return true;
    default:
        return showReportState(state);
    }
}

void AnalysisTask::advance(bool forward) {
    const quint8 state = engine_.state().CurrentState;
    if (stored_.advance(state, forward))
        return;
    switch (state) {
    case Start:
        if (forward)
            advanceFromStart();
        break;
    case ChooseAnalysisPatient:
        engine_.showState(forward ? ChooseMeasurements : ComparisonMode);
        break;
    case ConnectedDeviceQuestion:
        if (!forward)
            engine_.showState(Start);
        else if (const int answer = engine_.view().chosenAnswer(); answer != 0)
            engine_.showState(answer == 1 ? StoredDataPatient : ChoosePort);
        break;
    case ChoosePort:
        if (forward)
            connect();
        break;
    case ChooseMeasurements:
        // Next only once a measurement is checked; Back only before the
        // report holds a chart (the buttons say so).
        engine_.showState(forward ? ChartOfMeasurements : ChooseAnalysisPatient);
        break;
    case ChartOfMeasurements:
        engine_.showState(forward ? ReportNextStep : chartSource());
        break;
    case ReportSource:
        if (forward)
            advanceFromReportSource();
        else
            engine_.showState(Start);
        break;
    case ComparisonMode:
        if (forward)
            advanceFromComparisonMode();
        else
            engine_.showState(ReportSource);
        break;
    case Comparison:
        engine_.showState(forward ? ChartOfMeasurements : ComparisonMode);
        break;
    default:
        advanceReportState(state, forward);
        break;
    }
}

void AnalysisTask::selectionChanged(Selection selection, bool available) {
    const quint8 state = engine_.state().CurrentState;
    bool shown = false;
    switch (selection) {
    case Selection::Examiners:
        break;
    case Selection::Patients:
        shown = state == ChooseAnalysisPatient || state == ChooseStoredDataPatient;
        break;
    case Selection::ReadOutMeasurements:
        shown = state == StoredDataAssignment;
        break;
    case Selection::ChosenMeasurements:
        shown = state == ChooseMeasurements;
        break;
    case Selection::ComparedMeasurements:
        shown = state == Comparison;
        break;
    case Selection::StoredReports:
        shown = state == ReportList;
        break;
    }
    if (shown)
        engine_.view().setRightButtonEnabled(available);
}

void AnalysisTask::showStart() {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(Start, texts[msg::AnalysisTaskQuestion],
                              {texts[msg::ReadOutStoredDataAnswer],
                               texts[msg::CreateNewReportAnswer],
                               texts[msg::ShowExistingReportAnswer]},
                              false);
}

void AnalysisTask::advanceFromStart() {
    const int answer = engine_.view().chosenAnswer();
    if (answer == 0)
        return;
    flags_.NewReport = answer != ExistingReportAnswer;
    flags_.ReportHasDiagram = false;
    reportKept_ = false;
    if (Reports* editor = reports())
        editor->startNewReport();
    if (answer == NewReportAnswer)
        engine_.showState(ReportSource);
    else if (answer == ExistingReportAnswer)
        engine_.showState(ChooseReportPatient);
    else
        engine_.showState(engine_.context().linkState.DeviceConnected ? ConnectedDeviceQuestion
                                                                      : ChoosePort);
}

void AnalysisTask::showConnectedDeviceQuestion() {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(
        ConnectedDeviceQuestion, texts[msg::DeviceAlreadyConnectedQuestion],
        {texts[msg::UseConnectedDeviceAnswer], texts[msg::ConnectOtherDeviceAnswer]}, true);
}

void AnalysisTask::showStoredDataPatient() {
    const WorkflowContext& context = engine_.context();
    if (context.identity.isMeasuring()) {
        // The device gives its memory away only once the measurement stops.
        const WorkingTexts& texts = context.texts;
        if (context.dialogs.askQuestion(texts[msg::StopMeasurementQuestion], texts[msg::NoButton],
                                        texts[msg::YesButton]) != 2) {
            engine_.showState(Start);
            return;
        }
    }
    stored_.showPatientQuestion();
}

void AnalysisTask::connect() {
    // A device of another brand has been warned about and the chooser is
    // on display again; without a device it stays.
    if (engine_.portChooser().connect())
        engine_.showState(StoredDataPatient);
}

void AnalysisTask::showMeasurementChoice() {
    Evaluation* evaluation = engine_.context().evaluation;
    if (!evaluation)
        return;
    evaluation->showMeasurementChoice();
    engine_.showContainerState(ChooseMeasurements, DialogueContainer::MeasurementChoice);
    setChoiceButtons();
}

void AnalysisTask::showComparison() {
    Evaluation* evaluation = engine_.context().evaluation;
    if (!evaluation)
        return;
    evaluation->showComparison();
    engine_.showContainerState(Comparison, DialogueContainer::Comparison);
    setChoiceButtons();
}

void AnalysisTask::setChoiceButtons() {
    const WorkingTexts& texts = engine_.texts();
    const bool withBack = !flags_.ReportHasDiagram;
    engine_.setBottomButtons(withBack ? texts[msg::BackButton] : QString(), withBack, withBack,
                             texts[msg::NextButton], true, false);
}

void AnalysisTask::showEvaluationChart() {
    Evaluation* evaluation = engine_.context().evaluation;
    if (!evaluation || !evaluation->buildChart(flags_.SinglePatient))
        return;
    engine_.showContainerState(ChartOfMeasurements, DialogueContainer::EvaluationChart);
    const WorkingTexts& texts = engine_.texts();
    engine_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::NextButton], true,
                             true);
}

quint8 AnalysisTask::chartSource() const {
    return flags_.SinglePatient ? ChooseMeasurements : Comparison;
}

void AnalysisTask::showReportSource() {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(
        ReportSource, texts[msg::ReportSourceQuestion],
        {texts[msg::ReportFromLiveDiagramsAnswer], texts[msg::ReportFromDatabaseAnswer]}, true);
}

void AnalysisTask::advanceFromReportSource() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        flags_.LiveDiagramReport = true;
        flags_.SinglePatient = true;
        engine_.showState(LiveDiagramChoice);
        break;
    case 2:
        flags_.LiveDiagramReport = false;
        engine_.showState(ComparisonMode);
        break;
    default:
        break;
    }
}

void AnalysisTask::showComparisonMode() {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(ComparisonMode, texts[msg::ComparisonModeQuestion],
                              {texts[msg::OnePatientAnswer], texts[msg::SeveralPatientsAnswer]},
                              true);
}

void AnalysisTask::advanceFromComparisonMode() {
    switch (engine_.view().chosenAnswer()) {
    case 1:
        flags_.SinglePatient = true;
        engine_.showState(ChooseAnalysisPatient);
        break;
    case 2:
        flags_.SinglePatient = false;
        engine_.showState(Comparison);
        break;
    default:
        break;
    }
}

} // namespace myovera
