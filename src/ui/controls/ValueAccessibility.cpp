/*
 * Answers accessibility queries by calling the reader afresh each time, so no value is cached here
 * and the answers follow the widget's state. The two free functions push the opposite way: the
 * control calls them after a change.
 */
#include "ValueAccessibility.h"

#include <QWidget>

namespace myovera {

ValueAccessible::ValueAccessible(QWidget* widget, QAccessible::Role role, Reader read)
    : QAccessibleWidget(widget, role), read_(std::move(read)) {}

void* ValueAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ValueAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return QString::number(read_(widget()).value);
    if (kind == QAccessible::Description) {
        QString description = read_(widget()).description;
        // An empty description falls through to the widget's own.
        if (!description.isEmpty())
            return description;
    }
    return QAccessibleWidget::text(kind);
}

QVariant ValueAccessible::currentValue() const {
    return read_(widget()).value;
}

QVariant ValueAccessible::maximumValue() const {
    return read_(widget()).maximum;
}

QVariant ValueAccessible::minimumValue() const {
    return read_(widget()).minimum;
}

void announceValue(QWidget* widget, int value) {
    // Skips building the event when no assistive technology listens.
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(widget, value);
    QAccessible::updateAccessibility(&event);
}

void announceDescription(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace myovera
