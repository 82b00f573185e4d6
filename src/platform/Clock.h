#pragma once

#include "ProgramTimer.h"

#include <QDateTime>
#include <QtGlobal>
#include <memory>

namespace myovera {

// Owns the program's time: the millisecond tick counter, the one blocking
// wait and every timer. Production runs on the wall clock; tests use the
// virtual clock, on which a wait advances time at once.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since an arbitrary start, never decreasing.
    virtual qint64 tickMs() const = 0;

    // The computer's local date and time, for what is stamped with the time
    // of day (charts, export lines, the device's clock).
    virtual QDateTime now() const = 0;

    // Waits ms milliseconds. With pump (or for waits longer than a second)
    // pending events are processed meanwhile, so handlers may run inside the
    // wait; callers re-check their flags afterwards.
    virtual void waitMs(int ms, bool pump) = 0;

    // Creates a stopped timer owned by parent.
    virtual ProgramTimer* createTimer(QObject* parent, int intervalMs) = 0;
};

} // namespace myovera
