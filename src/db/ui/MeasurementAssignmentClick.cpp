// What a click on the assignment list does: it takes over the start and note
// edited so far, asks before storing a measurement that may be stored
// already, and opens the start of a measurement without one for completion.
#include "MeasurementAssignmentPanel.h"

#include "db/MeasurementRows.h"
#include "i18n/MessageCatalogue.h"
#include "workflow/UserDialogs.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace myovera {

void MeasurementAssignmentPanel::assignmentListClicked() {
    takeOverEdits();
    QListWidget* list = measurementChecks;
    const int selected = list->currentRow();
    const bool itemSelected =
        selected >= 0 && selected < measurements_.count && list->item(selected)->isSelected();
    if (itemSelected) {
        if (list->item(selected)->checkState() == Qt::Checked)
            confirmChecked(selected);
        notesEdit->setPlainText(notes_[std::size_t(selected)]);
        NoteIndex = selected;
        showStartEditors(selected);
    }
    notesEdit->setEnabled(itemSelected);
    Q_EMIT checkedItemsChanged(hasCheckedItems());
    StartEdited = false;
}

void MeasurementAssignmentPanel::takeOverEdits() {
    if (StartEdited && EditIndex >= 0) {
        // A time that is no time leaves the start as it was.
        if (const std::optional<QTime> time = typedTime()) {
            measurements_.records[std::size_t(EditIndex)].Start = measurementstart::fromDateAndTime(
                startDateEdit->date(), time->hour(), time->minute());
            manualStart_[std::size_t(EditIndex)] = true;
            measurementChecks->item(EditIndex)->setText(itemText(EditIndex));
        }
    }
    if (NoteIndex >= 0)
        notes_[std::size_t(NoteIndex)] = notesEdit->toPlainText();
}

void MeasurementAssignmentPanel::confirmChecked(int item) {
    QListWidgetItem* entry = measurementChecks->item(item);
    const double start = measurements_.records[std::size_t(item)].Start;
    const QString& no = texts_[msg::NoButton];
    const QString& yes = texts_[msg::YesButton];
    // Without a start nobody can tell whether it is stored already.
    if (start == 0 && dialogs_.askQuestion(texts_[msg::NoStartTimeQuestion], no, yes) == 1)
        entry->setCheckState(Qt::Unchecked);
    // A lookup that fails finds nothing to warn about.
    if (start != 0 && measurementStartExists(db_, start).value_or(false) &&
        dialogs_.askQuestion(texts_[msg::DuplicateStartTimeQuestion], no, yes) == 1)
        entry->setCheckState(Qt::Unchecked);
}

void MeasurementAssignmentPanel::showStartEditors(int item) {
    const double start = measurements_.records[std::size_t(item)].Start;
    const QDateTime dateTime = measurementstart::toDateTime(start);
    if (!measurements_.NoStartTime[std::size_t(item)]) {
        // Disabled, the editors show this item's own start, not one typed
        // for another item.
        setStartEditorsEnabled(false);
        showStart(start == 0 ? std::nullopt : std::optional<QDateTime>(dateTime));
        return;
    }
    setStartEditorsEnabled(true);
    startDateEdit->setDate(start == 0 ? QDate::currentDate() : dateTime.date());
    startTimeEdit->setText(
        (start == 0 ? QTime(0, 0) : dateTime.time()).toString(QStringLiteral("HH:mm")));
    EditIndex = item;
}

std::optional<QTime> MeasurementAssignmentPanel::typedTime() const {
    static const QRegularExpression HoursMinutes(
        QStringLiteral("^\\s*(\\d{1,2})\\s*:\\s*(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = HoursMinutes.match(startTimeEdit->displayText());
    if (!match.hasMatch())
        return std::nullopt;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

} // namespace myovera
