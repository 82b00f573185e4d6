// The compact edition, where the biofeedback window is the main window: the
// main window fades out after the guided preparation, and closing the
// biofeedback window asks whether to end the program.
#include "LiveRig.h"
#include "support/MainWindowDriver.h"
#include "support/QuietPlatformWarnings.h"

#include <QLabel>

using namespace myovera;
using namespace myovera::test;

// Drives the compact edition through a LiveRig and checks which windows stay visible and what the
// program asks. Two roads lead to state 43: walkTheGuidedRoad takes an idle device through the
// preparation, while the rig's reachLiveDisplay comes in by the live task, and just the guided one
// hides the main window. The remaining tests begin in state 43 and try the closing question and
// the live task button. A test builds its own rig, so no state carries over to the next.
class LiveCompactTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void onlyTheGuidedTaskFadesOutTheMainWindow_data();
    void onlyTheGuidedTaskFadesOutTheMainWindow();
    void closingTheBiofeedbackWindowAsksFirst_data();
    void closingTheBiofeedbackWindowAsksFirst();
    void enterOnTheClosingQuestionKeepsTheProgramRunning();
    void liveDataAfterTheGuidedRoadNeedNoNewMeasurement();
};

namespace {

// The guided road of an idle device: connect, no continuation, shoulder,
// normal sensitivity, electrodes, calibration, check, live display.
void walkTheGuidedRoad(LiveRig& rig) {
    // Acts on whatever state the engine reports instead of following a fixed script. The limit of
    // 20 steps ends the walk if the road gets stuck, so the caller's comparison with 43 fails and
    // the test does not hang.
    for (int step = 0; step < 20 && rig.state() != 43; ++step) {
        switch (rig.state()) {
        case 1:
        case 4:
        case 5:
            // These states ask something on the main window, so an answer is chosen before going
            // on.
            MainWindowDriver(rig.main()).answer(1);
            rig.next();
            break;
        case 3:
            rig.connectAutomatically();
            break;
        default: // 11 "No", 6, 7 calibration, 8 "Done"
            rig.next();
            break;
        }
    }
}

} // namespace

void LiveCompactTest::onlyTheGuidedTaskFadesOutTheMainWindow_data() {
    QTest::addColumn<bool>("guided");
    QTest::newRow("from the guided task") << true;
    QTest::newRow("from the live task") << false;
}

void LiveCompactTest::onlyTheGuidedTaskFadesOutTheMainWindow() {
    QFETCH(bool, guided);
    LiveRig rig(Edition::Compact);
    if (guided) {
        rig.device->setMeasuring(false);
        rig.program->engine().startTask(GuidedTaskBase);
        walkTheGuidedRoad(rig);
    } else {
        rig.reachLiveDisplay();
    }
    QCOMPARE(rig.state(), 43);
    QCOMPARE(int(rig.program->engineState().CurrentTask), 40);
    QCOMPARE(rig.main().isVisible(), !guided);
    // The fade must leave the opacity at 1.0 although the window is hidden, or the show button
    // below would bring back a transparent one.
    QCOMPARE(rig.main().windowOpacity(), 1.0);
    QVERIFY(!(rig.main().windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(rig.window().isVisible());
    QVERIFY(rig.window().showMainButton->isVisibleTo(&rig.window()));
    // The caption names what the next click does: a hidden main window gives Show, a visible one
    // Hide, and the click below swaps both.
    QCOMPARE(rig.window().showMainButton->text(),
             rig.texts()[guided ? msg::ShowControlWindowButton : msg::HideControlWindowButton]);

    rig.run(20'000);
    QVERIFY(!rig.bottom().spectrumChart->isVisible());
    QVERIFY(rig.pages().receptionIndicator->receiving());

    rig.window().showMainButton->click();
    QCOMPARE(rig.main().isVisible(), guided);
    QCOMPARE(rig.window().showMainButton->text(),
             rig.texts()[guided ? msg::HideControlWindowButton : msg::ShowControlWindowButton]);
}

void LiveCompactTest::closingTheBiofeedbackWindowAsksFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes ends the program") << true;
    QTest::newRow("no keeps it") << false;
}

void LiveCompactTest::closingTheBiofeedbackWindowAsksFirst() {
    QFETCH(bool, yes);
    LiveRig rig(Edition::Compact);
    rig.reachLiveDisplay();
    // Counted beforehand, since this tone may have sounded on the way here; a yes must add exactly
    // one.
    const int closingTones = rig.program.tone.count(660);
    {
        const Answering answering(yes);
        rig.window().closeProgramButton->click();
        QCOMPARE(answering.asked, QStringList{rig.texts()[msg::CloseProgramQuestion]});
    }
    QCOMPARE(rig.window().isVisible(), !yes);
    QCOMPARE(rig.main().isVisible(), !yes);
    QCOMPARE(rig.link().hasPort(), !yes);
    QCOMPARE(rig.program.tone.count(660), closingTones + (yes ? 1 : 0));
}

void LiveCompactTest::enterOnTheClosingQuestionKeepsTheProgramRunning() {
    LiveRig rig(Edition::Compact);
    rig.reachLiveDisplay();
    QString focused;
    // Armed before the click, because the question opens inside it. Without a focused widget the
    // key goes to the dialog itself and the name stays empty, so the comparison below fails.
    whenModalOpens([&focused](QWidget* modal) {
        QWidget* focus = modal->focusWidget();
        focused = focus ? focus->objectName() : QString();
        QTest::keyClick(focus ? focus : modal, Qt::Key_Return);
    });
    rig.window().closeProgramButton->click();
    QCOMPARE(focused, QStringLiteral("PDJXPButt_Diag2Butt_AWRe"));
    QVERIFY(rig.window().isVisible());
    QVERIFY(rig.link().hasPort());
}

// The device was idle when the guided road began and measures since its
// calibration: showing the current data must not offer to start one.
void LiveCompactTest::liveDataAfterTheGuidedRoadNeedNoNewMeasurement() {
    LiveRig rig(Edition::Compact);
    rig.device->setMeasuring(false);
    rig.program->engine().startTask(GuidedTaskBase);
    walkTheGuidedRoad(rig);
    QCOMPARE(rig.state(), 43);
    rig.run(5000);

    // The guided road hid the main window, so it is shown again before its task button is used.
    rig.window().showMainButton->click();
    const Answering answering(true);
    rig.liveTaskButton();
    QCOMPARE(rig.state(), 41);
    MainWindowDriver(rig.main()).answer(1);
    rig.next();
    QCOMPARE(answering.asked, QStringList());
    QCOMPARE(rig.state(), 43);
    QCOMPARE(int(rig.program->engineState().CurrentTask), 40);
}

QTEST_MAIN(LiveCompactTest)
#include "test_live_compact.moc"
