#pragma once

#include <QDateEdit>

namespace myovera {

// The birthday picker of the patient window: a date edit with a calendar
// (weeks from Monday, Sundays marked) that can also hold no date, as a new
// patient has none.
class BirthdayEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit BirthdayEdit(QWidget* parent = nullptr);

    // An invalid date empties the field.
    void setBirthday(QDate birthday);
    // Invalid while the field is empty.
    QDate birthday() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QDate noDate();
};

} // namespace myovera
