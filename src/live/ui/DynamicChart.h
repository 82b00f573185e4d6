#pragma once

#include "SweepTrace.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <optional>

class QChart;
class QGraphicsScene;
class QLineSeries;
class QLogValueAxis;

namespace myovera {

class Clock;
class RedrawThrottle;
class SweepLayer;

// Chart_Dyn: the muscle activation as a trace that sweeps across a fixed
// logarithmic scale (5 to 210) over a green-yellow-red back wall, with the
// dotted cursor line ChartTool1 at the sample written last. Samples reach
// the screen at most once per frame, and only the few pixels they changed
// are drawn again: trace and cursor are a layer of their own over a picture
// of the chart, which is drawn anew only when the chart itself changes.
// The threshold and top lines run along under the trace while it fills;
// they have no pen, so they are data, not drawing.
class DynamicChart final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 537;
    static constexpr int Height = 275;

    DynamicChart(Clock& clock, QWidget* parent = nullptr);
    // The chart as the picture a report shows (SVG, 550 x 250 pixels).
    QByteArray renderSvg() const;

    // addDynamicSample (EA(rel)).
    void addDynamicSample(quint16 value);
    void clear();
    void setTitles(const QString& title, const QString& axisTitle);
    // The threshold line's value for the samples still to come; none for an
    // application the program does not know.
    void setThreshold(std::optional<int> threshold) { threshold_ = threshold; }

    const SweepTrace& trace() const { return trace_; }
    // Where ChartTool1 stands; -1 while the trace is empty.
    int cursorPosition() const { return trace_.position(); }

    // The points of the trace the chart shows now, after the last frame.
    int shownPointCount() const;
    // The reference lines as the chart holds them after the last frame.
    QList<QPointF> thresholdLine() const;
    QList<QPointF> topLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // More changes than this in one frame show the whole trace anew.
    static constexpr int MostChangesShownOneByOne = 64;

    void changed(int position);
    void flush();
    void chartChanged();
    void drawChart();

    QGraphicsScene* scene_;
    QChart* chart_;
    QLineSeries* thresholdSeries_;
    QLineSeries* topSeries_;
    QLogValueAxis* valueAxis_;
    SweepLayer* layer_;
    SweepTrace trace_;
    QList<int> changes_; // positions written since the last frame
    bool allChanged_ = false;
    std::optional<int> threshold_;
    QList<QPointF> thresholdPoints_;
    QList<QPointF> topPoints_;
    bool referencesChanged_ = false;
    QImage chartPicture_; // the chart without trace and cursor
    bool chartPictureOutdated_ = true;
    RedrawThrottle* redraw_;
};

} // namespace myovera
