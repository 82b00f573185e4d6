#pragma once

#include <QtGlobal>
#include <array>

// A task's states as a table: one row a state, with what the state shows and
// where its two bottom buttons lead. TableTask looks the rows up.
namespace myovera {

// What one bottom button (or one radio answer under it) does: action runs
// first; then the state target shows, or with a condition target when it
// holds and otherwise when not. A step without any of these does nothing.
// An action that picks the next state itself (the device's answers, a
// question window) names the states it may lead to in leadsTo.
template <class T> struct Step {
    void (T::*action)() = nullptr;
    bool (T::*condition)() const = nullptr;
    quint8 target = 0;
    quint8 otherwise = 0;
    std::array<quint8, 3> leadsTo{};
};

// A bottom button: one step, or one step per radio answer of the question
// on display (no answer chosen: nothing happens).
template <class T> struct Transition : Step<T> {
    constexpr Transition() = default;
    constexpr Transition(const Step<T>& step) : Step<T>(step) {} // NOLINT: a step is a transition
    std::array<Step<T>, 3> answers{};
    bool byAnswer = false;
};

template <class T> struct StateRow {
    quint8 state;
    void (T::*show)(quint8 state); // lays the state out under its number
    Transition<T> next;            // the right button
    Transition<T> back;            // the left button
};

// The words a task's table is written in.
template <class T> struct TableOf {
    using Row = StateRow<T>;
    using Action = void (T::*)();
    using Condition = bool (T::*)() const;

    static constexpr Step<T> stay() { return {}; }
    static constexpr Step<T> go(quint8 state) { return {nullptr, nullptr, state, 0, {}}; }
    static constexpr Step<T> when(Condition condition, quint8 target, quint8 otherwise) {
        return {nullptr, condition, target, otherwise, {}};
    }
    static constexpr Step<T> run(Action action, std::array<quint8, 3> leadsTo = {}) {
        return {action, nullptr, 0, 0, leadsTo};
    }
    static constexpr Step<T> then(Action action, quint8 target) {
        return {action, nullptr, target, 0, {}};
    }
    static constexpr Step<T> then(Action action, Condition condition, quint8 target,
                                  quint8 otherwise) {
        return {action, condition, target, otherwise, {}};
    }
    static constexpr Transition<T> byAnswer(const Step<T>& first, const Step<T>& second,
                                            const Step<T>& third = {}) {
        Transition<T> transition;
        transition.answers = {first, second, third};
        transition.byAnswer = true;
        return transition;
    }
};

} // namespace myovera
