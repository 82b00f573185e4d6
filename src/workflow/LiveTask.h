#pragma once

#include "PreparationSteps.h"
#include "Task.h"

namespace myovera {

class LiveDisplayControl;

// Shows the data of a measurement running on the device (states 41 to 44):
// connects if need be, offers to start a measurement on an idle device, and
// ends in the live display, state 43, where the preparation tasks end too.
class LiveTask final : public Task {
public:
    explicit LiveTask(WorkflowEngine& engine);

    quint8 base() const override;
    bool showState(quint8 state) override;
    void advance(bool forward) override;

private:
    void showLiveDisplay();
    void advanceFromConnectionQuestion();
    void connect();
    // An idle device: start a measurement with it, or connect another one.
    void offerMeasurement();
    LiveDisplayControl& live() const;

    PreparationSteps steps_; // the running device's configuration (44)
};

} // namespace myovera
