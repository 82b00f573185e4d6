/*
 * Fades an overlay in over a window and out again, disabling the visible main and biofeedback
 * windows meanwhile. hold() sets a holder's flag and starts the fade only if the overlay is
 * hidden; release() clears the flag and fades out once no flag is left. Both fades run the event
 * loop, so other handlers can hold, release or hide the overlay halfway, which is why flags and
 * visibility are read again after the steps.
 */
#include "GreyOut.h"

#include "DimOverlay.h"

#include <QCoreApplication>
#include <QDialog>
#include <algorithm>

namespace myovera {

namespace {

std::size_t slot(DimHolder holder) {
    return static_cast<std::size_t>(holder);
}

} // namespace

GreyOut::GreyOut(QObject* parent) : QObject(parent), overlay_(std::make_unique<DimOverlay>()) {}

GreyOut::~GreyOut() = default;

void GreyOut::setMainWindow(QWidget* w) {
    mainWindow_ = w;
}

void GreyOut::setBiofeedbackWindow(QWidget* w) {
    biofeedbackWindow_ = w;
}

void GreyOut::setHolder(DimHolder holder, bool held) {
    holders_[slot(holder)] = held;
}

bool GreyOut::holds(DimHolder holder) const {
    return holders_[slot(holder)];
}

bool GreyOut::noDimHolder() const {
    return std::none_of(holders_.begin(), holders_.end(), [](bool held) { return held; });
}

bool GreyOut::overlayVisible() const {
    return overlay_->isVisible();
}

QWidget* GreyOut::dimTarget() const {
    return dimTarget_;
}

QWidget* GreyOut::overlay() const {
    return overlay_.get();
}

void GreyOut::setAlpha(int alpha) {
    overlay_->setWindowOpacity(alpha / 255.0);
}

void GreyOut::dimBehind(QWidget* w) {
    dimTarget_ = w;
    // A null owner clears the dim target and stops here, although hold() has already set the flag.
    if (!w)
        return;

    disabled_ = {};
    std::size_t n = 0;
    for (QWidget* window : {mainWindow_.data(), biofeedbackWindow_.data()}) {
        if (window && window->isVisible()) {
            window->setEnabled(false);
            disabled_[n++] = window;
        }
    }

    // A child widget's geometry is relative to its parent, so its corner is mapped to screen
    // coordinates.
    const QRect frame =
        w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    overlay_->setGeometry(frame);
    setAlpha(0);
    overlay_->show();
    overlay_->raise();

    // Alpha climbs from 0 to 8 * 27 = 216 of 255, an opacity of about 0.85; undim() walks the same
    // steps back.
    for (int i = 0; i < FadeSteps; ++i) {
        setAlpha(AlphaStep * i);
        QCoreApplication::processEvents();
        if (!overlay_->isVisible())
            return; // released while still fading in
    }
}

void GreyOut::undim() {
    if (dimTarget_)
        dimTarget_->window()->raise();
    overlay_->raise();

    for (int i = FadeSteps - 1; i >= 0; --i) {
        setAlpha(AlphaStep * i);
        QCoreApplication::processEvents();
        if (!overlay_->isVisible())
            break; // somebody undimmed meanwhile
    }

    if (!noDimHolder() && overlay_->isVisible()) {
        // A holder came while fading out: stay dimmed.
        setAlpha(AlphaStep * (FadeSteps - 1));
        return;
    }
    overlay_->hide();
    enableDimmedWindows();
}

void GreyOut::enableDimmedWindows() {
    for (QWidget* window : {mainWindow_.data(), biofeedbackWindow_.data()}) {
        const bool disabledByUs =
            std::find(disabled_.begin(), disabled_.end(), window) != disabled_.end();
        // An empty entry in disabled_ equals a null window, so the null test must come first.
        if (window && (window->isVisible() || disabledByUs))
            window->setEnabled(true);
    }
    disabled_ = {};
}

void GreyOut::hold(DimHolder holder, QWidget* owner) {
    setHolder(holder, true);
    if (!overlayVisible())
        dimBehind(owner);
}

void GreyOut::release(DimHolder holder) {
    setHolder(holder, false);
    releaseIfNoHolder();
}

void GreyOut::releaseIfNoHolder() {
    if (!noDimHolder() || !overlayVisible())
        return;
    // Copied before the fade, whose events may delete the target or set another one.
    const QPointer<QWidget> target = dimTarget_;
    if (target)
        target->repaint();
    undim();
    // Still visible means a new holder came during the fade; focus stays with its window.
    if (overlayVisible() || !target)
        return;
    if (target->isWindow())
        target->activateWindow();
    else
        target->setFocus();
    target->window()->raise();
}

int GreyOut::showModalDimmed(QDialog& window, DimHolder holder, QWidget* owner) {
    hold(holder, owner);
    // Must follow hold(), which may just have disabled the window's parent.
    keepUsable(window);
    const int result = window.exec();
    release(holder);
    return result;
}

void GreyOut::keepUsable(QWidget& window) {
    // Disabled only through its parent: enable it on its own.
    if (!window.isEnabled() && !window.testAttribute(Qt::WA_ForceDisabled))
        window.setEnabled(true);
}

} // namespace myovera
