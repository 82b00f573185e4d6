/*
 * Makes mouse and keyboard use of the list end in the same clicked signal, and keeps row heights
 * in step with the wrapped text. Each resize measures the items again; items added or changed
 * later need a call to fitItemHeights.
 */
#include "CheckList.h"

#include <QKeyEvent>
#include <algorithm>

namespace myovera {

namespace {

constexpr int CheckAndMarginWidth = 28; // the check box and the text's margins

} // namespace

CheckList::CheckList(int itemHeight, QWidget* parent)
    : QListWidget(parent), itemHeight_(itemHeight) {
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        setCurrentItem(item);
        Q_EMIT clicked();
    });
}

void CheckList::fitItemHeights() {
    const int textWidth = viewport()->width() - CheckAndMarginWidth;
    if (textWidth <= 0)
        return;
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* entry = item(row);
        const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX),
                                                         Qt::TextWordWrap, entry->text());
        // With an item height of 20, text 14 high keeps 20, while text 30 high gets 34.
        entry->setSizeHint(QSize(0, std::max(itemHeight_, wrapped.height() + 4)));
    }
}

void CheckList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitItemHeights();
}

void CheckList::keyPressEvent(QKeyEvent* event) {
    // The base class goes first, so that clicked reports the selection or check state after the
    // key took effect.
    QListWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        Q_EMIT clicked();
        break;
    default:
        break;
    }
}

} // namespace myovera
