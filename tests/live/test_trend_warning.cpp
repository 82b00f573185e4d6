// The tension-trend warning: window length, trend ring, slope and verdict,
// and how Timer_Warnung is kept.
#include "live/TrendWarning.h"
#include "platform/VirtualClock.h"

#include <QList>
#include <QSignalSpy>
#include <QTest>

using namespace myovera;

class TrendWarningTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void warningWindowFromStaticValue_data();
    void warningWindowFromStaticValue();
    void ringKeepsTheNewestAtThePosition();
    void shrunkWindowStartsAgainAtSlotZero();
    void slopeRunsFromOldestToNewest_data();
    void slopeRunsFromOldestToNewest();
    void verdict_data();
    void verdict();
    void unchangedIntervalKeepsTheTimerRunning();
};

// The window is 40 minutes less half the static value, with the value held to 20..60 and so the
// result to 30..10. Halves round to the even neighbour: 21 gives 29.5 and so 30, 23 gives 28.5 and
// so 28.
void TrendWarningTest::warningWindowFromStaticValue_data() {
    QTest::addColumn<int>("staticValue");
    QTest::addColumn<int>("minutes");
    QTest::newRow("0") << 0 << 30;
    QTest::newRow("19") << 19 << 30;
    QTest::newRow("20") << 20 << 30;
    QTest::newRow("21: 29.5 to even") << 21 << 30;
    QTest::newRow("23: 28.5 to even") << 23 << 28;
    QTest::newRow("24") << 24 << 28;
    QTest::newRow("57: 11.5 to even") << 57 << 12;
    QTest::newRow("59: 10.5 to even") << 59 << 10;
    QTest::newRow("60") << 60 << 10;
    QTest::newRow("61") << 61 << 10;
    QTest::newRow("100") << 100 << 10;
}

void TrendWarningTest::warningWindowFromStaticValue() {
    QFETCH(int, staticValue);
    QFETCH(int, minutes);
    QCOMPARE(warningWindowMinutes(quint16(staticValue)), minutes);
}

void TrendWarningTest::ringKeepsTheNewestAtThePosition() {
    TrendRing ring;
    // The step is added to the position before the value is written, so the first sample of a new
    // ring lands in slot 1, not 0.
    ring.store(7, 1, 60);
    QCOMPARE(ring.position(), 1);
    QCOMPARE(ring.slots()[1], quint16(7));
    ring.store(8, 59, 60); // wraps after slot 59
    QCOMPARE(ring.position(), 0);
    QCOMPARE(ring.slots()[0], quint16(8));
    QCOMPARE(ring.slots()[1], quint16(7)); // the oldest, next to go
}

void TrendWarningTest::shrunkWindowStartsAgainAtSlotZero() {
    TrendRing ring;
    ring.store(5, 100, 180);
    QCOMPARE(ring.position(), 100);
    // 100 + 1 lies beyond the 60 slots now in use, and the position goes to 0, not to 101 % 60 =
    // 41. Shrinking clears nothing: slot 100 keeps its 5.
    ring.store(9, 1, 60); // W went from 30 to 10 minutes
    QCOMPARE(ring.position(), 0);
    QCOMPARE(ring.slots()[0], quint16(9));
    QCOMPARE(ring.slots()[100], quint16(5));
}

void TrendWarningTest::slopeRunsFromOldestToNewest_data() {
    QTest::addColumn<QList<int>>("stored"); // in order of arrival
    QTest::addColumn<int>("length");
    QTest::addColumn<float>("slope");
    QList<int> ramp60;
    QList<int> rampAfterWrap; // 90 samples: the ring wrapped, the oldest sits mid-ring
    QList<int> flat180(180, 42);
    QList<int> stepDown;
    for (int i = 0; i < 60; ++i)
        ramp60 << i;
    // Of these values the last 60 remain, 70 down to 11. The newest sits in slot 30 and the oldest
    // in 31, so reading by slot instead of by age would meet a jump mid-ring and miss the slope of
    // -1.
    for (int i = 0; i < 90; ++i)
        rampAfterWrap << 100 - i;
    for (int i = 0; i < 60; ++i)
        stepDown << (i < 59 ? 100 : 61);
    QTest::newRow("rising ramp") << ramp60 << 60 << 1.0f;
    QTest::newRow("falling ramp after a wrap") << rampAfterWrap << 60 << -1.0f;
    QTest::newRow("flat") << flat180 << 180 << 0.0f;
    // Least squares over 60 positions: the last sample is 39 below the others and 29.5 steps from
    // the middle, and the squared distances from the middle add up to 60 * (3600 - 1) / 12 =
    // 17995. The slope is about -0.064.
    QTest::newRow("drop at the newest") << stepDown << 60 << float(-39 * 29.5 / 17995.0);
}

