#pragma once

#include "db/GridSources.h"

#include <QTableView>

namespace myovera {

class DbTable;
class TableModel;

// A read-only, data-aware grid: the rows of a table, whole-row selection,
// no title row, the selected row orange. Selecting a row makes it the
// table's current row, and the selection follows the table's current row.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    // One column per field, with the given widths in pixels; a missing
    // width lets the column take the rest of the grid.
    DataGrid(DbTable& table, const QStringList& fields, const QList<int>& columnWidths,
             QWidget* parent = nullptr);
    DataGrid(const GridSource& source, const QList<int>& columnWidths, QWidget* parent = nullptr)
        : DataGrid(source.table, source.fields, columnWidths, parent) {}

    static constexpr int RowHeight = 20;

    // The selected row's background; the grid's own white shows no selection.
    void setSelectionColour(const QColor& colour);
    // Shows the table's current row alone, one row high, out of reach of
    // mouse and keys: no other row can be chosen from the grid.
    void showCurrentRowOnly();

private:
    void showCurrentRow();
    void takeCurrentRow(const QModelIndex& current);
    void rememberPlace();

    DbTable& table_;
    TableModel* model_;
    bool following_ = false;
    // While the rows are read again: the current row's key, its line in the
    // grid (-1 when out of sight) and the top row, so that it keeps its place.
    QVariant placedKey_;
    int placedLine_ = -1;
    int placedTop_ = 0;
};

} // namespace myovera
