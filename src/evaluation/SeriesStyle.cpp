/*
 * Derives the look of a series from its index alone, counted from 0: the colours repeat after
 * five, and from index 5 on the line is dashed, so index 7 is dashed orange.
 */
#include "SeriesStyle.h"

#include <array>

namespace myovera {

namespace {

constexpr int PenWidth = 2;

const std::array<QColor, 5> Colours = {QColor(0, 0, 0), QColor(0, 128, 0), QColor(255, 128, 64),
                                       QColor(0, 0, 255), QColor(255, 0, 255)};

} // namespace

QColor seriesColour(int series) {
    return Colours[size_t(series) % Colours.size()];
}

QPen seriesPen(int series) {
    const bool dashed = series >= int(Colours.size());
    return QPen(seriesColour(series), PenWidth, dashed ? Qt::DashLine : Qt::SolidLine,
                Qt::SquareCap);
}

} // namespace myovera
