#pragma once

#include "Task.h"

namespace myovera {

// The full edition's preparation of a measurement (states 21 to 38),
// including the examiner choice it starts with.
class MeasurementTask final : public Task {
public:
    using Task::Task;

    quint8 base() const override;
    bool showState(quint8 state) override;
    void advance(bool forward) override;

private:
    void showConfigurationEnded();
    void showExaminerChoice();
    void examinerChosen();
};

} // namespace myovera
