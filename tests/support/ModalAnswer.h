#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace myovera::test {

// Runs action on the next modal window that opens (question window, language
// chooser, message box), from inside its event loop. The action usually
// clicks one of its buttons. Polls so it also finds windows opened later in a
// chain of events; for ten seconds, so that a loaded machine running suites
// side by side cannot leave a window unanswered and the suite hanging.
inline void whenModalOpens(std::function<void(QWidget*)> action, int attempts = 2000) {
    QTimer::singleShot(5, [action = std::move(action), attempts]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            action(modal);
            return;
        }
        if (attempts > 0)
            whenModalOpens(std::move(action), attempts - 1);
    });
}

} // namespace myovera::test

#include <QAbstractButton>
#include <QTest>

namespace myovera::test {

// Clicks a check box or radio button on its indicator, as a user would: the
// middle of a wide control may lie beyond its text, where a click does nothing.
inline void clickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

} // namespace myovera::test
