// Quiet time in the live display and the tray icon with its menu: a warning
// that falls due is held back and shows when quiet time ends, while the face,
// the charts and the measurement go on.
#include "LiveRig.h"
#include "i18n/MessageCatalogue.h"
#include "live/BiofeedbackFigure.h"
#include "live/WarningFlags.h"
#include "live/ui/BiofeedbackTray.h"
#include "live/ui/FaceReading.h"
#include "support/QuestionAnswering.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/windows/WarningWindow.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

using namespace myovera;
using namespace myovera::test;

namespace {

// Plays a simulated device into the whole program on virtual time and checks what reaches the
// user: tone requests, the blinking cover, the warning window, and the tray's icon, tooltip and
// menu. The tests build their own LiveRig and call reachLiveDisplay() to bring the live display
// and its tray up. Where a warning is needed, raiseTheTension() steps the tension up, and
// WarningActive or WarningHeld then tells whether the warning was raised or kept back. The tray's
// actions are triggered directly, and their effects are read from the shared program state.
const RecordingTone::Request WarningTone{RecordingTone::Request::Play, 1500, 500};

// The tension rises from 5 to 21 within the half hour the trend is judged
// over, until the live display warns or holds a warning back.
void raiseTheTension(LiveRig& rig) {
    // A reference, so the loop condition sees the flags as each simulated minute leaves them.
    const WarningFlags& warnings = rig.program->warnings();
    // Ends without a warning after 32 minutes at the latest, so callers have to check the flag
    // they expect. If a flag is set already, nothing runs.
    for (int minute = 1; minute <= 32 && !warnings.WarningActive && !warnings.WarningHeld;
         ++minute) {
        // Integer division makes the steps: minute 1 gives 5, minute 2 gives 6, minute 15 gives
        // 13, minute 30 gives 21. Minute 32 would give 22, which the cap keeps at 21.
        rig.device->setTension(std::min(21, 5 + minute * 16 / 30));
        rig.run(60'000);
    }
}

// The sampled pixel has to lie on the plain colour of the face, because the callers compare it
// with faceColour() exactly.
QColor iconCentre(const QSystemTrayIcon& tray) {
    return tray.icon().pixmap(64, 64).toImage().pixelColor(32, 20);
}

} // namespace

class QuietTimeAndTrayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void quietTimeHoldsTheWarningUntilItEnds_data();
    void quietTimeHoldsTheWarningUntilItEnds();
    void standingWarningWaitsForTheEndOfQuietTime();
    void minimisingDuringQuietTimeDropsTheHeldWarning();
    void trayShowsTheFaceTensionAndTrend_data();
    void trayShowsTheFaceTensionAndTrend();
    void trayMenuShowsAndHidesTheWindows();
    void trayMenuClosesThroughTheClosingQuestion_data();
    void trayMenuClosesThroughTheClosingQuestion();
};

void QuietTimeAndTrayTest::quietTimeHoldsTheWarningUntilItEnds_data() {
    // Both rows share the held warning; only the way quiet time ends differs.
    QTest::addColumn<bool>("endedByHand");
    QTest::newRow("ended from the menu") << true;
    QTest::newRow("the hour is over") << false;
}

