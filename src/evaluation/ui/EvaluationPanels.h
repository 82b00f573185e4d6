#pragma once

#include "workflow/Evaluation.h"

#include <QList>
#include <memory>

class QColor;
class QWidget;

namespace myovera {

class ComparisonPanel;
class CurrentSelection;
class Database;
class EvaluationChartPanel;
class GreyOut;
class SettingsStore;
class MeasurementChoicePanel;
class NoteEditWindow;
class UserDialogs;
class WorkingTexts;
struct EvaluationEntry;

// The workstation edition's evaluation windows: the list of one patient's
// measurements with its note window, the comparison of several patients'
// measurements, and the chart panel that draws the chosen ones.
class EvaluationPanels final : public Evaluation {
public:
    struct Context {
        Database& db;
        CurrentSelection& selection;
        UserDialogs& dialogs;
        const WorkingTexts& texts;
        GreyOut& greyOut;
        SettingsStore& settings;
        QWidget* mainWindow;
    };

    explicit EvaluationPanels(const Context& context);
    ~EvaluationPanels() override;

    void retranslate(const WorkingTexts& texts);
    void setBackgroundColour(const QColor& colour);
    bool isOwnWindow(const QWidget* window) const;

    MeasurementChoicePanel& choicePanel() { return *choicePanel_; }
    ComparisonPanel& comparisonPanel() { return *comparisonPanel_; }
    EvaluationChartPanel& chartPanel() { return *chartPanel_; }
    NoteEditWindow& noteWindow() { return *noteWindow_; }

    // Evaluation
    void showMeasurementChoice() override;
    void showComparison() override;
    bool buildChart(bool singlePatient) override;

private:
    // The checked measurements of the list, labelled by their starts.
    bool loadChosenEntries(QList<EvaluationEntry>& entries);
    // "Export checked measurements...": EDF+ or CSV, one file or one each.
    void exportCheckedMeasurements();

    Context context_;
    std::unique_ptr<NoteEditWindow> noteWindow_;
    MeasurementChoicePanel* choicePanel_;
    ComparisonPanel* comparisonPanel_;
    EvaluationChartPanel* chartPanel_;
};

} // namespace myovera
