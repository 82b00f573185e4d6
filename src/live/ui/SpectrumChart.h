#pragma once

#include "live/Spectrum.h"

#include <QWidget>

class QLineSeries;
class QValueAxis;

namespace myovera {

class Clock;
class RedrawThrottle;

// Chart_Spectrum: 22 points at 0, 10, ..., 210 Hz; point 0 stays 0, points
// 1 to 21 show the smoothed bins. Drawn at most once per frame.
class SpectrumChart final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 129;
    static constexpr int Height = 65;
    static constexpr int PointCount = SpectrumBinCount + 1;

    SpectrumChart(Clock& clock, QWidget* parent = nullptr);

    void setView(const SpectrumView& view);
    // Points 1 to 21 back to 0; the axis keeps its maximum.
    void clear();

private:
    void flush();

    QLineSeries* series_;
    QValueAxis* valueAxis_;
    SpectrumView view_;
    RedrawThrottle* redraw_;
};

} // namespace myovera
