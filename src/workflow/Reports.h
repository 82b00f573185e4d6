#pragma once

#include <QString>

namespace myovera {

// The report editor and the stored reports as the tasks see them. Errors
// are shown by the implementation; the functions that can fail say so.
class Reports {
public:
    virtual ~Reports() = default;

    // An empty report with its head: brand, creation time, examiner.
    virtual void startNewReport() = 0;
    // The current patient's data at the end of the report.
    virtual void appendPatientHeader() = 0;
    // The evaluation chart on display with its configuration and notes.
    virtual void appendEvaluationChart() = 0;
    // The chosen live diagrams, the dynamic one first.
    virtual void appendLiveDiagrams(bool dynamicDiagram, bool staticDiagram) = 0;
    // The compact edition's quick report: a new report of the chosen live
    // diagrams.
    virtual void startQuickReport(bool dynamicDiagram, bool staticDiagram) = 0;
    // The editor as the next container to show, with or without the button
    // that stores the report in the database; the caret goes into it.
    virtual void prepareEditor(bool databaseButton) = 0;

    // The current patient's stored reports, the first one current.
    virtual void showReportList() = 0;
    virtual bool hasReports() const = 0;
    // Opens the current stored report in the editor.
    virtual bool openStoredReport() = 0;
    // The title input, emptied, and what was typed into it.
    virtual void clearTitle() = 0;
    virtual QString typedTitle() const = 0;
    // A new report gets its row under the current patient with the title;
    // the opened one is updated.
    virtual bool saveReport(bool newReport, const QString& title) = 0;
};

} // namespace myovera
