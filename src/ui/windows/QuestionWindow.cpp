/*
 * Asks a question with two answers and blocks until one is chosen. askQuestion() sets the texts,
 * sizes and centres the window, then runs it modally over the greyed owner; a button click stores
 * its number and ends the dialog. The number travels in answer_, not in the dialog result, which
 * is Accepted for both buttons. Rejecting, closing and Escape do nothing.
 */
#include "QuestionWindow.h"

#include "GreyOut.h"
#include "MessageWindow.h"
#include "i18n/MessageCatalogue.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <algorithm>

namespace myovera {

namespace {

constexpr int Margin = 8;
constexpr int TextWidth = 377;
constexpr int TextHeight = 169;
constexpr int MaxTextHeight = 480; // longer questions scroll
constexpr int ButtonWidth = 137;
constexpr int ButtonHeight = 49;
constexpr int ButtonGap = 11;
constexpr int BottomMargin = 12;

} // namespace

QuestionWindow::QuestionWindow(GreyOut& greyOut, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      questionPanel(new QWidget(this)), questionLabel(new WrappingLabel),
      leftAnswerButton(new WrappingButton(questionPanel)),
      rightAnswerButton(new WrappingButton(questionPanel)), greyOut_(greyOut),
      questionArea_(windowlook::scrollingLabel(questionLabel, questionPanel)) {
    setObjectName(QStringLiteral("Form_Dialog"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_QuitOnClose, false);

    questionPanel->setObjectName(QStringLiteral("Panel_Diag_2Butt"));
    questionPanel->hide();

    questionLabel->setObjectName(QStringLiteral("PDJLabel_Diag2ButtFrage"));
    questionLabel->setAlignment(Qt::AlignCenter);
    questionLabel->setFont(windowlook::textFont());

    leftAnswerButton->setObjectName(QStringLiteral("PDJXPButt_Diag2Butt_AWLi"));
    rightAnswerButton->setObjectName(QStringLiteral("PDJXPButt_Diag2Butt_AWRe"));
    for (QPushButton* button : {leftAnswerButton, rightAnswerButton})
        button->setFont(windowlook::textFont());
    connect(leftAnswerButton, &QPushButton::clicked, this, [this] { answer(1); });
    connect(rightAnswerButton, &QPushButton::clicked, this, [this] { answer(2); });

    setBackgroundColour(QColor(192, 220, 192));
    fitToQuestion();
}

int QuestionWindow::askQuestion(const QString& question, const QString& leftCaption,
                                const QString& rightCaption, QWidget* owner, int focusedAnswer) {
    questionLabel->setText(question);
    leftAnswerButton->setText(leftCaption);
    rightAnswerButton->setText(rightCaption);
    // Needs the new text for its measurement, and must come before centring, which uses the
    // window's size.
    fitToQuestion();
    windowlook::centreOnScreen(this);
    questionPanel->show();
    (focusedAnswer == 2 ? rightAnswerButton : leftAnswerButton)->setFocus();

    greyOut_.showModalDimmed(*this, DimHolder::Question, owner);
    return answer_;
}

void QuestionWindow::answer(int value) {
    answer_ = value;
    // Goes straight to done(), because reject() is disabled here and could not end exec().
    done(Accepted);
}

void QuestionWindow::reject() {}

void QuestionWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void QuestionWindow::keyPressEvent(QKeyEvent* event) {
    // Swallowed here; other keys keep their QDialog handling, such as Enter pressing the default
    // button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QuestionWindow::fitToQuestion() {
    // The window grows with a long question; 393 x 249 for a short one.
    const int needed = questionLabel->heightForWidth(TextWidth);
    // A short question gets 169: the buttons start at 8 + 169 + 11 = 188, and the window is 377 +
    // 16 = 393 wide and 188 + 49 + 12 = 249 high. At the limit of 480 they start at 499 and the
    // height is 560; the rest of the text scrolls.
    const int textHeight = std::clamp(needed, TextHeight, MaxTextHeight);
    const int buttonTop = Margin + textHeight + ButtonGap;
    const int width = TextWidth + 2 * Margin;
    const int height = buttonTop + ButtonHeight + BottomMargin;

    questionArea_->setGeometry(Margin, Margin, TextWidth, textHeight);
    leftAnswerButton->setGeometry(Margin, buttonTop, ButtonWidth, ButtonHeight);
    // Aligned with the right edge of the text: x = 393 - 8 - 137 = 248.
    rightAnswerButton->setGeometry(width - Margin - ButtonWidth, buttonTop, ButtonWidth,
                                   ButtonHeight);
    questionPanel->setGeometry(0, 0, width, height);
    setFixedSize(width, height);
}

void QuestionWindow::setBackgroundColour(const QColor& c) {
    // Reads both object names, so the constructor calls this after setting them.
    setStyleSheet(windowlook::styleSheet(objectName(), questionLabel->objectName(), c));
}

void QuestionWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::VersionText]);
}

} // namespace myovera
