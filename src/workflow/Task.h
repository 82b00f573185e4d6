#pragma once

#include <QtGlobal>

namespace myovera {

class WorkflowEngine;

// The database selections whose contents decide whether Next is enabled.
enum class Selection {
    Examiners,
    Patients,
    ReadOutMeasurements,
    ChosenMeasurements,   // checked in the list of the current patient's measurements
    ComparedMeasurements, // added to the comparison
    StoredReports,        // the current patient's reports
};

// What the user did in the report editor.
enum class EditorAction { Exported, SaveRequested };

// One task of the workflow: the states it displays and what its two bottom
// buttons do.
class Task {
public:
    explicit Task(WorkflowEngine& engine) : engine_(engine) {}
    virtual ~Task() = default;

    virtual quint8 base() const = 0;
    // Lays out the window for state and returns true, or returns false when
    // the state is not one of this task's.
    virtual bool showState(quint8 state) = 0;
    // AdvanceTask: forward is the right button, backward the left one.
    virtual void advance(bool forward) = 0;
    // A selection now has rows (or checked items), or no longer has any.
    // Tasks whose states show that selection enable Next accordingly.
    virtual void selectionChanged(Selection, bool /*available*/) {}
    // The report editor was used: tasks that show it react.
    virtual void editorUsed(EditorAction) {}

protected:
    WorkflowEngine& engine_;
};

} // namespace myovera
