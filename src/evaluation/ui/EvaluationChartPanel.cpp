/*
 * Stacks a lead label, the current patient's row, the chart and the risk summaries in one frame
 * and feeds them from one list of entries. showEntries() stores that list and passes it to the
 * chart and the table. chartNotes() later reads the stored list, while reportBlock() takes picture
 * and configuration from the chart, so both reflect the latest showEntries().
 */
#include "EvaluationChartPanel.h"

#include "db/GridSources.h"
#include "i18n/MessageCatalogue.h"

#include "RiskSummaryTable.h"
#include "db/Database.h"
#include "evaluation/ChartNotes.h"
#include "reports/ReportBuilder.h"
#include "ui/grids/DataGrid.h"
#include "ui/panels/PanelLook.h"

#include <QLabel>
#include <QVBoxLayout>

namespace myovera {

namespace {

// Surname, forename and date of birth; the gender takes the rest.
const QList<int> PatientColumnWidths = {188, 143, 101};
// The chart spans the panel inside its border; the rest keeps this distance.
constexpr int InnerMargin = 13;

} // namespace

EvaluationChartPanel::EvaluationChartPanel(Database& db, const WorkingTexts& texts,
                                           CsvExportDialogs dialogs, QWidget* parent)
    : QFrame(parent), chartLeadLabel(panellook::makeLeadLabel(this, "PDJLabel_DataAuswertChart")),
      patientGrid(new DataGrid(patientRows(db), PatientColumnWidths, this)),
      evaluationChart(new EvaluationChart(texts, std::move(dialogs), this)),
      summaryTable(new RiskSummaryTable(texts, this)), texts_(&texts) {
    setObjectName(QStringLiteral("Panel_ContainerDataAuswertChart"));
    panellook::styleContainer(*this);

    // The current patient, whose measurements the chart shows.
    patientGrid->setObjectName(QStringLiteral("PDJXPDBGrid_AuswertChart_Pat"));
    patientGrid->showCurrentRowOnly();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 10, 1, 10);
    layout->setSpacing(6);
    for (QWidget* widget : std::initializer_list<QWidget*>{chartLeadLabel, patientGrid,
                                                           evaluationChart, summaryTable}) {
        // A layout has one set of margins for everything in it, so each widget gets a row of its
        // own to let the chart reach the border while the others keep their distance.
        auto* row = new QHBoxLayout;
        const int margin = widget == evaluationChart ? 0 : InnerMargin;
        row->setContentsMargins(margin, 0, margin, 0);
        row->addWidget(widget);
        layout->addLayout(row);
    }

    retranslate(texts);
}

void EvaluationChartPanel::showEntries(const QList<EvaluationEntry>& entries, bool singlePatient) {
    // first() must not be asked for more than the list holds, hence the minimum: 12 entries are
    // cut to 10, 3 stay 3. Chart, table and notes all work from this same cut list.
    entries_ = entries.first(std::min<qsizetype>(entries.size(), MaxEvaluationEntries));
    // Without clearing, showing two entries after five would leave series 2 to 4 of the old
    // selection in place.
    evaluationChart->clearSeries();
    for (int k = 0; k < entries_.size(); ++k)
        evaluationChart->plot(entries_[k], k);
    summaryTable->showEntries(entries_);
    summaryTable->setVisible(!entries_.isEmpty());
    patientGrid->setVisible(singlePatient);
    chartLeadLabel->clear();
    chartLeadLabel->hide();
}

QString EvaluationChartPanel::chartNotes() const {
    // The namespace is needed because the member of the same name hides the free function.
    return myovera::chartNotes(entries_, *texts_);
}

ChartBlock EvaluationChartPanel::reportBlock() {
    // An empty chart has no first curve, so the report then gets a default configuration.
    const QList<EvaluationEntry> plotted = chart().plottedEntries();
    return {plotted.isEmpty() ? DeviceConfiguration() : plotted.first().configuration,
            chart().renderSvg(), chartNotes()};
}

void EvaluationChartPanel::retranslate(const WorkingTexts& texts) {
    texts_ = &texts;
    patientGrid->setAccessibleName(texts[msg::PatientListName]);
    evaluationChart->retranslate(texts);
    summaryTable->retranslate(texts);
}

} // namespace myovera
