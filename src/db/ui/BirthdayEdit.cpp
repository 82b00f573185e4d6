/*
 * Joins a line edit, an arrow button and a popup calendar into one date field. The text in the
 * line edit is what counts: typed() reads it anew at each call, and birthday() and holdsNoDate()
 * build on that. Finished typing and a day chosen in the calendar both end in setBirthday, which
 * stores the date, writes it in the short format and removes the red frame. date_ is kept so that
 * a change of locale can write the date again.
 */
#include "BirthdayEdit.h"

#include "db/FieldValues.h"
#include "ui/panels/PanelLook.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace myovera {

BirthdayEdit::BirthdayEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), calendarButton_(new QToolButton(this)),
      calendar_(new QCalendarWidget(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(calendarButton_);
    // Focus given to this widget, by setFocus or a label's buddy, lands in the line edit.
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);

    calendarButton_->setArrowType(Qt::DownArrow);
    calendarButton_->setFocusPolicy(Qt::NoFocus); // Alt+Down opens it from the field
    // As a popup the calendar is a window of its own, although it is a child here, and closes at a
    // click outside it.
    calendar_->setWindowFlags(Qt::Popup);
    panellook::styleCalendar(*calendar_);
    calendar_->setMaximumDate(QDate::currentDate());

    // Sent on Enter and when the field loses the focus, so the text is not judged while it is
    // being typed.
    connect(edit_, &QLineEdit::editingFinished, this, &BirthdayEdit::readTypedText);
    // textEdited comes only from the user's typing, not from setText. The frame goes at the first
    // change and returns only if the finished text is again no date.
    connect(edit_, &QLineEdit::textEdited, this, [this] { markNoDate(false); });
    connect(calendarButton_, &QToolButton::clicked, this, &BirthdayEdit::showCalendar);
    connect(calendar_, &QCalendarWidget::clicked, this, &BirthdayEdit::calendarChosen);
    // Enter in the calendar sends activated, a mouse click sends clicked. If both arrive for one
    // choice, the same date is simply set twice.
    connect(calendar_, &QCalendarWidget::activated, this, &BirthdayEdit::calendarChosen);
    edit_->installEventFilter(this);
    setBirthday(QDate());
}

void BirthdayEdit::setBirthday(QDate birthday) {
    date_ = birthday;
    showDate(birthday);
    markNoDate(false);
}

// Text typed and not yet read (the field still has the focus) counts.
datetyping::TypedDate BirthdayEdit::typed() const {
    // The locale is the one showDate writes with, so a date the field has shown is read by the
    // same conventions.
    return datetyping::readTypedBirthday(edit_->text(), locale(), QDate::currentDate());
}

QDate BirthdayEdit::birthday() const {
    const datetyping::TypedDate read = typed();
    return read.kind == datetyping::TypedDate::Kind::Date ? read.date : QDate();
}

bool BirthdayEdit::holdsNoDate() const {
    return typed().kind == datetyping::TypedDate::Kind::NotADate;
}

void BirthdayEdit::setFieldName(const QString& name) {
    edit_->setAccessibleName(name);
    calendarButton_->setAccessibleName(name);
    calendarButton_->setToolTip(name);
}

QString BirthdayEdit::text() const {
    return edit_->text();
}

void BirthdayEdit::readTypedText() {
    const datetyping::TypedDate read = typed();
    switch (read.kind) {
    case datetyping::TypedDate::Kind::Empty:
    case datetyping::TypedDate::Kind::Date:
        setBirthday(read.date); // shown in the short date format
        break;
    case datetyping::TypedDate::Kind::NotADate:
        // The text is left alone so that the user can correct it; only the stored date is dropped.
        date_ = QDate();
        markNoDate(true);
        break;
    }
}

void BirthdayEdit::showCalendar() {
    // An empty field opens the calendar on today's month, not on some year
    // long ago.
    const QDate shown = birthday().isValid() ? birthday() : QDate::currentDate();
    calendar_->setSelectedDate(shown);
    calendar_->setCurrentPage(shown.year(), shown.month());
    // The calendar is placed in screen coordinates, with its top left corner at the field's lower
    // left corner.
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

void BirthdayEdit::calendarChosen(QDate date) {
    // The popup must be gone before the line edit can take the keyboard again.
    calendar_->hide();
    setBirthday(date);
    edit_->setFocus();
}

void BirthdayEdit::showDate(QDate date) {
    edit_->setText(date.isValid() ? fieldvalues::shortDate(date, locale()) : QString());
}

void BirthdayEdit::markNoDate(bool noDate) {
    // This runs at each keystroke, and setting a style sheet makes Qt style the widget anew, so
    // nothing is done while the state stays the same.
    if (noDate == noDate_)
        return;
    noDate_ = noDate;
    edit_->setStyleSheet(noDate ? QStringLiteral("QLineEdit { border: 2px solid #d00000; }")
                                : QString());
}

bool BirthdayEdit::eventFilter(QObject* watched, QEvent* event) {
    // Alt+Down or F4 opens the calendar, as in other date fields.
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier) ||
            key->key() == Qt::Key_F4) {
            showCalendar();
            // The key ends here; the line edit does not get it as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BirthdayEdit::changeEvent(QEvent* event) {
    // A new locale shows the date in its own short format.
    if (event->type() == QEvent::LocaleChange && !noDate_)
        showDate(date_);
    QWidget::changeEvent(event);
}

} // namespace myovera
