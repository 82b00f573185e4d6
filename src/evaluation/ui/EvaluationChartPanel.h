#pragma once

#include "EvaluationChart.h"

#include <QFrame>

class QLabel;

namespace myovera {

struct ChartBlock;
class DataGrid;
class Database;
class RiskSummaryTable;
class WorkingTexts;

// Panel_ContainerDataAuswertChart: the evaluation chart of up to ten stored
// measurements, for one patient (whose row stands above the chart) or for
// several, with the stored risk summaries under it. The caller loads the
// entries; the panel only shows them and collects their notes.
class EvaluationChartPanel final : public QFrame {
    Q_OBJECT
public:
    EvaluationChartPanel(Database& db, const WorkingTexts& texts, CsvExportDialogs dialogs = {},
                         QWidget* parent = nullptr);

    // Entry k becomes series k (at most ten are drawn); the patient row shows
    // only for a single patient's measurements.
    void showEntries(const QList<EvaluationEntry>& entries, bool singlePatient);
    // "Notes", then each shown entry's note lines and an empty line.
    QString chartNotes() const;
    // The chart as shown, its notes and the configuration of its first
    // curve, for a report.
    ChartBlock reportBlock();
    EvaluationChart& chart() { return *evaluationChart; }
    void retranslate(const WorkingTexts& texts);

    QLabel* chartLeadLabel;
    DataGrid* patientGrid;
    EvaluationChart* evaluationChart;
    RiskSummaryTable* summaryTable;

private:
    const WorkingTexts* texts_;
    QList<EvaluationEntry> entries_;
};

} // namespace myovera
