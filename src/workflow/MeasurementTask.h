#pragma once

#include "PreparationSteps.h"
#include "StoredDataSteps.h"
#include "TableTask.h"

namespace myovera {

// The full edition's preparation of a measurement (states 21 to 38),
// including the examiner choice it starts with.
class MeasurementTask final : public TableTask<MeasurementTask>,
                              public PreparationSteps,
                              public StoredDataSteps {
public:
    explicit MeasurementTask(WorkflowEngine& engine);

    quint8 base() const override;
    void selectionChanged(Selection selection, bool available) override;
    static const std::vector<StateRow<MeasurementTask>>& table();

private:
    void showStoredConfiguration(quint8 state);
    void showStorageQuestion(quint8 state);
    void showStoragePatientChoice(quint8 state);
    void showConfigurationEnded(quint8 state);
    void showExaminerChoice(quint8 state);
    void connectPort();
    void continueWithConnectedDevice();
    // Answer 1 of the stored configuration: a device whose stored data were
    // not read out offers to read them out first.
    void reconfigure();
    void configure();
    void examinerChosen();
    // Next of the patient grid for a configuration with data storage
    // (MeasurementTaskPatients.cpp).
    void patientChosenForStorage();
};

} // namespace myovera
