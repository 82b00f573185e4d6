#pragma once

#include <QFrame>
#include <QStringList>

class QPushButton;

namespace myovera {

// Panel_ContainerButt: the four task buttons. The current task's button is
// orange, the others silver.
class TaskBar final : public QFrame {
    Q_OBJECT
public:
    explicit TaskBar(QWidget* parent);

    void setCaptions(const QStringList& captions);
    // The caption of button 1..4 as given, before it was broken into lines.
    QString caption(int number) const { return captions_.value(number - 1); }
    // Button 1..4 turns orange, the others silver.
    void highlight(int button);
    int highlighted() const { return highlighted_; }
    QPushButton* button(int number) const;

    QPushButton* taskButton1;
    QPushButton* taskButton2;
    QPushButton* taskButton3;
    QPushButton* taskButton4;

Q_SIGNALS:
    void taskButtonClicked(int number);
    void taskButtonPointed(int number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString wrapped(const QString& caption, const QPushButton* taskButton);

    int highlighted_ = 0;
    QStringList captions_;
};

} // namespace myovera
