/*
 * Merges bursts of changes into single calls of flush_: request() arms a one-shot timer, and
 * further requests are dropped until it fires.
 */
#include "RedrawThrottle.h"

#include "platform/Clock.h"

#include <algorithm>
#include <limits>

namespace myovera {

RedrawThrottle::RedrawThrottle(Clock& clock, std::function<void()> flush, QObject* parent)
    : QObject(parent), clock_(clock), flush_(std::move(flush)), timer_(clock.createTimer(this, 1)),
      lastFlushMs_(std::numeric_limits<qint64>::min() / 2) {
    timer_->setSingleShot(true);
    connect(timer_, &ProgramTimer::timeout, this, &RedrawThrottle::flush);
}

void RedrawThrottle::request() {
    if (pending_)
        return;
    pending_ = true;
    // A flush 5 ms ago leaves 11 ms to wait; one 40 ms ago gives -24, which is clamped to 1.
    const qint64 frameLeft = lastFlushMs_ + FrameMs - clock_.tickMs();
    timer_->setInterval(int(std::clamp<qint64>(frameLeft, 1, FrameMs)));
    timer_->start();
}

void RedrawThrottle::flush() {
    pending_ = false;
    lastFlushMs_ = clock_.tickMs();
    flush_();
}

} // namespace myovera
