#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

namespace myovera {

class GreyOut;
class WorkingTexts;

// The modal two-button question window. It closes only through one of its two
// answers: it has no close box, and Escape and close requests are refused.
class QuestionWindow : public QDialog {
    Q_OBJECT
public:
    explicit QuestionWindow(GreyOut& greyOut, QWidget* parent = nullptr);

    // Returns 1 for the left answer, 2 for the right one. The keyboard focus
    // starts on the answer numbered focusedAnswer.
    int askQuestion(const QString& question, const QString& leftCaption,
                    const QString& rightCaption, QWidget* owner, int focusedAnswer = 1);

    void setBackgroundColour(const QColor& c);
    void retranslate(const WorkingTexts& texts);

    QWidget* questionPanel;
    QLabel* questionLabel;
    QPushButton* leftAnswerButton;
    QPushButton* rightAnswerButton;

public Q_SLOTS:
    void reject() override; // refused: only an answer closes the window

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(int value);
    void fitToQuestion();

    GreyOut& greyOut_;
    QScrollArea* questionArea_;
    int answer_ = 1; // kept from the previous question
};

} // namespace myovera
