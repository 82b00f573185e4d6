#pragma once

#include <QColor>

class QPainter;

namespace myovera {

struct FigureDescription;

// The frame the figure area gets during quiet time.
inline const QColor QuietFrameColour{0x2a, 0x6f, 0xd6};
constexpr int QuietFrameWidth = 4;

// Paints the biofeedback figure as DrawFigure described it.
void paintFigure(QPainter& painter, const FigureDescription& figure);
// Only the face: no area behind it and no arrow.
void paintFace(QPainter& painter, const FigureDescription& figure);

} // namespace myovera
