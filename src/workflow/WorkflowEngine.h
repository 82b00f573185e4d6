#pragma once

#include "DialogueView.h"
#include "EngineState.h"
#include "Task.h"
#include "i18n/MessageId.h"

#include <QObject>
#include <memory>
#include <vector>

namespace myovera {

class Clock;
class ConnectionWindow;
class DeviceLink;
class Evaluation;
class ExaminerChoice;
class PatientChoice;
class LiveDisplayControl;
class MeasurementAssignment;
class SettingsStore;
class PortChooser;
class Reports;
class Tone;
class UserDialogs;
class WorkingTexts;
struct DeviceConfiguration;
struct DeviceIdentity;
struct LinkState;

// Everything the engine and its tasks work with.
struct WorkflowContext {
    DialogueView& view;
    EngineState& engine;
    const WorkingTexts& texts;
    UserDialogs& dialogs;
    const LinkState& linkState;
    DeviceLink& device;
    DeviceIdentity& identity; // an accepted configuration updates both
    DeviceConfiguration& configuration;
    ConnectionWindow& connectionWindow;
    Clock& clock;
    Tone& tone;
    SettingsStore& settings;
    ExaminerChoice* examiners = nullptr; // the workstation edition's grids
    PatientChoice* patients = nullptr;
    bool compactEdition = false;
    LiveDisplayControl* liveDisplay = nullptr; // the diagrams and the biofeedback window
    // The workstation edition's list of read-out measurements.
    MeasurementAssignment* assignment = nullptr;
    // The workstation edition's measurement lists and evaluation chart.
    Evaluation* evaluation = nullptr;
    // The report editor (both editions) and the stored reports.
    Reports* reports = nullptr;
};

// The workflow engine: lays out one numbered state at a time, routes the
// bottom buttons to the current task and switches between tasks.
class WorkflowEngine : public QObject {
    Q_OBJECT
public:
    explicit WorkflowEngine(const WorkflowContext& context, QObject* parent = nullptr);
    ~WorkflowEngine() override;

    // Numbers no task knows leave the window and CurrentState unchanged.
    void showState(quint8 state);
    // False when the user declined to leave an unsettled task.
    bool startTask(quint8 taskBase);
    // The engine alone writes its state; tasks that lay a state out
    // themselves, or hand over to another task, say so here.
    void enterState(quint8 state) { context_.engine.CurrentState = state; }
    void enterTask(quint8 taskBase) { context_.engine.CurrentTask = taskBase; }
    // The task reached a point where changing task needs no question.
    void settleTask() { context_.engine.TaskSettled = true; }
    void setBottomButtons(const QString& leftCaption, bool leftVisible, bool leftEnabled,
                          const QString& rightCaption, bool rightVisible, bool rightEnabled);
    void hideDialoguePanels();

    // Bottom bar and answer controls, connected to the main window.
    void bottomLeftClicked();
    void bottomRightClicked();
    void answerClicked();
    // The grids and the read-out list, connected to the database panels.
    void selectionChanged(Selection selection, bool available);
    // The report editor, connected to its panel.
    void editorUsed(EditorAction action);

    // Display steps shared by the tasks. Each stores the state number first.
    void showQuestionState(quint8 state, const QString& question, const QStringList& answers,
                           bool withBack);
    void showChoiceState(quint8 state, const QString& question, const QStringList& boxes,
                         bool withBack);
    // Instruction text with an optional picture; Next enabled, Back as given.
    void showInstructionState(quint8 state, const QString& text, const QPixmap& picture,
                              bool withBack);
    void showContainerState(quint8 state, DialogueContainer container);
    // Whether to use the connected device or connect another one.
    void showConnectedDeviceQuestion(quint8 state, bool withBack);
    // Which of the live diagrams go into a report.
    void showLiveDiagramChoice(quint8 state, bool withBack);
    // The patient grid under a lead text, with Back; Next while it has rows.
    void showPatientChoiceState(quint8 state, msg::Id leadMessage, bool newPatientAllowed);
    // After a connection: a device that is measuring already offers to show
    // its data instead of starting anew. True when the user chose "Show data".
    bool askShowRunningMeasurement();

    const WorkflowContext& context() const { return context_; }
    const EngineState& state() const { return context_.engine; }
    DialogueView& view() { return context_.view; }
    const WorkingTexts& texts() const { return context_.texts; }
    PortChooser& portChooser() { return *portChooser_; }
    // The grids arrive with the database, after the engine.
    void setDatabaseChoices(ExaminerChoice* examiners, PatientChoice* patients,
                            MeasurementAssignment* assignment, Evaluation* evaluation) {
        context_.examiners = examiners;
        context_.patients = patients;
        context_.assignment = assignment;
        context_.evaluation = evaluation;
    }
    void setReports(Reports* reports) { context_.reports = reports; }
    // The live display arrives with the biofeedback window, after the engine.
    void setLiveDisplay(LiveDisplayControl* live) { context_.liveDisplay = live; }

Q_SIGNALS:
    // StartTask resets the live outputs (power saving, trend picture,
    // spectrum, online export) before it shows the new task.
    void liveOutputsReset();
    void biofeedbackWindowHideRequested();

private:
    Task* taskFor(quint8 taskBase) const;
    // Shows one container alone with Next (and Back) under it.
    void presentContainer(DialogueContainer container, bool withBack, bool nextEnabled);
    void advanceCurrentTask(bool forward);

    WorkflowContext context_;
    PortChooser* portChooser_;
    std::vector<std::unique_ptr<Task>> tasks_;
};

} // namespace myovera
