#pragma once

#include "ui/windows/QuestionWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace myovera::test {

// While it lives, answers every question window with its left or right
// button and records the questions. Given several answers, it gives them in
// turn and then the last one again.
class Answering {
public:
    explicit Answering(bool left) : Answering(QList<bool>{left}) {}
    explicit Answering(const QList<bool>& lefts) {
        QObject::connect(&poll_, &QTimer::timeout, [this, lefts] {
            auto* question = qobject_cast<QuestionWindow*>(QApplication::activeModalWidget());
            if (!question)
                return;
            const bool left = lefts.value(asked.size(), lefts.last());
            asked << question->questionLabel->text();
            (left ? question->leftAnswerButton : question->rightAnswerButton)->click();
        });
        poll_.start(5);
    }

    QStringList asked;

private:
    QTimer poll_;
};

} // namespace myovera::test
