#pragma once

#include "SweepTrace.h"

#include <QWidget>
#include <array>
#include <bitset>

class QChart;
class QLineSeries;
class QLogValueAxis;

namespace myovera {

class Clock;
class RedrawThrottle;

// Chart_Dyn: the muscle activation as a trace that sweeps across a fixed
// logarithmic scale (5 to 210) over a green-yellow-red back wall, with the
// dotted cursor line ChartTool1 at the sample written last. Samples reach
// the screen at most once per frame, and only the stretch of the trace they
// changed is drawn again.
class DynamicChart final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 537;
    static constexpr int Height = 275;

    DynamicChart(Clock& clock, QWidget* parent = nullptr);

    // AddDynamicSample (EA(rel)).
    void AddDynamicSample(quint16 value);
    void clear();
    void setTitles(const QString& title, const QString& axisTitle);

    const SweepTrace& trace() const { return trace_; }
    // Where ChartTool1 stands; -1 while the trace is empty.
    int cursorPosition() const { return trace_.position(); }

    // The points of the trace the chart shows now, after the last frame.
    int shownPointCount() const;

private:
    // The trace is drawn in stretches of 100 samples; each shares its last
    // point with the next one, so the line runs on unbroken.
    static constexpr int StretchLength = 100;
    static constexpr int Stretches = SweepTrace::Length / StretchLength;

    void changed(int position);
    void flush();

    QChart* chart_;
    std::array<QLineSeries*, Stretches> stretches_;
    QLineSeries* cursor_;
    QLogValueAxis* valueAxis_;
    SweepTrace trace_;
    std::bitset<Stretches> changed_;
    RedrawThrottle* redraw_;
};

} // namespace myovera
