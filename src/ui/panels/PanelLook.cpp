/*
 * Gives panels and their labels, buttons, column titles and calendars a common look. The helpers
 * keep no state: they style what they are handed, or return new widgets owned by the given parent.
 * The row of column titles is the exception, having no parent until the caller adds it to a
 * layout, and it stays tied to its grid by a signal connection.
 */
#include "PanelLook.h"

#include "ui/Style.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>

namespace myovera::panellook {

void styleContainer(QFrame& container) {
    container.setFrameShape(QFrame::StyledPanel);
    // The selector is built from the object name, so the name must be set before this call. It
    // also keeps the border and background off frames nested inside the container.
    container.setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(255, 255, 255, 150);"
                                           " border: 1px solid #8fa88f; border-radius: 6px; }")
                                .arg(container.objectName()));
    container.setFixedWidth(ContainerWidth);
}

QLabel* makeLabel(QWidget* parent, const char* objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    // Text holding markup characters appears as written instead of being parsed as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* makeLeadLabel(QWidget* parent, const char* objectName) {
    QLabel* label = makeLabel(parent, objectName);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: 13px;"));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* objectName) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setStyleSheet(style::buttonSheet(false));
    button->setMinimumSize(120, 30);
    return button;
}

QHBoxLayout* makeColumnTitles(QTableView& grid, const QList<QLabel*>& titles) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // The titles start inside the grid's frame, as its cells do.
    row->setContentsMargins(1, 0, 0, 0);
    const QHeaderView* columns = grid.horizontalHeader();
    for (qsizetype i = 0; i < titles.size(); ++i) {
        titles[i]->setFixedWidth(columns->sectionSize(int(i)));
        row->addWidget(titles[i]);
    }
    row->addStretch();
    // The grid is the connection's context, so the connection ends with it. The lambda holds plain
    // label pointers, which must stay valid while columns can still be resized.
    QObject::connect(columns, &QHeaderView::sectionResized, &grid,
                     [titles](int column, int, int width) {
                         if (column < titles.size())
                             titles[column]->setFixedWidth(width);
                     });
    return row;
}

void styleCalendar(QCalendarWidget& calendar) {
    calendar.setFirstDayOfWeek(Qt::Monday);
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Qt shows both weekend days in red by default; Monday's format gives Saturday the look of a
    // working day.
    QTextCharFormat saturday = calendar.weekdayTextFormat(Qt::Monday);
    calendar.setWeekdayTextFormat(Qt::Saturday, saturday);
    QTextCharFormat sunday = saturday;
    sunday.setForeground(Qt::red);
    calendar.setWeekdayTextFormat(Qt::Sunday, sunday);
}

} // namespace myovera::panellook
