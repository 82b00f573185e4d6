#pragma once

#include "PreparationSteps.h"
#include "Task.h"

namespace myovera {

// The compact edition's guided preparation of a measurement (states 1 to 11).
class GuidedTask final : public Task {
public:
    explicit GuidedTask(WorkflowEngine& engine);

    quint8 base() const override;
    bool showState(quint8 state) override;
    void advance(bool forward) override;

private:
    void showPreparedForStorage();
    void advanceFromWelcome();
    void advanceFromConnectionQuestion();
    void continueWithConnectedDevice();
    void configure();
    bool storageOn() const;

    PreparationSteps steps_;
};

} // namespace myovera
