#include "EvaluationPanels.h"

#include "ComparisonPanel.h"
#include "EvaluationChart.h"
#include "EvaluationChartPanel.h"
#include "MeasurementChoicePanel.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/ui/NoteEditWindow.h"
#include "evaluation/ComparisonList.h"
#include "evaluation/EntryLoading.h"
#include "i18n/MessageCatalogue.h"
#include "ui/ExportFileDialog.h"
#include "workflow/UserDialogs.h"

namespace myovera {

EvaluationPanels::EvaluationPanels(const Context& context)
    : context_(context),
      noteWindow_(std::make_unique<NoteEditWindow>(context.texts, context.greyOut)),
      choicePanel_(new MeasurementChoicePanel(context.db, context.dialogs, *noteWindow_,
                                              context.texts, context.mainWindow)),
      comparisonPanel_(
          new ComparisonPanel(context.db, context.dialogs, context.texts, context.mainWindow)),
      chartPanel_(new EvaluationChartPanel(
          context.db, context.texts,
          CsvExportDialogs{[context](const QString& proposedName, CsvStyle proposedStyle) {
                               // The filters in the order of CsvStyle.
                               const QStringList filters{context.texts[msg::CsvCommaFilter],
                                                         context.texts[msg::CsvSemicolonFilter]};
                               const ExportFileChoice choice =
                                   chooseExportFile(context.mainWindow, context.settings,
                                                    context.texts[msg::SaveValuesAsCsvAction],
                                                    proposedName, filters, int(proposedStyle));
                               return CsvFileChoice{choice.path, CsvStyle(choice.filter)};
                           },
                           [&dialogs = context.dialogs](const QString& text) {
                               dialogs.showMessageAndWait(text, MessageKind::Alarm);
                           }},
          context.mainWindow)) {
    choicePanel_->hide();
    comparisonPanel_->hide();
    chartPanel_->hide();
}

EvaluationPanels::~EvaluationPanels() = default;

void EvaluationPanels::retranslate(const WorkingTexts& texts) {
    noteWindow_->retranslate(texts);
    choicePanel_->retranslate(texts);
    comparisonPanel_->retranslate(texts);
    chartPanel_->retranslate(texts);
}

void EvaluationPanels::setBackgroundColour(const QColor& colour) {
    noteWindow_->setBackgroundColour(colour);
}

bool EvaluationPanels::isOwnWindow(const QWidget* window) const {
    return window == noteWindow_.get();
}

void EvaluationPanels::showMeasurementChoice() {
    choicePanel_->fillList();
}

void EvaluationPanels::showComparison() {
    comparisonPanel_->startComparison();
}

bool EvaluationPanels::buildChart(bool singlePatient) {
    QList<EvaluationEntry> entries;
    if (singlePatient && !loadChosenEntries(entries)) {
        context_.dialogs.showMessage(context_.texts[msg::DatabaseErrorAlarm], 10, false,
                                     MessageKind::Alarm, true);
        return false;
    }
    chartPanel_->showEntries(singlePatient ? entries : comparisonPanel_->comparison().entries(),
                             singlePatient);
    return true;
}

bool EvaluationPanels::loadChosenEntries(QList<EvaluationEntry>& entries) {
    DbTable& measurements = *context_.db.ADOTable_Messung;
    const DbTable& patients = *context_.db.ADOTable_Pat;
    const QString patient = patients.text(QStringLiteral("Vorname")) + QLatin1Char(' ') +
                            patients.text(QStringLiteral("Nachname"));
    for (qint64 id : choicePanel_->checkedMeasurementIds()) {
        if (!measurements.locate(QStringLiteral("MessungsID"), id))
            return false;
        const double start =
            MeasurementRecord::fromBytes(measurements.bytes(QStringLiteral("MessDat"))).Start;
        EvaluationEntry entry;
        if (!loadCurrentEntry(measurements, measurementstart::text(start), entry))
            return false;
        entry.patient = patient;
        entries.append(entry);
    }
    return true;
}

} // namespace myovera
