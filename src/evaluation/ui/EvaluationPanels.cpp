/*
 * Creates the measurement list, the comparison, the chart panel and the note window, and carries
 * measurements from one to the other. buildChart() takes its entries from the database for the
 * checked measurements of one patient, or from the comparison for several, and hands them to the
 * chart panel. The export loads through the same loadChosenEntries(), then settles the number of
 * files, the target and any overwriting before the first file is written.
 */
#include "EvaluationPanels.h"

#include "ComparisonPanel.h"
#include "EvaluationChart.h"
#include "EvaluationChartPanel.h"
#include "MeasurementChoicePanel.h"
#include "db/CurrentSelection.h"
#include "db/Database.h"
#include "db/PatientMeasurements.h"
#include "db/Records.h"
#include "evaluation/ComparisonList.h"
#include "evaluation/EntryLoading.h"
#include "evaluation/MeasurementExport.h"
#include "i18n/MessageCatalogue.h"
#include "reports/ReportFiles.h"
#include "ui/ExportFileDialog.h"
#include "ui/windows/NoteEditWindow.h"
#include "workflow/UserDialogs.h"

#include <QDir>
#include <QFileInfo>

namespace myovera {

// The choice panel is handed a reference to the note window, so noteWindow_ has to be declared,
// and thereby constructed, before choicePanel_.
EvaluationPanels::EvaluationPanels(const Context& context)
    : context_(context),
      noteWindow_(std::make_unique<NoteEditWindow>(context.texts, context.greyOut)),
      choicePanel_(new MeasurementChoicePanel(context.db, context.dialogs, *noteWindow_,
                                              context.texts, context.mainWindow)),
      comparisonPanel_(new ComparisonPanel(context.db, context.selection, context.dialogs,
                                           context.texts, context.mainWindow)),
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
                               // The index of the chosen filter is cast back to a style, just as
                               // the proposed style served as the index of the filter to start
                               // with. Reordering either the filters or CsvStyle alone would write
                               // the wrong separators.
                               return CsvFileChoice{choice.path, CsvStyle(choice.filter)};
                           },
                           [&dialogs = context.dialogs](const QString& text) {
                               dialogs.showMessageAndWait(text, MessageKind::Alarm);
                           }},
          context.mainWindow)) {
    // The choice panel is also the context object, so the connection ends with it.
    QObject::connect(choicePanel_, &MeasurementChoicePanel::exportRequested, choicePanel_,
                     [this] { exportCheckedMeasurements(); });
    // A child widget that is not hidden explicitly appears together with its parent, so the panels
    // are hidden until something shows them.
    choicePanel_->hide();
    comparisonPanel_->hide();
    chartPanel_->hide();
}

// Defined here because the header only declares NoteEditWindow, and unique_ptr needs the complete
// type to delete it.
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

// Compares addresses only; a null window gives false, since noteWindow_ is set for the whole life
// of this object.
bool EvaluationPanels::isOwnWindow(const QWidget* window) const {
    return window == noteWindow_.get();
}

// Reading the list anew also picks up row changes that followRows() passed over while the panel
// was hidden. The panel is not made visible here.
void EvaluationPanels::showMeasurementChoice() {
    choicePanel_->fillList();
}

void EvaluationPanels::showComparison() {
    comparisonPanel_->startComparison();
}

// Returns false only when loading one patient's measurements fails, and the chart panel then keeps
// what it showed. Having nothing checked is no failure: the chart is emptied and the result is
// true.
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

// One measurement that cannot be read fails the whole load. entries may then already hold those
// read before it, so a caller must not use the list after false.
bool EvaluationPanels::loadChosenEntries(QList<EvaluationEntry>& entries) {
    const std::optional<Patient> patient = context_.selection.currentPatient();
    if (!patient)
        return false;
    PatientMeasurements measurements(context_.db);
    for (qint64 id : choicePanel_->checkedMeasurementIds()) {
        EvaluationEntry entry;
        const std::optional<QString> note = measurements.note(id);
        if (!note || !measurements.loadBlobs(id, entry.record, entry.configuration, entry.summary,
                                             entry.identity))
            return false;
        entry.label = measurementstart::text(entry.record.Start);
        // The start comes first among the note lines, so the notes of several measurements can be
        // told apart when they are joined.
        entry.notes = QStringList{entry.label} + noteLines(*note);
        entry.patient = patient->fullName();
        entries.append(entry);
    }
    return true;
}

void EvaluationPanels::exportCheckedMeasurements() {
    const WorkingTexts& texts = context_.texts;
    UserDialogs& dialogs = context_.dialogs;
    const std::optional<Patient> patient = context_.selection.currentPatient();
    QList<EvaluationEntry> entries;
    // The patient is tested here as well because the file name and the writing below need it.
    if (!patient || !loadChosenEntries(entries)) {
        dialogs.showMessage(texts[msg::DatabaseErrorAlarm], 10, false, MessageKind::Alarm, true);
        return;
    }
    if (entries.isEmpty())
        return;
    // A single measurement skips the question and goes into one file. The answer 2 is taken as the
    // second button, here one file for each.
    const bool oneFileEach =
        entries.size() > 1 &&
        dialogs.askQuestion(texts[msg::ExportOneFileQuestion].arg(entries.size()),
                            texts[msg::OneFileButton], texts[msg::OneFileEachButton]) == 2;
    // The filters in the order of MeasurementFileType.
    const QStringList filters{texts[msg::EdfFileFilter], texts[msg::CsvCommaFilter],
                              texts[msg::CsvSemicolonFilter]};
    const ExportFileChoice choice = chooseExportFile(
        context_.mainWindow, context_.settings, texts[msg::ExportMeasurementsButton],
        proposedExportFileName(QDate::currentDate(), patient->fullName()) + QStringLiteral(".edf"),
        filters);
    if (choice.path.isEmpty())
        return;
    const QList<MeasurementFile> files = measurementFiles(choice.path, entries, oneFileEach);

    // The save dialog asked about the chosen file only.
    QStringList existing;
    for (const MeasurementFile& file : files) {
        // A path is left out only if it is the chosen one and the dialog has already asked about
        // replacing it. If the dialog did not ask, the chosen file is looked up like the others.
        if ((file.path != choice.path || !choice.replaceAsked) && QFileInfo::exists(file.path))
            existing.append(QDir::toNativeSeparators(file.path));
    }
    // One question covers all existing files, and any answer other than 2 ends the export with
    // nothing written.
    if (!existing.isEmpty() &&
        dialogs.askQuestion(texts[msg::ReplaceFilesQuestion].arg(existing.join(QLatin1Char('\n'))),
                            texts[msg::NoButton], texts[msg::YesButton]) != 2)
        return;

    // The first failure stops the export: files written before it stay on disk, and the rest are
    // not attempted.
    for (const MeasurementFile& file : files) {
        QString reason;
        if (!writeMeasurementFile(file, MeasurementFileType(choice.filter), *patient, reason)) {
            dialogs.showMessageAndWait(
                texts[msg::CsvSaveFailedMessage].arg(QDir::toNativeSeparators(file.path), reason),
                MessageKind::Alarm);
            return;
        }
    }
    // A single file is written without a closing message; several are confirmed with their number
    // and folder.
    if (files.size() > 1) {
        dialogs.showMessage(
            texts[msg::MeasurementsExportedMessage]
                .arg(files.size())
                .arg(QDir::toNativeSeparators(QFileInfo(choice.path).absolutePath())),
            10, false, MessageKind::Info, true);
    }
}

} // namespace myovera
