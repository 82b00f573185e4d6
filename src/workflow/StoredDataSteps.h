#pragma once

#include <QtGlobal>

namespace myovera {

class WorkflowEngine;

// Reading the measurements stored on the device and storing those the user
// assigns to the current patient: the measurement task's states 36 and 38,
// which the analysis task shows again as its own.
class StoredDataSteps {
public:
    explicit StoredDataSteps(WorkflowEngine& engine) : engine_(engine) {}

    // Whose data these are: the patient whose code the device holds, made
    // current and offered as the first answer, or the notice that no patient
    // has it (the first answer disabled).
    void showPatientQuestion(quint8 state);
    // Next of that question: the assignment for the shown patient, or the
    // patient grid to choose one. Without an answer nothing happens.
    void answerPatientQuestion(quint8 assignmentState, quint8 patientChoiceState);

    // Reads the stored data (up to three exchanges) and lists their
    // measurements; Back and Next, Next waiting for a checked measurement.
    // Stored data that do not arrive show message 238 and the port chooser.
    void showAssignment(quint8 state, quint8 portChooserState);
    // Next of the assignment: the checked measurements are stored, then
    // doneState is shown. A database error keeps the assignment on display.
    void storeAssigned(quint8 doneState);
    // The confirmation that they are stored, with Next only.
    void showStored(quint8 state);

private:
    WorkflowEngine& engine_;
};

} // namespace myovera
