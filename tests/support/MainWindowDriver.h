#pragma once

#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QWidget>

namespace myovera::test {

// The widget named objectName among the descendants of parent. A name that
// is not there ends the test program with that name, so a renamed control
// cannot make a test pass by finding nothing.
template <class T = QWidget> T* child(QObject& parent, const char* objectName) {
    T* found = parent.findChild<T*>(QString::fromLatin1(objectName));
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), objectName);
    return found;
}

// Drives the main window as a user does, by the names its controls carry.
class MainWindowDriver {
public:
    explicit MainWindowDriver(QWidget& main) : main_(main) {}

    QAbstractButton* nextButton() const { return button("PDJXPButt_BottomRight"); }
    QAbstractButton* backButton() const { return button("PDJXPButt_BottomLeft"); }
    void next() const { nextButton()->click(); }
    void back() const { backButton()->click(); }
    // The task button 1 to 4.
    void taskButton(int number) const {
        button(QByteArray("PDJXPButt_Aufgabe" + QByteArray::number(number)))->click();
    }
    // Clicks the answer 1 to 3 of the question on display.
    void answer(int number) const {
        clickIndicator(button(QByteArray("PDJXPRadioButt_3RB_Antw" + QByteArray::number(number))));
    }
    // The port chooser's "automatic search".
    void automaticSearch() const { clickIndicator(button("PDJXPRadioButt_BTComAuto")); }

private:
    QAbstractButton* button(const QByteArray& name) const {
        return child<QAbstractButton>(main_, name.constData());
    }

    QWidget& main_;
};

} // namespace myovera::test
