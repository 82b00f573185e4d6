#pragma once

#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>
#include <optional>

namespace myovera::speedbutton {

constexpr int clampLedRadius(int radius) {
    return std::clamp(radius, 10, 16);
}

// The status LED at the button's left end: a grey disc, the lamp in the LED
// colour, a grey core and six white highlight pixels. Rectangles hold the
// corners of each disc (right and bottom exclusive).
struct LedGeometry {
    QPoint centre;
    QRect outer;
    QRect lamp;
    QRect core;
    std::array<QPoint, 6> highlights;
};

// Nothing when the LED does not fit: 2r + 2 must stay below the height.
std::optional<LedGeometry> ledGeometry(QSize client, int radius);

// The three pixels at each corner that are left to the parent's background.
std::array<QPoint, 12> cornerPixels(QSize client);

// One-pixel bevel with chamfered corners: `first` runs from the top right
// along the top, down the left edge to the bottom left; `second` goes on
// along the bottom and up the right edge.
struct Bevel {
    QPolygon first;
    QPolygon second;
};
Bevel bevel(QSize client);

// Where the caption is measured and drawn: textOffsetLeft from the left edge
// to textOffsetLeft + 6 before the right edge (never negative).
QRect textArea(QSize client, int textOffsetLeft);

// The caption's place: margin from the left edge, or centred for margin -1;
// centred from top to bottom.
QRect captionRect(QSize client, QSize text, int margin);

} // namespace myovera::speedbutton
