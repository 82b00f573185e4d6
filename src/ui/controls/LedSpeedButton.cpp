/*
 * Implements a self-painted button that can latch down alone in a group, with keyboard accelerator
 * and screen reader support. Mouse handlers move state_ between Up, Pressed and Exclusive, while
 * down_ holds the lasting choice; on release setDown() toggles it and updateExclusive() tells
 * siblings of the same group, which answer in buttonPressed(). The clicked signal follows once
 * this has settled. Painting first aligns state_ with the enabled flag, then layers face, bevel,
 * caption and LED.
 */
#include "LedSpeedButton.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEnterEvent>
#include <QKeySequence>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOption>

namespace myovera {

namespace {

// Lower limit at which paintContent() stops shrinking a caption.
constexpr qreal SmallestCaptionPointSize = 6.5;

const QColor BevelGrey{128, 128, 128};
const QColor HoverEdgeTop{255, 226, 174};
const QColor HoverEdgeBottom{255, 194, 81};
constexpr int HoverShift = 3;

void fillGradient(QPainter& painter, const QRect& r, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(r, gradient);
}

// A screen reader's view: a push button named by its caption (or its
// accessible name), checked while Down in a group, pressed like a click.
class SpeedButtonAccessible final : public QAccessibleWidget {
public:
    explicit SpeedButtonAccessible(LedSpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text kind) const override {
        const auto* button = static_cast<const LedSpeedButton*>(widget());
        // An explicit accessible name wins. Otherwise the caption loses its '&' and its line
        // breaks become spaces, so "&Start" is read as "Start".
        if (kind == QAccessible::Name && button->accessibleName().isEmpty())
            return QString(button->caption()).remove(u'&').simplified();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* button = static_cast<const LedSpeedButton*>(widget());
        state.checkable = button->groupIndex() != 0 || button->allowAllUp();
        state.checked = button->isDown();
        state.pressed = button->isDown();
        return state;
    }

    QStringList actionNames() const override {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled())
            return;
        // The same road as a mouse click, so that Down and the group follow.
        const QPointF centre = QRectF(widget()->rect()).center();
        const QPointF global = widget()->mapToGlobal(centre);
        // The press must come first: it sets dragging_, without which mouseReleaseEvent() returns
        // at once. The centre lies inside the button, so the release counts as a click.
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget(), &release);
    }
};

QAccessibleInterface* accessibleSpeedButton(const QString& className, QObject* object) {
    if (className != QLatin1String("myovera::LedSpeedButton") || !object->isWidgetType())
        return nullptr;
    return new SpeedButtonAccessible(static_cast<LedSpeedButton*>(object));
}

} // namespace

LedSpeedButton::LedSpeedButton(QWidget* parent) : QWidget(parent) {
    // Runs once for all buttons of the program.
    static const bool accessible = (QAccessible::installFactory(accessibleSpeedButton), true);
    Q_UNUSED(accessible);
    resize(22, 23);
}

void LedSpeedButton::setAllowAllUp(bool allow) {
    if (allow == allowAllUp_)
        return;
    // Stored before the siblings are told, as they copy the flag from this button.
    allowAllUp_ = allow;
    updateExclusive();
}

void LedSpeedButton::setGroupIndex(int index) {
    if (index == groupIndex_)
        return;
    groupIndex_ = index;
    updateExclusive();
}

void LedSpeedButton::setDown(bool down) {
    // Only a button in a group can stay down.
    if (groupIndex_ == 0)
        down = false;
    // Without AllowAllUp a button that is down refuses to come up by this call; it rises when
    // another of its group goes down.
    if (down == down_ || (down_ && !allowAllUp_))
        return;
    down_ = down;
    if (down) {
        // Coming from Pressed, the face already looks sunken, so only Up needs a repaint here.
        if (state_ == State::Up)
            update();
        state_ = State::Exclusive;
        // Called after down_ is set, because the siblings read it from this button.
        updateExclusive();
    } else {
        state_ = State::Up;
        update();
    }
}

// Tells the other buttons of the group who went down and which AllowAllUp
// the group follows now.
void LedSpeedButton::updateExclusive() {
    if (groupIndex_ == 0 || !parentWidget())
        return;
    // Only direct children of the same parent count, so equal group numbers under different
    // parents don't affect each other.
    const auto siblings = parentWidget()->findChildren<LedSpeedButton*>(Qt::FindDirectChildrenOnly);
    for (LedSpeedButton* button : siblings) {
        if (button != this && button->groupIndex_ == groupIndex_)
            button->buttonPressed(*this);
    }
}

void LedSpeedButton::buttonPressed(const LedSpeedButton& sender) {
    // Changes the fields directly, since setDown() would refuse to raise the button without
    // AllowAllUp. It does not call updateExclusive() either, so the message isn't passed back and
    // forth.
    if (sender.down_ && down_) {
        down_ = false;
        state_ = State::Up;
        update();
    }
    allowAllUp_ = sender.allowAllUp_;
}

