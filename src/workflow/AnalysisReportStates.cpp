// The analysis task's report states: the live diagrams to copy, what to do
// with the chart on display, the editor, the stored reports, and the title
// and patient of a report stored for the first time.
#include "AnalysisTask.h"
#include "EngineState.h"
#include "Reports.h"
#include "StateIds.h"
#include "WorkflowEngine.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"

namespace myovera {

using namespace state::analysis;

namespace {

// The answers of the question after the chart.
constexpr int CopyAndShowAnswer = 1;
constexpr int CopyAndNewChartAnswer = 2;
// Time for a diagram's picture to settle before the next is taken.
constexpr int DiagramPauseMs = 200;

} // namespace

Reports* AnalysisTask::reports() const {
    return engine_.context().reports;
}

bool AnalysisTask::showReportState(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    switch (state) {
    case LiveDiagramChoice:
        engine_.showChoiceState(
            LiveDiagramChoice, texts[msg::ChooseLiveDiagramsPrompt],
            {texts[msg::ActivationDiagramCheckBox], texts[msg::RiskDiagramCheckBox]}, true);
        return true;
    case ReportNextStep:
        engine_.showQuestionState(ReportNextStep, texts[msg::ReportNextStepQuestion],
                                  {texts[msg::CopyAndShowReportAnswer],
                                   texts[msg::CopyAndNewDiagramAnswer],
                                   texts[msg::ShowReportWithoutCopyAnswer]},
                                  true);
        return true;
    case EditReport:
        showReportEditor();
        return true;
    case OpenedReport:
        showStoredReport();
        return true;
    case ChooseReportPatient:
        engine_.showPatientChoiceState(ChooseReportPatient, msg::ShowReportsPatientPrompt, false);
        return true;
    case ReportList:
        showReportList();
        return true;
    case ReportTitle:
        showReportTitle();
        return true;
    case ReportOwner:
        engine_.showPatientChoiceState(ReportOwner, msg::AssignPatientPrompt, true);
        return true;
    default:
        return false;
    }
}

bool AnalysisTask::advanceReportState(quint8 state, bool forward) {
    switch (state) {
    case LiveDiagramChoice:
        if (forward)
            advanceFromLiveDiagramChoice();
        else
            engine_.showState(ReportSource);
        return true;
    case ReportNextStep:
        if (forward)
            advanceFromReportNextStep();
        else
            engine_.showState(ChartOfMeasurements);
        return true;
    case EditReport:
        if (forward)
            endTask();
        else
            engine_.showState(reportSource());
        return true;
    case OpenedReport:
        engine_.showState(ReportList);
        return true;
    case ChooseReportPatient:
        engine_.showState(forward ? ReportList : Start);
        return true;
    case ReportList:
        engine_.showState(forward ? OpenedReport : ChooseReportPatient);
        return true;
    case ReportTitle:
        if (!forward)
            engine_.showState(EditReport);
        else if (flags_.LiveDiagramReport)
            engine_.showState(ReportOwner);
        else
            saveReport();
        return true;
    case ReportOwner:
        if (forward)
            saveReport();
        else
            engine_.showState(EditReport);
        return true;
    default:
        return false;
    }
}

void AnalysisTask::advanceFromLiveDiagramChoice() {
    const QList<bool> boxes = engine_.view().checkedBoxes();
    if (Reports* editor = reports()) {
        editor->appendLiveDiagrams(boxes.value(0), boxes.value(1));
        engine_.context().clock.waitMs(DiagramPauseMs, true);
    }
    engine_.showState(EditReport);
}

void AnalysisTask::advanceFromReportNextStep() {
    const int answer = engine_.view().chosenAnswer();
    if (answer == 0)
        return;
    Reports* editor = reports();
    if (editor && (answer == CopyAndShowAnswer || answer == CopyAndNewChartAnswer)) {
        // The patient's data stand once, before the first chart.
        if (!flags_.ReportHasDiagram && flags_.SinglePatient)
            editor->appendPatientHeader();
        flags_.ReportHasDiagram = true;
        editor->appendEvaluationChart();
    }
    engine_.showState(answer == CopyAndNewChartAnswer ? chartSource() : EditReport);
}

void AnalysisTask::showReportEditor() {
    if (Reports* editor = reports())
        editor->prepareEditor(flags_.SinglePatient);
    engine_.showContainerState(EditReport, DialogueContainer::ReportEditor);
    const WorkingTexts& texts = engine_.texts();
    engine_.setBottomButtons(flags_.LiveDiagramReport ? texts[msg::BackButton]
                                                      : texts[msg::CreateNewDiagramButton],
                             true, true, texts[msg::DoneButton], true, true);
    engine_.view().setRightButtonVisible(reportKept_);
}

void AnalysisTask::showStoredReport() {
    Reports* editor = reports();
    if (!editor || !editor->openStoredReport())
        return;
    flags_.NewReport = false;
    editor->prepareEditor(true);
    engine_.showContainerState(OpenedReport, DialogueContainer::ReportEditor);
    engine_.setBottomButtons(engine_.texts()[msg::BackButton], true, true, QString(), false, false);
}

void AnalysisTask::showReportList() {
    Reports* editor = reports();
    if (editor)
        editor->showReportList();
    engine_.showContainerState(ReportList, DialogueContainer::ReportList);
    const WorkingTexts& texts = engine_.texts();
    engine_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::NextButton], true,
                             editor && editor->hasReports());
}

void AnalysisTask::showReportTitle() {
    if (Reports* editor = reports())
        editor->clearTitle();
    engine_.showContainerState(ReportTitle, DialogueContainer::ReportTitle);
    const WorkingTexts& texts = engine_.texts();
    engine_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::NextButton], true,
                             true);
}

quint8 AnalysisTask::reportSource() const {
    return flags_.LiveDiagramReport ? Start : chartSource();
}

void AnalysisTask::editorUsed(EditorAction action) {
    const quint8 state = engine_.state().CurrentState;
    if (state != EditReport && state != OpenedReport)
        return;
    switch (action) {
    case EditorAction::Exported:
        reportKept_ = true;
        if (state == EditReport)
            engine_.view().setRightButtonVisible(true);
        break;
    case EditorAction::SaveRequested:
        if (flags_.NewReport)
            engine_.showState(ReportTitle);
        else
            saveReport();
        break;
    }
}

void AnalysisTask::saveReport() {
    Reports* editor = reports();
    if (!editor || !editor->saveReport(flags_.NewReport, editor->typedTitle()))
        return;
    engine_.settleTask();
    reportKept_ = true;
    if (flags_.NewReport) {
        flags_.NewReport = false;
        engine_.showState(EditReport);
    } else if (engine_.state().CurrentState == EditReport) {
        engine_.view().setRightButtonVisible(true);
    }
}

void AnalysisTask::endTask() {
    engine_.hideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.settleTask();
}

} // namespace myovera
