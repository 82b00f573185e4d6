#pragma once

#include "i18n/MessageKind.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QScrollArea;
class QTextDocument;

namespace myovera {

class Clock;
class GreyOut;
class ProgramTimer;
class Tone;
class WorkingTexts;

// The non-modal message window: one text at a time, coloured by its kind,
// with an optional close button, self-closing time and grey-out.
class MessageWindow : public QWidget {
    Q_OBJECT
public:
    MessageWindow(Clock& clock, Tone& tone, GreyOut& greyOut, QWidget* parent = nullptr);

    // Shows text unless a message of a higher kind is up (then it is dropped).
    // durationSeconds <= 0: stays until closed.
    void showMessageWindow(const QString& text, int durationSeconds, bool greyOut, MessageKind kind,
                           QWidget* owner, bool withCloseButton);
    void closeMessageWindow();
    quint8 currentKind() const { return currentKind_; }

    void setBackgroundColour(const QColor& c);
    void retranslate(const WorkingTexts& texts);

    QLabel* messageLabel;
    QPushButton* closeButton;
    ProgramTimer* closeTimer;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void messageTimerElapsed();
    void applyColour(const QColor& c);
    void beep();

    Tone& tone_;
    GreyOut& greyOut_;
    QColor background_{Qt::white};

    quint8 currentKind_ = 0;
    int duration_ = 0;
    int tickCount_ = 0;
    int beepCount_ = 0;
    int beepInterval_ = 0;
};

// The look shared by the message, question and warning windows.
namespace windowlook {

// Bold 13-pixel Arial, or the nearest sans-serif face installed.
QFont textFont();
// Background of the window named windowName and of its text label; flat
// rounded silver buttons that turn orange under the pointer and with focus.
QString styleSheet(const QString& windowName, const QString& labelName, const QColor& background);
// Puts label into a frameless scroll area: a text longer than the label
// scrolls instead of being cut off.
QScrollArea* scrollingLabel(QLabel* label, QWidget* parent);
// Centres window on the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace windowlook

// A plain-text label that wraps at word boundaries and breaks a word that is
// wider than itself (a hex dump, a long name) instead of cutting it off.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOut(QTextDocument& document, int width) const;
    int insets() const;
};

// A push button whose caption wraps onto several lines.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace myovera
