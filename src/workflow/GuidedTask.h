#pragma once

#include "Task.h"

namespace myovera {

// The compact edition's guided preparation of a measurement (states 1 to 11).
class GuidedTask final : public Task {
public:
    using Task::Task;

    quint8 base() const override;
    bool showState(quint8 state) override;
    void advance(bool forward) override;

private:
    void advanceFromWelcome();
    void continueWithConnectedDevice();
};

} // namespace myovera
