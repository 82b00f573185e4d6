#pragma once

#include <QWidget>

class QChart;
class QDateTimeAxis;
class QLineSeries;
class QTime;
class QValueAxis;

namespace myovera {

// Chart_Stat: the tension risk over the time of day. Its points stay until
// the chart is reset; the reports read them.
class StaticChart final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 553;
    static constexpr int Height = 292;

    explicit StaticChart(QWidget* parent = nullptr);
    // The chart as the picture a report shows (SVG, 550 x 250 pixels); its
    // percent scale is labelled every 20 %.
    QByteArray renderSvg() const;

    // AddStaticSample: the value at that time of day. The time axis follows
    // the span since the first point.
    void addStaticSample(const QTime& timeOfDay, int value);
    void clear();
    // The chart title; the axis titles are always "[min]" and "[%]".
    void setTitle(const QString& title);

    int pointCount() const;
    QString timeLabelFormat() const; // "hh:mm:ss" for the first two minutes
    qint64 timeIncrementMs() const;  // the span between two time labels
    int valueAxisMaximum() const;    // 75, or 101 once a value exceeded 75

private:
    void scaleTimeAxis(qint64 elapsedMs);

    QChart* chart_;
    QLineSeries* series_;
    QDateTimeAxis* timeAxis_;
    QValueAxis* valueAxis_;
    qint64 firstX_ = 0;
    qint64 smallestX_ = 0;
    qint64 largestX_ = 0;
    qint64 incrementMs_ = 0;
    int highest_ = 0;
};

} // namespace myovera