void LedSpeedButton::setMargin(int margin) {
    if (margin == margin_ || margin < -1)
        return;
    margin_ = margin;
    update();
}

void LedSpeedButton::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    // The old accelerator is given back first, or it would go on triggering the button.
    if (shortcutId_ != 0)
        releaseShortcut(shortcutId_);
    // A caption like "&Start" yields Alt+S; without a mnemonic the sequence is empty and the id 0
    // stands for no shortcut.
    const QKeySequence accelerator = QKeySequence::mnemonic(caption);
    shortcutId_ = accelerator.isEmpty() ? 0 : grabShortcut(accelerator);
    update();
}

void LedSpeedButton::click() {
    Q_EMIT clicked();
}

bool LedSpeedButton::event(QEvent* e) {
    // The accelerator only emits clicked; unlike a mouse release, it leaves down_ and the group as
    // they are. The event counts as handled even when the button is disabled or hidden.
    if (e->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(e)->shortcutId() == shortcutId_) {
        if (isEnabled() && isVisible() && (!parentWidget() || parentWidget()->isVisible()))
            click();
        return true;
    }
    return QWidget::event(e);
}

void LedSpeedButton::fixState() {
    if (!isEnabled()) {
        state_ = State::Disabled;
        // Ends a press in progress, so its later release does nothing.
        dragging_ = false;
    } else if (state_ == State::Disabled) {
        // down_ survives disabling, so a latched button returns to Exclusive rather than Up.
        state_ = down_ && groupIndex_ != 0 ? State::Exclusive : State::Up;
    }
}

bool LedSpeedButton::looksDown() const {
    return state_ == State::Pressed || state_ == State::Exclusive || down_;
}

bool LedSpeedButton::contains(QPointF p) const {
    return p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() <= height();
}

void LedSpeedButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    // A latched button keeps its Exclusive state during the press; only the dragging starts.
    if (!down_) {
        state_ = State::Pressed;
        update();
    }
    dragging_ = true;
}

void LedSpeedButton::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_)
        return;
    // With the mouse held, the button rises when the pointer leaves it and sinks again when it
    // returns. One that is down stays Exclusive either way.
    State next = contains(e->position()) ? State::Pressed : State::Up;
    if (down_)
        next = State::Exclusive;
    if (next != state_) {
        state_ = next;
        update();
    }
}

void LedSpeedButton::mouseReleaseEvent(QMouseEvent* e) {
    if (!dragging_)
        return;
    dragging_ = false;
    const bool inside = contains(e->position());
    if (groupIndex_ == 0) {
        state_ = State::Up;
        // The hover look ends with the click and returns when the mouse next enters.
        mouseInside_ = false;
        if (inside)
            update();
    } else if (inside) {
        // In a group with AllowAllUp a second click raises the button; without it setDown()
        // refuses and the button stays down.
        setDown(!down_);
        // setDown() doesn't repaint when it comes from Pressed or refuses the change, so it is
        // done here.
        if (down_)
            update();
    } else {
        if (down_)
            state_ = State::Exclusive;
        update();
    }
    // Comes last, so that receivers see the new Down state of the whole group.
    if (inside)
        click();
}

void LedSpeedButton::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click presses the button as well.
    mousePressEvent(e);
    // The press leaves down_ alone, so this holds when the button was already down, for instance
    // from the first click of the pair.
    if (e->button() == Qt::LeftButton && down_)
        Q_EMIT doubleClicked();
}

void LedSpeedButton::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    // No hover starts while some widget holds the mouse grab, as during a drag begun elsewhere.
    if (mouseInside_ || !isEnabled() || QWidget::mouseGrabber())
        return;
    mouseInside_ = true;
    update();
}

void LedSpeedButton::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    if (!isEnabled() || !mouseInside_)
        return;
    mouseInside_ = false;
    update();
}

void LedSpeedButton::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    switch (e->type()) {
    case QEvent::EnabledChange:
        // Done at once, so that state() is right before the next paint.
        fixState();
        update();
        break;
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange:
        update();
        break;
    default:
        break;
    }
}

void LedSpeedButton::paintEvent(QPaintEvent*) {
    fixState();
    // While disabled the last colour is kept, and the LED isn't painted.
    if (isEnabled())
        ledColour_ = looksDown() ? colours_.clLedColON : colours_.clLedColOFF;

    QPainter painter(this);
    // Rounded corners: those pixels are left to the parent's background.
    QRegion face(rect());
    for (const QPoint& p : speedbutton::cornerPixels(size()))
        face -= QRect(p, QSize(1, 1));
    painter.setClipRegion(face);

    paintFace(painter);
    if (isEnabled())
        paintBevel(painter);
    paintContent(painter);
    if (ledVisible_ && isEnabled())
        paintLed(painter);
}

