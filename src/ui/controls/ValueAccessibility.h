#pragma once

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <functional>

namespace myovera {

// What a screen reader hears of a painted control that shows one number in a
// range (a bar, an indicator that is on or off): its role, its name (the
// accessible name, else the label whose buddy it is), its value and, where the
// number alone does not tell it, a description.
class ValueAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    struct Reading {
        int value = 0;
        int minimum = 0;
        int maximum = 100;
        QString description; // what the value means beyond its number, if anything
    };
    using Reader = std::function<Reading(const QWidget*)>;

    ValueAccessible(QWidget* widget, QAccessible::Role role, Reader read);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {} // shown, not set by the user
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    Reader read_;
};

// Tells a screen reader that widget now shows value.
void announceValue(QWidget* widget, int value);
// Tells a screen reader that widget's description changed.
void announceDescription(QWidget* widget);

} // namespace myovera
