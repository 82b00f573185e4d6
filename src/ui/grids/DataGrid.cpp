/*
 * Keeps a grid's selection and a table's current row in step in both directions. A row selected in
 * the view goes through takeCurrentRow to the table; the table's currentChanged comes back through
 * showCurrentRow. When rows are about to change, rememberPlace stores key and scroll position,
 * which the next showCurrentRow uses once and discards.
 */
#include "DataGrid.h"

#include "db/DbTable.h"
#include "db/TableModel.h"
#include "ui/Style.h"

#include <QHeaderView>

namespace myovera {

DataGrid::DataGrid(DbTable& table, const QStringList& fields, const QList<int>& columnWidths,
                   QWidget* parent)
    : QTableView(parent), table_(table), model_(new TableModel(table, fields, this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are chosen whole: Tab leaves the grid instead of walking its cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    for (int column = 0; column < columnWidths.size(); ++column)
        setColumnWidth(column, columnWidths[column]);
    horizontalHeader()->setStretchLastSection(columnWidths.size() < fields.size());

    setSelectionColour(style::HighlightTask);

    // The selection model exists only once setModel has run, so this connection has to follow it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { takeCurrentRow(current); });
    // The model resets before the table reports its new current row, which
    // is then selected again.
    connect(&table_, &DbTable::rowsAboutToChange, this, &DataGrid::rememberPlace);
    connect(&table_, &DbTable::currentChanged, this, &DataGrid::showCurrentRow);
    showCurrentRow();
}

void DataGrid::setSelectionColour(const QColor& colour) {
    // Replaces the whole style sheet, so the white background and black text are set again each
    // time.
    setStyleSheet(QStringLiteral("QTableView { background: white; color: black;"
                                 " selection-background-color: %1; selection-color: black; }")
                      .arg(colour.name()));
}

void DataGrid::showCurrentRowOnly() {
    setFixedHeight(RowHeight + 2);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // SelectionPanel passes over grids without focus policy when it looks for the one to focus.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DataGrid::takeCurrentRow(const QModelIndex& current) {
    // Ignores selection changes made by showCurrentRow itself, a cleared selection, and the row
    // the table is already on.
    if (following_ || !current.isValid() || current.row() == table_.currentRow())
        return;
    table_.moveTo(current.row());
}

void DataGrid::rememberPlace() {
    placedKey_ = table_.currentKey();
    placedTop_ = std::max(rowAt(0), 0);
    const int y = rowViewportPosition(table_.currentRow());
    placedLine_ = y >= 0 && y < viewport()->height() ? y / RowHeight : -1;
}

void DataGrid::showCurrentRow() {
    following_ = true;
    const int row = table_.currentRow();
    if (table_.atEnd() || table_.state() == DbTable::State::Insert) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else if (!placedKey_.isNull() && table_.currentKey() == placedKey_) {
        // The same row after the rows were read again: where it was in sight,
        // on the same line; otherwise the grid stays where the user scrolled.
        selectRow(row);
        const int top = placedLine_ >= 0 ? row - placedLine_ : placedTop_;
        scrollTo(model_->index(std::clamp(top, 0, model_->rowCount() - 1), 0), PositionAtTop);
    } else {
        selectRow(row);
        scrollTo(model_->index(row, 0));
    }
    // Without this, a later move back to the same row would restore an outdated scroll position.
    placedKey_ = QVariant();
    following_ = false;
}

} // namespace myovera
