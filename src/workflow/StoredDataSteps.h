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
