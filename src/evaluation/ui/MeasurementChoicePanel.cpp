/*
 * Lists the current patient's measurements with check boxes, shows the note of the selected one
 * and lets the user edit, delete or export. Check marks and selection are separate: the marks
 * decide what is charted or exported, the current row decides what the note and delete buttons act
 * on. readItems() rebuilds the list together with MeasurementIds and itemTails_, and an item's row
 * is its index in both. fillList(), followRows() and a click all end in listClicked(), which
 * enforces the rules for checking, refreshes the note and announces whether anything is checked.
 */
#include "MeasurementChoicePanel.h"

#include "db/Database.h"
#include "db/GridSources.h"
#include "db/MeasurementRecord.h"
#include "evaluation/EvaluationEntry.h"
#include "i18n/MessageCatalogue.h"
#include "ui/grids/CheckList.h"
#include "ui/grids/DataGrid.h"
#include "ui/panels/PanelLook.h"
#include "ui/windows/NoteEditWindow.h"
#include "workflow/UserDialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace myovera {

namespace {

constexpr int ItemHeight = 17;
constexpr int VisibleItems = 10;
constexpr int MessageSeconds = 10;
const QList<int> PatientColumnWidths{188, 143, 101, 87};

} // namespace

MeasurementChoicePanel::MeasurementChoicePanel(Database& db, UserDialogs& dialogs,
                                               NoteEditWindow& noteWindow,
                                               const WorkingTexts& texts, QWidget* parent)
    : QFrame(parent), leadLabel(panellook::makeLeadLabel(this, "PDJLabel_ChooseMeasurements")),
      measurementGrid(new DataGrid(patientRows(db), PatientColumnWidths, this)),
      measurementChecks(new CheckList(ItemHeight, this)), notesView(new QPlainTextEdit(this)),
      editNotesButton(panellook::makeButton(this, "PDJXPButt_BearbMessBemerk")),
      deleteButton(panellook::makeButton(this, "PDJXPButt_DeleteMess")),
      exportButton(panellook::makeButton(this, "Button_ExportCheckedMeasurements")),
      measurements_(db), dialogs_(dialogs), noteWindow_(noteWindow), texts_(texts) {
    setObjectName(QStringLiteral("Panel_ContainerChooseMeasurements"));
    panellook::styleContainer(*this);

    // The patient whose measurements these are, in one row.
    measurementGrid->setObjectName(QStringLiteral("PDJXPDBGrid_ChooseMeasurements"));
    measurementGrid->showCurrentRowOnly();

    CheckList* list = measurementChecks;
    list->setObjectName(QStringLiteral("PDJXPCheckListBox_ChooseMeasurements"));
    // Ten items of 17 pixels and 4 more make 174; a longer list scrolls.
    list->setFixedHeight(VisibleItems * ItemHeight + 4);
    notesView->setObjectName(QStringLiteral("PDJXPDBMemo_ChooseMeasurements"));
    notesView->setReadOnly(true);
    notesView->setFixedHeight(60);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(editNotesButton);
    buttons->addStretch();
    buttons->addWidget(deleteButton);
    // Under them, as long as its text is in every language.
    auto* exportRow = new QHBoxLayout;
    exportRow->addStretch();
    exportRow->addWidget(exportButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(leadLabel);
    layout->addWidget(measurementGrid);
    layout->addWidget(list);
    layout->addWidget(notesView);
    layout->addLayout(buttons);
    layout->addLayout(exportRow);

    connect(list, &CheckList::clicked, this, &MeasurementChoicePanel::listClicked);
    connect(&measurements_, &PatientMeasurements::rowsChanged, this,
            &MeasurementChoicePanel::followRows);
    connect(editNotesButton, &QPushButton::clicked, this,
            &MeasurementChoicePanel::editNotesClicked);
    connect(deleteButton, &QPushButton::clicked, this,
            &MeasurementChoicePanel::deleteMeasurementClicked);
    // The click is passed on as a signal, since this panel does not write files itself.
    connect(exportButton, &QPushButton::clicked, this, &MeasurementChoicePanel::exportRequested);
    // The list is still empty at this point, so this sets just the fixed texts.
    retranslate(texts);
}

void MeasurementChoicePanel::retranslate(const WorkingTexts& texts) {
    leadLabel->setText(texts[msg::ChooseMeasurementsPrompt]);
    measurementGrid->setAccessibleName(texts[msg::AnalysisPatientPrompt]);
    measurementChecks->setAccessibleName(texts[msg::ChooseMeasurementsPrompt]);
    notesView->setAccessibleName(texts[msg::NotesLabel]);
    editNotesButton->setText(texts[msg::EditNotesButton]);
    deleteButton->setText(texts[msg::DeleteMeasurementButton]);
    exportButton->setText(texts[msg::ExportMeasurementsButton]);
    CheckList* list = measurementChecks;
    // Only the prefix is translated, so each text is put together from the new prefix and the
    // stored tail. That needs no database access and keeps check marks and selection.
    for (int item = 0; item < list->count(); ++item)
        list->item(item)->setText(texts[msg::StoredMeasurementItemPrefix] + itemTails_[item]);
    list->fitItemHeights();
}

// Starts over: no reference modes, nothing checked, the first row selected. listClicked() also
// runs for an empty list, to switch the buttons off and announce that nothing is checked.
void MeasurementChoicePanel::fillList() {
    referenceModes_.reset();
    readItems();
    CheckList* list = measurementChecks;
    if (list->count() > 0)
        list->setCurrentRow(0);
    listClicked();
}

// The rows changed while the list shows (another workstation, or this one's
// own step): the list reads them again and keeps what is checked and
// selected. A selected measurement that is gone passes the selection to the
// one now at its place.
void MeasurementChoicePanel::followRows() {
    if (!isVisible())
        return;
    CheckList* list = measurementChecks;
    // Marks and selection must be taken before readItems() empties MeasurementIds. They are
    // remembered as ids because rows shift when a measurement is added or removed.
    const QList<qint64> checked = checkedMeasurementIds();
    const int selectedItem = list->currentRow();
    // Without a selected row the id becomes -1, the fallback of value().
    const qint64 selected = MeasurementIds.value(selectedItem, -1);
    readItems();
    for (int item = 0; item < list->count(); ++item) {
        if (checked.contains(MeasurementIds[item]))
            list->item(item)->setCheckState(Qt::Checked);
    }
    const qsizetype again = MeasurementIds.indexOf(selected);
    // If row 3 of four was selected and its measurement is gone, min(3, 2) selects the new last
    // row 2; if row 1 is gone, row 1 now holds the one that followed it. An emptied list gives -1,
    // which means no current row.
    list->setCurrentRow(again >= 0 ? int(again) : std::min(selectedItem, list->count() - 1));
    // referenceModes_ was not reset, so the restored marks are checked against the same modes as
    // before.
    listClicked();
}

// One unchecked item per measurement of the current patient.
void MeasurementChoicePanel::readItems() {
    CheckList* list = measurementChecks;
    list->clear();
    MeasurementIds.clear();
    itemTails_.clear();

    // A failed read is reported and leaves the list empty rather than showing the old rows.
    const auto items = measurements_.items();
    if (!items)
        showDatabaseError();
    for (const PatientMeasurements::Item& stored :
         items.value_or(QList<PatientMeasurements::Item>{})) {
        const double start = measurementstart::fromDateTime(stored.start);
        // The tail begins with its own space and is stored without the prefix, so retranslate()
        // can put another prefix before it.
        const QString tail = QLatin1Char(' ') + measurementstart::text(start) + QLatin1Char(' ') +
                             stored.application + QLatin1Char(' ') + stored.sensitivity;
        // Constructing the item with the list appends it there, so its row matches the index at
        // which id and tail are appended below.
        auto* item = new QListWidgetItem(texts_[msg::StoredMeasurementItemPrefix] + tail, list);
        // An item shows a check box only once a check state has been set, even if that state is
        // unchecked.
        item->setCheckState(Qt::Unchecked);
        MeasurementIds.append(stored.id);
        itemTails_.append(tail);
    }
    list->fitItemHeights();
}

// The ids come in list order, not in the order of checking, and loadChosenEntries() keeps that
// order for the series of the chart.
QList<qint64> MeasurementChoicePanel::checkedMeasurementIds() const {
    QList<qint64> ids;
    const CheckList* list = measurementChecks;
    for (int item = 0; item < list->count(); ++item) {
        if (list->item(item)->checkState() == Qt::Checked)
            ids.append(MeasurementIds[item]);
    }
    return ids;
}

void MeasurementChoicePanel::listClicked() {
    // Both buttons stay off during the checks; showSelectedMeasurement() turns them on again if
    // the selected note can be read.
    editNotesButton->setEnabled(false);
    deleteButton->setEnabled(false);
    checkCheckedItems();
    showSelectedMeasurement();
    // This has to be read after checkCheckedItems(), which may have taken marks away. Once no mark
    // is left the reference modes are dropped, so the next measurement checked may have any
    // application and sensitivity.
    const bool anyChecked = !checkedMeasurementIds().isEmpty();
    if (!anyChecked)
        referenceModes_.reset();
    exportButton->setEnabled(anyChecked);
    Q_EMIT checkedItemsChanged(anyChecked);
}

// Goes through the marks from the top and removes those that may not be combined. The modes to
// match come from the first mark accepted while none were set, and they persist between clicks. If
// row 3 was checked first and row 0 with other modes later, row 0 is refused although it is
// visited first.
void MeasurementChoicePanel::checkCheckedItems() {
    const CheckList* list = measurementChecks;
    int checked = 0;
    for (int item = 0; item < list->count(); ++item) {
        QListWidgetItem* entry = list->item(item);
        if (entry->checkState() != Qt::Checked)
            continue;
        auto refuse = [&](const QString& text, MessageKind kind) {
            dialogs_.showMessage(text, MessageSeconds, false, kind, true);
            entry->setCheckState(Qt::Unchecked);
        };
        // Only accepted items are counted, in list order. When ten are checked and another is
        // checked above them, the lowest one therefore loses its mark, not the new one.
        if (checked == MaxEvaluationEntries) {
            refuse(texts_[msg::MeasurementLimitPrefix] + QString::number(MaxEvaluationEntries) +
                       texts_[msg::MeasurementLimitSuffix],
                   MessageKind::Info);
            continue;
        }
        MeasurementRecord record;
        DeviceConfiguration configuration;
        RiskSummary summary;
        DeviceIdentity identity;
        if (!measurements_.loadBlobs(MeasurementIds[item], record, configuration, summary,
                                     identity)) {
            refuse(texts_[msg::DatabaseErrorAlarm], MessageKind::Alarm);
            continue;
        }
        const std::pair modes{configuration.MeasMode, configuration.SchmerzMode};
        // Set only after a successful load, so an unreadable measurement cannot become the
        // reference.
        if (!referenceModes_)
            referenceModes_ = modes;
        // Sensitivity is compared before application, so an item that differs in both brings one
        // notice, not two.
        if (modes.second != referenceModes_->second) {
            refuse(texts_[msg::MixedSensitivitiesNotice], MessageKind::Caution);
            continue;
        }
        if (modes.first != referenceModes_->first) {
            refuse(texts_[msg::MixedApplicationsNotice], MessageKind::Caution);
            continue;
        }
        ++checked;
    }
}

// The current row is -1 when nothing is selected, which yields no id here.
std::optional<qint64> MeasurementChoicePanel::measurementOf(int item) const {
    if (item < 0 || item >= MeasurementIds.size())
        return std::nullopt;
    return MeasurementIds[item];
}

// An empty note still counts as a note and keeps both buttons enabled; they are disabled when
// nothing is selected or no note could be read.
void MeasurementChoicePanel::showSelectedMeasurement() {
    const auto id = measurementOf(measurementChecks->currentRow());
    const std::optional<QString> note = id ? measurements_.note(*id) : std::nullopt;
    editNotesButton->setEnabled(note.has_value());
    deleteButton->setEnabled(note.has_value());
    notesView->setPlainText(note.value_or(QString()));
}

void MeasurementChoicePanel::editNotesClicked() {
    const auto id = measurementOf(measurementChecks->currentRow());
    const std::optional<QString> stored = id ? measurements_.note(*id) : std::nullopt;
    if (!stored)
        return;
    const std::optional<QString> note = noteWindow_.editNote(*stored, window());
    // A value in stored implies that id is set, so it can be used here. When the window returns no
    // note, nothing is stored.
    if (note && !measurements_.storeNote(*id, *note))
        showDatabaseError();
    // The note is read again, so the view shows what the database holds, even after storing
    // failed.
    showSelectedMeasurement();
}

void MeasurementChoicePanel::deleteMeasurementClicked() {
    const auto id = measurementOf(measurementChecks->currentRow());
    // The row may have gone since the list was read, so it is looked up before the question is
    // asked.
    if (!id || !measurements_.contains(*id))
        return;
    if (dialogs_.askQuestion(texts_[msg::DeleteRecordQuestion], texts_[msg::NoButton],
                             texts_[msg::YesButton]) != 2)
        return;
    // A failed delete leaves the row, and the list read anew shows it.
    measurements_.remove(*id);
    // Refilling also drops the marks of the other measurements and selects the first row.
    fillList();
}

void MeasurementChoicePanel::showDatabaseError() {
    dialogs_.showMessage(texts_[msg::DatabaseErrorAlarm], MessageSeconds, false, MessageKind::Alarm,
                         true);
}

} // namespace myovera
