#pragma once

#include "StoredDataSteps.h"
#include "TableTask.h"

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
class AnalysisTask final : public TableTask<AnalysisTask>, public StoredDataSteps {
public:
    explicit AnalysisTask(WorkflowEngine& engine);

    quint8 base() const override;
    void selectionChanged(Selection selection, bool available) override;
    void editorUsed(EditorAction action) override;
    static const std::vector<StateRow<AnalysisTask>>& table();

    const ReportFlags& flags() const { return flags_; }

private:
    void showStart(quint8 state);
    // Leaving the first question starts a report: a new one, or one to be
    // opened from the database.
    void startNewReport();
    void startOpenedReport();
    void beginReport(bool newReport);
    void showAnalysisPatientChoice(quint8 state);
    void showConnectedDeviceQuestion(quint8 state);
    void showStoredDataPatient(quint8 state);
    void connect();
    void showMeasurementChoice(quint8 state);
    void showEvaluationChart(quint8 state);
    void showReportSource(quint8 state);
    void takeLiveDiagrams();
    void takeDatabaseMeasurements();
    void showComparisonMode(quint8 state);
    void takeSinglePatient();
    void takeSeveralPatients();
    void showComparison(quint8 state);
    bool singlePatient() const { return flags_.SinglePatient; }
    // Back is offered until the report holds a chart; Next waits for a choice.
    void setChoiceButtons();
    Reports* reports() const;

    // The report states (AnalysisReportStates.cpp).
    void showLiveDiagramChoice(quint8 state);
    void appendLiveDiagrams();
    void showReportNextStep(quint8 state);
    // Answers 1 and 2 after the chart: the chart goes into the report.
    void copyChart();
    void showReportEditor(quint8 state);
    void showStoredReport(quint8 state);
    void showReportPatientChoice(quint8 state);
    void showReportList(quint8 state);
    void showReportTitle(quint8 state);
    void showReportOwnerChoice(quint8 state);
    // Back from the editor: where the report's diagrams came from.
    void backFromEditor();
    // Next of the title: a live-diagram report asks for its patient first.
    void titleGiven();
    void saveReport();
    void endTask();

    ReportFlags flags_;
    // The report was exported or saved: "Done" shows.
    bool reportKept_ = false;
};

} // namespace myovera
