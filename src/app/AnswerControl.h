#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace myovera {

// A radio answer or check box whose caption wraps onto several lines: the
// button shows only its indicator, a word-wrapped label beside it carries
// the text, and a click on the label acts like a click on the button. The
// caption is enabled with the button.
class AnswerControl final : public QWidget {
    Q_OBJECT
public:
    AnswerControl(QAbstractButton* button, QWidget* parent);

    QAbstractButton* button() const { return button_; }
    QLabel* caption() const { return caption_; }
    // The caption beside the button, which is also the button's name for a
    // screen reader (the button itself shows no text).
    void setCaption(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* button_;
    QLabel* caption_;
};

} // namespace myovera
