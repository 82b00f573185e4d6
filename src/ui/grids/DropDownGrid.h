#pragma once

#include "DataGrid.h"

namespace myovera {

// A data grid that takes one row's room in its panel and shows the current
// row there. A click drops it down over the controls below it; a click on a
// row then makes that row current and folds the grid up again. The keys do
// the same: Space, Enter, F4 or Alt+Down drop it down, the arrows move, Enter
// chooses, Escape folds it up, and so does leaving it.
class DropDownGrid final : public DataGrid {
    Q_OBJECT
public:
    static constexpr int CollapsedHeight = 26;

    DropDownGrid(DbTable& table, const QStringList& fields, const QList<int>& columnWidths,
                 int expandedHeight, QWidget* parent);
    DropDownGrid(const GridSource& source, const QList<int>& columnWidths, int expandedHeight,
                 QWidget* parent)
        : DropDownGrid(source.table, source.fields, columnWidths, expandedHeight, parent) {}

    // The room the panel's layout gives the grid: a widget one row high, a
    // child of parent as the grid is, that the collapsed grid covers.
    QWidget* place() const { return place_; }

    bool isExpanded() const { return expanded_; }
    void expand();
    void collapse();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fitToPlace();

    QWidget* place_;
    const int expandedHeight_;
    bool expanded_ = false;
};

} // namespace myovera
