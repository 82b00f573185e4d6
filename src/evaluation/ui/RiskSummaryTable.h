#pragma once

#include "evaluation/EvaluationEntry.h"

#include <QTableWidget>

namespace myovera {

class WorkingTexts;

// Under the evaluation chart: a read-only row per plotted measurement with
// its label and stored risk summary (maximum, end, weighted mean, 8-hour
// prediction), written in the colour of its series and led by a piece of
// its line. A measurement too short for a summary says so across the four
// values. The table is as high as its rows; it never scrolls.
class RiskSummaryTable final : public QTableWidget {
    Q_OBJECT
public:
    explicit RiskSummaryTable(const WorkingTexts& texts, QWidget* parent = nullptr);

    // Entry k is series k of the chart.
    void showEntries(const QList<EvaluationEntry>& entries);
    void retranslate(const WorkingTexts& texts);

private:
    void fillRows();
    void fitHeader();
    void fitHeight();

    const WorkingTexts* texts_;
    QList<EvaluationEntry> entries_;
};

} // namespace myovera
