#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace myovera::test {

// The visible controls in root (root included) that a screen reader could
// not name: an empty accessible name, or a control's name that breaks into lines. Each as
// "<class> <objectName>". Controls are the widgets of the usual control
// roles, and our own painted widgets (no child widgets of their own).
inline QStringList unnamedControls(QWidget& root) {
    static const QList<QAccessible::Role> controlRoles{
        QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton,
        QAccessible::ComboBox,   QAccessible::EditableText, QAccessible::SpinBox,
        QAccessible::Slider,     QAccessible::ProgressBar,  QAccessible::List,
        QAccessible::Table,      QAccessible::Tree,         QAccessible::PageTab,
        QAccessible::Chart,      QAccessible::Graphic,      QAccessible::Indicator,
        QAccessible::Link};
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    QStringList unnamed;
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        const bool ownPainted =
            QByteArray(widget->metaObject()->className()).startsWith("myovera::") &&
            widget->findChildren<QWidget*>().isEmpty();
        if (!control || control->state().invisible ||
            !(controlRoles.contains(control->role()) || ownPainted))
            continue;
        const QString name = control->text(QAccessible::Name);
        // A text on display may keep its lines; a control's name is one line.
        const bool multiLine = name.contains(u'\n') && control->role() != QAccessible::StaticText;
        if (name.trimmed().isEmpty() || multiLine)
            unnamed << QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()),
                                                   widget->objectName());
    }
    return unnamed;
}

} // namespace myovera::test
