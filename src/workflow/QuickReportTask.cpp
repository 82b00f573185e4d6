/*
 * Runs the quick report's single state: its row offers the live diagrams, and Next turns the
 * ticked boxes into a report and gives the window to the editor.
 */
#include "QuickReportTask.h"

#include "EngineState.h"
#include "Reports.h"
#include "StateIds.h"

namespace myovera {

using namespace state::quickreport;

quint8 QuickReportTask::base() const {
    return QuickReportTaskBase;
}

const std::vector<StateRow<QuickReportTask>>& QuickReportTask::table() {
    using Q = QuickReportTask;
    using T = TableOf<Q>;
    static const std::vector<T::Row> rows{
        // state, shows, Next, Back
        {Report, &Q::showDiagramChoice, T::run(&Q::openQuickReport), T::stay()},
    };
    return rows;
}

void QuickReportTask::showDiagramChoice(quint8 state) {
    engine_.showLiveDiagramChoice(state, false);
}

// The report editor takes the window; the task has no further state.
void QuickReportTask::openQuickReport() {
    Reports* reports = engine_.context().reports;
    if (!reports)
        return;
    // Box 0 stands for the dynamic diagram, box 1 for the static one. value() gives false for a
    // missing box, so a short list leaves that diagram out.
    const QList<bool> boxes = engine_.view().checkedBoxes();
    reports->startQuickReport(boxes.value(0), boxes.value(1));
    reports->prepareEditor(false);
    engine_.hideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.view().showContainer(DialogueContainer::ReportEditor);
    engine_.view().repaintWindow();
}

} // namespace myovera
