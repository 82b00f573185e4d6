#pragma once

#include "ui/windows/QuestionWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace myovera::test {

// While it lives, answers every question window with its left or right
// button and records the questions.
class Answering {
public:
    explicit Answering(bool left) {
        QObject::connect(&poll_, &QTimer::timeout, [this, left] {
            auto* question = qobject_cast<QuestionWindow*>(QApplication::activeModalWidget());
            if (!question)
                return;
            asked << question->PDJLabel_Diag2ButtFrage->text();
            (left ? question->PDJXPButt_Diag2Butt_AWLi : question->PDJXPButt_Diag2Butt_AWRe)
                ->click();
        });
        poll_.start(5);
    }

    QStringList asked;

private:
    QTimer poll_;
};

} // namespace myovera::test
