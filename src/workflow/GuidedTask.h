#pragma once

#include "PreparationSteps.h"
#include "TableTask.h"

namespace myovera {

// The compact edition's guided preparation of a measurement (states 1 to 11).
class GuidedTask final : public TableTask<GuidedTask>, public PreparationSteps {
public:
    explicit GuidedTask(WorkflowEngine& engine);

    quint8 base() const override;
    static const std::vector<StateRow<GuidedTask>>& table();

private:
    void showWelcome(quint8 state);
    void showPreparedForStorage(quint8 state);
    void goToOptions();
    void connectPort();
    void continueWithConnectedDevice();
    void configure();
};

} // namespace myovera