void QuietTimeAndTrayTest::quietTimeHoldsTheWarningUntilItEnds() {
    QFETCH(bool, endedByHand);
    // Starts at the tension of the first step in raiseTheTension(), so the trend climbs without a
    // jump.
    LiveRig rig(Edition::Workstation, 5);
    rig.reachLiveDisplay();
    const WarningFlags& warnings = rig.program->warnings();
    BiofeedbackTray& tray = rig.live().tray();
    tray.quietHourAction->trigger();
    QVERIFY(rig.live().quietTime().isActive());
    QVERIFY(tray.endQuietTimeAction->isEnabled());
    // Built while quiet time runs, since it needs the end time, and kept to check later that the
    // tooltip has lost it.
    const QString note = rig.texts()[msg::QuietTimeUntilNote].arg(
        QLocale().toString(rig.live().quietTime().endsAt().time(), QLocale::ShortFormat));
    QVERIFY(tray.icon().toolTip().endsWith(note));
    QVERIFY(rig.window().findChild<FaceReading*>()->trend().contains(note));

    // Takes 32 minutes at most, so the quiet hour is still running when the warning falls due.
    raiseTheTension(rig);
    QVERIFY(warnings.WarningHeld);
    QVERIFY(!warnings.WarningActive);
    QVERIFY(!rig.program.tone.requests.contains(WarningTone));
    // The face goes on and does not blink; a click opens no warning.
    rig.run(5000);
    // 21 is first set in minute 30, so this also shows that the warning did not fall due before
    // then.
    QCOMPARE(rig.window().figure().staticValue(), 21);
    QVERIFY(!rig.window().coverShown());
    // The same click opens the warning window once quiet time is over, so here it is the held
    // state and not the position that keeps it closed.
    QTest::mouseClick(&rig.window(), Qt::LeftButton, {}, QPoint(45, 65));
    QVERIFY(!rig.program->warningWindow().isVisible());

    // The rest of the hour is measured on the program's virtual clock, since the system clock does
    // not follow rig.run().
    if (endedByHand)
        tray.endQuietTimeAction->trigger();
    else
        rig.run(rig.live().quietTime().endsAt().toMSecsSinceEpoch() -
                rig.program.clock.now().toMSecsSinceEpoch());
    QVERIFY(!rig.live().quietTime().isActive());
    // The held warning becomes active with the end of quiet time itself; in the row ended by hand
    // no time passes in between.
    QVERIFY(warnings.WarningActive);
    QVERIFY(rig.program.tone.requests.contains(WarningTone));
    QVERIFY(!tray.icon().toolTip().contains(note));
    QTest::mouseClick(&rig.window(), Qt::LeftButton, {}, QPoint(45, 65));
    QVERIFY(rig.program->warningWindow().isVisible());
}

