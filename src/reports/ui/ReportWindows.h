#pragma once

#include "reports/ReportBuilder.h"
#include "workflow/Reports.h"

#include <QObject>
#include <QTextCursor>
#include <functional>
#include <optional>

class QWidget;

namespace myovera {

class Clock;
class CurrentSelection;
class Database;
class ReportEditorPanel;
class ReportListPanel;
class ReportTitlePanel;
class SettingsStore;
class UserDialogs;
class WorkingTexts;

// The report windows of both editions: the editor with its exports and
// printing, and in the workstation edition the title input and the list of
// a patient's stored reports. It writes what the tasks put into a report.
class ReportWindows final : public QObject, public Reports {
    Q_OBJECT
public:
    struct Context {
        const WorkingTexts& texts;
        UserDialogs& dialogs;
        Clock& clock;
        SettingsStore& settings;
        // The live display's dynamic and static diagrams as SVG pictures.
        std::function<QByteArray()> dynamicDiagram;
        std::function<QByteArray()> staticDiagram;
        QWidget* mainWindow;
    };

    explicit ReportWindows(const Context& context);
    ~ReportWindows() override;

    // The workstation edition's database and evaluation chart: reports are
    // stored and evaluation charts copied only with them.
    void setDatabase(Database& db, const CurrentSelection& selection,
                     std::function<ChartBlock()> evaluationChart);
    void retranslate(const WorkingTexts& texts);

    ReportEditorPanel& editorPanel() { return *editorPanel_; }
    ReportTitlePanel& titlePanel() { return *titlePanel_; }
    // Nothing before setDatabase.
    ReportListPanel* listPanel() { return listPanel_; }

    // Reports
    void startNewReport() override;
    void appendPatientHeader() override;
    void appendEvaluationChart() override;
    void appendLiveDiagrams(bool dynamicDiagram, bool staticDiagram) override;
    void startQuickReport(bool dynamicDiagram, bool staticDiagram) override;
    void prepareEditor(bool databaseButton) override;
    void showReportList() override;
    bool hasReports() const override;
    bool openStoredReport() override;
    void clearTitle() override;
    QString typedTitle() const override;
    bool saveReport(bool newReport, const QString& title) override;

private:
    QTextCursor endOfReport() const;
    void showDatabaseError();

    Context context_;
    ReportEditorPanel* editorPanel_;
    ReportTitlePanel* titlePanel_;
    ReportListPanel* listPanel_ = nullptr;
    Database* db_ = nullptr;
    const CurrentSelection* selection_ = nullptr;
    std::function<ChartBlock()> evaluationChart_;
    // The Berichte row of the report in the editor, once it has one.
    std::optional<qint64> storedReport_;
};

} // namespace myovera
