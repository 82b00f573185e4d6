// Quiet time: its lengths, what a restart takes up from the settings, a clock
// set back, and the rule for programs that fill the screen.
#include "live/QuietTime.h"
#include "platform/FullScreenProbe.h"
#include "platform/VirtualClock.h"
#include "settings/SettingsStore.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace myovera;

namespace {

constexpr qint64 Minute = 60'000;

class StandInProbe final : public FullScreenProbe {
public:
    bool otherProgramFillsScreen() const override { return filled; }
    bool filled = false;
};

struct Rig {
    Rig()
        : settings(dir.filePath(QStringLiteral("Myovera.conf")), QSettings::IniFormat),
          store(settings) {}

    std::unique_ptr<QuietTime> makeQuietTime() { return std::make_unique<QuietTime>(clock, store); }

    QTemporaryDir dir;
    VirtualClock clock;
    QSettings settings;
    SettingsStore store;
};

} // namespace

class QuietTimeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lastsAsLongAsChosen_data();
    void lastsAsLongAsChosen();
    void endingByHandIsStoredAndTold();
    void restartTakesUpWhatIsLeft_data();
    void restartTakesUpWhatIsLeft();
    void clockSetBackDoesNotLengthenIt();
    void fullScreenRule();
    void fullScreenRuleNeedsAProbe();
};

void QuietTimeTest::lastsAsLongAsChosen_data() {
    QTest::addColumn<QuietTime::Length>("length");
    QTest::addColumn<qint64>("lastsMs"); // 0: until ended
    QTest::newRow("30 minutes") << QuietTime::Length::HalfHour << 30 * Minute;
    QTest::newRow("one hour") << QuietTime::Length::Hour << 60 * Minute;
    QTest::newRow("until ended") << QuietTime::Length::UntilEnded << qint64(0);
}

void QuietTimeTest::lastsAsLongAsChosen() {
    QFETCH(QuietTime::Length, length);
    QFETCH(qint64, lastsMs);
    Rig rig;
    auto quiet = rig.makeQuietTime();
    QSignalSpy changed(quiet.get(), &QuietTime::changed);
    quiet->start(length);
    QVERIFY(quiet->isActive());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(quiet->isOpenEnded(), lastsMs == 0);
    if (lastsMs == 0) {
        rig.clock.advance(12 * 60 * Minute);
        QVERIFY(quiet->isActive());
        QCOMPARE(rig.store.readQuietTime()->openEnded, true);
        return;
    }
    QCOMPARE(quiet->endsAt(), rig.clock.now().addMSecs(lastsMs));
    rig.clock.advance(lastsMs - 1);
    QVERIFY(quiet->isActive());
    rig.clock.advance(1);
    QVERIFY(!quiet->isActive());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toBool(), false);
    QVERIFY(!rig.store.readQuietTime()); // nothing for the next start
}

void QuietTimeTest::endingByHandIsStoredAndTold() {
    Rig rig;
    auto quiet = rig.makeQuietTime();
    quiet->start(QuietTime::Length::Hour);
    QVERIFY(rig.store.readQuietTime());
    // A second choice sets a new end.
    rig.clock.advance(10 * Minute);
    quiet->start(QuietTime::Length::HalfHour);
    QCOMPARE(quiet->endsAt(), rig.clock.now().addMSecs(30 * Minute));
    QSignalSpy changed(quiet.get(), &QuietTime::changed);
    quiet->end();
    QVERIFY(!quiet->isActive());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!rig.store.readQuietTime());
    quiet->end(); // nothing to end
    QCOMPARE(changed.count(), 1);
}

void QuietTimeTest::restartTakesUpWhatIsLeft_data() {
    QTest::addColumn<QString>("stored"); // "+n": the end n minutes from now
    QTest::addColumn<bool>("active");
    QTest::addColumn<qint64>("leftMs"); // 0: open-ended or not active
    QTest::newRow("half an hour left") << "+30" << true << 30 * Minute;
    QTest::newRow("a minute left") << "+1" << true << Minute;
    QTest::newRow("exactly an hour left") << "+60" << true << 60 * Minute;
    QTest::newRow("until ended") << "open" << true << qint64(0);
    QTest::newRow("over a minute ago") << "-1" << false << qint64(0);
    QTest::newRow("ends now") << "+0" << false << qint64(0);
    QTest::newRow("more than any quiet time lasts") << "+61" << false << qint64(0);
    QTest::newRow("far in the future") << "+5256000" << false << qint64(0);
    QTest::newRow("not a time") << "tomorrow" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
}

