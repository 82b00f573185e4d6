#pragma once

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

namespace myovera::test {

// Clicks on a check list item's check box, or on its text, which only
// selects it.
inline void clickListItem(QListWidget* list, int row, bool onCheckBox) {
    const QRect rect = list->visualItemRect(list->item(row));
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = rect;
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect box =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    const QPoint at = onCheckBox ? box.center() : QPoint(rect.right() - 20, rect.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace myovera::test
