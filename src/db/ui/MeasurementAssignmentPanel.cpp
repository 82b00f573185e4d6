/*
 * Fills a check list from a read-out and stores the ticked measurements in one transaction. A new
 * read-out replaces the records and resets the notes, the marks for manual starts and the two edit
 * indexes; all of these are indexed by list row. One set of editors serves every row, so clicks on
 * the list carry the edits back into the arrays, and storing does so once more for the last row.
 * StartEdited tells a start changed by the user from one the panel has put on display.
 */
#include "MeasurementAssignmentPanel.h"

#include "db/DbTransaction.h"

#include "db/Database.h"
#include "db/DbTransaction.h"
#include "db/MeasurementRows.h"
#include "i18n/MessageCatalogue.h"
#include "ui/grids/CheckList.h"
#include "ui/panels/PanelLook.h"
#include "workflow/UserDialogs.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace myovera {

namespace {

constexpr int ItemHeight = 17;
constexpr int VisibleItems = 10;

QDateEdit* makeDatePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QStringLiteral("PDJXPEditDate_MessungZuord"));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The earliest date shows as an empty field: no start to show.
    picker->setSpecialValueText(QStringLiteral(" "));
    panellook::styleCalendar(*picker->calendarWidget());
    return picker;
}

QLineEdit* makeTimeEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("PDJXPMaskEdit_MessungZuord"));
    // The leading 0 permits a digit without requiring it, so an hour may have one digit; the
    // character after the semicolon stands for blanks.
    edit->setInputMask(QStringLiteral("09:99; ")); // hours and minutes, shown as "  :  "
    edit->setFixedWidth(60);
    return edit;
}

} // namespace

MeasurementAssignmentPanel::MeasurementAssignmentPanel(Database& db, UserDialogs& dialogs,
                                                       const WorkingTexts& texts, QWidget* parent)
    : QFrame(parent), leadLabel(panellook::makeLeadLabel(this, "PDJLabel_MessungZuord")),
      measurementChecks(new CheckList(ItemHeight, this)), startDateEdit(makeDatePicker(this)),
      startTimeEdit(makeTimeEdit(this)), notesEdit(new QPlainTextEdit(this)), db_(db),
      dialogs_(dialogs), texts_(texts) {
    setObjectName(QStringLiteral("Panel_ContainerMesszuord"));
    panellook::styleContainer(*this);

    QListWidget* list = measurementChecks;
    list->setObjectName(QStringLiteral("PDJXPCheckListBox_MessungZuord"));
    // Ten items of 17 pixels and 4 more: 10 * 17 + 4 = 174.
    list->setFixedHeight(VisibleItems * ItemHeight + 4);
    notesEdit->setObjectName(QStringLiteral("PDJXPMemo_MessungZuord"));
    notesEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notesEdit->setFixedHeight(60);

    auto* start = new QHBoxLayout;
    start->addWidget(startDateEdit);
    start->addWidget(startTimeEdit);
    start->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(leadLabel);
    layout->addWidget(list);
    layout->addLayout(start);
    layout->addWidget(notesEdit);

    connect(measurementChecks, &CheckList::clicked, this,
            &MeasurementAssignmentPanel::assignmentListClicked);
    // Both signals also fire when the panel fills the editors itself, so the code that does so
    // clears StartEdited afterwards. Otherwise a start merely shown would be taken for one the
    // user typed.
    connect(startDateEdit, &QDateEdit::dateChanged, this, [this] { StartEdited = true; });
    connect(startTimeEdit, &QLineEdit::textChanged, this, [this] { StartEdited = true; });

    setStartEditorsEnabled(false);
    notesEdit->setEnabled(false);
    retranslate(texts);
}

void MeasurementAssignmentPanel::retranslate(const WorkingTexts& texts) {
    leadLabel->setText(texts[msg::ChooseReadOutMeasurementsPrompt]);
    measurementChecks->setAccessibleName(texts[msg::ChooseReadOutMeasurementsPrompt].simplified());
    startDateEdit->setAccessibleName(texts[msg::StartDateName]);
    startTimeEdit->setAccessibleName(texts[msg::StartTimeName]);
    notesEdit->setAccessibleName(texts[msg::NotesLabel]);
    QListWidget* list = measurementChecks;
    // Only the captions are rebuilt, so ticks survive a change of language. itemText reads texts_
    // and not the argument, so texts_ must already hold the new language here.
    for (int item = 0; item < list->count(); ++item)
        list->item(item)->setText(itemText(item));
    measurementChecks->fitItemHeights();
}

