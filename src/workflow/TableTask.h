#pragma once

#include "DialogueView.h"
#include "PortChooser.h"
#include "StateTable.h"
#include "Task.h"
#include "WorkflowEngine.h"
#include "device/LinkState.h"

#include <vector>

// A row's function may be a member of a task's second base (PreparationSteps,
// StoredDataSteps), called through a member pointer of the task. GCC's
// -fsanitize=vptr checks the adjusted object as if it were the task and
// reports a correct call; the calls below are exempt from that one check.
#if defined(__GNUC__)
#define MYOVERA_ROW_CALL __attribute__((no_sanitize("vptr")))
#else
#define MYOVERA_ROW_CALL
#endif

namespace myovera {

// A task whose states are the rows of T::table(): showState() lays out the
// row's state, advance() follows the row of the state on display.
template <class T> class TableTask : public Task {
public:
    using Task::Task;

    MYOVERA_ROW_CALL bool showState(quint8 state) override {
        const StateRow<T>* row = rowOf(state);
        if (!row)
            return false;
        (self().*row->show)(state);
        return true;
    }

    void advance(bool forward) override {
        if (const StateRow<T>* row = rowOf(engine_.state().CurrentState))
            follow(forward ? row->next : row->back);
    }

protected:
    // Display steps every task's table may name.
    void showPortChooser(quint8 state) { engine_.portChooser().show(state); }
    bool deviceConnected() const { return engine_.context().linkState.DeviceConnected; }

private:
    T& self() { return static_cast<T&>(*this); }

    static const StateRow<T>* rowOf(quint8 state) {
        for (const StateRow<T>& row : T::table()) {
            if (row.state == state)
                return &row;
        }
        return nullptr;
    }

    void follow(const Transition<T>& transition) {
        if (!transition.byAnswer) {
            follow(static_cast<const Step<T>&>(transition));
            return;
        }
        const int answer = engine_.view().chosenAnswer();
        if (answer >= FirstAnswer && answer <= ThirdAnswer)
            follow(transition.answers[answer - FirstAnswer]);
    }

    MYOVERA_ROW_CALL void follow(const Step<T>& step) {
        T& task = self();
        if (step.action)
            (task.*step.action)();
        if (step.condition)
            engine_.showState((task.*step.condition)() ? step.target : step.otherwise);
        else if (step.target != 0)
            engine_.showState(step.target);
    }
};

} // namespace myovera
