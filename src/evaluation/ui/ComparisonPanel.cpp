/*
 * Gathers measurements for one chart. Adding takes the current patient and measurement from
 * selection_, loads the entry and offers it to comparison_, which decides whether it fits; only an
 * accepted one gets a row in chosenList. The row number doubles as the index into comparison_, so
 * the two must change together. Adding, removing and starting anew all end in entriesChanged,
 * which updates the Remove button and reports when the list turns from empty to filled or back.
 */
#include "ComparisonPanel.h"

#include "db/CurrentSelection.h"
#include "db/GridSources.h"
#include "db/MeasurementRecord.h"
#include "db/Records.h"
#include "evaluation/EntryLoading.h"
#include "i18n/MessageCatalogue.h"
#include "ui/grids/DropDownGrid.h"
#include "ui/panels/PanelLook.h"
#include "workflow/UserDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>
#include <numeric>

namespace myovera {

namespace {

// Surname, forename, birthday and gender.
const QList<int> PatientColumnWidths{202, 162, 107, 92};
constexpr int PatientGridExpandedHeight = 218;
// Start, application and sensitivity.
const QList<int> MeasurementColumnWidths{115, 63, 103};
constexpr int MeasurementGridExpandedHeight = 188;

constexpr int SideMargin = 14;
// What is left between the two side margins; fitPatientColumns shares it out among the patient
// columns.
constexpr int GridWidth = panellook::ContainerWidth - 2 * SideMargin;
constexpr int CellPadding = 10;   // the text's margins and the grid line
constexpr int CaptionWidth = 180; // the captions left of the measurement controls
constexpr int NoteLines = 3;
constexpr int ItemHeight = 16;
constexpr int MessageSeconds = 10;

QLabel* makeCaption(QWidget* parent, const char* objectName) {
    QLabel* label = panellook::makeLabel(parent, objectName);
    label->setWordWrap(true);
    label->setFixedWidth(CaptionWidth);
    return label;
}

// Taken from the size hint, because the constructor asks before the grid has been laid out or its
// scroll bar shown.
int scrollBarWidth(const DataGrid& grid) {
    return grid.verticalScrollBar()->sizeHint().width();
}

// Together the patient columns are wider than the panel: they keep their
// proportions in the room beside the expanded grid's scroll bar, the last
// one taking what is left.
void fitPatientColumns(DataGrid& grid) {
    const int room = GridWidth - 2 * grid.frameWidth() - scrollBarWidth(grid);
    // The widths add up to 563. In a room of 400 the surname gets 202 × 400 / 563 = 143 pixels;
    // multiplying first matters, as 400 / 563 alone would be 0 in whole numbers. std::min keeps
    // the columns from growing when there is more room than they need.
    const int total = std::accumulate(PatientColumnWidths.begin(), PatientColumnWidths.end(), 0);
    for (int column = 0; column + 1 < PatientColumnWidths.size(); ++column)
        grid.setColumnWidth(column, PatientColumnWidths[column] * std::min(room, total) / total);
}

// The start column as wide as a start in the current language needs, the
// grid as wide as its columns and the expanded grid's scroll bar.
void fitMeasurementColumns(DropDownGrid& grid) {
    // A start with two digits in day, month, hour and minute is measured, so that shorter ones fit
    // as well.
    const QString widestStart =
        measurementstart::text(measurementstart::fromDateAndTime(QDate(2008, 12, 28), 23, 58));
    // The listed width is the lower limit: a short date format does not make the column narrower
    // than 115.
    const int startWidth =
        std::max(MeasurementColumnWidths[0],
                 grid.fontMetrics().horizontalAdvance(widestStart) + CellPadding);
    grid.setColumnWidth(0, startWidth);
    // The width goes to place(), the widget that the constructor puts into the layout for the
    // grid.
    grid.place()->setFixedWidth(startWidth + MeasurementColumnWidths[1] +
                                MeasurementColumnWidths[2] + 2 * grid.frameWidth() +
                                scrollBarWidth(grid));
}

} // namespace

// The widgets have the panel as their parent, so Qt deletes them with it. selection, dialogs and
// texts are kept as references and must outlive the panel.
ComparisonPanel::ComparisonPanel(Database& db, CurrentSelection& selection, UserDialogs& dialogs,
                                 const WorkingTexts& texts, QWidget* parent)
    : QFrame(parent), leadLabel(panellook::makeLeadLabel(this, "PDJLabel_MultPatMeas")),
      surnameLabel(panellook::makeLabel(this, "PDJLabel_MultPatMeas_Nachname")),
      forenameLabel(panellook::makeLabel(this, "PDJLabel_MultPatMeas_Vorname")),
      birthdayLabel(panellook::makeLabel(this, "PDJLabel_MultPatMeas_Geburtstag")),
      genderLabel(panellook::makeLabel(this, "PDJLabel_MultPatMeas_Geschlecht")),
      patientDropDown(new DropDownGrid(patientRows(db), PatientColumnWidths.first(3),
                                       PatientGridExpandedHeight, this)),
      measurementsLabel(makeCaption(this, "PDJLabel_MultPatMeas_PatMess")),
      measurementDropDown(new DropDownGrid(measurementRows(db), MeasurementColumnWidths.first(2),
                                           MeasurementGridExpandedHeight, this)),
      measurementNotes(new QPlainTextEdit(this)),
      addButton(panellook::makeButton(this, "PDJXPButt_MultPatMeas_Hinzu")),
      removeButton(panellook::makeButton(this, "PDJXPButt_MultPatMeas_Entf")),
      chosenLabel(makeCaption(this, "PDJLabel_MultPatMeas_ChartMeas")),
      chosenList(new QListWidget(this)), selection_(selection), dialogs_(dialogs), texts_(texts) {
    setObjectName(QStringLiteral("Panel_ContainerMultPatMeas"));
    panellook::styleContainer(*this);

    DropDownGrid* patientGrid = patientDropDown;
    patientGrid->setObjectName(QStringLiteral("PDJXPDBGrid_MultPatMeas_ChoosePat"));
    DropDownGrid* measurementGrid = measurementDropDown;
    measurementGrid->setObjectName(QStringLiteral("PDJXPDBGrid_MultPatMeas_Mess"));
    measurementGrid->setSelectionColour(Qt::white);
    // Must come before the column titles are made below, because these copy the widths of the
    // grid's columns.
    fitPatientColumns(*patientGrid);
    fitMeasurementColumns(*measurementGrid);

    QPlainTextEdit* notes = measurementNotes;
    notes->setObjectName(QStringLiteral("PDJXPDBMemo_MultPatMeas_MeasBemerk"));
    notes->setReadOnly(true);
    // Three lines of text plus frame and document margin, both counted twice for top and bottom.
    // Without them the third line would be cut.
    notes->setFixedHeight(NoteLines * notes->fontMetrics().lineSpacing() +
                          2 * (notes->frameWidth() + int(notes->document()->documentMargin())));

    QListWidget* list = chosenList;
    list->setObjectName(QStringLiteral("PDJXPListBox_MultPatMeas_ChosenMeas"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Holds because addMeasurementClicked gives each item the same size hint; items of different
    // heights would break it.
    list->setUniformItemSizes(true);
    // Ten rows of 16 pixels plus the frame, so a full comparison is visible without scrolling.
    list->setFixedHeight(MaxEvaluationEntries * ItemHeight + 2 * list->frameWidth());

    // The column titles sit above the patient grid, as wide as their columns.
    auto* titles = new QHBoxLayout;
    titles->setSpacing(0);
    // The left margin equals the grid's frame, so that the first title starts where the first
    // column does.
    titles->setContentsMargins(patientGrid->frameWidth(), 0, 0, 0);
    const QList<QLabel*> titleLabels{surnameLabel, forenameLabel, birthdayLabel};
    for (int i = 0; i < titleLabels.size(); ++i) {
        titleLabels[i]->setFixedWidth(patientGrid->columnWidth(i));
        titles->addWidget(titleLabels[i]);
    }
    // The gender title has no fixed width and takes the rest of the row, as the last column does
    // in the grid.
    titles->addWidget(genderLabel, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addStretch();

    auto* measurements = new QGridLayout;
    measurements->setSpacing(8);
    measurements->setColumnStretch(1, 1);
    measurements->addWidget(measurementsLabel, 0, 0, Qt::AlignTop);
    measurements->addWidget(measurementGrid->place(), 0, 1, Qt::AlignLeft);
    measurements->addWidget(notes, 1, 1);
    measurements->addLayout(buttons, 2, 1);
    measurements->addWidget(chosenLabel, 3, 0, Qt::AlignTop);
    measurements->addWidget(list, 3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(SideMargin, 12, SideMargin, 12);
    layout->setSpacing(8);
    layout->addWidget(leadLabel);
    layout->addLayout(titles);
    layout->addWidget(patientGrid->place());
    layout->addLayout(measurements);

    connect(addButton, &QPushButton::clicked, this, &ComparisonPanel::addMeasurementClicked);
    connect(removeButton, &QPushButton::clicked, this, &ComparisonPanel::removeMeasurementClicked);
    // The notes follow the selection, whatever changes it. With the panel as receiver the
    // connection ends when the panel is destroyed, even if the selection lives on.
    connect(&selection, &CurrentSelection::measurementChanged, this,
            &ComparisonPanel::showCurrentNotes);

    retranslate(texts);
    removeButton->setEnabled(false);
    // The signal tells only of later changes, so a measurement that is current already has to be
    // shown here.
    showCurrentNotes();
}

// Replaces the fixed texts and can be called again at each change of language. The rows of
// chosenList are not touched: their text was put together when they were added. Notices look up
// their wording in texts_ at the moment they are shown.
void ComparisonPanel::retranslate(const WorkingTexts& texts) {
    leadLabel->setText(texts[msg::ComparisonPrompt]);
    surnameLabel->setText(texts[msg::SurnameLabel]);
    forenameLabel->setText(texts[msg::ForenameLabel]);
    birthdayLabel->setText(texts[msg::BirthdayLabel]);
    genderLabel->setText(texts[msg::GenderLabel]);
    measurementsLabel->setText(texts[msg::PatientMeasurementsLabel]);
    addButton->setText(texts[msg::AddMeasurementButton]);
    removeButton->setText(texts[msg::RemoveMeasurementButton]);
    chosenLabel->setText(texts[msg::ShownMeasurementsLabel]);

    // Names for screen readers: the grids, the notes and the list show no title of their own.
    patientDropDown->setAccessibleName(
        QStringList{texts[msg::SurnameLabel], texts[msg::ForenameLabel], texts[msg::BirthdayLabel],
                    texts[msg::GenderLabel]}
            .join(QStringLiteral(", ")));
    measurementDropDown->setAccessibleName(texts[msg::PatientMeasurementsLabel]);
    measurementNotes->setAccessibleName(texts[msg::NotesLabel]);
    chosenList->setAccessibleName(texts[msg::ShownMeasurementsLabel]);
}

void ComparisonPanel::startComparison() {
    // Must be read before the list is cleared, as entriesChanged compares the state before with
    // the state after. Starting anew with an empty list therefore emits nothing.
    const bool hadEntries = comparison_.count() > 0;
    comparison_.clear();
    chosenList->clear();
    entriesChanged(hadEntries);
    collapseGrids();
}

void ComparisonPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Lets the keyboard start at the first choice to be made, the patient, whenever the panel
    // appears.
    patientDropDown->setFocus();
}

// Only clicks that no child widget has taken for itself arrive here.
void ComparisonPanel::mousePressEvent(QMouseEvent* event) {
    collapseGrids();
    QFrame::mousePressEvent(event);
}

void ComparisonPanel::collapseGrids() {
    patientDropDown->collapse();
    measurementDropDown->collapse();
}

void ComparisonPanel::showCurrentNotes() {
    const std::optional<Measurement> measurement = selection_.currentMeasurement();
    // Without a current measurement the box is emptied, so that the notes of the previous one do
    // not stay in view.
    measurementNotes->setPlainText(measurement ? measurement->notes : QString());
}

// The current measurement of the current patient joins the list, when it
// fits the measurements already there.
void ComparisonPanel::addMeasurementClicked() {
    // Asked first, so that a full list is refused without loading an entry from the database for
    // nothing.
    if (comparison_.isFull()) {
        showRefusal(ComparisonList::AddOutcome::Full);
        return;
    }
    // Without a current measurement, or without its patient, the click has no effect and shows no
    // message.
    const std::optional<Measurement> measurement = selection_.currentMeasurement();
    if (!measurement)
        return;
    const std::optional<Patient> owner = selection_.currentPatient();
    if (!owner)
        return;
    const QString patient = owner->fullName();
    const double start = measurementstart::fromDateTime(measurement->start);
    EvaluationEntry entry;
    // The label is the patient's name and the start, and the loader also makes it the first line
    // of the notes. False can mean that there is no measurement or that the database failed; as
    // one was found just above, the alarm names the database. The entry is undefined then and must
    // not be used.
    if (!loadCurrentEntry(selection_, patient + QLatin1Char(' ') + measurementstart::text(start),
                          entry)) {
        showNotice(texts_[msg::DatabaseErrorAlarm], MessageKind::Alarm);
        return;
    }
    // The loader fills in the blobs, the label and the notes but is not given the patient, so the
    // name is set here, before the entry is added. The CSV export reads it from there.
    entry.patient = patient;
    const bool hadEntries = comparison_.count() > 0;
    // Anything but Added returns before a row is made, which keeps chosenList and comparison_ in
    // step.
    const ComparisonList::AddOutcome outcome = comparison_.add(entry);
    if (outcome != ComparisonList::AddOutcome::Added) {
        showRefusal(outcome);
        return;
    }
    // Given the list as its parent, the item is appended at the end and belongs to the list. Its
    // row has to equal the entry's index in comparison_, since removing uses one number for both.
    auto* item = new QListWidgetItem(entry.label + QLatin1Char(' ') + measurement->application +
                                         QLatin1Char(' ') + measurement->sensitivity,
                                     chosenList);
    // The width of 0 keeps a long text from widening the list's contents; the height is the one
    // that the list's fixed height was worked out with.
    item->setSizeHint(QSize(0, ItemHeight));
    item->setToolTip(item->text()); // the whole text where the list cuts it
    entriesChanged(hadEntries);
}

// The selected measurement leaves the list; none selected, none leaves.
void ComparisonPanel::removeMeasurementClicked() {
    QListWidget* list = chosenList;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    // Read before either side shrinks, then used for both, so that entry and row leave together.
    const int index = list->row(selected.first());
    comparison_.remove(index);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(index);
    // There was a selected row, so the list had entries before. Removing the last one emits false.
    entriesChanged(true);
}

// Called after the change, with the state from before it: going from 0 to 1 entries emits true,
// from 1 to 0 false, and from 1 to 2 nothing. The button is set in each case.
void ComparisonPanel::entriesChanged(bool hadEntries) {
    const bool hasEntries = comparison_.count() > 0;
    removeButton->setEnabled(hasEntries);
    if (hasEntries != hadEntries)
        Q_EMIT hasEntriesChanged(hasEntries);
}

void ComparisonPanel::showRefusal(ComparisonList::AddOutcome outcome) {
    switch (outcome) {
    case ComparisonList::AddOutcome::Full:
        // The number stands between two translated texts and comes from the constant, so the
        // notice follows if the limit is changed.
        showNotice(texts_[msg::MeasurementLimitPrefix] + QString::number(MaxEvaluationEntries) +
                       texts_[msg::MeasurementLimitSuffix],
                   MessageKind::Info);
        break;
    case ComparisonList::AddOutcome::OtherApplication:
        showNotice(texts_[msg::MixedApplicationsNotice], MessageKind::Caution);
        break;
    case ComparisonList::AddOutcome::OtherSensitivity:
        showNotice(texts_[msg::MixedSensitivitiesNotice], MessageKind::Caution);
        break;
    // Nothing to refuse; the callers pass only the other outcomes.
    case ComparisonList::AddOutcome::Added:
        break;
    }
}

// Refusals and the database alarm both go through here, so they stay up equally long.
void ComparisonPanel::showNotice(const QString& text, MessageKind kind) {
    dialogs_.showMessage(text, MessageSeconds, false, kind, true);
}

} // namespace myovera
