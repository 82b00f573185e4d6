#pragma once

#include <QtGlobal>

namespace myovera {

class WorkflowEngine;

// How a task numbers the states of the read-out road.
struct ReadOutStates {
    quint8 portChooser;     // where a device that does not answer leads
    quint8 patientQuestion; // whose data these are
    quint8 patientChoice;   // the patient grid, to choose another patient
    quint8 assignment;      // the read-out measurements to store
    quint8 stored;          // the confirmation
    quint8 afterStored;     // where Next leads from the confirmation
};

// Reading the measurements stored on the device and storing those the user
// assigns to a patient: the measurement task shows these states as 30, 36,
// 37 and 38, the analysis task as 104, 107, 106 and 108.
class StoredDataSteps {
public:
    StoredDataSteps(WorkflowEngine& engine, const ReadOutStates& states)
        : engine_(engine), states_(states) {}

    // Whose data these are: the patient whose code the device holds, made
    // current and offered as the first answer, or the notice that no patient
    // has it (the first answer disabled).
    void showPatientQuestion();
    void showPatientChoice();
    // Reads the stored data (up to three exchanges) and lists their
    // measurements; Back and Next, Next waiting for a checked measurement.
    // Stored data that do not arrive show message 238 and the port chooser.
    void showAssignment();
    // The confirmation that they are stored, with Next only.
    void showStored();

    // Next and Back in the read-out's states; false for any other state.
    bool advance(quint8 state, bool forward);

private:
    void answerPatientQuestion();
    // The checked measurements are stored, then the confirmation shows. A
    // database error keeps the assignment on display.
    void storeAssigned();

    WorkflowEngine& engine_;
    ReadOutStates states_;
};

} // namespace myovera
