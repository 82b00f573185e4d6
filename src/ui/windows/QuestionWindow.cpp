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
      Panel_Diag_2Butt(new QWidget(this)), PDJLabel_Diag2ButtFrage(new WrappingLabel),
      PDJXPButt_Diag2Butt_AWLi(new WrappingButton(Panel_Diag_2Butt)),
      PDJXPButt_Diag2Butt_AWRe(new WrappingButton(Panel_Diag_2Butt)), greyOut_(greyOut),
      questionArea_(windowlook::scrollingLabel(PDJLabel_Diag2ButtFrage, Panel_Diag_2Butt)) {
    setObjectName(QStringLiteral("Form_Dialog"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_QuitOnClose, false);

    Panel_Diag_2Butt->setObjectName(QStringLiteral("Panel_Diag_2Butt"));
    Panel_Diag_2Butt->hide();

    PDJLabel_Diag2ButtFrage->setObjectName(QStringLiteral("PDJLabel_Diag2ButtFrage"));
    PDJLabel_Diag2ButtFrage->setAlignment(Qt::AlignCenter);
    PDJLabel_Diag2ButtFrage->setFont(windowlook::textFont());

    PDJXPButt_Diag2Butt_AWLi->setObjectName(QStringLiteral("PDJXPButt_Diag2Butt_AWLi"));
    PDJXPButt_Diag2Butt_AWRe->setObjectName(QStringLiteral("PDJXPButt_Diag2Butt_AWRe"));
    for (QPushButton* button : {PDJXPButt_Diag2Butt_AWLi, PDJXPButt_Diag2Butt_AWRe})
        button->setFont(windowlook::textFont());
    connect(PDJXPButt_Diag2Butt_AWLi, &QPushButton::clicked, this, [this] { answer(1); });
    connect(PDJXPButt_Diag2Butt_AWRe, &QPushButton::clicked, this, [this] { answer(2); });

    setBackgroundColour(QColor(192, 220, 192));
    fitToQuestion();
}

int QuestionWindow::askQuestion(const QString& question, const QString& leftCaption,
                                const QString& rightCaption, QWidget* owner, int focusedAnswer) {
    PDJLabel_Diag2ButtFrage->setText(question);
    PDJXPButt_Diag2Butt_AWLi->setText(leftCaption);
    PDJXPButt_Diag2Butt_AWRe->setText(rightCaption);
    fitToQuestion();
    windowlook::centreOnScreen(this);
    Panel_Diag_2Butt->show();
    (focusedAnswer == 2 ? PDJXPButt_Diag2Butt_AWRe : PDJXPButt_Diag2Butt_AWLi)->setFocus();

    greyOut_.showModalDimmed(*this, DimHolder::Question, owner);
    return answer_;
}

void QuestionWindow::answer(int value) {
    answer_ = value;
    done(Accepted);
}

void QuestionWindow::reject() {}

void QuestionWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void QuestionWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QuestionWindow::fitToQuestion() {
    // The window grows with a long question; 393 x 249 for a short one.
    const int needed = PDJLabel_Diag2ButtFrage->heightForWidth(TextWidth);
    const int textHeight = std::clamp(needed, TextHeight, MaxTextHeight);
    const int buttonTop = Margin + textHeight + ButtonGap;
    const int width = TextWidth + 2 * Margin;
    const int height = buttonTop + ButtonHeight + BottomMargin;

    questionArea_->setGeometry(Margin, Margin, TextWidth, textHeight);
    PDJXPButt_Diag2Butt_AWLi->setGeometry(Margin, buttonTop, ButtonWidth, ButtonHeight);
    PDJXPButt_Diag2Butt_AWRe->setGeometry(width - Margin - ButtonWidth, buttonTop, ButtonWidth,
                                          ButtonHeight);
    Panel_Diag_2Butt->setGeometry(0, 0, width, height);
    setFixedSize(width, height);
}

void QuestionWindow::setBackgroundColour(const QColor& c) {
    setStyleSheet(windowlook::styleSheet(objectName(), PDJLabel_Diag2ButtFrage->objectName(), c));
}

void QuestionWindow::retranslate(const WorkingTexts& texts) {
    setWindowTitle(texts[msg::VersionText]);
}

} // namespace myovera
