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

// Time for a diagram's picture to settle before the next is taken.
constexpr int DiagramPauseMs = 200;

} // namespace

// The pointer can be null, so callers in this class test it before use; without an editor the
// report steps are skipped or show their panel empty-handed.
Reports* AnalysisTask::reports() const {
    return engine_.context().reports;
}

void AnalysisTask::showLiveDiagramChoice(quint8 state) {
    engine_.showLiveDiagramChoice(state, true);
}

// QList::value() gives false for an index past the end, so a list with fewer than two boxes counts
// as unchecked instead of failing. The pause comes after the copy and is skipped when there is no
// editor.
void AnalysisTask::appendLiveDiagrams() {
    const QList<bool> boxes = engine_.view().checkedBoxes();
    if (Reports* editor = reports()) {
        editor->appendLiveDiagrams(boxes.value(0), boxes.value(1));
        engine_.context().clock.waitMs(DiagramPauseMs, true);
    }
}

// The order of the answers must match byAnswer() in table(): the first two run copyChart() and
// differ in where they go next, the third opens the editor without copying.
void AnalysisTask::showReportNextStep(quint8 state) {
    const WorkingTexts& texts = engine_.texts();
    engine_.showQuestionState(state, texts[msg::ReportNextStepQuestion],
                              {texts[msg::CopyAndShowReportAnswer],
                               texts[msg::CopyAndNewDiagramAnswer],
                               texts[msg::ShowReportWithoutCopyAnswer]},
                              true);
}

// For one patient the first call appends the header and then the chart, a second call just the
// chart. A comparison gets no header at all.
void AnalysisTask::copyChart() {
    Reports* editor = reports();
    if (!editor)
        return;
    // The patient's data stand once, before the first chart.
    if (!flags_.ReportHasDiagram && flags_.SinglePatient)
        editor->appendPatientHeader();
    // Set after the test above, or the header would never be written. From here on
    // setChoiceButtons() also drops Back from the measurement lists, until beginReport() clears
    // the flag.
    flags_.ReportHasDiagram = true;
    editor->appendEvaluationChart();
}

void AnalysisTask::showReportEditor(quint8 state) {
    if (Reports* editor = reports())
        editor->prepareEditor(flags_.SinglePatient);
    engine_.showContainerState(state, DialogueContainer::ReportEditor);
    const WorkingTexts& texts = engine_.texts();
    engine_.setBottomButtons(flags_.LiveDiagramReport ? texts[msg::BackButton]
                                                      : texts[msg::CreateNewDiagramButton],
                             true, true, texts[msg::DoneButton], true, true);
    // Must follow setBottomButtons(), which has just made "Done" visible; this hides it again
    // while the report has been neither exported nor saved.
    engine_.view().setRightButtonVisible(reportKept_);
}

void AnalysisTask::showStoredReport(quint8 state) {
    Reports* editor = reports();
    // When no report can be opened, the method leaves before touching the flags or the panel, so
    // the report list stays on display.
    if (!editor || !editor->openStoredReport())
        return;
    // The report already has its title, so a later save request goes straight to saveReport() and
    // not through ReportTitle.
    flags_.NewReport = false;
    editor->prepareEditor(true);
    engine_.showContainerState(state, DialogueContainer::ReportEditor);
    engine_.setBottomButtons(engine_.texts()[msg::BackButton], true, true, QString(), false, false);
}

void AnalysisTask::showReportPatientChoice(quint8 state) {
    engine_.showPatientChoiceState(state, msg::ShowReportsPatientPrompt, false);
}

void AnalysisTask::showReportList(quint8 state) {
    Reports* editor = reports();
    if (editor)
        editor->showReportList();
    engine_.showContainerState(state, DialogueContainer::ReportList);
    const WorkingTexts& texts = engine_.texts();
    // Next starts enabled when there are reports to open; selectionChanged() then keeps it in step
    // with the list.
    engine_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::NextButton], true,
                             editor && editor->hasReports());
}

// The title is emptied on entry, not on leaving, because saveReport() still reads it afterwards,
// for a live-diagram report even after the patient choice.
void AnalysisTask::showReportTitle(quint8 state) {
    if (Reports* editor = reports())
        editor->clearTitle();
    engine_.showContainerState(state, DialogueContainer::ReportTitle);
    const WorkingTexts& texts = engine_.texts();
    engine_.setBottomButtons(texts[msg::BackButton], true, true, texts[msg::NextButton], true,
                             true);
}

void AnalysisTask::showReportOwnerChoice(quint8 state) {
    engine_.showPatientChoiceState(state, msg::AssignPatientPrompt, true);
}

void AnalysisTask::backFromEditor() {
    if (flags_.LiveDiagramReport)
        engine_.showState(Start);
    else
        engine_.showState(flags_.SinglePatient ? ChooseMeasurements : Comparison);
}

// Both ways end in saveReport(): directly here, or as Next of ReportOwner.
void AnalysisTask::titleGiven() {
    if (flags_.LiveDiagramReport)
        engine_.showState(ReportOwner);
    else
        saveReport();
}

void AnalysisTask::editorUsed(EditorAction action) {
    const quint8 state = engine_.state().CurrentState;
    // Editor actions count just while one of the two editor states is on display.
    if (state != EditReport && state != OpenedReport)
        return;
    switch (action) {
    case EditorAction::Exported:
        reportKept_ = true;
        // An opened stored report has no "Done" button, so there an export is merely remembered.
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

// NewReport is handed to the editor before it is cleared, and a failed save changes nothing here.
// After a first save the flag is false, so saving again skips the title and stays in the editor.
void AnalysisTask::saveReport() {
    Reports* editor = reports();
    if (!editor || !editor->saveReport(flags_.NewReport, editor->typedTitle()))
        return;
    engine_.settleTask();
    reportKept_ = true;
    if (flags_.NewReport) {
        flags_.NewReport = false;
        // This comes from the title or patient panel, so the editor must be shown again;
        // reportKept_ is already true, and showReportEditor() therefore shows "Done".
        engine_.showState(EditReport);
    } else if (engine_.state().CurrentState == EditReport) {
        engine_.view().setRightButtonVisible(true);
    }
}

// Reached by "Done" in EditReport, which is visible once the report has been exported or saved.
void AnalysisTask::endTask() {
    engine_.hideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.settleTask();
}

} // namespace myovera
