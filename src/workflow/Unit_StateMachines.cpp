/*
 * Runs a dialogue made of numbered states that belong to several tasks. StartTask picks the first
 * state from the task base and the connection flag, and ShowState offers that number to the tasks
 * in turn until one accepts it. The shared show...State helpers store the number in EngineState,
 * fill the view and, except for showContainerState, set the bottom buttons. Clicks on the bottom
 * bar travel the other way, through advanceCurrentTask to the task whose base equals CurrentTask.
 */
#include "Unit_StateMachines.h"

#include "GuidedTask.h"
#include "LiveTask.h"
#include "MeasurementTask.h"
#include "OptionsTask.h"
#include "PortChooser.h"
#include "UserDialogs.h"
#include "device/DeviceRecords.h"
#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"
#include "live/LiveChartFlags.h"

namespace myovera {

TForm_StateMachines::TForm_StateMachines(const WorkflowContext& context, QObject* parent)
    : QObject(parent), context_(context), portChooser_(new PortChooser(*this)) {
    setObjectName(QStringLiteral("TForm_StateMachines"));
    // ShowState asks the tasks in this order, so an earlier entry wins if two accept the same
    // number.
    tasks_.push_back(std::make_unique<GuidedTask>(*this));
    tasks_.push_back(std::make_unique<MeasurementTask>(*this));
    tasks_.push_back(std::make_unique<LiveTask>(*this));
    tasks_.push_back(std::make_unique<OptionsTask>(*this));
}

TForm_StateMachines::~TForm_StateMachines() = default;

Task* TForm_StateMachines::taskFor(quint8 taskBase) const {
    for (const auto& task : tasks_) {
        if (task->base() == taskBase)
            return task.get();
    }
    // A base without a task is a normal case: advanceCurrentTask then ignores the click.
    return nullptr;
}

void TForm_StateMachines::ShowState(quint8 stateNumber) {
    for (const auto& task : tasks_) {
        if (task->showState(stateNumber))
            return;
    }
}

bool TForm_StateMachines::StartTask(quint8 taskBase) {
    EngineState& engine = context_.engine;
    const WorkingTexts& texts = context_.texts;
    // Asked before anything changes, so a declined question leaves task, state and live outputs as
    // they were. Text 26 is for picking the running task again, text 25 for going to another one.
    if (!engine.TaskSettled) {
        const QString& question = taskBase == engine.CurrentTask ? texts[26] : texts[25];
        if (context_.dialogs.askQuestion(question, texts[257], texts[258]) != 1)
            return false;
    }

    // Comes after the user agreed but before CurrentTask changes, so a directly connected slot
    // still sees the old task.
    Q_EMIT liveOutputsReset();

    const bool connected = context_.linkState.DeviceConnected;
    switch (taskBase) {
    case GuidedTaskBase:
    case MeasurementTaskBase:
        engine.CurrentTask = taskBase;
        engine.TaskSettled = false;
        context_.charts.StaticChartActive = false;
        context_.charts.DynamicChartActive = false;
        if (taskBase == GuidedTaskBase) {
            ShowState(connected ? 2 : 3);
        } else {
            Q_EMIT biofeedbackWindowHideRequested();
            ShowState(connected ? 21 : 22);
        }
        break;
    case LiveTaskBase:
        engine.CurrentTask = taskBase;
        engine.TaskSettled = false;
        ShowState(connected ? 41 : 42);
        break;
    case QuickReportTaskBase:
        engine.CurrentTask = taskBase;
        engine.TaskSettled = false;
        ShowState(61);
        break;
    case OptionsTaskBase:
        engine.CurrentTask = taskBase;
        ShowState(81);
        // Set after ShowState, so the options task ends up settled whatever the state did to the
        // flag, and leaving it asks nothing.
        engine.TaskSettled = true;
        break;
    case AnalysisTaskBase:
        engine.CurrentTask = taskBase;
        engine.TaskSettled = false;
        ShowState(101);
        break;
    default:
        break;
    }
    return true;
}

void TForm_StateMachines::SetBottomButtons(const QString& leftCaption, bool leftVisible,
                                           bool leftEnabled, const QString& rightCaption,
                                           bool rightVisible, bool rightEnabled) {
    context_.view.setBottomButtons(
        {leftCaption, leftVisible, leftEnabled, rightCaption, rightVisible, rightEnabled});
}

void TForm_StateMachines::HideDialoguePanels() { context_.view.hideDialoguePanels(); }

void TForm_StateMachines::advanceCurrentTask(bool forward) {
    if (Task* task = taskFor(context_.engine.CurrentTask))
        task->advance(forward);
}

void TForm_StateMachines::bottomLeftClicked() { advanceCurrentTask(false); }

void TForm_StateMachines::bottomRightClicked() { advanceCurrentTask(true); }

void TForm_StateMachines::answerClicked() { context_.view.setRightButtonEnabled(true); }

void TForm_StateMachines::presentContainer(DialogueContainer container, bool withBack,
                                           bool nextEnabled) {
    DialogueView& view = context_.view;
    view.hideDialoguePanels();
    view.showContainer(container);
    view.repaintWindow();
    const WorkingTexts& texts = context_.texts;
    // Without Back the left button gets an empty caption and is both hidden and disabled.
    SetBottomButtons(withBack ? texts[21] : QString(), withBack, withBack, texts[19], true,
                     nextEnabled);
}

void TForm_StateMachines::showQuestionState(quint8 stateNumber, const QString& question,
                                            const QStringList& answers, bool withBack) {
    context_.engine.CurrentState = stateNumber;
    context_.view.setQuestion(question, answers);
    presentContainer(DialogueContainer::Question, withBack, false); // Next waits for an answer
}

void TForm_StateMachines::showChoiceState(quint8 stateNumber, const QString& question,
                                          const QStringList& boxes, bool withBack) {
    context_.engine.CurrentState = stateNumber;
    context_.view.setChoice(question, boxes);
    // Next starts disabled here too; answerClicked enables it.
    presentContainer(DialogueContainer::Choice, withBack, false);
}

void TForm_StateMachines::showInstructionState(quint8 stateNumber, const QString& text,
                                               const QPixmap& picture, bool withBack) {
    context_.engine.CurrentState = stateNumber;
    context_.view.setInstruction(text, picture);
    presentContainer(DialogueContainer::Instruction, withBack, true);
}

bool TForm_StateMachines::askShowRunningMeasurement() {
    constexpr quint8 Measuring = 3;
    // Unless the device reports state 3 no window opens and the answer is false. Otherwise 2, the
    // right button, gives true and 1 gives false.
    if (context_.identity.OperatingState != Measuring)
        return false;
    const WorkingTexts& texts = context_.texts;
    return context_.dialogs.askQuestion(texts[254], texts[255], texts[256]) == 2;
}

// Sets no bottom buttons, unlike presentContainer; a caller that wants them sets them after this
// call.
void TForm_StateMachines::showContainerState(quint8 stateNumber, DialogueContainer container) {
    context_.engine.CurrentState = stateNumber;
    DialogueView& view = context_.view;
    view.hideDialoguePanels();
    view.showContainer(container);
    view.repaintWindow();
}

} // namespace myovera
