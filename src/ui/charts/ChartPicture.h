#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QChart;

namespace myovera {

// The size at which reports show a chart.
inline constexpr QSize ReportPictureSize{550, 250};

// The chart as an SVG picture of the given size, looking as on screen: it is
// laid out anew at that size for the drawing and given back its own after.
QByteArray renderChartSvg(QChart& chart, QSize size);

} // namespace myovera
