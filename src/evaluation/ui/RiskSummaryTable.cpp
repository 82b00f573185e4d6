/*
 * Fills a table with one row per evaluation entry and sizes it so that header and rows fit without
 * scroll bars. New entries and a new language both end in fillRows(), which rebuilds the rows from
 * the copy in entries_, so a language change needs no fresh data. The row number doubles as the
 * series number and picks the colour and the line sample. The header is sized before the rows,
 * because the total height is worked out from it.
 */
#include "RiskSummaryTable.h"

#include "evaluation/ChartNotes.h"
#include "evaluation/SeriesStyle.h"
#include "i18n/MessageCatalogue.h"

#include <QHeaderView>
#include <QPainter>

namespace myovera {

namespace {

constexpr int LabelColumn = 0;
constexpr int FirstValueColumn = 1;
constexpr int ValueColumnWidth = 84;
constexpr int FontPixels = 11;
constexpr int RowHeight = 20;
constexpr int HeaderPadding = 4; // on each side of a title
const QSize LineSampleSize(24, 10);

// A piece of the series' line, to find the row's curve by.
QIcon lineSample(int series) {
    QPixmap pixmap(LineSampleSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(seriesPen(series));
    const int middle = LineSampleSize.height() / 2;
    painter.drawLine(1, middle, LineSampleSize.width() - 2, middle);
    return QIcon(pixmap);
}

// Only the enabled flag is set, so the cell can be neither selected nor edited. The item has no
// owner until setItem() hands it to the table.
QTableWidgetItem* cell(const QString& text, int series) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setForeground(seriesColour(series));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

RiskSummaryTable::RiskSummaryTable(const WorkingTexts& texts, QWidget* parent)
    : QTableWidget(0, FirstValueColumn + int(RiskSummaryLabels.size()), parent), texts_(&texts) {
    setObjectName(QStringLiteral("RiskSummaryTable"));
    QFont small = font();
    small.setPixelSize(FontPixels);
    setFont(small);
    horizontalHeader()->setFont(small);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    setIconSize(LineSampleSize);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    header->setSectionsClickable(false);
    // The call without a column sets the mode for the whole header, so it must come before the one
    // that lets the label column take the leftover width.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(LabelColumn, QHeaderView::Stretch);
    retranslate(texts);
}

void RiskSummaryTable::showEntries(const QList<EvaluationEntry>& entries) {
    entries_ = entries;
    fillRows();
}

void RiskSummaryTable::retranslate(const WorkingTexts& texts) {
    // Kept as a pointer and read again by fillRows(), so the texts must outlive the table or be
    // replaced here first.
    texts_ = &texts;
    QStringList titles{texts[msg::MeasurementWord]};
    for (msg::Id label : RiskSummaryLabels)
        titles.append(texts[label]);
    setHorizontalHeaderLabels(titles);
    fitHeader();
    setAccessibleName(texts[msg::RiskSummaryTableName]);
    fillRows();
}

void RiskSummaryTable::fillRows() {
    // Spans and old items are dropped first, so no merged cell from a measurement that was too
    // short stays on a row that now has values.
    clearSpans();
    setRowCount(0);
    setRowCount(int(entries_.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const EvaluationEntry& entry = entries_[row];
        QTableWidgetItem* label = cell(entry.label, row);
        label->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIcon(lineSample(row));
        label->setToolTip(entry.label);
        setItem(row, LabelColumn, label);
        const RiskSummary& summary = entry.summary;
        if (summary.tooShort()) {
            setItem(row, FirstValueColumn, cell((*texts_)[msg::MeasurementTooShortText], row));
            setSpan(row, FirstValueColumn, 1, int(summary.bytes.size()));
            continue;
        }
        for (int i = 0; i < int(summary.bytes.size()); ++i)
            setItem(row, FirstValueColumn + i, cell(percentText(summary.bytes[size_t(i)]), row));
    }
    fitHeight();
}

// Each value column is wide enough for the longest word of its title, and
// the header as high as the longest title wrapped into its column (the label
// column's one word always fits).
void RiskSummaryTable::fitHeader() {
    const QFontMetrics metrics(horizontalHeader()->font());
    int titleHeight = metrics.height();
    for (int column = FirstValueColumn; column < columnCount(); ++column) {
        const QString title = horizontalHeaderItem(column)->text();
        int width = ValueColumnWidth;
        // A word 90 pixels wide makes the column 98, with 4 on each side; one of 60 would need
        // only 68, so the column stays at 84.
        for (const QString& word : title.split(QLatin1Char(' ')))
            width = std::max(width, metrics.horizontalAdvance(word) + 2 * HeaderPadding);
        setColumnWidth(column, width);
        const QRect bounds(0, 0, width - 2 * HeaderPadding, 0);
        titleHeight = std::max(
            titleHeight,
            metrics.boundingRect(bounds, Qt::AlignCenter | Qt::TextWordWrap, title).height());
    }
    horizontalHeader()->setFixedHeight(titleHeight + 2 * HeaderPadding);
}

void RiskSummaryTable::fitHeight() {
    // Three rows add 60 pixels to the header and both frame edges. RowHeight is also the fixed
    // section size, so the sum matches the rows as laid out.
    setFixedHeight(horizontalHeader()->height() + rowCount() * RowHeight + 2 * frameWidth());
}

} // namespace myovera
