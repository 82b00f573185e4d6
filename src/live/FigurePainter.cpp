/*
 * Draws a FigureDescription with QPainter: area, optional quiet-time border, face and, when
 * present, the trend arrow, in that order so that later parts lie on top. paintFace() also works
 * alone, for a picture without area and arrow. Both entry points save and restore the painter, so
 * the caller's pen, brush and hints survive.
 */
#include "FigurePainter.h"

#include "BiofeedbackFigure.h"

#include <QPainter>

namespace myovera {

namespace {

// The outline runs through the centres of the first and the last pixel
// inside the rectangle, as the original drawing's did.
QRectF outlineOf(const QRect& r) {
    // The 14 x 10 eye at (24, 46) becomes 13 x 9 at (24.5, 46.5).
    return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
}

// Leaves its last pen set; the restore() in paintFigure() undoes that.
void paintArrow(QPainter& painter, const TrendArrow& arrow) {
    painter.setPen(QPen(arrow.colour, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(arrow.shaft);
    painter.setPen(QPen(arrow.colour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QLine& line : arrow.headLines)
        painter.drawLine(line);
}

} // namespace

void paintFace(QPainter& painter, const FigureDescription& figure) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(figure.faceColour);
    painter.drawEllipse(outlineOf(figure.face));

    painter.setBrush(Qt::NoBrush);
    painter.drawArc(outlineOf(figure.mouth.box), figure.mouth.startAngle16,
                    figure.mouth.spanAngle16);

    painter.setBrush(figure.faceColour);
    painter.drawEllipse(outlineOf(figure.leftEye));
    painter.drawEllipse(outlineOf(figure.rightEye));
    painter.setBrush(Qt::black);
    painter.drawEllipse(outlineOf(figure.nose));
    painter.restore();
}

void paintFigure(QPainter& painter, const FigureDescription& figure) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(outlineOf(figure.area));
    if (figure.quietFrame) {
        // Inside the area, clear of the face.
        painter.setPen(QPen(QuietFrameColour, QuietFrameWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so insetting by half its width, 2 of 4, puts the stroke's
        // outer edge on the area's edge.
        painter.drawRect(QRectF(figure.area)
                             .adjusted(QuietFrameWidth / 2.0, QuietFrameWidth / 2.0,
                                       -QuietFrameWidth / 2.0, -QuietFrameWidth / 2.0));
    }

    paintFace(painter, figure);
    if (figure.arrow)
        paintArrow(painter, *figure.arrow);
    painter.restore();
}

} // namespace myovera