void LedSpeedButton::paintFace(QPainter& painter) const {
    const QRect r = rect();
    // Checked before looksDown(), which is also true for a disabled button that is latched.
    if (state_ == State::Disabled) {
        fillGradient(painter, r, colours_.cl2DISABLED_End_notFlat,
                     colours_.cl1DISABLED_Start_notFlat);
    } else if (looksDown()) {
        fillGradient(painter, r, colours_.cl3DOWN_Start_notFlat, colours_.cl4DOWN_End_notFlat);
    } else if (!mouseInside_ || dragging_) {
        // A drag shows the normal face instead of the hover one when the pointer has left the
        // button.
        fillGradient(painter, r, colours_.cl7UP_Start_notFlat, colours_.cl8UP_End_notFlat);
    } else {
        // Hover: the face moves 3 pixels right and down over an orange edge.
        fillGradient(painter, r, HoverEdgeTop, HoverEdgeBottom);
        // The shifted face leaves a strip 3 pixels wide at the top and left in orange; what sticks
        // out at the right and bottom is clipped.
        fillGradient(painter, r.translated(HoverShift, HoverShift),
                     colours_.cl5UP_MouseOver_Start_notFlat, colours_.cl6UP_MouseOver_End_notFlat);
    }
}

void LedSpeedButton::paintBevel(QPainter& painter) const {
    const speedbutton::Bevel lines = speedbutton::bevel(size());
    const bool sunken = looksDown();
    // Swapping the two colours turns the raised edge into a sunken one.
    painter.setPen(sunken ? BevelGrey : QColor(Qt::white));
    painter.drawPolyline(lines.first);
    painter.setPen(sunken ? QColor(Qt::white) : BevelGrey);
    painter.drawPolyline(lines.second);
}

void LedSpeedButton::paintContent(QPainter& painter) const {
    const QRect area = speedbutton::textArea(size(), textOffsetLeft_);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), Qt::AlignCenter)) |
                      Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : 0);
    if (caption_.isEmpty() || area.isEmpty())
        return;
    // A caption too long for the button is set smaller rather than cut off.
    QFont font = painter.font();
    QRect needed = QFontMetrics(font).boundingRect(area, flags, caption_);
    // Shrinks in half-point steps: a 9-point caption tries 8.5, 8, 7.5, 7 and 6.5, then stops. A
    // font sized in pixels reports -1 point and stays as it is.
    while ((needed.height() > area.height() || needed.width() > area.width()) &&
           font.pointSizeF() > SmallestCaptionPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        needed = QFontMetrics(font).boundingRect(area, flags, caption_);
    }
    // A caption still too large at the smallest size is limited to the area, and the clip below
    // cuts the rest.
    const QSize textSize = needed.size().boundedTo(area.size());
    if (textSize.isEmpty())
        return;

    // A pressed button's caption sits one pixel lower right.
    const QPoint offset =
        state_ == State::Pressed || state_ == State::Exclusive ? QPoint(1, 1) : QPoint();
    const QRect place = speedbutton::captionRect(size(), textSize, margin_).translated(offset);
    // Saved so that the caption's narrower clip doesn't cut the LED painted afterwards.
    painter.save();
    painter.setFont(font);
    painter.setClipRect(area.translated(offset), Qt::IntersectClip);
    if (state_ == State::Disabled) {
        // A white copy one pixel lower right goes under the grey text, which makes it look
        // engraved.
        painter.setPen(Qt::white);
        painter.drawText(place.translated(1, 1), flags, caption_);
        painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    } else {
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    }
    painter.drawText(place, flags, caption_);
    painter.restore();
}

void LedSpeedButton::paintLed(QPainter& painter) const {
    const std::optional<speedbutton::LedGeometry> led =
        speedbutton::ledGeometry(size(), ledRadius_);
    // Without a geometry for this size and radius no LED is drawn.
    if (!led)
        return;
    // QPainter outlines on both edges of a rectangle; the discs keep their
    // right and bottom edge exclusive.
    const auto outline = [](const QRect& r) { return r.adjusted(0, 0, -1, -1); };
    // Later discs cover earlier ones, so the order has to stay outer, lamp, core, with the
    // highlights last.
    painter.setPen(BevelGrey);
    painter.setBrush(BevelGrey);
    painter.drawEllipse(outline(led->outer));
    painter.setBrush(ledColour_);
    painter.drawEllipse(outline(led->lamp));
    painter.setBrush(BevelGrey);
    painter.drawEllipse(outline(led->core));
    painter.setPen(Qt::white);
    for (const QPoint& p : led->highlights)
        painter.drawPoint(p);
}

} // namespace myovera
