#include "QuickReportTask.h"

#include "EngineState.h"
#include "Reports.h"
#include "StateIds.h"
#include "WorkflowEngine.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

using namespace state::quickreport;

quint8 QuickReportTask::base() const {
    return QuickReportTaskBase;
}

bool QuickReportTask::showState(quint8 state) {
    if (state != Report)
        return false;
    const WorkingTexts& texts = engine_.texts();
    engine_.showChoiceState(
        Report, texts[msg::ChooseLiveDiagramsPrompt],
        {texts[msg::ActivationDiagramCheckBox], texts[msg::RiskDiagramCheckBox]}, false);
    return true;
}

void QuickReportTask::advance(bool forward) {
    Reports* reports = engine_.context().reports;
    if (!forward || engine_.state().CurrentState != Report || !reports)
        return;
    const QList<bool> boxes = engine_.view().checkedBoxes();
    reports->startQuickReport(boxes.value(0), boxes.value(1));
    reports->prepareEditor(false);
    engine_.hideDialoguePanels();
    engine_.view().hideBottomBar();
    engine_.view().showContainer(DialogueContainer::ReportEditor);
    engine_.view().repaintWindow();
}

} // namespace myovera
