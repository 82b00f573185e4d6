#pragma once

#include "db/DateTyping.h"

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace myovera {

// The birthday field of the patient window: typed in the short or the long
// date format or with the month's name, or chosen in a calendar (weeks from
// Monday, Sundays marked). A new patient has no birthday: the field is empty.
// Text that is no date stays as typed, framed red, and reads as no birthday.
class BirthdayEdit : public QWidget {
    Q_OBJECT
public:
    explicit BirthdayEdit(QWidget* parent = nullptr);

    // An invalid date empties the field.
    void setBirthday(QDate birthday);
    // Invalid while the field is empty or holds no date.
    QDate birthday() const;
    // Something is typed that is not a date.
    bool holdsNoDate() const;
    // The text as typed or shown.
    QString text() const;
    // The field's caption, for screen readers and the calendar button's tip.
    void setFieldName(const QString& name);

    QLineEdit* lineEdit() const { return edit_; }
    QCalendarWidget* calendar() const { return calendar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    datetyping::TypedDate typed() const;
    void readTypedText();
    void showCalendar();
    void calendarChosen(QDate date);
    void showDate(QDate date);
    void markNoDate(bool noDate);

    QLineEdit* edit_;
    QToolButton* calendarButton_;
    QCalendarWidget* calendar_;
    QDate date_;
    bool noDate_ = false;
};

} // namespace myovera
