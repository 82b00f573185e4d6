#include "VirtualClock.h"

#include <QCoreApplication>
#include <algorithm>

namespace myovera {

void VirtualTimer::setInterval(int ms) {
    interval_ = ms;
    if (active_)
        start();
}

void VirtualTimer::start() {
    active_ = true;
    due_ = clock_.tickMs() + std::max(interval_, 1);
    order_ = clock_.nextOrder();
}

ProgramTimer* VirtualClock::createTimer(QObject* parent, int intervalMs) {
    auto* timer = new VirtualTimer(*this, parent, intervalMs);
    timers_.append(timer);
    return timer;
}

void VirtualClock::waitMs(int ms, bool /*pump*/) {
    // Events are always processed: a test's queued clicks must get their chance.
    advance(std::max(ms, 0));
}

void VirtualClock::advance(qint64 ms) {
    QCoreApplication::processEvents();
    fireDueTimersUntil(now_ + ms);
    QCoreApplication::processEvents();
}

void VirtualClock::fireDueTimersUntil(qint64 target) {
    for (;;) {
        timers_.removeAll(nullptr);
        VirtualTimer* next = nullptr;
        for (const auto& timer : std::as_const(timers_)) {
            // As with Qt's timers, a timer whose handler waits does not fire
            // inside that wait.
            if (!timer->active_ || timer->firing_ || timer->due_ > target)
                continue;
            if (!next || timer->due_ < next->due_ ||
                (timer->due_ == next->due_ && timer->order_ < next->order_))
                next = timer;
        }
        if (!next)
            break;
        now_ = std::max(now_, next->due_);
        if (next->singleShot_) {
            next->active_ = false;
        } else {
            next->due_ += std::max(next->interval_, 1);
            next->order_ = nextOrder();
        }
        const QPointer<VirtualTimer> fired = next;
        fired->firing_ = true;
        Q_EMIT fired->timeout();
        if (fired) {
            fired->firing_ = false;
            // Ticks that fell due during its own wait are not made up.
            if (!fired->singleShot_ && fired->due_ <= now_)
                fired->due_ = now_ + std::max(fired->interval_, 1);
        }
        QCoreApplication::processEvents();
    }
    now_ = std::max(now_, target);
}

} // namespace myovera
