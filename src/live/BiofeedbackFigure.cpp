/*
 * Computes a face and a trend arrow as colours, angles and lines. drawFigure() takes a static
 * value, which sets the face colour and the mouth, and a trend byte, which goes into a ring of
 * three. The average of that ring sets the arrow's direction and, together with the face colour,
 * the arrow's colour. The ring is carried over from call to call.
 */
#include "BiofeedbackFigure.h"

#include "Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace myovera {

namespace {

constexpr int ArrowCentreX = 130;
constexpr int ArrowCentreY = 65;
constexpr long double HeadSpread = 0.5L; // radians either side of the shaft

int colourPart(long double value) {
    return std::clamp(roundToEven(value), 0, 255);
}

// QPainter's angle (1/16 degree) of the point where the ray from the box
// centre towards p meets the ellipse.
int ellipseAngle16(const QRect& box, QPoint p) {
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    const double dx = p.x() - (box.left() + a);
    const double dy = (box.top() + b) - p.y(); // upwards
    // Dividing by the half-axes maps the ellipse to a unit circle, which is how QPainter counts
    // angles on it.
    const double t = std::atan2(b > 0 ? dy / b : 0.0, a > 0 ? dx / a : 0.0);
    return int(std::lround(t * 180 / std::numbers::pi * 16));
}

QPoint polar(long double radius, long double theta) {
    return {ArrowCentreX + roundToEven(radius * std::cos(theta)),
            ArrowCentreY - roundToEven(radius * std::sin(theta))};
}

} // namespace

QColor faceColour(int s) {
    // Scales the root so that both ramps meet 255 at s = 25: red climbs from 10 to 25, green falls
    // from 25 to 40. s = 14 gives red 2 * 65.84, rounded to 132, and s = 36 gives green the same.
    const long double k = 255 / std::sqrt(15.0L);
    int green = 0;
    if (s <= 25)
        green = 255;
    else if (s <= 40)
        green = colourPart(std::sqrt(15.0L - (s - 25)) * k);
    int red = 255;
    if (s <= 10)
        red = 0;
    else if (s <= 25)
        red = colourPart(std::sqrt(static_cast<long double>(s - 10)) * k);
    return QColor(red, green, 0);
}

MouthArc mouthArc(int s) {
    const bool smile = s <= 25;
    long double top = smile ? 0.6L * s + 60 : 76.6675L - 0.0667L * s;
    long double bottom = smile ? 85 - 0.4L * s : 0.24L * s + 71;
    // At s = 25 both come to 75; the extra 1 keeps the box from having no height.
    if (top == bottom)
        bottom += 1;
    const int t = roundToEven(top);
    const int b = roundToEven(bottom);
    const int middle = t + (b - t) / 2;

    MouthArc mouth;
    mouth.box = QRect(QPoint(30, t), QPoint(60 - 1, b - 1));
    const QPoint left(20, middle);
    const QPoint right(70, middle);
    mouth.start = smile ? left : right;
    mouth.end = smile ? right : left;
    mouth.startAngle16 = ellipseAngle16(mouth.box, mouth.start);
    const int endAngle16 = ellipseAngle16(mouth.box, mouth.end);
    constexpr int FullTurn = 360 * 16;
    // QPainter counts angles counterclockwise, so the smile runs from left to right through the
    // bottom. For s = 5 it goes from 2880 to 0, and -2880 becomes 2880, the lower half.
    mouth.spanAngle16 = ((endAngle16 - mouth.startAngle16) % FullTurn + FullTurn) % FullTurn;
    if (mouth.spanAngle16 == 0)
        mouth.spanAngle16 = FullTurn;
    return mouth;
}

int trendAverage(const std::array<quint8, 3>& lastTrendBytes) {
    const int sum = lastTrendBytes[0] + lastTrendBytes[1] + lastTrendBytes[2];
    return std::min(sum / 3, 90);
}

TrendDirection trendDirection(int trendAverage) {
    constexpr int Level = 45;
    constexpr int Band = 5;
    if (trendAverage >= Level + Band)
        return TrendDirection::Rising;
    if (trendAverage <= Level - Band)
        return TrendDirection::Falling;
    return TrendDirection::Level;
}

QColor arrowColour(const QColor& face, int u) {
    const long double r = face.red();
    const long double g = face.green();
    // At 45 the arrow has the face colour. Face (132, 255, 0) with u = 50 gives (255, 227, 0): red
    // is full after 5 steps, while green takes 45 to reach 0.
    if (u >= 45)
        return QColor(colourPart(r + (255 - r) / 5 * (u - 45)), colourPart(g - g / 45 * (u - 45)),
                      0);
    return QColor(colourPart(r - r / 45 * (45 - u)), colourPart(g + (255 - g) / 5 * (45 - u)), 0);
}

TrendArrow trendArrow(int u, const QColor& colour) {
    // 6.28 rather than 2 pi: the device's arrows were tuned with it.
    const long double theta = (2 * u - 90) * 6.28L / 360;
    TrendArrow arrow;
    arrow.colour = colour;
    const QPoint tail(ArrowCentreX - roundToEven(30 * std::cos(theta)),
                      ArrowCentreY + roundToEven(30 * std::sin(theta)));
    // At u = 45 the angle is 0 and the shaft points right, from (100, 65) to (160, 65), with the
    // tip at 163. u = 90 points almost straight up, u = 0 down.
    arrow.shaft = QLine(tail, polar(30, theta));
    const QPoint tip = polar(33, theta);
    arrow.headLines = {QLine(tip, polar(15, theta + HeadSpread)),
                       QLine(tip, polar(15, theta - HeadSpread))};
    return arrow;
}

FigureDescription faceFor(int staticValue) {
    FigureDescription figure;
    figure.faceColour = faceColour(staticValue);
    figure.mouth = mouthArc(staticValue);
    return figure;
}

FigureDescription BiofeedbackFigure::drawFigure(int staticValue, quint8 trendByte,
                                                bool powerSaving) {
    staticValue_ = staticValue;
    trendByte_ = trendByte;

    FigureDescription figure = faceFor(staticValue);
    // The ring is fed even in power saving, so the average is up to date when the arrow comes
    // back.
    trendPosition_ = (trendPosition_ + 1) % int(trendBytes_.size());
    trendBytes_[trendPosition_] = trendByte;
    const int u = trendAverage(trendBytes_);

    trendArrowShown_ = !powerSaving;
    if (trendArrowShown_)
        figure.arrow = trendArrow(u, arrowColour(figure.faceColour, u));
    return figure;
}

} // namespace myovera
