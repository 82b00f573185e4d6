// The virtual clock runs the program's timers in the order of their due time.
#include "platform/VirtualClock.h"

#include <QTest>

using namespace myovera;

class VirtualClockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timersFireInDueOrderWithTheClockAtTheirTime();
    void singleShotFiresOnceAndRestartBeginsANewPeriod();
    void waitInsideAHandlerKeepsTimeMonotonic();
    void timerDeletedWhileWaitingIsForgotten();
    void jitteredTicksComeNearTheirGrid();
};

void VirtualClockTest::timersFireInDueOrderWithTheClockAtTheirTime() {
    VirtualClock clock;
    QObject owner;
    QStringList fired;
    ProgramTimer* slow = clock.createTimer(&owner, 1000);
    ProgramTimer* fast = clock.createTimer(&owner, 400);
    QObject::connect(slow, &ProgramTimer::timeout,
                     [&] { fired << QStringLiteral("slow@%1").arg(clock.tickMs()); });
    QObject::connect(fast, &ProgramTimer::timeout,
                     [&] { fired << QStringLiteral("fast@%1").arg(clock.tickMs()); });
    slow->start();
    fast->start();
    clock.advance(2000);
    QCOMPARE(fired, QStringList({"fast@400", "fast@800", "slow@1000", "fast@1200", "fast@1600",
                                 "slow@2000", "fast@2000"}));
    QCOMPARE(clock.tickMs(), 2000);
}

void VirtualClockTest::singleShotFiresOnceAndRestartBeginsANewPeriod() {
    VirtualClock clock;
    QObject owner;
    int count = 0;
    ProgramTimer* timer = clock.createTimer(&owner, 1000);
    timer->setSingleShot(true);
    QObject::connect(timer, &ProgramTimer::timeout, [&] { ++count; });
    timer->start();
    clock.advance(600);
    timer->start(); // restart: due at 1600 now
    clock.advance(900);
    QCOMPARE(count, 0);
    clock.advance(100);
    QCOMPARE(count, 1);
    QVERIFY(!timer->isActive());
    clock.advance(5000);
    QCOMPARE(count, 1);
}

// As Qt's timers do: a timer whose handler waits does not fire inside that
// wait, and the ticks it missed are not made up but it keeps to its grid;
// other timers go on.
void VirtualClockTest::waitInsideAHandlerKeepsTimeMonotonic() {
    VirtualClock clock;
    QObject owner;
    QList<qint64> ticks;
    QList<qint64> otherTicks;
    ProgramTimer* timer = clock.createTimer(&owner, 1000);
    QObject::connect(timer, &ProgramTimer::timeout, [&] {
        ticks << clock.tickMs();
        if (ticks.size() == 1)
            clock.waitMs(2500, true); // a device exchange inside a timer handler
    });
    ProgramTimer* other = clock.createTimer(&owner, 1000);
    QObject::connect(other, &ProgramTimer::timeout, [&] { otherTicks << clock.tickMs(); });
    timer->start();
    other->start();
    clock.waitMs(1000, false);
    QCOMPARE(clock.tickMs(), 3500);
    QCOMPARE(ticks, QList<qint64>({1000}));
    QCOMPARE(otherTicks, QList<qint64>({1000, 2000, 3000}));
    clock.advance(1000);
    QCOMPARE(ticks, QList<qint64>({1000, 4000}));
}

void VirtualClockTest::timerDeletedWhileWaitingIsForgotten() {
    VirtualClock clock;
    auto* owner = new QObject;
    ProgramTimer* timer = clock.createTimer(owner, 100);
    timer->start();
    QObject::connect(timer, &ProgramTimer::timeout, [&] { delete owner; });
    clock.advance(1000); // must not touch the deleted timer again
    QCOMPARE(clock.tickMs(), 1000);
}

// With jitter, ticks come early and late, now and then much later, but
// never leave their grid: no tick is lost or doubled.
void VirtualClockTest::jitteredTicksComeNearTheirGrid() {
    VirtualClock clock;
    clock.setJitter({5, 10, 400, 7});
    QObject owner;
    QList<qint64> ticks;
    ProgramTimer* timer = clock.createTimer(&owner, 1000);
    QObject::connect(timer, &ProgramTimer::timeout, [&] { ticks << clock.tickMs(); });
    timer->start();
    clock.advance(100'250); // the hundredth may come late
    QCOMPARE(ticks.size(), 100);
    bool early = false;
    bool muchLater = false;
    for (int i = 0; i < ticks.size(); ++i) {
        const qint64 offset = ticks[i] - (i + 1) * 1000;
        QVERIFY2(offset >= -5 && offset <= 250, qPrintable(QString::number(offset)));
        early = early || offset < 0;
        muchLater = muchLater || offset > 5;
    }
    QVERIFY(early);
    QVERIFY(muchLater);
}

QTEST_GUILESS_MAIN(VirtualClockTest)
#include "test_virtual_clock.moc"
