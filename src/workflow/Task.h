#pragma once

#include <QtGlobal>

namespace myovera {

class TForm_StateMachines;

// One task of the workflow: the states it displays and what its two bottom
// buttons do.
class Task {
public:
    explicit Task(TForm_StateMachines& engine) : engine_(engine) {}
    virtual ~Task() = default;

    virtual quint8 base() const = 0;
    // Lays out the window for state and returns true, or returns false when
    // the state is not one of this task's.
    virtual bool showState(quint8 state) = 0;
    // AdvanceTask: forward is the right button, backward the left one.
    virtual void advance(bool forward) = 0;

protected:
    TForm_StateMachines& engine_;
};

} // namespace myovera
