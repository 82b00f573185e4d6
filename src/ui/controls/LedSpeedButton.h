#pragma once

#include "SpeedButtonGeometry.h"

#include <QColor>
#include <QWidget>

namespace myovera {

// Face colours of the speed button; changes show at the next repaint.
struct SpeedButtonColours {
    QColor cl1DISABLED_Start_notFlat{125, 126, 142};     // disabled, bottom
    QColor cl2DISABLED_End_notFlat{207, 207, 214};       // disabled, top
    QColor cl3DOWN_Start_notFlat{159, 166, 221};         // pressed or down, top
    QColor cl4DOWN_End_notFlat{179, 185, 227};           // pressed or down, bottom
    QColor cl5UP_MouseOver_Start_notFlat{233, 235, 254}; // under the mouse, top
    QColor cl6UP_MouseOver_End_notFlat{182, 188, 247};   // under the mouse, bottom
    QColor cl7UP_Start_notFlat{231, 233, 252};           // normal, top
    QColor cl8UP_End_notFlat{180, 186, 245};             // normal, bottom
    QColor clLedColON{0, 255, 0};                        // LED while pressed or down
    QColor clLedColOFF{49, 72, 50};                      // LED otherwise
};

// A speed button with a gradient face, rounded corners, a one-pixel bevel,
// an orange hover edge, a caption and a round status LED
// at its left end that lights while the button is down. Buttons of one
// parent with the same groupIndex (not 0) form a group of which at most one
// is Down; with AllowAllUp every click toggles Down.
class LedSpeedButton : public QWidget {
    Q_OBJECT
public:
    enum class State { Up, Disabled, Pressed, Exclusive };

    explicit LedSpeedButton(QWidget* parent = nullptr);

    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allow);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index);
    bool isDown() const { return down_; }
    void setDown(bool down);

    int margin() const { return margin_; }
    void setMargin(int margin); // -1 centres; below -1 is ignored

    QString caption() const { return caption_; }
    void setCaption(const QString& caption); // '&' marks the accelerator

    SpeedButtonColours& colours() { return colours_; }
    const SpeedButtonColours& colours() const { return colours_; }
    bool isLedVisible() const { return ledVisible_; }
    void setLedVisible(bool visible) { ledVisible_ = visible; }
    int ledRadius() const { return ledRadius_; }
    void setLedRadius(int radius) { ledRadius_ = speedbutton::clampLedRadius(radius); }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) { wordWrap_ = wrap; }
    int textOffsetLeft() const { return textOffsetLeft_; }
    void setTextOffsetLeft(int offset) { textOffsetLeft_ = std::max(offset, 0); }

    State state() const { return state_; }
    // The LED colour of the last paint.
    QColor currentLedColour() const { return ledColour_; }

Q_SIGNALS:
    void clicked();       // released over the button, or its accelerator
    void doubleClicked(); // only while Down

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void click();
    void fixState();
    bool looksDown() const;
    bool contains(QPointF p) const;
    void updateExclusive();
    void buttonPressed(const LedSpeedButton& sender);

    void paintFace(QPainter& painter) const;
    void paintBevel(QPainter& painter) const;
    void paintContent(QPainter& painter) const;
    void paintLed(QPainter& painter) const;

    bool allowAllUp_ = false;
    int groupIndex_ = 0;
    bool down_ = false;
    int margin_ = 25;
    QString caption_;
    int shortcutId_ = 0;
    SpeedButtonColours colours_;
    bool ledVisible_ = true;
    int ledRadius_ = 12;
    bool wordWrap_ = true;
    int textOffsetLeft_ = 25;

    State state_ = State::Up;
    bool dragging_ = false;
    bool mouseInside_ = false;
    QColor ledColour_;
};

} // namespace myovera
