#pragma once

#include "evaluation/EvaluationEntry.h"
#include "evaluation/MeasurementCsv.h"
#include "evaluation/TimeAxis.h"

#include <QList>
#include <QPen>
#include <QPointF>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QChart;
class QChartView;
class QGraphicsLineItem;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace myovera {

class WorkingTexts;

struct CsvFileChoice {
    QString path; // empty when the user cancelled
    CsvStyle style = CsvStyle::Comma;
};

// How the chart's "save values" action talks to the user.
struct CsvExportDialogs {
    // The file to write and its style, given the proposed file name and the
    // style the computer's spreadsheets expect; left empty, nothing is saved.
    std::function<CsvFileChoice(const QString& proposedName, CsvStyle proposedStyle)> chooseFile;
    // Tells why the file could not be written; left empty, a message box.
    std::function<void(const QString& text)> showError;
};

// Chart_DataAuswertChart: up to ten stored measurements as curves of their
// risk over the minutes since their start, one series each, in the styles
// of SeriesStyle.h. The legend under the plot lists the plotted series, each
// label in its series' colour after a piece of its line, and wraps into as
// many rows as the labels need. A context menu saves the plotted values as a
// CSV file.
class EvaluationChart final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 559;
    static constexpr int Height = 290;
    // The size of the chart's picture in reports.
    static constexpr QSize PictureSize{550, 250};

    EvaluationChart(const WorkingTexts& texts, CsvExportDialogs dialogs = {},
                    QWidget* parent = nullptr);

    // Empties all ten series and takes them out of the legend.
    void clearSeries();
    // Draws entry as series 0..9, titled with the entry's label. The time
    // axis divides by this entry's sample count; the title follows its
    // application (shoulder or forearm; others leave it as it is).
    void plot(const EvaluationEntry& entry, int series);
    void retranslate(const WorkingTexts& texts);

    // The chart as an SVG picture of PictureSize, looking as on screen.
    QByteArray renderSvg() const;
    // Asks for a file and writes the plotted samples to it; the context
    // menu's action. The name proposed holds the patient's name, or the word
    // for a comparison when the curves are of several patients.
    void saveValuesAsCsv();
    QString proposedCsvFileName(QDate today) const;

    // What the chart shows.
    QString title() const;
    QStringList legendLabels() const; // in series order, as drawn
    QPen linePen(int series) const;
    QList<QPointF> seriesPoints(int series) const;
    TimeAxisTicks timeTicks() const { return ticks_; }
    int timeAxisMaximum() const;
    QList<EvaluationEntry> plottedEntries() const; // in series order

    QAction* const saveValuesAction;

private:
    struct LegendItem {
        QGraphicsLineItem* line;
        QGraphicsSimpleTextItem* label;
    };

    void scaleTimeAxis();
    void layoutLegend();
    void showTitle();

    const WorkingTexts* texts_;
    CsvExportDialogs dialogs_;
    QChart* chart_;
    QChartView* view_;
    QValueAxis* timeAxis_;
    std::array<QLineSeries*, MaxEvaluationEntries> series_{};
    std::array<LegendItem, MaxEvaluationEntries> legend_{};
    std::array<std::optional<EvaluationEntry>, MaxEvaluationEntries> entries_;
    TimeAxisTicks ticks_ = timeAxisTicks(0);
    int application_ = 0;
};

} // namespace myovera
