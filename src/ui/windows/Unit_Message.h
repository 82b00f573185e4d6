#pragma once

#include <QColor>
#include <QPushButton>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace myovera {

class Clock;
class GreyOut;
class ProgramTimer;
class Tone;
class WorkingTexts;

// Kind of a message: its colour and its priority.
enum class MessageKind : quint8 { Info = 0, Caution = 1, Alarm = 2 };

// The non-modal message window: one text at a time, coloured by its kind,
// with an optional close button, self-closing time and grey-out.
class TForm_Message : public QWidget {
    Q_OBJECT
public:
    TForm_Message(Clock& clock, Tone& tone, GreyOut& greyOut, QWidget* parent = nullptr);

    // Shows text unless a message of a higher kind is up (then it is dropped).
    // durationSeconds <= 0: stays until closed.
    void showMessageWindow(const QString& text, int durationSeconds, bool greyOut, MessageKind kind,
                           QWidget* owner, bool closeButton);
    void closeMessageWindow();
    quint8 currentKind() const { return currentKind_; }

    void setBackgroundColour(const QColor& c);
    void retranslate(const WorkingTexts& texts);

    QLabel* Label_Message;
    QPushButton* PDJXPButt_Close;
    ProgramTimer* Timer_Message;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer_MessageTimer();
    void applyColour(const QColor& c);
    void beep();

    Tone& tone_;
    GreyOut& greyOut_;
    QScrollArea* textArea_;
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
// Puts label into a frameless scroll area so that no text is ever cut off:
// it wraps, and a word wider than the label scrolls.
QScrollArea* scrollingLabel(QLabel* label, QWidget* parent);
// Keeps the label at least as wide as its widest word (call after setText).
void fitWidestWord(QLabel* label);
// Centres window on the screen it is on.
void centreOnScreen(QWidget* window);

} // namespace windowlook

// A push button whose caption wraps onto several lines.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace myovera
