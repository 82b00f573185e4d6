#pragma once

#include "Task.h"

namespace myovera {

// The compact edition's quick report (state 61): the user ticks the live
// diagrams to copy, and a new report of them opens in the report editor.
class QuickReportTask final : public Task {
public:
    explicit QuickReportTask(WorkflowEngine& engine) : Task(engine) {}

    quint8 base() const override;
    bool showState(quint8 state) override;
    void advance(bool forward) override;
};

} // namespace myovera
