#pragma once

#include "StoredDataSteps.h"
#include "Task.h"

#include <QtGlobal>

namespace myovera {

class Reports;

// What the report being written is made of. The report steps read these.
struct ReportFlags {
    bool NewReport = false;         // a new report, not one opened from the database
    bool LiveDiagramReport = false; // made of the live diagrams of this run
    bool SinglePatient = false;     // one patient's measurements, not a comparison
    bool ReportHasDiagram = false;  // an evaluation chart has been copied into it
};

// The workstation edition's analysis (states 101 to 121): reading the
// device's stored measurements into the database, choosing the measurements
// of one patient or of several patients and drawing them in the evaluation
// chart, and the reports made of these charts or of the live diagrams, new
// or stored (AnalysisReportStates.cpp).
class AnalysisTask final : public Task {
public:
    explicit AnalysisTask(WorkflowEngine& engine);

    quint8 base() const override;
    bool showState(quint8 state) override;
    void advance(bool forward) override;
    void selectionChanged(Selection selection, bool available) override;
    void editorUsed(EditorAction action) override;

    const ReportFlags& flags() const { return flags_; }

private:
    void showStart();
    void advanceFromStart();
    void showConnectedDeviceQuestion();
    void showStoredDataPatient();
    void connect();
    void showMeasurementChoice();
    void showEvaluationChart();
    void showReportSource();
    void advanceFromReportSource();
    void showComparisonMode();
    void advanceFromComparisonMode();
    void showComparison();
    // Where Back leads from the chart: the list it was drawn from.
    quint8 chartSource() const;
    // Back is offered until the report holds a chart; Next waits for a choice.
    void setChoiceButtons();
    Reports* reports() const;

    // The report states (AnalysisReportStates.cpp).
    bool showReportState(quint8 state);
    bool advanceReportState(quint8 state, bool forward);
    void advanceFromLiveDiagramChoice();
    void advanceFromReportNextStep();
    void showReportEditor();
    void showStoredReport();
    void showReportList();
    void showReportTitle();
    // Back from the editor: where the report's diagrams came from.
    quint8 reportSource() const;
    void saveReport();
    void endTask();

    StoredDataSteps stored_;
    ReportFlags flags_;
    // The report was exported or saved: "Done" shows.
    bool reportKept_ = false;
};

} // namespace myovera