void QuietTimeTest::restartTakesUpWhatIsLeft() {
    QFETCH(QString, stored);
    QFETCH(bool, active);
    QFETCH(qint64, leftMs);
    Rig rig;
    QString value = stored;
    if (stored.startsWith(QLatin1Char('+')) || stored.startsWith(QLatin1Char('-')))
        value =
            rig.clock.now().toUTC().addMSecs(stored.toLongLong() * Minute).toString(Qt::ISODate);
    rig.settings.setValue(QStringLiteral("QuietTimeEnd"), value);

    auto quiet = rig.makeQuietTime();
    quiet->resume();
    QCOMPARE(quiet->isActive(), active);
    if (!active) {
        QVERIFY(!rig.store.readQuietTime()); // nor at the start after this one
        return;
    }
    QCOMPARE(quiet->isOpenEnded(), leftMs == 0);
    if (leftMs == 0)
        return;
    rig.clock.advance(leftMs - 1000);
    QVERIFY(quiet->isActive());
    rig.clock.advance(1000);
    QVERIFY(!quiet->isActive());
}

void QuietTimeTest::clockSetBackDoesNotLengthenIt() {
    Rig rig;
    auto quiet = rig.makeQuietTime();
    quiet->start(QuietTime::Length::HalfHour);
    rig.clock.setWallClockBy(-2 * 60 * Minute);
    rig.clock.advance(30 * Minute);
    QVERIFY(!quiet->isActive());

    // Set back before a restart, the stored end lies too far ahead.
    quiet->start(QuietTime::Length::HalfHour);
    rig.clock.setWallClockBy(-2 * 60 * Minute);
    auto afterRestart = rig.makeQuietTime();
    afterRestart->resume();
    QVERIFY(!afterRestart->isActive());
}

void QuietTimeTest::fullScreenRule() {
    Rig rig;
    StandInProbe probe;
    auto quiet = rig.makeQuietTime();
    quiet->setFullScreenRule(&probe, true);

    // A presentation starts: quiet within one check, until it leaves.
    probe.filled = true;
    rig.clock.advance(QuietTime::FullScreenCheckMs);
    QVERIFY(quiet->isActive());
    QVERIFY(quiet->isOpenEnded());
    QVERIFY(!rig.store.readQuietTime()); // not the user's: not taken up at a restart
    probe.filled = false;
    rig.clock.advance(QuietTime::FullScreenCheckMs);
    QVERIFY(!quiet->isActive());

    // Ended by hand during the presentation, it stays ended until the next one.
    probe.filled = true;
    rig.clock.advance(QuietTime::FullScreenCheckMs);
    quiet->end();
    rig.clock.advance(10 * QuietTime::FullScreenCheckMs);
    QVERIFY(!quiet->isActive());
    probe.filled = false;
    rig.clock.advance(QuietTime::FullScreenCheckMs);
    probe.filled = true;
    rig.clock.advance(QuietTime::FullScreenCheckMs);
    QVERIFY(quiet->isActive());

    // The user's own quiet time outlasts the presentation...
    quiet->start(QuietTime::Length::HalfHour);
    probe.filled = false;
    rig.clock.advance(QuietTime::FullScreenCheckMs);
    QVERIFY(quiet->isActive());
    // ...and when it runs out during the next one, the rule takes over.
    probe.filled = true;
    rig.clock.advance(30 * Minute);
    QVERIFY(quiet->isActive());
    QVERIFY(quiet->isOpenEnded());

    // Switching the rule off ends what it started.
    quiet->setFullScreenRule(&probe, false);
    QVERIFY(!quiet->isActive());
    rig.clock.advance(QuietTime::FullScreenCheckMs);
    QVERIFY(!quiet->isActive());
}

void QuietTimeTest::fullScreenRuleNeedsAProbe() {
    Rig rig;
    auto quiet = rig.makeQuietTime();
    quiet->setFullScreenRule(nullptr, true);
    rig.clock.advance(60 * Minute);
    QVERIFY(!quiet->isActive());
}

QTEST_GUILESS_MAIN(QuietTimeTest)
#include "test_quiet_time.moc"
