/*
 * Draws a small square that is green while data are received and red otherwise, and offers the
 * same state to assistive technology as 1 or 0. setReceiving is the one way in: a change is
 * stored, announced and then painted.
 */
#include "ReceptionIndicator.h"

#include "ui/controls/ValueAccessibility.h"

#include <QPainter>

namespace myovera {

namespace {

// On (1) while data come in, off (0) without.
QAccessibleInterface* accessibleIndicator(const QString& className, QObject* object) {
    // Null for other classes lets Qt go on to the next factory.
    if (className != QLatin1String("myovera::ReceptionIndicator") || !object->isWidgetType())
        return nullptr;
    return new ValueAccessible(
        static_cast<QWidget*>(object), QAccessible::Indicator, [](const QWidget* widget) {
            const auto* indicator = static_cast<const ReceptionIndicator*>(widget);
            return ValueAccessible::Reading{indicator->receiving() ? 1 : 0, 0, 1, {}};
        });
}

} // namespace

ReceptionIndicator::ReceptionIndicator(QWidget* parent) : QFrame(parent) {
    // The static initialiser installs the factory once, with the first indicator, however many are
    // created.
    static const bool accessible = (QAccessible::installFactory(accessibleIndicator), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("Panel_Datenempfang"));
    setFixedSize(17, 17);
    setAttribute(Qt::WA_OpaquePaintEvent); // nothing beneath is drawn again
}

void ReceptionIndicator::setReceiving(bool receiving) {
    // Every packet says so; only a change is drawn.
    if (receiving == receiving_)
        return;
    receiving_ = receiving;
    announceValue(this, receiving ? 1 : 0);
    update();
}

void ReceptionIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(receiving_ ? QColor(0x00, 0xFF, 0x00) : QColor(0xFF, 0x00, 0x00));
    // The outline is drawn one pixel beyond the rectangle's size, so 17 by 17 is reduced to 16 by
    // 16 to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace myovera
