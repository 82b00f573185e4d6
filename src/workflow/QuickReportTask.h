#pragma once

#include "TableTask.h"

namespace myovera {

// The compact edition's quick report (state 61): the user ticks the live
// diagrams to copy, and a new report of them opens in the report editor.
class QuickReportTask final : public TableTask<QuickReportTask> {
public:
    using TableTask::TableTask;

    quint8 base() const override;
    static const std::vector<StateRow<QuickReportTask>>& table();

private:
    void showDiagramChoice(quint8 state);
    void openQuickReport();
};

} // namespace myovera
