/*
 * Makes the face readable for assistive technology by registering a factory with Qt's
 * accessibility. The interface it creates reads the percent and the trend from the widget when
 * asked, while setReading() stores new values and announces them.
 */
#include "FaceReading.h"

#include "ui/controls/ValueAccessibility.h"

namespace myovera {

namespace {

QAccessibleInterface* accessibleFace(const QString& className, QObject* object) {
    // Null tells Qt that this factory does not serve the object. The class name must match with
    // its namespace, and the static_cast below relies on this check.
    if (className != QLatin1String("myovera::FaceReading") || !object->isWidgetType())
        return nullptr;
    return new ValueAccessible(
        static_cast<QWidget*>(object), QAccessible::Indicator, [](const QWidget* widget) {
            const auto* face = static_cast<const FaceReading*>(widget);
            return ValueAccessible::Reading{face->tensionPercent(), 0, 100, face->trend()};
        });
}

} // namespace

FaceReading::FaceReading(QWidget* parent) : QWidget(parent) {
    // A static local is initialised once, so the factory is installed with the first face and not
    // again for later ones.
    static const bool accessible = (QAccessible::installFactory(accessibleFace), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("faceReading"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FaceReading::setReading(int tensionPercent, const QString& trend) {
    // Every packet draws the face; a screen reader hears only changes.
    if (tensionPercent != tensionPercent_) {
        // Stored before the announcement, because a reader may ask for the value in response.
        tensionPercent_ = tensionPercent;
        announceValue(this, tensionPercent);
    }
    if (trend != trend_) {
        trend_ = trend;
        announceDescription(this);
    }
}

} // namespace myovera
