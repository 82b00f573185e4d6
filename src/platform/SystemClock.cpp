/*
 * Supplies real time: a millisecond counter that starts at construction, waits, and timers that
 * wrap a QTimer behind the ProgramTimer interface. Timers and longer waits depend on the Qt event
 * loop of the calling thread.
 */
#include "SystemClock.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace myovera {

namespace {

class SystemTimer final : public ProgramTimer {
public:
    // timer_ is a child of this object, so it follows it to another thread. As a member it is
    // destroyed before the QObject base deletes its children, so it is not deleted twice.
    SystemTimer(QObject* parent, int intervalMs) : ProgramTimer(parent), timer_(this) {
        timer_.setInterval(intervalMs);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &ProgramTimer::timeout);
    }

    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }
    void setSingleShot(bool singleShot) override { timer_.setSingleShot(singleShot); }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

} // namespace

SystemClock::SystemClock() {
    elapsed_.start();
}

qint64 SystemClock::tickMs() const {
    return elapsed_.elapsed();
}

void SystemClock::waitMs(int ms, bool pump) {
    if (ms <= 0)
        return;
    // Only short waits block the thread. With pump false, 1000 ms sleeps but 1001 ms runs the
    // event loop, so handlers can run during it.
    if (!pump && ms <= 1000) {
        QThread::msleep(static_cast<unsigned long>(ms));
        return;
    }
    // A nested event loop that sleeps between events instead of spinning.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

ProgramTimer* SystemClock::createTimer(QObject* parent, int intervalMs) {
    return new SystemTimer(parent, intervalMs);
}

} // namespace myovera