// The reverse order: the warning is already on screen when quiet time starts, so it has to be
// taken back and raised again later.
void QuietTimeAndTrayTest::standingWarningWaitsForTheEndOfQuietTime() {
    LiveRig rig(Edition::Workstation, 5);
    rig.reachLiveDisplay();
    WarningFlags& warnings = rig.program->warnings();
    raiseTheTension(rig);
    QVERIFY(warnings.WarningActive);
    QTest::mouseClick(&rig.window(), Qt::LeftButton, {}, QPoint(45, 65));
    WarningWindow& warning = rig.program->warningWindow();
    QVERIFY(warning.isVisible());

    // A call comes in.
    rig.live().tray().quietUntilEndedAction->trigger();
    // Checked without running the clock: starting quiet time closes the window and clears the flag
    // at once.
    QVERIFY(!warning.isVisible());
    QVERIFY(!warnings.WarningActive);
    rig.run(60'000);
    QVERIFY(!rig.window().coverShown());
    // Counted after the quiet minute, so the comparison below sees just the tone that the end of
    // quiet time adds. 1500 is the value WarningTone carries too.
    const int tones = rig.program.tone.count(1500);

    rig.live().tray().endQuietTimeAction->trigger();
    QVERIFY(warnings.WarningActive);
    QCOMPARE(rig.program.tone.count(1500), tones + 1);
}

void QuietTimeAndTrayTest::minimisingDuringQuietTimeDropsTheHeldWarning() {
    LiveRig rig(Edition::Workstation, 5);
    rig.reachLiveDisplay();
    WarningFlags& warnings = rig.program->warnings();
    // This length has no end time that could pass while the tension rises.
    rig.live().quietTime().start(QuietTime::Length::UntilEnded);
    raiseTheTension(rig);
    QVERIFY(warnings.WarningHeld);
    // Minimising clears a warning as it always did; the next check finds
    // the trend again.
    rig.main().showMinimized();
    QVERIFY(!warnings.WarningHeld);
    rig.window().showNormal();
    rig.live().quietTime().end();
    // No time may pass before this check: the tension is still raised, and the next look at the
    // trend could warn again.
    QVERIFY(!warnings.WarningActive);
}

// The language is an index, in the order the row names give: 0 German, 1 English, 2 Dutch, 3
// French.
void QuietTimeAndTrayTest::trayShowsTheFaceTensionAndTrend_data() {
    QTest::addColumn<int>("tension");
    QTest::addColumn<int>("language");
    QTest::newRow("green, German") << 5 << 0;
    QTest::newRow("yellow, English") << 25 << 1;
    QTest::newRow("red, Dutch") << 60 << 2;
    QTest::newRow("red, French") << 100 << 3;
}

void QuietTimeAndTrayTest::trayShowsTheFaceTensionAndTrend() {
    QFETCH(int, tension);
    QFETCH(int, language);
    LiveRig rig(Edition::Workstation, tension);
    rig.program->applyLanguage(language);
    QSystemTrayIcon& tray = rig.live().tray().icon();
    // The icon belongs to the live display and stays hidden until that is reached.
    QVERIFY(!tray.isVisible());
    rig.reachLiveDisplay();
    rig.run(20'000);
    QVERIFY(tray.isVisible());
    const WorkingTexts& texts = rig.texts();
    // One line each for title, tension and trend. value() gives an empty string for a missing
    // line, so a short tooltip fails the comparison instead of reading out of range.
    const QStringList lines = tray.toolTip().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), texts[msg::BiofeedbackWindowTitle]);
    QCOMPARE(lines.value(1), texts[msg::TrayTensionLine].arg(tension));
    // Which trend the first 20 seconds give is left open; the line just has to be one of the three
    // names in the chosen language.
    QVERIFY(QStringList({texts[msg::TrendFallingName], texts[msg::TrendLevelName],
                         texts[msg::TrendRisingName]})
                .contains(lines.value(2)));
    QCOMPARE(iconCentre(tray), faceColour(tension));
    QCOMPARE(rig.live().tray().quietHalfHourAction->text(), texts[msg::QuietFor30MinutesItem]);

    // No data: a grey face and no figures.
    rig.device->setSilent(true);
    rig.run(15'000);
    // The whole tooltip is compared, so a leftover tension or trend line would fail.
    QCOMPARE(tray.toolTip(), texts[msg::BiofeedbackWindowTitle]);
    QVERIFY(iconCentre(tray) != faceColour(tension));
}

void QuietTimeAndTrayTest::trayMenuShowsAndHidesTheWindows() {
    LiveRig rig;
    rig.reachLiveDisplay();
    BiofeedbackTray& tray = rig.live().tray();
    QCOMPARE(tray.showBiofeedbackAction->text(), rig.texts()[msg::HideBiofeedbackItem]);
    QVERIFY(tray.openMainWindowAction->isVisible());

    // One action both hides and shows; its text names what the next trigger will do.
    tray.showBiofeedbackAction->trigger();
    QVERIFY(!rig.window().isVisible());
    QVERIFY(rig.main().isVisible()); // as when the window is hidden otherwise
    QCOMPARE(tray.showBiofeedbackAction->text(), rig.texts()[msg::ShowBiofeedbackItem]);
    // The icon has to outlast the window, as its menu is used next to bring the window back.
    QVERIFY(tray.icon().isVisible());
    tray.showBiofeedbackAction->trigger();
    QVERIFY(rig.window().isVisible());

    rig.main().hide();
    tray.openMainWindowAction->trigger();
    QVERIFY(rig.main().isVisible());
    // The button in the biofeedback window follows too: with the main window open again it offers
    // to hide it.
    QCOMPARE(rig.window().showMainButton->text(), rig.texts()[msg::HideControlWindowButton]);
}

void QuietTimeAndTrayTest::trayMenuClosesThroughTheClosingQuestion_data() {
    QTest::addColumn<Edition::Kind>("edition");
    QTest::addColumn<bool>("yes");
    QTest::newRow("compact, no") << Edition::Compact << false;
    QTest::newRow("compact, yes") << Edition::Compact << true;
    QTest::newRow("workstation, no") << Edition::Workstation << false;
    QTest::newRow("workstation, yes") << Edition::Workstation << true;
}

void QuietTimeAndTrayTest::trayMenuClosesThroughTheClosingQuestion() {
    QFETCH(Edition::Kind, edition);
    QFETCH(bool, yes);
    LiveRig rig(edition);
    rig.reachLiveDisplay();
    QCOMPARE(rig.live().tray().openMainWindowAction->isVisible(), edition == Edition::Workstation);
    {
        // Has to exist before the trigger, because the question is asked and answered inside it.
        // The list must hold that one question and no other.
        const Answering answering(yes);
        rig.live().tray().closeProgramAction->trigger();
        QCOMPARE(answering.asked, QStringList{rig.texts()[msg::CloseProgramQuestion]});
    }
    // Yes releases the port and takes the icon away; no leaves both as they were.
    QCOMPARE(rig.link().hasPort(), !yes);
    QCOMPARE(rig.live().tray().icon().isVisible(), !yes);
}

QTEST_MAIN(QuietTimeAndTrayTest)
#include "test_quiet_time_and_tray.moc"
