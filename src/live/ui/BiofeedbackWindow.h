#pragma once

#include "live/Battery.h"
#include "live/BiofeedbackFigure.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace myovera {

class Clock;
class FaceReading;
class GradientProgressBar;
class ProgramTimer;
class ReceptionIndicator;
class WorkingTexts;

// The small always-on-top biofeedback window: a face whose colour and mouth
// follow the tension risk, an arrow for its trend, the reception indicator,
// the battery and the power-saving switch. It has a border only while the
// pointer is about; the compact edition uses it as its main window.
class BiofeedbackWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 195;
    static constexpr int ClientHeight = 170;
    static constexpr int CompactClientHeight = 225; // both buttons visible
    static constexpr int BorderMs = 7000;

    BiofeedbackWindow(Clock& clock, bool compactEdition, QWidget* parent = nullptr);
    ~BiofeedbackWindow() override;

    void retranslate(const WorkingTexts& texts);
    void setWindowColour(const QColor& colour);
    // PDJXPButt_ShowMain: message 245 while the main window shows, else 244.
    void setMainWindowShowing(bool showing, const WorkingTexts& texts);

    // DrawFigure with the values of a packet; repaints draw the stored ones.
    void drawFigure(int staticValue, quint8 trendByte);
    const BiofeedbackFigure& figure() const { return figure_; }
    // No trend arrow while power saving is on.
    void setPowerSaveOn(bool on);
    // Quiet time: a frame round the figure, and the note (until when) for
    // screen readers.
    void setQuietTime(bool on, const QString& note);

    // The border appears on mouse contact; Timer_Border removes it again
    // unless the program is minimised.
    bool hasBorder() const { return hasBorder_; }
    void showBorder();
    void removeBorder(int clientHeight = ClientHeight);
    // Timer_Border: the border goes unless the program is minimised.
    void borderTimerElapsed();
    void setProgramMinimised(bool minimised) { programMinimised_ = minimised; }

    // Panel_Image: shown, it hides the figure.
    void setCoverShown(bool shown);
    bool coverShown() const;
    void setReceiving(bool receiving);
    void setBattery(const BatteryDisplay& battery);
    void setConnectionLabel(const QString& text);
    void setConnectionLabelColour(const QColor& colour, bool enabled);
    int batteryTypeIndex() const;

    // Asked when the window is to close; false keeps it open.
    void setCloseRequestHandler(std::function<bool()> handler);

    QFrame* connectionPanel;
    QLabel* connectionLabel;
    QFrame* figurePanel;
    ReceptionIndicator* receptionIndicator;
    QLabel* receptionLabel;
    QComboBox* batteryTypeBox;
    QFrame* Shape1;
    QFrame* Shape2;
    GradientProgressBar* batteryBar;
    QCheckBox* powerSavingBox;
    QPushButton* showMainButton;
    QPushButton* closeProgramButton;
    ProgramTimer* borderTimer;
    ProgramTimer* powerSavingTimer;

Q_SIGNALS:
    // A click on the figure or the window's background.
    void figureClicked();
    // Shown or hidden by the program (not by minimising).
    void visibilityChanged(bool visible);
    // The window was closed (not only hidden).
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setBorder(bool shown, int clientHeight);
    void buildControls();
    void updateFaceReading();

    bool compactEdition_;
    BiofeedbackFigure figure_;
    FigureDescription shownFigure_;
    FaceReading* faceReading_;
    std::array<QString, 3> trendTexts_; // by TrendDirection
    BatteryDisplay shownBattery_;
    bool figureFromPacket_ = false;
    bool powerSaveOn_ = false;
    bool quietTime_ = false;
    QString quietNote_;
    bool hasBorder_ = true;
    bool programMinimised_ = false;
    bool changingBorder_ = false;
    std::function<bool()> closeRequestHandler_;
};

} // namespace myovera
