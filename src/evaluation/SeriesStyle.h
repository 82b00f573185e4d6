#pragma once

#include <QColor>
#include <QPen>

namespace myovera {

// The look of the evaluation chart's ten series, by series index: black,
// green, orange, blue and fuchsia solid, then the same five colours dashed.
// Legend, summary table and any picture of the chart use these.
QColor seriesColour(int series);
QPen seriesPen(int series);

} // namespace myovera
