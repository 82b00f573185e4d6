/*
 * Draws stored measurements as risk curves over minutes in a chart of fixed size, lays out the
 * legend by hand from graphics items, and exports the plotted values as CSV. The slots of entries_
 * are the shared state: plot() fills one, clearSeries() empties them, and the time axis, the
 * legend and the export are worked out from them. Both methods therefore end with scaleTimeAxis()
 * and layoutLegend(). A caller that shows a new selection has to call clearSeries() first, because
 * plot() replaces its own slot and leaves the others standing.
 */
#include "EvaluationChart.h"

#include "evaluation/MeasurementCsv.h"
#include "evaluation/SeriesStyle.h"
#include "i18n/MessageCatalogue.h"
#include "reports/ReportFiles.h"
#include "ui/charts/ChartPicture.h"
#include "ui/charts/ChartSetup.h"

#include <QAction>
#include <QDir>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QValueAxis>
#include <algorithm>

namespace myovera {

namespace {

constexpr quint8 ShoulderApplication = 1;
constexpr quint8 ForearmApplication = 2;

// The ticks fall on 0, 20, 40 and so on up to 100. Ending at 101 keeps the 100 tick and a curve
// that runs at 100 just inside the plot area instead of on its edge.
constexpr double RiskAxisMaximum = 101;
constexpr int RiskAxisInterval = 20;
constexpr int TimeAxisLineWidth = 2; // the axis line and its major ticks
// More labels than this do not fit under the chart.
constexpr int MostTimeLabels = 14;

const QMargins ChartMargins(4, 2, 8, 2);
// The legend: rows of a piece of line and the label, centred under the plot.
constexpr int LegendSampleLength = 24;
constexpr int LegendGap = 4;      // between the piece of line and its label
constexpr int LegendSpacing = 16; // between two entries of a row
constexpr int LegendSideMargin = 6;
constexpr int LegendBottomMargin = 4;

QFont legendFont() {
    return chartsetup::smallFont(11);
}

// One pixel more than the font's height keeps wrapped rows from touching.
int legendRowHeight() {
    return QFontMetrics(legendFont()).height() + 1;
}

// Spreadsheets that write a decimal comma separate CSV fields by semicolons.
CsvStyle computersCsvStyle() {
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? CsvStyle::Semicolon
                                                                   : CsvStyle::Comma;
}

} // namespace

// The texts are kept by pointer, so they must outlive the chart or be replaced through
// retranslate().
EvaluationChart::EvaluationChart(const WorkingTexts& texts, CsvExportDialogs dialogs,
                                 QWidget* parent)
    : QWidget(parent), saveValuesAction(new QAction(this)), texts_(&texts),
      dialogs_(std::move(dialogs)), chart_(new QChart), timeAxis_(new QValueAxis(chart_)) {
    setObjectName(QStringLiteral("Chart_DataAuswertChart"));
    setFixedSize(Width, Height);
    view_ = chartsetup::makeView(this, chart_, size());
    chart_->resize(size()); // laid out before it first shows, for pictures and checks
    chart_->setMargins(ChartMargins);
    chart_->setBackgroundBrush(Qt::white);
    chart_->setTitleBrush(Qt::black);

    auto* riskAxis = new QValueAxis(chart_);
    riskAxis->setRange(0, RiskAxisMaximum);
    riskAxis->setTitleText(QStringLiteral("[%]"));
    // Dynamic ticks stand at the anchor plus multiples of the interval. A fixed number of ticks
    // would divide the range of 101 evenly and put them at uneven values.
    riskAxis->setTickType(QValueAxis::TicksDynamic);
    riskAxis->setTickAnchor(0);
    riskAxis->setTickInterval(RiskAxisInterval);
    riskAxis->setMinorTickCount(0);
    timeAxis_->setTitleText(QStringLiteral("[min]"));
    timeAxis_->setTickType(QValueAxis::TicksDynamic);
    timeAxis_->setTickAnchor(0);
    QPen timeAxisLine = timeAxis_->linePen();
    timeAxisLine.setWidth(TimeAxisLineWidth);
    timeAxis_->setLinePen(timeAxisLine);
    for (QValueAxis* axis : {timeAxis_, riskAxis}) {
        axis->setTitleFont(chartsetup::smallFont(11, true));
        axis->setLabelsFont(chartsetup::smallFont());
        axis->setLabelFormat(QStringLiteral("%d"));
    }
    // The axes have to be in the chart before the loop below, since a series can attach only to an
    // axis that its chart already holds.
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(riskAxis, Qt::AlignLeft);

    // Series and legend items are created once and belong to the chart. Later calls just fill,
    // empty, show or hide them, so the pointers in series_ and legend_ stay valid as long as the
    // chart does.
    for (int k = 0; k < MaxEvaluationEntries; ++k) {
        auto* series = new QLineSeries(chart_);
        series->setPen(seriesPen(k));
        chart_->addSeries(series);
        series->attachAxis(timeAxis_);
        series->attachAxis(riskAxis);
        series_[size_t(k)] = series;

        auto* line = new QGraphicsLineItem(chart_);
        line->setPen(seriesPen(k));
        auto* label = new QGraphicsSimpleTextItem(chart_);
        label->setFont(legendFont());
        label->setBrush(seriesColour(k));
        legend_[size_t(k)] = {line, label};
    }
    // The legend's positions are computed from the chart's size, so they must be worked out again
    // whenever that changes.
    connect(chart_, &QChart::geometryChanged, this, &EvaluationChart::layoutLegend);

    // With this default saveValuesAsCsv() can call showError without testing it; chooseFile gets
    // no default and is tested there.
    if (!dialogs_.showError) {
        dialogs_.showError = [this](const QString& text) {
            QMessageBox::warning(window(), QString(), text);
        };
    }
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    view_->addAction(saveValuesAction);
    connect(saveValuesAction, &QAction::triggered, this, &EvaluationChart::saveValuesAsCsv);

    // application_ is still 0 here, so the title stays empty.
    retranslate(texts);
    clearSeries();
}

// The title, application_ and ticks_ are kept: an emptied chart holds on to its last title and
// time division until the next plot().
void EvaluationChart::clearSeries() {
    for (QLineSeries* series : series_) {
        series->clear();
        series->setName(QString());
    }
    entries_.fill(std::nullopt);
    saveValuesAction->setEnabled(false);
    scaleTimeAxis();
    layoutLegend();
}

void EvaluationChart::plot(const EvaluationEntry& entry, int series) {
    if (series < 0 || series >= MaxEvaluationEntries)
        return;
    const quint8 application = entry.identity.Application;
    if (application == ShoulderApplication || application == ForearmApplication) {
        application_ = application;
        showTitle();
    }
    const int count = sampleCount(entry.record);
    QList<QPointF> points;
    points.reserve(count);
    // Sample i lies at i times the sampling interval, so the curve starts at minute 0 and its last
    // point is at count - 1 intervals, not at count.
    for (int i = 0; i < count; ++i)
        points.append(QPointF(i * SampleIntervalMinutes, entry.record.Risk[size_t(i)]));
    QLineSeries* line = series_[size_t(series)];
    // Replacing the points in one step updates the chart once instead of once per point.
    line->replace(points);
    line->setName(entry.label);
    // The slot must be filled before the two calls at the end, which read entries_. It holds a
    // copy, so the caller's entry need not live on.
    entries_[size_t(series)] = entry;
    // The division follows the entry plotted last, even when it is shorter than others, whereas
    // the end of the axis follows the longest entry.
    ticks_ = timeAxisTicks(count);
    saveValuesAction->setEnabled(true);
    scaleTimeAxis();
    layoutLegend();
}

void EvaluationChart::retranslate(const WorkingTexts& texts) {
    // The pointer changes first because showTitle() reads through it.
    texts_ = &texts;
    showTitle();
    saveValuesAction->setText(texts[msg::SaveValuesAsCsvAction]);
}

void EvaluationChart::showTitle() {
    if (application_ == ShoulderApplication)
        chart_->setTitle((*texts_)[msg::ShoulderRiskChartTitle]);
    else if (application_ == ForearmApplication)
        chart_->setTitle((*texts_)[msg::ForearmRiskChartTitle]);
    setAccessibleName(chart_->title().trimmed());
}

void EvaluationChart::scaleTimeAxis() {
    int longest = 0;
    for (const auto& entry : entries_) {
        if (entry)
            longest = std::max(longest, sampleCount(entry->record));
    }
    // With nothing plotted longest is still 0, and the end is worked out for zero samples.
    const int end = timeAxisEnd(longest, ticks_.incrementMinutes);
    // Thinning applies to the drawn ticks alone. ticks_ keeps the full division, so timeTicks()
    // reports it and the next scaling starts from it again.
    const TimeAxisTicks drawn = thinnedTimeAxisTicks(ticks_, end, MostTimeLabels);
    timeAxis_->setTickInterval(drawn.incrementMinutes);
    timeAxis_->setMinorTickCount(drawn.minorTicks);
    timeAxis_->setRange(0, end);
}

// Works in two passes: the first shortens labels and spreads the entries over rows, the second
// places them. Positions have to wait because centring needs a row's final width and the top of
// the legend depends on the number of rows.
void EvaluationChart::layoutLegend() {
    const QFontMetrics metrics(legendFont());
    const qreal chartWidth = chart_->size().width();
    const qreal rowSpace = chartWidth - 2 * LegendSideMargin;
    // At the full width of 559 a row has 547 pixels, which leaves 519 for a label after its piece
    // of line and the gap.
    const int labelSpace = int(rowSpace) - LegendSampleLength - LegendGap;

    // Entries flow into rows as far as they fit; a label wider than a whole
    // row is shortened.
    struct Row {
        QList<int> series;
        // The negative start cancels the spacing added with the first entry. Entries of 100 and 80
        // pixels give -16 + 16 + 100 = 100, then 100 + 16 + 80 = 196.
        qreal width = -LegendSpacing;
    };
    QList<Row> rows;
    std::array<qreal, MaxEvaluationEntries> widths{};
    for (int k = 0; k < MaxEvaluationEntries; ++k) {
        const LegendItem& item = legend_[size_t(k)];
        const bool shown = entries_[size_t(k)].has_value();
        item.line->setVisible(shown);
        item.label->setVisible(shown);
        if (!shown)
            continue;
        // The text is cut from the series' full name each time, never from an already shortened
        // label, so it can grow back when the chart gets wider.
        item.label->setText(
            metrics.elidedText(series_[size_t(k)]->name(), Qt::ElideRight, labelSpace));
        const qreal width =
            LegendSampleLength + LegendGap + metrics.horizontalAdvance(item.label->text());
        widths[size_t(k)] = width;
        // In a row space of 547, a row of 400 still takes an entry of 130, making 546, but one of
        // 140 would make 556 and starts a new row.
        if (rows.isEmpty() || rows.last().width + LegendSpacing + width > rowSpace)
            rows.append(Row());
        rows.last().series.append(k);
        rows.last().width += LegendSpacing + width;
    }

    const int rowHeight = legendRowHeight();
    const int legendHeight = rows.isEmpty() ? 0 : int(rows.size()) * rowHeight + LegendBottomMargin;
    qreal y = chart_->size().height() - legendHeight;
    for (const Row& row : rows) {
        qreal x = (chartWidth - row.width) / 2;
        const qreal middle = y + rowHeight / 2.0;
        for (int k : row.series) {
            const LegendItem& item = legend_[size_t(k)];
            item.line->setLine(x, middle, x + LegendSampleLength, middle);
            item.label->setPos(x + LegendSampleLength + LegendGap, middle - metrics.height() / 2.0);
            x += widths[size_t(k)] + LegendSpacing;
        }
        y += rowHeight;
    }
    // The larger bottom margin makes the plot area end above the legend. It is added to the
    // constant margins, not to the current ones, so repeated layouts do not pile up.
    chart_->setMargins(ChartMargins + QMargins(0, 0, 0, legendHeight));
}

QByteArray EvaluationChart::renderSvg() const {
    return renderChartSvg(*chart_, PictureSize);
}

// Patients are told apart by the name in their entries, so several curves under one name still
// propose that name. With nothing plotted the list is empty and the word for a comparison is used.
QString EvaluationChart::proposedCsvFileName(QDate today) const {
    QStringList patients;
    for (const EvaluationEntry& entry : plottedEntries()) {
        if (!patients.contains(entry.patient))
            patients.append(entry.patient);
    }
    const QString subject =
        patients.size() == 1 ? patients.constFirst() : (*texts_)[msg::ComparisonFileNameWord];
    return proposedExportFileName(today, subject) + QStringLiteral(".csv");
}

void EvaluationChart::saveValuesAsCsv() {
    if (!dialogs_.chooseFile)
        return;
    const CsvFileChoice choice =
        dialogs_.chooseFile(proposedCsvFileName(QDate::currentDate()), computersCsvStyle());
    const QString& path = choice.path;
    if (path.isEmpty())
        return;
    QString reason;
    // The style written is the one that came back with the choice; the computer's style was just a
    // proposal.
    if (!writeMeasurementCsv(path, plottedEntries(), choice.style, reason)) {
        dialogs_.showError(
            (*texts_)[msg::CsvSaveFailedMessage].arg(QDir::toNativeSeparators(path), reason));
    }
}

QString EvaluationChart::title() const {
    return chart_->title();
}

// These are the texts of the legend items, so a label shortened by layoutLegend() comes back
// shortened.
QStringList EvaluationChart::legendLabels() const {
    QStringList labels;
    for (int k = 0; k < MaxEvaluationEntries; ++k) {
        if (entries_[size_t(k)])
            labels.append(legend_[size_t(k)].label->text());
    }
    return labels;
}

// The index must lie between 0 and MaxEvaluationEntries - 1; the same holds for seriesPoints().
QPen EvaluationChart::linePen(int series) const {
    return series_[size_t(series)]->pen();
}

QList<QPointF> EvaluationChart::seriesPoints(int series) const {
    return series_[size_t(series)]->points();
}

int EvaluationChart::timeAxisMaximum() const {
    return int(timeAxis_->max());
}

// Empty slots are skipped, so a position in the result is not a series number: with series 0 and 3
// plotted, series 3 is at position 1.
QList<EvaluationEntry> EvaluationChart::plottedEntries() const {
    QList<EvaluationEntry> plotted;
    for (const auto& entry : entries_) {
        if (entry)
            plotted.append(*entry);
    }
    return plotted;
}

} // namespace myovera
