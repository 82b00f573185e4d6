#include "BirthdayEdit.h"

#include "PanelLook.h"
#include "db/FieldValues.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>

namespace myovera {

BirthdayEdit::BirthdayEdit(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    // The earliest date stands for "none" and shows as an empty field.
    setMinimumDate(noDate());
    setSpecialValueText(QStringLiteral(" "));
    setDisplayFormat(fieldvalues::shortDateFormat());

    panellook::styleCalendar(*calendarWidget());
    calendarWidget()->installEventFilter(this);
    setBirthday(QDate());
}

QDate BirthdayEdit::noDate() {
    return QDate(1800, 1, 1);
}

void BirthdayEdit::setBirthday(QDate birthday) {
    setDate(birthday.isValid() && birthday > noDate() ? birthday : noDate());
}

QDate BirthdayEdit::birthday() const {
    return date() > noDate() ? date() : QDate();
}

bool BirthdayEdit::eventFilter(QObject* watched, QEvent* event) {
    // An empty field opens the calendar on today's month, not on 1800.
    if (watched == calendarWidget() && event->type() == QEvent::Show && !birthday().isValid()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}

void BirthdayEdit::keyPressEvent(QKeyEvent* event) {
    // The empty field holds no sections to type into: the first key fills in
    // today's date and is then typed into its first section.
    if (!birthday().isValid() && !event->text().trimmed().isEmpty()) {
        setDate(QDate::currentDate());
        setSelectedSection(sectionAt(0));
    }
    QDateEdit::keyPressEvent(event);
}

} // namespace myovera
