#pragma once

class QPainter;

namespace myovera {

struct FigureDescription;

// Paints the biofeedback figure as DrawFigure described it.
void paintFigure(QPainter& painter, const FigureDescription& figure);

} // namespace myovera
