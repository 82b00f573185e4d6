/*
 * Computes where an LED button's parts go, in integer pixels, from the client size alone; nothing
 * is painted and no state is kept. The functions are independent of one another, except that both
 * bevel lines meet at shared end points. Right and bottom edges are exclusive in the rectangles,
 * so the last pixel column is width - 1.
 */
#include "SpeedButtonGeometry.h"

namespace myovera::speedbutton {

namespace {

// A disc of the given radius around centre, as corner points (x - r, y - r)
// and (x + r, y + r).
QRect disc(QPoint centre, int radius) {
    return QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

} // namespace

std::optional<LedGeometry> ledGeometry(QSize client, int radius) {
    const int r = clampLedRadius(radius);
    // At the smallest clamped radius, 10, a height of 22 gives nothing and 23 is the first that
    // fits.
    if (2 * r + 2 >= client.height())
        return std::nullopt;
    const int x = 2 * r;
    const int y = client.height() / 2;
    // Radius 10 gives k = 6 and a lamp radius of 8, so the first four highlights sit near the
    // lamp's upper left rim.
    const int k = (2 * r) / 3;
    LedGeometry led;
    led.centre = {x, y};
    led.outer = disc(led.centre, r);
    led.lamp = disc(led.centre, r - 2);
    led.core = disc(led.centre, 3);
    led.highlights = {QPoint(x - k, y - k),     QPoint(x - k - 1, y - k + 2),
                      QPoint(x - k, y - k + 1), QPoint(x - k + 1, y - k),
                      QPoint(x - 2, y - 2),     QPoint(x - 1, y - 2)};
    return led;
}

std::array<QPoint, 12> cornerPixels(QSize client) {
    const int r = client.width();
    const int b = client.height();
    return {QPoint(0, 0),     QPoint(1, 0),         QPoint(0, 1),         QPoint(r - 1, 0),
            QPoint(r - 2, 0), QPoint(r - 1, 1),     QPoint(0, b - 1),     QPoint(0, b - 2),
            QPoint(1, b - 1), QPoint(r - 1, b - 1), QPoint(r - 2, b - 1), QPoint(r - 1, b - 2)};
}

Bevel bevel(QSize client) {
    const int r = client.width();
    const int b = client.height();
    Bevel result;
    // Both lines share their end points, so together they close the outline.
    result.first << QPoint(r - 3, 0) << QPoint(2, 0) << QPoint(0, 2) << QPoint(0, b - 3)
                 << QPoint(2, b - 1);
    result.second << QPoint(2, b - 1) << QPoint(r - 3, b - 1) << QPoint(r - 1, b - 3)
                  << QPoint(r - 1, 2) << QPoint(r - 3, 0);
    return result;
}

QRect textArea(QSize client, int textOffsetLeft) {
    const int width = client.width() - textOffsetLeft - (textOffsetLeft + 6);
    return QRect(textOffsetLeft, 0, std::max(width, 0), client.height());
}

QRect captionRect(QSize client, QSize text, int margin) {
    // One pixel left of the margin, where the caption has always stood.
    const int left = (margin == -1 ? (client.width() - text.width() + 1) / 2 : margin) - 1;
    return QRect(QPoint(left, (client.height() - text.height() + 1) / 2), text);
}

} // namespace myovera::speedbutton
