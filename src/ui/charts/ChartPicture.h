#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

class QChart;

namespace myovera {

// The chart as an SVG picture of the given size (ReportPictureSize for a
// report), looking as on screen: it is laid out anew at that size for the
// drawing and given back its own after; curves end at the plot's edges.
QByteArray renderChartSvg(QChart& chart, QSize size);

} // namespace myovera
