#pragma once

#include <QList>

class QCalendarWidget;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace myovera::panellook {

// The look of the main window's dialogue containers: 561 pixels wide, white
// and translucent with a rounded border, a 13-pixel lead text at the top.
constexpr int ContainerWidth = 561;

void styleContainer(QFrame& container);
QLabel* makeLeadLabel(QWidget* parent, const char* objectName);
QLabel* makeLabel(QWidget* parent, const char* objectName);
QPushButton* makeButton(QWidget* parent, const char* objectName);
// The row of column titles over a grid, each as wide as its column and
// staying so when the grid's columns change their widths.
QHBoxLayout* makeColumnTitles(QTableView& grid, const QList<QLabel*>& titles);
// The calendars of the date pickers: weeks from Monday, Sundays red.
void styleCalendar(QCalendarWidget& calendar);

} // namespace myovera::panellook