// Builds the caption of one row. Rows are numbered from 1 and records from 0, so item 0 starts
// with "1. ". The check for no measurements comes first because the single placeholder row has no
// record behind it. A start completed by hand carries its mark in place of the plain space.
QString MeasurementAssignmentPanel::itemText(int item) const {
    if (measurements_.count == 0)
        return texts_[msg::NoStoredMeasurementsItem];
    const QString lead =
        QString::number(item + 1) + QStringLiteral(". ") + texts_[msg::MeasurementWord];
    const double start = measurements_.records[std::size_t(item)].Start;
    return manualStart_[std::size_t(item)]
               ? lead + texts_[msg::ManualStartTimeMark] + measurementstart::text(start)
               : lead + QLatin1Char(' ') + measurementstart::text(start);
}

void MeasurementAssignmentPanel::showStart(const std::optional<QDateTime>& start) {
    // The minimum date is the one value the picker displays as its special, blank text, so it
    // stands for no start.
    startDateEdit->setDate(start ? start->date() : startDateEdit->minimumDate());
    startTimeEdit->setText(start ? start->time().toString(QStringLiteral("HH:mm")) : QString());
}

void MeasurementAssignmentPanel::setStartEditorsEnabled(bool enabled) {
    startDateEdit->setEnabled(enabled);
    startTimeEdit->setEnabled(enabled);
}

// The placeholder row never gets a check state and therefore counts as unchecked, so a read-out
// without measurements gives false.
bool MeasurementAssignmentPanel::hasCheckedItems() const {
    const QListWidget* list = measurementChecks;
    for (int item = 0; item < list->count(); ++item) {
        if (list->item(item)->checkState() == Qt::Checked)
            return true;
    }
    return false;
}

void MeasurementAssignmentPanel::showStoredMeasurements(const StoredDataImage& image, QDate today) {
    measurements_ = splitStoredImage(image, today);
    notes_ = {};
    manualStart_ = {};
    // With both indexes at -1, takeOverEdits writes nothing back. An index kept from the previous
    // read-out would put an old note or start into a new record.
    EditIndex = -1;
    NoteIndex = -1;

    QListWidget* list = measurementChecks;
    list->clear();
    setStartEditorsEnabled(false);
    showStart(std::nullopt);
    notesEdit->clear();
    notesEdit->setEnabled(false);
    // Without measurements the list says so in its only, disabled item.
    const int items = std::max(measurements_.count, 1);
    for (int item = 0; item < items; ++item) {
        // Passing the list to the constructor appends the item and makes the list its owner; the
        // next clear() deletes it.
        auto* entry = new QListWidgetItem(itemText(item), list);
        if (measurements_.count > 0)
            entry->setCheckState(Qt::Unchecked);
        else
            entry->setFlags(entry->flags() & ~Qt::ItemIsUserCheckable);
    }
    measurementChecks->fitItemHeights();
    list->setEnabled(measurements_.count > 0);
    leadLabel->setText(texts_[msg::ChooseReadOutMeasurementsPrompt]);
    // This has to come last: showStart above changes the editors, and their signals may have set
    // the flag.
    StartEdited = false;
}

bool MeasurementAssignmentPanel::storeCheckedMeasurements(const DeviceConfiguration& configuration,
                                                          const DeviceIdentity& identity) {
    // The note and start of the row clicked last may still be only in the editors, as no further
    // click has carried them into the arrays.
    takeOverEdits();
    if (appendCheckedMeasurements(configuration, identity))
        return true;
    // Asked first: reading the rows again connects anew.
    const msg::Id message =
        db_.connectionLost() ? msg::ServerConnectionLostMessage : msg::DatabaseErrorAlarm;
    // Nothing of this step is stored; the list shows what is.
    db_.ADOTable_Messung->refresh();
    dialogs_.showMessage(texts_[message], 10, false, MessageKind::Alarm, true);
    return false;
}

// The checked measurements, all of them or none.
bool MeasurementAssignmentPanel::appendCheckedMeasurements(const DeviceConfiguration& configuration,
                                                           const DeviceIdentity& identity) {
    // The keys of the current patient and examiner are read once, before any row is appended, so
    // every measurement of this step gets the same owner.
    const MeasurementOwner owner{db_.ADOTable_Pat->currentKey(),
                                 db_.ADOTable_Untersucher->currentKey(), configuration, identity};
    const QListWidget* list = measurementChecks;
    // Each return before commit() abandons the transaction, so a failure at the third row also
    // discards the first two.
    DbTransaction transaction(db_.connectionName());
    if (!transaction.isActive())
        return false;
    // The bound is the number of records, not of list rows, because the placeholder row has no
    // record. With nothing ticked no row is appended and the result is that of the commit alone.
    for (int item = 0; item < measurements_.count; ++item) {
        // The tick is tested first, so unticked rows are never appended. With items 0 and 2 ticked
        // out of three, two rows are written, with notes_[0] and notes_[2].
        if (list->item(item)->checkState() == Qt::Checked &&
            !appendMeasurementRow(*db_.ADOTable_Messung, measurements_.records[std::size_t(item)],
                                  notes_[std::size_t(item)], owner, texts_))
            return false;
    }
    return transaction.commit();
}

} // namespace myovera
