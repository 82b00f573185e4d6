#pragma once

#include "PreparationSteps.h"
#include "TableTask.h"

namespace myovera {

class LiveDisplayControl;

// Shows the data of a measurement running on the device (states 41 to 44):
// connects if need be, offers to start a measurement on an idle device, and
// ends in the live display, state 43, where the preparation tasks end too.
class LiveTask final : public TableTask<LiveTask>, public PreparationSteps {
public:
    explicit LiveTask(WorkflowEngine& engine);

    quint8 base() const override;
    static const std::vector<StateRow<LiveTask>>& table();

private:
    void showLiveDisplay(quint8 state);
    // A measuring device shows its data; an idle one offers to start one.
    void watchConnectedDevice();
    void connect();
    // An idle device: start a measurement with it, or connect another one.
    void offerMeasurement();
    void clearDiagram();
    // The live display with the dynamic diagram on.
    void showDynamicData();
    LiveDisplayControl& live() const;
};

} // namespace myovera
