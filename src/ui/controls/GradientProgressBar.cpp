/*
 * Draws a framed bar whose filled part grows with the position, and reports its value to assistive
 * technology. The setters keep the position within 0 and the maximum and the maximum at 1 or more,
 * which paintEvent() relies on when it divides; each then asks for a repaint.
 */
#include "GradientProgressBar.h"

#include "ValueAccessibility.h"
#include "ui/Style.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace myovera {

namespace {

QAccessibleInterface* accessibleBar(const QString& className, QObject* object) {
    // Returning null lets Qt go on to other factories for objects of other classes.
    if (className != QLatin1String("myovera::GradientProgressBar") || !object->isWidgetType())
        return nullptr;
    return new ValueAccessible(
        static_cast<QWidget*>(object), QAccessible::ProgressBar, [](const QWidget* widget) {
            const auto* bar = static_cast<const GradientProgressBar*>(widget);
            return ValueAccessible::Reading{bar->position(), 0, bar->maximum(), {}};
        });
}

} // namespace

GradientProgressBar::GradientProgressBar(QWidget* parent) : QWidget(parent) {
    // The static initialiser installs the factory once, however many bars are created.
    static const bool accessible = (QAccessible::installFactory(accessibleBar), true);
    Q_UNUSED(accessible);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GradientProgressBar::setMaximum(int maximum) {
    maximum_ = std::max(maximum, 1);
    // A lowered maximum takes the position down with it.
    position_ = std::min(position_, maximum_);
    update();
}

void GradientProgressBar::setPosition(int position) {
    const int shown = std::clamp(position, 0, maximum_);
    // Compared after clamping, so pushing a full bar further announces nothing.
    if (shown != position_)
        announceValue(this, shown);
    position_ = shown;
    update();
}

void GradientProgressBar::setStartColour(const QColor& colour) {
    startColour_ = colour;
    update();
}

void GradientProgressBar::setEndColour(const QColor& colour) {
    endColour_ = colour;
    update();
}

QSize GradientProgressBar::sizeHint() const {
    return {200, 22};
}

void GradientProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel frame on pixel centres, where antialiasing leaves it
    // sharp.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(style::Navy, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(frame, 3, 3);

    const QRectF inside = frame.adjusted(2, 2, -2, -2);
    // For a widget 200 wide, the inside is 195, so position 50 of 100 fills 97.5.
    const qreal filled = inside.width() * position_ / maximum_;
    if (filled <= 0)
        return;
    // The gradient spans the filled part, so its end colour shows at the tip.
    QLinearGradient gradient(inside.topLeft(), inside.topLeft() + QPointF(filled, 0));
    gradient.setColorAt(0, startColour_);
    gradient.setColorAt(1, endColour_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(inside.topLeft(), QSizeF(filled, inside.height())), 2, 2);
}

} // namespace myovera
