/*
 * Drives the analysis through a table that gives each state a method to show it and the
 * transitions for Next and Back. The first question branches into reading out the device, writing
 * a new report or opening a stored one. Answers are kept in flags_, and later states read them to
 * pick the right list, chart, Back target and report steps, so a flag must be set by the
 * transition before the state that needs it is shown. Lists start with Next disabled where a
 * choice has to be made, and selectionChanged() enables it.
 */
#include "AnalysisTask.h"

#include "Evaluation.h"
#include "Reports.h"
#include "StateIds.h"
#include "UserDialogs.h"
#include "device/DeviceRecords.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

using namespace state::analysis;

namespace {

// The state numbers are matched by position, so their order must not change. The constructor and
// table() use the same constant, which keeps the read-out steps and their rows in agreement.
constexpr ReadOutStates ReadOut{ChoosePort,           StoredDataPatient, ChooseStoredDataPatient,
                                StoredDataAssignment, StoredDataStored,  ComparisonMode};

} // namespace

AnalysisTask::AnalysisTask(WorkflowEngine& engine)
    : TableTask(engine), StoredDataSteps(engine, ReadOut) {}

quint8 AnalysisTask::base() const {
    return AnalysisTaskBase;
}

// Next in the measurement and comparison lists waits for a checked
// measurement; Back there is offered only before the report holds a chart
// (the buttons say so).
const std::vector<StateRow<AnalysisTask>>& AnalysisTask::table() {
    using A = AnalysisTask;
    using T = TableOf<A>;
    // Built once, on the first call, and shared by all instances: the rows hold member pointers
    // and state numbers, not anything of one particular task object.
    static const std::vector<T::Row> rows = [] {
        std::vector<T::Row> own{
            // state, shows, Next, Back
            {Start, &A::showStart,
             T::byAnswer(T::then(&A::startNewReport, &A::deviceConnected, ConnectedDeviceQuestion,
                                 ChoosePort),
                         T::then(&A::startNewReport, ReportSource),
                         T::then(&A::startOpenedReport, ChooseReportPatient)),
             T::stay()},
            // Reading out the device (the read-out's rows below).
            {ConnectedDeviceQuestion, &A::showConnectedDeviceQuestion,
             T::byAnswer(T::go(StoredDataPatient), T::go(ChoosePort)), T::go(Start)},
            {ChoosePort, &A::showPortChooser, T::run(&A::connect, {StoredDataPatient, ChoosePort}),
             T::stay()},
            // The evaluation.
            {ComparisonMode, &A::showComparisonMode,
             T::byAnswer(T::then(&A::takeSinglePatient, ChooseAnalysisPatient),
                         T::then(&A::takeSeveralPatients, Comparison)),
             T::go(ReportSource)},
            {ChooseAnalysisPatient, &A::showAnalysisPatientChoice, T::go(ChooseMeasurements),
             T::go(ComparisonMode)},
            {ChooseMeasurements, &A::showMeasurementChoice, T::go(ChartOfMeasurements),
             T::go(ChooseAnalysisPatient)},
            {Comparison, &A::showComparison, T::go(ChartOfMeasurements), T::go(ComparisonMode)},
            {ChartOfMeasurements, &A::showEvaluationChart, T::go(ReportNextStep),
             T::when(&A::singlePatient, ChooseMeasurements, Comparison)},
            // The report.
            {ReportSource, &A::showReportSource,
             T::byAnswer(T::then(&A::takeLiveDiagrams, LiveDiagramChoice),
                         T::then(&A::takeDatabaseMeasurements, ComparisonMode)),
             T::go(Start)},
            {LiveDiagramChoice, &A::showLiveDiagramChoice,
             T::then(&A::appendLiveDiagrams, EditReport), T::go(ReportSource)},
            {ReportNextStep, &A::showReportNextStep,
             T::byAnswer(T::then(&A::copyChart, EditReport),
                         T::then(&A::copyChart, &A::singlePatient, ChooseMeasurements, Comparison),
                         T::go(EditReport)),
             T::go(ChartOfMeasurements)},
            {EditReport, &A::showReportEditor, T::run(&A::endTask),
             T::run(&A::backFromEditor, {Start, ChooseMeasurements, Comparison})},
            {ReportTitle, &A::showReportTitle, T::run(&A::titleGiven, {ReportOwner, EditReport}),
             T::go(EditReport)},
            {ReportOwner, &A::showReportOwnerChoice, T::run(&A::saveReport, {EditReport}),
             T::go(EditReport)},
            // A stored report.
            {ChooseReportPatient, &A::showReportPatientChoice, T::go(ReportList), T::go(Start)},
            {ReportList, &A::showReportList, T::go(OpenedReport), T::go(ChooseReportPatient)},
            {OpenedReport, &A::showStoredReport, T::go(ReportList), T::go(ReportList)},
        };
        // The list above has no rows for StoredDataPatient, ChooseStoredDataPatient,
        // StoredDataAssignment and StoredDataStored, though transitions lead into the read-out;
        // this call adds the read-out's rows. It is given this class's showStoredDataPatient(), so
        // the question about a running measurement comes first. It must run before the return, as
        // the finished table is const.
        StoredDataSteps::appendRows<A>(own, ReadOut, &A::showStoredDataPatient);
        return own;
    }();
    return rows;
}

// A list can report a change while another state is on display, so each selection is paired with
// the states that show it. For example, StoredReports with false disables Next in ReportList, but
// in Comparison it leaves the button alone.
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

