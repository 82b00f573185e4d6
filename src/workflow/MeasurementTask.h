#pragma once

#include "PreparationSteps.h"
#include "StoredDataSteps.h"
#include "Task.h"

namespace myovera {

// The full edition's preparation of a measurement (states 21 to 38),
// including the examiner choice it starts with.
class MeasurementTask final : public Task {
public:
    explicit MeasurementTask(WorkflowEngine& engine);

    quint8 base() const override;
    bool showState(quint8 state) override;
    void advance(bool forward) override;
    void selectionChanged(Selection selection, bool available) override;

private:
    void showStoredConfiguration();
    void showStorageQuestion();
    void showConfigurationEnded();
    void showExaminerChoice();
    void advanceFromConnectionQuestion();
    void advanceFromStoredConfiguration();
    void advanceFromStorageQuestion();
    void configure();
    void examinerChosen();
    // Next of the patient grid for a configuration with data storage
    // (MeasurementTaskPatients.cpp).
    void patientChosenForStorage();

    PreparationSteps steps_;
    StoredDataSteps stored_;
};

} // namespace myovera