void TrendWarningTest::slopeRunsFromOldestToNewest() {
    QFETCH(QList<int>, stored);
    QFETCH(int, length);
    QFETCH(float, slope);
    TrendRing ring;
    // Each row stores at least as many samples as its length, so no unwritten slot enters the
    // slope.
    for (int value : stored)
        ring.store(quint16(value), 1, length);
    QVERIFY2(qAbs(ring.slope(length) - slope) < 1e-4f,
             qPrintable(QString::number(ring.slope(length))));
}

void TrendWarningTest::verdict_data() {
    QTest::addColumn<float>("slope");
    QTest::addColumn<int>("staticValue");
    QTest::addColumn<bool>("suppressed");
    QTest::addColumn<TrendVerdict>("verdict");
    // The rows close in on the limits. A rise warns at 0.06 but not at 0.049, and needs a static
    // value of 20. At 60 the level itself warns, even with a slight fall of -0.04, while -0.06
    // counts as falling.
    QTest::newRow("0.06 at 20") << 0.06f << 20 << false << TrendVerdict::Warn;
    QTest::newRow("0.06 at 19") << 0.06f << 19 << false << TrendVerdict::Steady;
    QTest::newRow("0.049 at 40") << 0.049f << 40 << false << TrendVerdict::Steady;
    QTest::newRow("0 at 59") << 0.0f << 59 << false << TrendVerdict::Steady;
    QTest::newRow("0 at 60") << 0.0f << 60 << false << TrendVerdict::Warn;
    QTest::newRow("-0.04 at 60") << -0.04f << 60 << false << TrendVerdict::Warn;
    QTest::newRow("-0.06 at 60") << -0.06f << 60 << false << TrendVerdict::Falling;
    QTest::newRow("-0.01 at 30") << -0.01f << 30 << false << TrendVerdict::Falling;
    // Suppressing takes away the warning, not the verdict on a fall: -0.01 at 80 is still judged
    // Falling.
    QTest::newRow("0.5 at 80, suppressed") << 0.5f << 80 << true << TrendVerdict::Steady;
    QTest::newRow("-0.01 at 80, suppressed") << -0.01f << 80 << true << TrendVerdict::Falling;
}

void TrendWarningTest::verdict() {
    QFETCH(float, slope);
    QFETCH(int, staticValue);
    QFETCH(bool, suppressed);
    QFETCH(TrendVerdict, verdict);
    QCOMPARE(judgeTrend(slope, quint16(staticValue), suppressed), verdict);
}

void TrendWarningTest::unchangedIntervalKeepsTheTimerRunning() {
    VirtualClock clock;
    QObject owner;
    ProgramTimer* timer = clock.createTimer(&owner, 1000);
    QSignalSpy fired(timer, &ProgramTimer::timeout);
    const int tenMinutes = 10 * 60'000;

    applyWarningInterval(*timer, tenMinutes); // stopped timer: started
    QVERIFY(timer->isActive());
    clock.advance(tenMinutes - 1000);
    // One second is left at this call. Had it restarted the running timer, the timeout would move
    // ten minutes on and the count below would still be 0.
    applyWarningInterval(*timer, tenMinutes); // every packet: no restart
    clock.advance(1000);
    QCOMPARE(fired.count(), 1);

    clock.advance(tenMinutes - 1000);
    // Again one second before the old period ends, but with a new interval: the old timeout is
    // dropped and the next one comes a full 20 minutes after this call.
    applyWarningInterval(*timer, 2 * tenMinutes); // W changed: the period starts anew
    clock.advance(1000);
    QCOMPARE(fired.count(), 1);
    clock.advance(2 * tenMinutes - 1000);
    QCOMPARE(fired.count(), 2);
}

QTEST_GUILESS_MAIN(TrendWarningTest)
#include "test_trend_warning.moc"
