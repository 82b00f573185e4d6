#pragma once

#include "StateTable.h"

#include <QtGlobal>
#include <vector>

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
protected:
    StoredDataSteps(WorkflowEngine& engine, const ReadOutStates& states)
        : workflow_(engine), states_(states) {}

    // The read-out's rows of a task's state table. showPatientQuestion lays
    // out the patient question; a task that asks something first names its
    // own step.
    template <class T>
    static void appendRows(std::vector<StateRow<T>>& rows, const ReadOutStates& states,
                           void (T::*showPatientQuestion)(quint8) = &T::showPatientQuestion) {
        using Table = TableOf<T>;
        rows.insert(
            rows.end(),
            {
                {states.patientQuestion, showPatientQuestion,
                 Table::byAnswer(Table::go(states.assignment), Table::go(states.patientChoice)),
                 Table::go(states.portChooser)},
                {states.patientChoice, &T::showPatientChoice, Table::go(states.assignment),
                 Table::go(states.patientQuestion)},
                {states.assignment, &T::showAssignment,
                 Table::run(&T::storeAssigned, {states.stored}), Table::go(states.patientQuestion)},
                {states.stored, &T::showStored, Table::go(states.afterStored),
                 Table::go(states.afterStored)},
            });
    }

    // Whose data these are: the patient whose code the device holds, made
    // current and offered as the first answer, or the notice that no patient
    // has it (the first answer disabled).
    void showPatientQuestion(quint8 state);
    void showPatientChoice(quint8 state);
    // Reads the stored data (up to three exchanges) and lists their
    // measurements; Back and Next, Next waiting for a checked measurement.
    // Stored data that do not arrive show message 238 and the port chooser.
    void showAssignment(quint8 state);
    // The confirmation that they are stored, with Next only.
    void showStored(quint8 state);
    // The checked measurements are stored, then the confirmation shows. A
    // database error keeps the assignment on display.
    void storeAssigned();

private:
    WorkflowEngine& workflow_;
    ReadOutStates states_;
};

} // namespace myovera
