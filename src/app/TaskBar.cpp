#include "TaskBar.h"

#include "ui/Style.h"

#include <QEvent>
#include <QPushButton>

namespace myovera {

namespace {
constexpr int ButtonWidth = 137;
constexpr int ButtonHeight = 57;
constexpr int Gap = 8;
} // namespace

TaskBar::TaskBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel_ContainerButt"));
    setGeometry(0, 80, 577, 67);
    setMouseTracking(true);

    QPushButton** members[] = {&PDJXPButt_Aufgabe1, &PDJXPButt_Aufgabe2, &PDJXPButt_Aufgabe3,
                               &PDJXPButt_Aufgabe4};
    for (int i = 0; i < 4; ++i) {
        auto* taskButton = new QPushButton(this);
        taskButton->setObjectName(QStringLiteral("PDJXPButt_Aufgabe%1").arg(i + 1));
        taskButton->setGeometry(Gap + i * (ButtonWidth + Gap), 5, ButtonWidth, ButtonHeight);
        taskButton->setStyleSheet(style::buttonSheet(false) +
                                  QStringLiteral("QPushButton { font-size: 12px; }"));
        taskButton->installEventFilter(this);
        connect(taskButton, &QPushButton::clicked, this,
                [this, number = i + 1] { Q_EMIT taskButtonClicked(number); });
        *members[i] = taskButton;
    }
}

QPushButton* TaskBar::button(int number) const {
    switch (number) {
    case 1:
        return PDJXPButt_Aufgabe1;
    case 2:
        return PDJXPButt_Aufgabe2;
    case 3:
        return PDJXPButt_Aufgabe3;
    case 4:
        return PDJXPButt_Aufgabe4;
    default:
        return nullptr;
    }
}

void TaskBar::setCaptions(const QStringList& captions) {
    for (int number = 1; number <= 4 && number <= captions.size(); ++number) {
        // Captions wrap onto two lines inside the fixed button.
        QString caption = captions[number - 1];
        if (fontMetrics().horizontalAdvance(caption) > ButtonWidth - 16) {
            const int middle = int(caption.size()) / 2;
            const int before = int(caption.lastIndexOf(QLatin1Char(' '), middle));
            const int after = int(caption.indexOf(QLatin1Char(' '), middle));
            int split = before;
            if (after >= 0 && (before < 0 || after - middle < middle - before))
                split = after;
            if (split > 0)
                caption[split] = QLatin1Char('\n');
        }
        button(number)->setText(caption);
        button(number)->setVisible(true);
    }
}

void TaskBar::highlight(int number) {
    highlighted_ = number;
    for (int i = 1; i <= 4; ++i)
        button(i)->setStyleSheet(style::buttonSheet(i == number) +
                                 QStringLiteral("QPushButton { font-size: 12px; }"));
}

bool TaskBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        for (int number = 1; number <= 4; ++number) {
            if (watched == button(number))
                Q_EMIT taskButtonPointed(number);
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace myovera
