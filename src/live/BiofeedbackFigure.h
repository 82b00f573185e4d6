#pragma once

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <array>
#include <optional>

namespace myovera {

// Face colour for the static value S: green up to 10, yellow at 25, red
// from 40, with k = 255 / sqrt(15) in between.
QColor faceColour(int staticValue);

// The mouth: an elliptical arc in box, drawn counter-clockwise from the
// direction of start to the direction of end. The angles are QPainter's
// (1/16 degree, counter-clockwise from 3 o'clock, on the ellipse).
struct MouthArc {
    QRect box;
    QPoint start;
    QPoint end;
    int startAngle16 = 0;
    int spanAngle16 = 0;
    bool operator==(const MouthArc&) const = default;
};
// Smiles up to S = 25 (lower half of the box), frowns above (upper half).
MouthArc mouthArc(int staticValue);

// Mean of the last three trend bytes, limited to 90: 45 is level, 90 points
// up, 0 down.
int trendAverage(const std::array<quint8, 3>& lastTrendBytes);

// What the arrow says in words: from 5 above level (where its colour is
// fully red) it rises, from 5 below (fully green) it falls.
enum class TrendDirection { Falling, Level, Rising };
TrendDirection trendDirection(int trendAverage);

// The face colour, redder for a rising and greener for a falling trend.
QColor arrowColour(const QColor& face, int trendAverage);

struct TrendArrow {
    QColor colour;
    QLine shaft;                    // pen width 8
    std::array<QLine, 2> headLines; // pen width 4, from the tip
    bool operator==(const TrendArrow&) const = default;
};
// The arrow around (130, 65) at angle (2u - 90) degrees.
TrendArrow trendArrow(int trendAverage, const QColor& colour);

// Everything DrawFigure paints into the figure area of the biofeedback
// window, in window coordinates. Rectangles hold the corners of the original
// drawing (right and bottom exclusive); paintFigure() draws them.
struct FigureDescription {
    QRect area{0, 25, 195, 80}; // white, black frame
    QColor faceColour;
    QRect face{10, 30, 70, 70}; // pen width 3
    MouthArc mouth;
    QRect leftEye{24, 46, 14, 10};
    QRect rightEye{52, 46, 14, 10};
    QRect nose{41, 57, 8, 10};       // filled black
    std::optional<TrendArrow> arrow; // none while power saving is on
    bool quietFrame = false;         // quiet time: a blue frame inside the area
};

// The face alone for the static value S (the tray icon's picture).
FigureDescription faceFor(int staticValue);

// The figure state of the biofeedback window: the last values (kept for
// repaints), the last three trend bytes and whether the arrow was drawn.
class BiofeedbackFigure {
public:
    // Remembers the values, pushes the trend byte (repaints included) and
    // describes the figure; no arrow while power saving is on.
    FigureDescription drawFigure(int staticValue, quint8 trendByte, bool powerSaving);

    int staticValue() const { return staticValue_; }
    quint8 trendByte() const { return trendByte_; }
    bool trendArrowShown() const { return trendArrowShown_; }
    // The direction of the arrow last drawn.
    TrendDirection trend() const { return trendDirection(trendAverage(trendBytes_)); }

private:
    int staticValue_ = 0;
    quint8 trendByte_ = 0;
    std::array<quint8, 3> trendBytes_{};
    int trendPosition_ = 0;
    bool trendArrowShown_ = false;
};

} // namespace myovera
