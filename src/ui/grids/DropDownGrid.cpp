#include "DropDownGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace myovera {

DropDownGrid::DropDownGrid(DbTable& table, const QStringList& fields,
                           const QList<int>& columnWidths, int expandedHeight, QWidget* parent)
    : DataGrid(table, fields, columnWidths, parent), place_(new QWidget(parent)),
      expandedHeight_(expandedHeight) {
    place_->setFixedHeight(CollapsedHeight);
    place_->setAttribute(Qt::WA_TransparentForMouseEvents); // the grid over it takes the clicks
    place_->installEventFilter(this);
    viewport()->setCursor(Qt::PointingHandCursor);
    setTabKeyNavigation(false); // Tab leaves the grid
    // One row fills the collapsed grid exactly.
    ensurePolished();
    verticalHeader()->setDefaultSectionSize(CollapsedHeight - 2 * frameWidth());
    collapse();
}

void DropDownGrid::expand() {
    expanded_ = true;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fitToPlace();
    raise();
    if (currentIndex().isValid())
        scrollTo(currentIndex());
}

void DropDownGrid::collapse() {
    expanded_ = false;
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitToPlace();
    if (currentIndex().isValid())
        scrollTo(currentIndex(), QAbstractItemView::PositionAtTop);
}

void DropDownGrid::fitToPlace() {
    setGeometry(place_->x(), place_->y(), place_->width(),
                expanded_ ? expandedHeight_ : CollapsedHeight);
}

bool DropDownGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == place_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        fitToPlace();
    return DataGrid::eventFilter(watched, event);
}

void DropDownGrid::mousePressEvent(QMouseEvent* event) {
    if (!expanded_) {
        expand();
        return;
    }
    DataGrid::mousePressEvent(event); // makes the row under the pointer current
    collapse();
}

// The second click of a double click counts as a click: it would otherwise
// drop the grid down and fold it up again at once.
void DropDownGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

// The collapsed grid shows the current row and no other.
void DropDownGrid::wheelEvent(QWheelEvent* event) {
    if (expanded_)
        DataGrid::wheelEvent(event);
    else
        event->ignore();
}

void DropDownGrid::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
        key == Qt::Key_F4 || (alt && (key == Qt::Key_Down || key == Qt::Key_Up))) {
        expanded_ ? collapse() : expand();
    } else if (key == Qt::Key_Escape && expanded_) {
        collapse();
    } else {
        DataGrid::keyPressEvent(event);
    }
}

void DropDownGrid::focusOutEvent(QFocusEvent* event) {
    DataGrid::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        collapse();
}

} // namespace myovera
