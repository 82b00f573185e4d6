/*
 * Holds the six workflow tasks and moves the program between them and their numbered states.
 * startTask asks before it drops an unsettled task, records the new one and shows its first state;
 * showState then finds the task that accepts the number. Input from the bottom bar, the grids and
 * the report editor goes to the one task whose base equals CurrentTask. That task can lay out its
 * next state with the show...State helpers, which record the number, fill the view and show one
 * container. All of them share the EngineState reached through the context.
 */
#include "WorkflowEngine.h"

#include "AnalysisTask.h"
#include "GuidedTask.h"
#include "LiveDisplayControl.h"
#include "LiveTask.h"
#include "MeasurementTask.h"
#include "OptionsTask.h"
#include "PatientChoice.h"
#include "PortChooser.h"
#include "QuickReportTask.h"
#include "StateIds.h"
#include "UserDialogs.h"
#include "device/DeviceRecords.h"
#include "device/LinkState.h"
#include "i18n/MessageCatalogue.h"

namespace myovera {

// The context is copied. Its references still lead to the caller's objects, but the optional
// pointers are the engine's own copies and change only through setDatabaseChoices, setReports and
// setLiveDisplay.
WorkflowEngine::WorkflowEngine(const WorkflowContext& context, QObject* parent)
    : QObject(parent), context_(context), portChooser_(new PortChooser(*this)) {
    setObjectName(QStringLiteral("TForm_StateMachines"));
    // The initialisers have run by now, so a task built here finds context_ and portChooser_
    // ready. The order of these lines is the order in which showState asks the tasks.
    tasks_.push_back(std::make_unique<GuidedTask>(*this));
    tasks_.push_back(std::make_unique<MeasurementTask>(*this));
    tasks_.push_back(std::make_unique<LiveTask>(*this));
    tasks_.push_back(std::make_unique<OptionsTask>(*this));
    tasks_.push_back(std::make_unique<AnalysisTask>(*this));
    tasks_.push_back(std::make_unique<QuickReportTask>(*this));
}

// tasks_ is the last member declared, so the tasks are destroyed first, while context_ still
// exists.
WorkflowEngine::~WorkflowEngine() = default;

Task* WorkflowEngine::taskFor(quint8 taskBase) const {
    for (const auto& task : tasks_) {
        if (task->base() == taskBase)
            return task.get();
    }
    return nullptr;
}

// Reaches the current task alone; if no task has that base, the event is dropped.
void WorkflowEngine::selectionChanged(Selection selection, bool available) {
    if (Task* task = taskFor(context_.engine.CurrentTask))
        task->selectionChanged(selection, available);
}

void WorkflowEngine::editorUsed(EditorAction action) {
    if (Task* task = taskFor(context_.engine.CurrentTask))
        task->editorUsed(action);
}

// Does not look at CurrentTask: a number may be accepted by a task other than the current one, and
// CurrentTask is not changed here.
void WorkflowEngine::showState(quint8 stateNumber) {
    for (const auto& task : tasks_) {
        if (task->showState(stateNumber))
            return;
    }
}

bool WorkflowEngine::startTask(quint8 taskBase) {
    EngineState& engine = context_.engine;
    const WorkingTexts& texts = context_.texts;
    // With task 20 current and unsettled, startTask(20) asks the restart question and
    // startTask(80) the change question. A refusal returns before the signal and before any write
    // to the engine state.
    if (!engine.TaskSettled) {
        const QString& question = taskBase == engine.CurrentTask ? texts[msg::RestartTaskQuestion]
                                                                 : texts[msg::ChangeTaskQuestion];
        if (context_.dialogs.askQuestion(question, texts[msg::YesButton], texts[msg::NoButton]) !=
            LeftAnswer)
            return false;
    }

    Q_EMIT liveOutputsReset();

    const bool connected = context_.linkState.DeviceConnected;
    switch (taskBase) {
    case GuidedTaskBase:
    case MeasurementTaskBase:
        engine.CurrentTask = taskBase;
        // Cleared before showState, so a state that calls settleTask while it is laid out keeps
        // its effect.
        engine.TaskSettled = false;
        // Null until setLiveDisplay has been called; a task can start without it.
        if (context_.liveDisplay)
            context_.liveDisplay->setChartsTakingSamples(false);
        if (taskBase == GuidedTaskBase) {
            // A connected device leads to the question whether to use it; otherwise the port has
            // to be chosen first.
            showState(connected ? state::guided::ConnectedDeviceQuestion
                                : state::guided::ChoosePort);
        } else {
            Q_EMIT biofeedbackWindowHideRequested();
            showState(connected ? state::measurement::ConnectedDeviceQuestion
                                : state::measurement::ChoosePort);
        }
        break;
    case LiveTaskBase:
        engine.CurrentTask = taskBase;
        engine.TaskSettled = false;
        showState(connected ? state::live::ConnectedDeviceQuestion : state::live::ChoosePort);
        break;
    case QuickReportTaskBase:
        engine.CurrentTask = taskBase;
        engine.TaskSettled = false;
        showState(state::quickreport::Report);
        break;
    case OptionsTaskBase:
        engine.CurrentTask = taskBase;
        showState(state::options::Panel);
        // Comes last, unlike in the other cases, so nothing done while showing the panel can leave
        // this task unsettled.
        engine.TaskSettled = true;
        break;
    case AnalysisTaskBase:
        engine.CurrentTask = taskBase;
        engine.TaskSettled = false;
        showState(state::analysis::Start);
        break;
    default:
        // An unknown base keeps CurrentTask and the shown state, yet the result is true, because
        // false stands only for a declined question.
        break;
    }
    return true;
}

void WorkflowEngine::setBottomButtons(const QString& leftCaption, bool leftVisible,
                                      bool leftEnabled, const QString& rightCaption,
                                      bool rightVisible, bool rightEnabled) {
    context_.view.setBottomButtons(
        {leftCaption, leftVisible, leftEnabled, rightCaption, rightVisible, rightEnabled});
}

void WorkflowEngine::hideDialoguePanels() {
    context_.view.hideDialoguePanels();
}

void WorkflowEngine::advanceCurrentTask(bool forward) {
    if (Task* task = taskFor(context_.engine.CurrentTask))
        task->advance(forward);
}

void WorkflowEngine::bottomLeftClicked() {
    advanceCurrentTask(false);
}

void WorkflowEngine::bottomRightClicked() {
    advanceCurrentTask(true);
}

// Only enables Next. The answer itself is not passed on, so a task has to read it from the view
// when Next is clicked.
void WorkflowEngine::answerClicked() {
    context_.view.setRightButtonEnabled(true);
}

void WorkflowEngine::presentContainer(DialogueContainer container, bool withBack,
                                      bool nextEnabled) {
    DialogueView& view = context_.view;
    // Hiding comes before showing, so one container is left visible; the other order would hide
    // the new one as well.
    view.hideDialoguePanels();
    view.showContainer(container);
    view.repaintWindow();
    const WorkingTexts& texts = context_.texts;
    setBottomButtons(withBack ? texts[msg::BackButton] : QString(), withBack, withBack,
                     texts[msg::NextButton], true, nextEnabled);
}

void WorkflowEngine::showQuestionState(quint8 stateNumber, const QString& question,
                                       const QStringList& answers, bool withBack) {
    context_.engine.CurrentState = stateNumber;
    context_.view.setQuestion(question, answers);
    presentContainer(DialogueContainer::Question, withBack, false); // Next waits for an answer
}

void WorkflowEngine::showChoiceState(quint8 stateNumber, const QString& question,
                                     const QStringList& boxes, bool withBack) {
    context_.engine.CurrentState = stateNumber;
    context_.view.setChoice(question, boxes);
    // Next stays off until a box is clicked, as with a question.
    presentContainer(DialogueContainer::Choice, withBack, false);
}

void WorkflowEngine::showInstructionState(quint8 stateNumber, const QString& text,
                                          const QPixmap& picture, bool withBack) {
    context_.engine.CurrentState = stateNumber;
    context_.view.setInstruction(text, picture);
    presentContainer(DialogueContainer::Instruction, withBack, true);
}

bool WorkflowEngine::askShowRunningMeasurement() {
    if (!context_.identity.isMeasuring())
        return false;
    const WorkingTexts& texts = context_.texts;
    // The start answer is on the left and gives false; the data answer is on the right and gives
    // true.
    return context_.dialogs.askQuestion(texts[msg::AlreadyMeasuringQuestion],
                                        texts[msg::StartMeasurementAnswer],
                                        texts[msg::ShowDataAnswer]) == RightAnswer;
}

// Leaves the bottom buttons to the caller, as showPatientChoiceState does when it sets them
// itself.
void WorkflowEngine::showContainerState(quint8 stateNumber, DialogueContainer container) {
    context_.engine.CurrentState = stateNumber;
    DialogueView& view = context_.view;
    view.hideDialoguePanels();
    view.showContainer(container);
    view.repaintWindow();
}

void WorkflowEngine::showConnectedDeviceQuestion(quint8 stateNumber, bool withBack) {
    const WorkingTexts& texts = context_.texts;
    // The order of the list decides the answer numbers: the first keeps the connected device, the
    // second connects another.
    showQuestionState(stateNumber, texts[msg::DeviceAlreadyConnectedQuestion],
                      {texts[msg::UseConnectedDeviceAnswer], texts[msg::ConnectOtherDeviceAnswer]},
                      withBack);
}

void WorkflowEngine::showLiveDiagramChoice(quint8 stateNumber, bool withBack) {
    const WorkingTexts& texts = context_.texts;
    showChoiceState(stateNumber, texts[msg::ChooseLiveDiagramsPrompt],
                    {texts[msg::ActivationDiagramCheckBox], texts[msg::RiskDiagramCheckBox]},
                    withBack);
}

void WorkflowEngine::showPatientChoiceState(quint8 stateNumber, msg::Id leadMessage,
                                            bool newPatientAllowed) {
    PatientChoice* patients = context_.patients;
    // The grid is missing until setDatabaseChoices supplies it; the container is shown either way.
    if (patients) {
        patients->setPatientLeadText(context_.texts[leadMessage]);
        patients->setNewPatientAllowed(newPatientAllowed);
    }
    showContainerState(stateNumber, DialogueContainer::PatientChoice);
    // Must follow showContainerState, which sets no buttons. Next is enabled only if the grid
    // exists and has rows; the null test comes first, so hasPatients is not called on a missing
    // grid.
    setBottomButtons(context_.texts[msg::BackButton], true, true, context_.texts[msg::NextButton],
                     true, patients && patients->hasPatients());
}

} // namespace myovera
