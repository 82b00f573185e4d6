#pragma once

#include "Clock.h"

#include <QList>
#include <QPointer>
#include <QRandomGenerator>

namespace myovera {

// Virtual time for tests and benchmarks: waitMs and advance move time forward
// at once, firing every due timer in the order of its due time.
class VirtualClock final : public Clock {
public:
    qint64 tickMs() const override { return now_; }
    // The real time at construction, moved on by virtual time.
    QDateTime now() const override { return start_.addMSecs(now_ + wallShiftMs_); }
    void waitMs(int ms, bool pump) override;
    ProgramTimer* createTimer(QObject* parent, int intervalMs) override;

    // Moves time forward by ms, firing due timers and processing events.
    void advance(qint64 ms);

    // Real timers are not punctual: a repeating timer's tick then comes up to
    // earlyOrLateMs early or late, and every lateEvery-th tick (at random) up
    // to lateByMs late, as when the event loop was busy. The ticks keep to
    // their grid; a tick is never moved by more than a quarter of its period.
    struct Jitter {
        int earlyOrLateMs = 0;
        int lateEvery = 0; // 0: never
        int lateByMs = 0;
        quint32 seed = 1;
    };
    void setJitter(const Jitter& jitter);

    // The computer's clock is set forward (or back, ms < 0): the date and
    // time jump, the tick counter and the timers do not.
    void setWallClockBy(qint64 ms) { wallShiftMs_ += ms; }

private:
    friend class VirtualTimer;
    void fireDueTimersUntil(qint64 target);
    quint64 nextOrder() { return ++order_; }
    // When a tick due at due is delivered.
    qint64 deliveryTime(qint64 due, int intervalMs, bool singleShot);

    qint64 now_ = 0;
    qint64 wallShiftMs_ = 0;
    const QDateTime start_ = QDateTime::currentDateTime();
    quint64 order_ = 0;
    QList<QPointer<class VirtualTimer>> timers_;
    Jitter jitter_;
    QRandomGenerator random_;
};

class VirtualTimer final : public ProgramTimer {
    Q_OBJECT
public:
    VirtualTimer(VirtualClock& clock, QObject* parent, int intervalMs)
        : ProgramTimer(parent), clock_(clock), interval_(intervalMs) {}

    void setInterval(int ms) override;
    int interval() const override { return interval_; }
    void setSingleShot(bool singleShot) override { singleShot_ = singleShot; }
    void start() override;
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

private:
    friend class VirtualClock;
    void scheduleAt(qint64 due);

    VirtualClock& clock_;
    int interval_;
    bool singleShot_ = false;
    bool active_ = false;
    bool firing_ = false;  // its timeout handler runs (and may wait)
    qint64 due_ = 0;       // on the timer's grid
    qint64 deliverAt_ = 0; // when it fires: due_ give or take the jitter
    quint64 order_ = 0;    // breaks ties between timers due at the same moment
};

} // namespace myovera
