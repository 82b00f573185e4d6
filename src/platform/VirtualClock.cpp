/*
 * Runs timers on a simulated clock that moves only when someone waits or advances. Each timer
 * keeps two times, due_ on its regular grid and deliverAt_ with jitter applied;
 * fireDueTimersUntil() repeatedly picks the earliest delivery, sets now_ to it and emits
 * timeout(). Handlers may themselves wait, which enters the same loop again, so timers and clock
 * can change during each emit.
 */
#include "VirtualClock.h"

#include <QCoreApplication>
#include <algorithm>

namespace myovera {

// On a running timer this begins a new period from the current time; the part already elapsed is
// lost.
void VirtualTimer::setInterval(int ms) {
    interval_ = ms;
    if (active_)
        start();
}

void VirtualTimer::start() {
    active_ = true;
    // At least 1 ms ahead, so that a timer with interval 0 cannot fire forever without time moving
    // on.
    scheduleAt(clock_.tickMs() + std::max(interval_, 1));
}

void VirtualTimer::scheduleAt(qint64 due) {
    due_ = due;
    deliverAt_ = clock_.deliveryTime(due, interval_, singleShot_);
    order_ = clock_.nextOrder();
}

void VirtualClock::setJitter(const Jitter& jitter) {
    jitter_ = jitter;
    random_.seed(jitter.seed);
}

qint64 VirtualClock::deliveryTime(qint64 due, int intervalMs, bool singleShot) {
    if (singleShot || (jitter_.earlyOrLateMs == 0 && jitter_.lateEvery == 0))
        return due;
    // Interval 100 gives limit 25, so a jitter of 40 is cut to offsets from -25 to 25. Below 4 ms
    // the limit is 0 and ticks stay punctual.
    const int limit = intervalMs / 4;
    const int spread = std::min(jitter_.earlyOrLateMs, limit);
    qint64 offset = spread > 0 ? random_.bounded(-spread, spread + 1) : 0;
    if (jitter_.lateEvery > 0 && random_.bounded(jitter_.lateEvery) == 0)
        offset = std::min(jitter_.lateByMs, limit);
    // An early offset must not place the delivery in the past.
    return std::max(due + offset, now_);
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
            if (!timer->active_ || timer->firing_ || timer->deliverAt_ > target)
                continue;
            if (!next || timer->deliverAt_ < next->deliverAt_ ||
                (timer->deliverAt_ == next->deliverAt_ && timer->order_ < next->order_))
                next = timer;
        }
        if (!next)
            break;
        now_ = std::max(now_, next->deliverAt_);
        // Rescheduled before the handler runs, so that a stop() or start() inside it has the last
        // word. Counting from due_ rather than now_ keeps jitter from adding up.
        if (next->singleShot_)
            next->active_ = false;
        else
            next->scheduleAt(next->due_ + std::max(next->interval_, 1));
        // The handler may delete its own timer; the QPointer then turns null and the timer is not
        // touched again.
        const QPointer<VirtualTimer> fired = next;
        fired->firing_ = true;
        Q_EMIT fired->timeout();
        if (fired) {
            fired->firing_ = false;
            // As with Qt's timers, ticks that fell due during its own wait
            // are dropped, and the timer keeps to its grid.
            if (fired->active_ && !fired->singleShot_ && fired->due_ <= now_) {
                const qint64 interval = std::max(fired->interval_, 1);
                // Takes the first grid point after now_. With interval 100, a tick fired at 100
                // has due_ 200; if its handler waited until 350, (350 - 200) / 100 + 1 = 2 periods
                // lead to 400.
                fired->scheduleAt(fired->due_ + ((now_ - fired->due_) / interval + 1) * interval);
            }
        }
        QCoreApplication::processEvents();
    }
    // A handler's own wait may already have gone past target, and time must not run back.
    now_ = std::max(now_, target);
}

} // namespace myovera