// The three answers must stay in the order of byAnswer() in the Start row: read out, new report,
// stored report.
void AnalysisTask::showStart(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(state, texts[msg::AnalysisTaskQuestion],
                              {texts[msg::ReadOutStoredDataAnswer],
                               texts[msg::CreateNewReportAnswer],
                               texts[msg::ShowExistingReportAnswer]},
                              false);
}

// Also run for the read-out answer, because the read-out leads on to the evaluation and a new
// report can be made from its charts.
void AnalysisTask::startNewReport() {
    beginReport(true);
}

void AnalysisTask::startOpenedReport() {
    beginReport(false);
}

// Clears what the previous report left behind. With ReportHasDiagram still set, the new report
// would get no patient header and the lists no Back; with reportKept_ still set, "Done" would show
// before anything was exported or saved.
void AnalysisTask::beginReport(bool newReport) {
    flags_.NewReport = newReport;
    flags_.ReportHasDiagram = false;
    reportKept_ = false;
    if (Reports* editor = reports())
        editor->startNewReport();
}

void AnalysisTask::showAnalysisPatientChoice(quint8 state) {
    engine_.showPatientChoiceState(state, msg::AnalysisPatientPrompt, false);
}

void AnalysisTask::showConnectedDeviceQuestion(quint8 state) {
    engine_.showConnectedDeviceQuestion(state, true);
}

void AnalysisTask::showStoredDataPatient(quint8 state) {
    const WorkflowContext& context = engine_.context();
    if (context.identity.isMeasuring()) {
        // The device gives its memory away only once the measurement stops.
        const WorkingTexts& texts = context.texts;
        // Any result other than the right button, "Yes", counts as a refusal.
        if (context.dialogs.askQuestion(texts[msg::StopMeasurementQuestion], texts[msg::NoButton],
                                        texts[msg::YesButton]) != RightAnswer) {
            engine_.showState(Start);
            // Start has just been shown from within this state's own show method; going on would
            // put the patient question over it.
            return;
        }
    }
    showPatientQuestion(state);
}

void AnalysisTask::connect() {
    // A device of another brand has been warned about and the chooser is
    // on display again; without a device it stays.
    if (engine_.portChooser().connect())
        engine_.showState(StoredDataPatient);
}

// Without an evaluation the method returns before switching panels, so the previous state stays on
// display. Otherwise the list is filled first and its panel shown after that. The buttons come
// last and leave Next disabled, which fits a list with nothing checked.
void AnalysisTask::showMeasurementChoice(quint8 state) {
    Evaluation* evaluation = engine_.context().evaluation;
    if (!evaluation)
        return;
    evaluation->showMeasurementChoice();
    engine_.showContainerState(state, DialogueContainer::MeasurementChoice);
    setChoiceButtons();
}

// Works like showMeasurementChoice(), but the comparison is emptied on each entry, so the
// measurements have to be collected again when the user returns here.
void AnalysisTask::showComparison(quint8 state) {
    Evaluation* evaluation = engine_.context().evaluation;
    if (!evaluation)
        return;
    evaluation->showComparison();
    engine_.showContainerState(state, DialogueContainer::Comparison);
    setChoiceButtons();
}

// Once a chart is in the report, Back is hidden and disabled. It would lead to the patient choice
// or the comparison mode, where the user could switch patients under a header already written for
// the first one. Next is passed as disabled; selectionChanged() enables it, for instance when
// ChosenMeasurements reports true in ChooseMeasurements.
void AnalysisTask::setChoiceButtons() {
    const WorkingTexts& texts = engine_.texts();
    const bool withBack = !flags_.ReportHasDiagram;
    engine_.setBottomButtons(withBack ? texts[msg::BackButton] : QString(), withBack, withBack,
                             texts[msg::NextButton], true, false);
}

void AnalysisTask::showEvaluationChart(quint8 state) {
    Evaluation* evaluation = engine_.context().evaluation;
    // The chart is built before the panel is switched. If that fails, the user stays on the
    // measurement list and can choose again; buildChart() has already shown the error.
    // SinglePatient decides which of the two lists is drawn.
    if (!evaluation || !evaluation->buildChart(flags_.SinglePatient))
        return;
    engine_.showContainerState(state, DialogueContainer::EvaluationChart);
    const WorkingTexts& texts = engine_.texts();
    engine_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::NextButton], true,
                             true);
}

// The first answer runs takeLiveDiagrams(), the second takeDatabaseMeasurements(), as listed in
// the table.
void AnalysisTask::showReportSource(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(
        state, texts[msg::ReportSourceQuestion],
        {texts[msg::ReportFromLiveDiagramsAnswer], texts[msg::ReportFromDatabaseAnswer]}, true);
}

// This path skips the comparison mode question, so SinglePatient is set here; showReportEditor()
// passes it to prepareEditor().
void AnalysisTask::takeLiveDiagrams() {
    flags_.LiveDiagramReport = true;
    flags_.SinglePatient = true;
}

// SinglePatient is left alone, since the comparison mode question that follows sets it.
void AnalysisTask::takeDatabaseMeasurements() {
    flags_.LiveDiagramReport = false;
}

void AnalysisTask::showComparisonMode(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(state, texts[msg::ComparisonModeQuestion],
                              {texts[msg::OnePatientAnswer], texts[msg::SeveralPatientsAnswer]},
                              true);
}

// The flag steers the rest of the path: buildChart(), Back from the chart, the patient header, the
// list for another diagram and Back from the editor.
void AnalysisTask::takeSinglePatient() {
    flags_.SinglePatient = true;
}

void AnalysisTask::takeSeveralPatients() {
    flags_.SinglePatient = false;
}

} // namespace myovera
