#pragma once

#include "DialogueView.h"
#include "EngineState.h"
#include "Task.h"

#include <QObject>
#include <memory>
#include <vector>

namespace myovera {

class Clock;
class ConnectionWindow;
class DeviceLink;
class ExaminerChoice;
class PatientChoice;
class LiveDisplayControl;
class MeasurementAssignment;
class SettingsStore;
class PortChooser;
class Tone;
class UserDialogs;
class WorkingTexts;
struct DeviceConfiguration;
struct DeviceIdentity;
struct LinkState;
struct LiveChartFlags;

// Everything the engine and its tasks work with.
struct WorkflowContext {
    DialogueView& view;
    EngineState& engine;
    const WorkingTexts& texts;
    UserDialogs& dialogs;
    LinkState& linkState;
    LiveChartFlags& charts;
    DeviceLink& device;
    DeviceIdentity& identity;           // an accepted configuration updates both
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
};

// The workflow engine: lays out one numbered state at a time, routes the
// bottom buttons to the current task and switches between tasks.
class TForm_StateMachines : public QObject {
    Q_OBJECT
public:
    explicit TForm_StateMachines(const WorkflowContext& context, QObject* parent = nullptr);
    ~TForm_StateMachines() override;

    // Numbers no task knows leave the window and CurrentState unchanged.
    void ShowState(quint8 state);
    // False when the user declined to leave an unsettled task.
    bool StartTask(quint8 taskBase);
    void SetBottomButtons(const QString& leftCaption, bool leftVisible, bool leftEnabled,
                          const QString& rightCaption, bool rightVisible, bool rightEnabled);
    void HideDialoguePanels();

    // Bottom bar and answer controls, connected to the main window.
    void bottomLeftClicked();
    void bottomRightClicked();
    void answerClicked();

    // Display steps shared by the tasks. Each stores the state number first.
    void showQuestionState(quint8 state, const QString& question, const QStringList& answers,
                           bool withBack);
    void showChoiceState(quint8 state, const QString& question, const QStringList& boxes,
                         bool withBack);
    // Instruction text with an optional picture; Next enabled, Back as given.
    void showInstructionState(quint8 state, const QString& text, const QPixmap& picture,
                              bool withBack);
    void showContainerState(quint8 state, DialogueContainer container);
    // After a connection: a device that is measuring already offers to show
    // its data instead of starting anew. True when the user chose "Show data".
    bool askShowRunningMeasurement();

    const WorkflowContext& context() const { return context_; }
    EngineState& state() { return context_.engine; }
    DialogueView& view() { return context_.view; }
    const WorkingTexts& texts() const { return context_.texts; }
    PortChooser& portChooser() { return *portChooser_; }
    // The grids arrive with the database, after the engine.
    void setDatabaseChoices(ExaminerChoice* examiners, PatientChoice* patients,
                            MeasurementAssignment* assignment) {
        context_.examiners = examiners;
        context_.patients = patients;
        context_.assignment = assignment;
    }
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
