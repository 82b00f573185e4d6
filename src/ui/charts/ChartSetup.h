#pragma once

// Shared look of the live charts; only the chart classes include this.
#include <QChart>
#include <QChartView>

class QWidget;

namespace myovera::chartsetup {

// The shared look: no legend, no animation, narrow margins, the title font.
void setUp(QChart* chart);

// A chart of that look without zoom, filling a view of the given size on
// parent.
QChartView* makeView(QWidget* parent, QChart* chart, QSize size);

// The small plain font of axis labels and titles.
QFont smallFont(int pixelSize = 11, bool bold = false);

} // namespace myovera::chartsetup
