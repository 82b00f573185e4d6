// The live display of the workstation edition against the simulated device
// on virtual time: the roads into it, what the pages ask of the device, the
// sweeping trace, the trend warning, power saving, the end of a measurement,
// the online export and the biofeedback window's place.
#include "LiveRig.h"
#include "device/DevicePacketBuilder.h"
#include "device/LinkState.h"
#include "device/SerialPort.h"
#include "live/LivePacket.h"
#include "live/WarningFlags.h"
#include "live/ui/DynamicChart.h"
#include "live/ui/FaceReading.h"
#include "live/ui/ReceptionIndicator.h"
#include "live/ui/RedrawThrottle.h"
#include "live/ui/StaticChart.h"
#include "platform/ProgramTimer.h"
#include "settings/SettingsStore.h"
#include "support/AccessibleNames.h"
#include "support/MainWindowDriver.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/controls/LedSpeedButton.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/WarningWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>

using namespace myovera;
using namespace myovera::test;

namespace {

// Checks the live display from end to end: a test builds a LiveRig with its own simulated device,
// usually brings it to state 43, and lets virtual time pass with run() so that packets and timers
// take effect. It then looks at both ends of the link: the commands the device received, counted
// here through a signal spy, and what the pages, the biofeedback window and the export file show.
// Spies are attached after the preparation, so they hold just the commands of the step under test.
// An Answering object must exist before the action that asks its question.
int countCommand(const QSignalSpy& commands, quint8 command) {
    return int(std::count_if(commands.begin(), commands.end(), [&](const QList<QVariant>& args) {
        return args.at(0).value<quint8>() == command;
    }));
}

QStringList exportLines(const QString& fileName) {
    QFile file(fileName);
    // A file that cannot be opened gives an empty list, which the callers see as zero samples.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList data;
    for (const QByteArray& line : file.readAll().split('\n')) {
        bool number = false;
        line.split('\t').first().toInt(&number);
        // A sample line has seven tab-separated columns, the first a whole number. Headings fail
        // the number test and a line cut short has too few tabs, so neither is counted.
        if (number && line.count('\t') == 6)
            data << QString::fromLatin1(line.trimmed());
    }
    return data;
}

} // namespace

// Qt Test calls the private slots in the order declared here. A slot with a _data partner runs
// once per row and fetches the columns by name; since the rig is local to the slot, a row starts
// with a fresh program and device.
class LiveDisplayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void taskButtonTwoWithAMeasuringDeviceReachesTheLiveDisplay();
    void idleDeviceOffersAMeasurement_data();
    void idleDeviceOffersAMeasurement();
    void pageChangesSwitchTheDeviceOutput_data();
    void pageChangesSwitchTheDeviceOutput();
    void displaySwitchOffKeepsTheDynamicPage();
    void afterAReconnectionPageOutputAndExportButtonAgree();
    void sample1201OverwritesTheStartOfTheTrace();
    void risingTrendWarnsUntilTheWarningWindowClearsIt_data();
    void risingTrendWarnsUntilTheWarningWindowClearsIt();
    void powerSavingOpensThePortOnlyEveryTenMinutes();
    void powerSavingSwitchedOffDuringACycleEndsAtOnce();
    void startingATaskEndsPowerSaving();
    void looseElectrodesAlarmOnceInsteadOfPerPacket();
    void identityPacketDecidesWhetherTheLiveDisplayStays_data();
    void identityPacketDecidesWhetherTheLiveDisplayStays();
    void clearDiagramClearsOnlyThePageOnDisplay_data();
    void clearDiagramClearsOnlyThePageOnDisplay();
    void onlineExportWritesDynamicSamplesWhileTheButtonIsDown();
    void minimisingTheProgramStopsTheDynamicOutput();
    void biofeedbackWindowKeepsItsPlaceOnTheScreen_data();
    void biofeedbackWindowKeepsItsPlaceOnTheScreen();
    void screenReaderHearsTheFaceTheBarsAndTheCharts();
};

void LiveDisplayTest::taskButtonTwoWithAMeasuringDeviceReachesTheLiveDisplay() {
    LiveRig rig;
    rig.liveTaskButton();
    // Without a connection the live task begins at 42, where the device is chosen. A device found
    // measuring leads on to 44, and Next from there to 43.
    QCOMPARE(rig.state(), 42);
    rig.connectAutomatically();
    QCOMPARE(rig.state(), 44);
    QVERIFY(child<QLabel>(rig.main(), "PDJLabel_PCProgStart")
                ->text()
                .startsWith(rig.texts()[msg::ConfigurationLeadText]));
    rig.next();

    QCOMPARE(rig.state(), 43);
    QCOMPARE(rig.program->engineState().CurrentTask, 40);
    QVERIFY(rig.program->engineState().TaskSettled);
    QVERIFY(rig.pages().isVisible());
    QVERIFY(!rig.pages().dynamicPageActive());
    QCOMPARE(rig.pages().tabText(0), rig.texts()[msg::ShoulderRiskTabCaption]);
    QVERIFY(rig.pages().dynamicDisplayBox->isChecked()); // state 44 checks it
    QVERIFY(rig.pages().receptionIndicator->isVisible());
    QCOMPARE(child<QPushButton>(rig.main(), "PDJXPButt_BottomLeft")->text(),
             rig.texts()[msg::ClearDiagramButton]);
    QVERIFY(!child<QPushButton>(rig.main(), "PDJXPButt_BottomRight")->isVisible());
    QVERIFY(rig.main().isVisible()); // only the guided task hides it
    QVERIFY(rig.window().isVisible());
    QVERIFY(rig.window().isEnabled());
    QVERIFY(!rig.window().hasBorder());
    QCOMPARE(rig.window().showMainButton->text(), rig.texts()[msg::HideControlWindowButton]);
    QVERIFY(rig.link().timer1Sec().isActive());

    rig.run(30'000);
    QVERIFY(rig.pages().staticChart->pointCount() >= 2);
    QCOMPARE(rig.window().figure().staticValue(), 30);
    QVERIFY(rig.pages().receptionIndicator->receiving());
    QVERIFY(rig.window().receptionIndicator->receiving());
    QVERIFY(!rig.window().coverShown());
    QCOMPARE(rig.window().connectionLabel->text(), QStringLiteral("0Ax1B2C"));

    // Connected already: the question of state 41 leads straight there.
    rig.liveTaskButton();
    QCOMPARE(rig.state(), 41);
    MainWindowDriver(rig.main()).answer(1);
    rig.next();
    QCOMPARE(rig.state(), 43);
    QVERIFY(rig.pages().isVisible());
}

void LiveDisplayTest::idleDeviceOffersAMeasurement_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("task");
    QTest::newRow("yes: the measurement task's configuration") << true << 24 << 20;
    QTest::newRow("no: another device") << false << 42 << 40;
}

void LiveDisplayTest::idleDeviceOffersAMeasurement() {
    QFETCH(bool, yes);
    QFETCH(int, state);
    QFETCH(int, task);
    LiveRig rig;
    rig.device->setMeasuring(false);
    rig.liveTaskButton();
    // Created before connecting, because the question comes up during the connection. Yes leaves
    // the live task for task 20 in state 24; no keeps task 40 and returns to the choice of device
    // in state 42.
    const Answering answering(yes);
    rig.connectAutomatically();
    QCOMPARE(answering.asked, QStringList{rig.texts()[msg::NotMeasuringQuestion]});
    QCOMPARE(rig.state(), state);
    QCOMPARE(int(rig.program->engineState().CurrentTask), task);
    QVERIFY(!rig.window().isVisible());
}

void LiveDisplayTest::pageChangesSwitchTheDeviceOutput_data() {
    QTest::addColumn<bool>("dynamicPage");
    QTest::addColumn<int>("lostAnswers");
    QTest::addColumn<int>("sends");
    QTest::newRow("dynamic page, the first sample answers") << true << 0 << 1;
    QTest::newRow("dynamic page, no sample comes") << true << 3 << 3;
    QTest::newRow("static page, the first sample answers") << false << 0 << 1;
    QTest::newRow("static page, no sample comes") << false << 3 << 3;
}

void LiveDisplayTest::pageChangesSwitchTheDeviceOutput() {
    QFETCH(bool, dynamicPage);
    QFETCH(int, lostAnswers);
    QFETCH(int, sends);
    LiveRig rig;
    rig.reachLiveDisplay();
    // The display opens on the static page, so the static rows first go to the dynamic one;
    // otherwise choosing the static page would change nothing and send nothing.
    if (!dynamicPage) {
        rig.choosePage(true);
        rig.run(1000); // the device streams dynamic samples now
    }
    QSignalSpy commands(rig.device, &DeviceSimulator::commandReceived);
    // The first sample of the new kind serves as the answer to the command. With none dropped one
    // send is enough; with three dropped the command goes out three times and not a fourth.
    rig.device->dropNextAnswers(lostAnswers);
    rig.choosePage(dynamicPage);

    QCOMPARE(countCommand(commands, dynamicPage ? CmdLiveDynamic : CmdLiveStatic), sends);
    QCOMPARE(commands.size(), sends);
    // The page, its check box and the export button follow the user's choice even when no sample
    // confirmed it.
    QCOMPARE(rig.pages().dynamicPageActive(), dynamicPage);
    QCOMPARE(rig.pages().dynamicDisplayChecked(), dynamicPage);
    QCOMPARE(rig.bottom().onlineExportButton->isVisible(), dynamicPage);
}

void LiveDisplayTest::displaySwitchOffKeepsTheDynamicPage() {
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.choosePage(true);
    rig.run(2000);
    QVERIFY(rig.bottom().spectrumChart->isVisible());
    const int staticPoints = rig.pages().staticChart->pointCount();
    QSignalSpy commands(rig.device, &DeviceSimulator::commandReceived);

    // Unchecking the box changes the device output, not the page: static points go on collecting
    // behind the dynamic page. The export button's lit colour tells the two conditions apart,
    // yellow without dynamic samples and green with them.
    clickIndicator(rig.pages().dynamicDisplayBox);
    QCOMPARE(countCommand(commands, CmdLiveStatic), 1);
    QCOMPARE(commands.size(), 1);
    QCOMPARE(rig.bottom().onlineExportButton->colours().clLedColON, QColor(Qt::yellow));
    rig.run(25'000);
    QVERIFY(rig.pages().staticChart->pointCount() > staticPoints);
    QVERIFY(rig.pages().dynamicPageActive());

    clickIndicator(rig.pages().dynamicDisplayBox);
    QCOMPARE(countCommand(commands, CmdLiveDynamic), 1);
    QCOMPARE(rig.bottom().onlineExportButton->colours().clLedColON, QColor(Qt::green));
}

// The link comes back by itself while the dynamic page was on display: the
// static page shows, the device is asked for static output, and the export
// button (for dynamic samples) is gone.
void LiveDisplayTest::afterAReconnectionPageOutputAndExportButtonAgree() {
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.choosePage(true);
    rig.run(1000);
    QVERIFY(rig.bottom().onlineExportButton->isVisible());
    QCOMPARE(rig.device->liveOutput(), DeviceSimulator::LiveOutput::Dynamic);
    QSignalSpy back(&rig.link(), &DeviceLink::reconnected);

    // The device is heard again when the link tries to reach it.
    rig.device->setSilent(true);
    // The device stays silent until the link reports that it is busy trying to reach it. Ending
    // the silence earlier could let packets resume before the link was given up, and there would
    // be no reconnection to test.
    QObject::connect(&rig.link(), &DeviceLink::busyChanged, rig.device, [&rig](bool busy) {
        if (busy)
            rig.device->setSilent(false);
    });
    rig.run(30'000);
    QCOMPARE(back.count(), 1);

    QVERIFY(!rig.pages().dynamicPageActive());
    QVERIFY(!rig.pages().dynamicDisplayChecked());
    QVERIFY(!rig.bottom().onlineExportButton->isVisible());
    // Checked on the device itself, not just on the page: a page showing static while the device
    // still sent dynamic samples would gain no points in the run below.
    QCOMPARE(rig.device->liveOutput(), DeviceSimulator::LiveOutput::Static);
    const int points = rig.pages().staticChart->pointCount();
    rig.run(30'000);
    QVERIFY(rig.pages().staticChart->pointCount() > points);
}

void LiveDisplayTest::sample1201OverwritesTheStartOfTheTrace() {
    LiveRig rig;
    rig.reachLiveDisplay();
    int samples = 0;
    quint16 sample1201 = 0;
    // Connected before the page change so that the very first dynamic sample is counted. Static
    // packets and bytes that do not decode are left out, or the number 1201 would point at the
    // wrong sample.
    QObject::connect(&rig.link(), &DeviceLink::livePacket, [&](const QByteArray& bytes) {
        const auto packet = decodeLivePacket(bytes);
        if (packet && packet->kind() == SampleKind::Dynamic && ++samples == 1201)
            sample1201 = packet->EArel;
    });
    rig.choosePage(true);
    // Waits by count instead of by time. At five samples a second a step of 100 ms brings one
    // sample at most, so the loop stops right at sample 1201, after about four minutes of virtual
    // time.
    while (samples < 1201)
        rig.run(100);

    const DynamicChart& chart = *rig.pages().dynamicChart;
    QVERIFY(chart.trace().full());
    // Samples 1 to 1200 fill positions 0 to 1199, so sample 1201 wraps round and the cursor stands
    // at 0 again.
    QCOMPARE(chart.cursorPosition(), 0);
    // The trace limits its values to 198: a sample of 150 is kept as it is, one of 250 becomes
    // 198.
    QCOMPARE(chart.trace().points().at(0).y(), double(std::min<quint16>(sample1201, 198)));
    // Drawing is throttled, so the chart may lag behind the trace; one frame later it must show
    // the full length.
    rig.run(RedrawThrottle::FrameMs);
    QCOMPARE(chart.shownPointCount(), SweepTrace::Length);
}

void LiveDisplayTest::risingTrendWarnsUntilTheWarningWindowClearsIt_data() {
    QTest::addColumn<bool>("suppress");
    QTest::newRow("close") << false;
    QTest::newRow("no warning the next 30 minutes") << true;
}

void LiveDisplayTest::risingTrendWarnsUntilTheWarningWindowClearsIt() {
    QFETCH(bool, suppress);
    LiveRig rig(Edition::Workstation, 5);
    rig.reachLiveDisplay();
    WarningFlags& warnings = rig.program->warnings();
    // Up from 5 to 21 within the half hour the trend is judged over.
    for (int minute = 1; minute <= 32 && !warnings.WarningActive; ++minute) {
        // Whole-number division makes the rise a staircase: minute 1 gives 5 + 16 / 30 = 5, minute
        // 15 gives 5 + 240 / 30 = 13, and from minute 30 on it stays at 21. The loop ends as soon
        // as the warning appears, or after 32 minutes without one.
        rig.device->setTension(std::min(21, 5 + minute * 16 / 30));
        rig.run(60'000);
    }
    QVERIFY(warnings.WarningActive);
    QVERIFY(rig.program.tone.requests.contains({RecordingTone::Request::Play, 1500, 500}));

    WarningWindow& warning = rig.program->warningWindow();
    // While a warning is active, a click at this spot of the biofeedback window opens the warning
    // window.
    QTest::mouseClick(&rig.window(), Qt::LeftButton, {}, QPoint(45, 65));
    QVERIFY(warning.isVisible());
    QCOMPARE(warning.warningLabel->text(), rig.texts()[msg::ShoulderRelaxHints]);

    (suppress ? warning.noWarningsButton : warning.closeButton)->click();
    QVERIFY(!warnings.WarningActive);
    QVERIFY(!warnings.WarningCheckDue);
    // Both buttons clear the warning and close the window; the suppression is what sets them
    // apart. The warning timer runs on in either case.
    QCOMPARE(warnings.WarningsSuppressed, suppress);
    QVERIFY(!warning.isVisible());
    QVERIFY(!rig.window().coverShown());
    QVERIFY(rig.live().warningTimer->isActive());

    // The cleared warning no longer blinks the figure.
    rig.run(5000);
    QVERIFY(!rig.window().coverShown());
}

void LiveDisplayTest::powerSavingOpensThePortOnlyEveryTenMinutes() {
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.run(5000);
    auto* port = rig.link().findChild<SerialPort*>();
    QVERIFY(port && port->isOpen());
    QList<qint64> received;
    QObject::connect(port, &SerialPort::bytesReceived,
                     [&] { received << rig.program.clock.tickMs(); });

    clickIndicator(rig.window().powerSavingBox);
    QVERIFY(rig.live().powerSaveOn());
    // Switching on does not close the port at once, so the test allows ten seconds before it
    // expects the port closed.
    rig.run(10'000);
    QVERIFY(!port->isOpen());
    QVERIFY(!rig.program->link().DeviceConnected);
    // A closed port is silent by design. Supervision is held meanwhile, or the silence would be
    // taken for a lost device and set off a reconnection.
    QVERIFY(rig.link().supervisionHeld());

    const qint64 saving = rig.program.clock.tickMs();
    received.clear();
    rig.run(35 * 60'000);
    QVERIFY(!port->isOpen());
    // The bytes come in bursts, one per cycle, ten minutes and the wait
    // for a static sample apart; the device's next packet (two seconds at
    // most) opens each burst.
    QList<qint64> bursts;
    for (qint64 at : std::as_const(received)) {
        // Compares with the start of the latest burst, not with the previous byte, so everything
        // within a minute of a burst's first byte belongs to it.
        if (bursts.isEmpty() || at - bursts.last() > 60'000)
            bursts << at;
    }
    // With the gaps allowed below, the third burst starts after 602 + 2 * 626 = 1854 seconds at
    // the latest, about 31 minutes, and a fourth not before 40. A run of 35 minutes therefore
    // holds exactly three.
    QCOMPARE(bursts.size(), 3);
    QVERIFY(bursts.at(0) - saving >= 600'000 && bursts.at(0) - saving < 602'100);
    for (int i = 1; i < bursts.size(); ++i)
        QVERIFY(bursts.at(i) - bursts.at(i - 1) >= 600'000 &&
                bursts.at(i) - bursts.at(i - 1) < 626'000);
    QVERIFY(!rig.window().coverShown());       // every cycle brought its sample
    QVERIFY(rig.link().silenceSeconds() < 10); // no supervision while saving

    clickIndicator(rig.window().powerSavingBox);
    rig.run(12'000); // ten seconds, then the next second reconnects
    QVERIFY(port->isOpen());
    QVERIFY(rig.program->link().DeviceConnected);
    QVERIFY(!rig.link().supervisionHeld());
}

void LiveDisplayTest::powerSavingSwitchedOffDuringACycleEndsAtOnce() {
    LiveRig rig;
    rig.reachLiveDisplay();
    auto* port = rig.link().findChild<SerialPort*>();
    clickIndicator(rig.window().powerSavingBox);
    rig.run(10'000);
    QVERIFY(!port->isOpen());

    // The first cycle waits for a static sample; a second into the wait the
    // user switches power saving off, and then the sample comes.
    ProgramTimer* user = rig.program.clock.createTimer(&rig.window(), 601'000);
    user->setSingleShot(true);
    bool waiting = false;
    QObject::connect(user, &ProgramTimer::timeout, [&] {
        // Noted before the click, since the click may change the port. Without this the test could
        // pass even if the switch-off fell outside a cycle.
        waiting = port->isOpen();
        rig.device->setSilent(false);
        clickIndicator(rig.window().powerSavingBox);
    });
    user->start();
    rig.run(590'000);
    // Silenced ten seconds before the cycle opens, so that no sample can end the wait early. Of
    // the run that follows, 590,000 + 11,000 ms reaches the timer's 601,000, and the other twelve
    // seconds leave time to reconnect.
    rig.device->setSilent(true);
    rig.run(11'000 + 12'000);
    QVERIFY(waiting);
    QVERIFY(!rig.live().powerSaveOn());
    QVERIFY(port->isOpen());
    QVERIFY(rig.program->link().DeviceConnected);
}

void LiveDisplayTest::startingATaskEndsPowerSaving() {
    LiveRig rig;
    rig.reachLiveDisplay();
    clickIndicator(rig.window().powerSavingBox);
    rig.run(10'000);
    QVERIFY(rig.link().supervisionHeld());

    rig.reachLiveDisplay(); // the port was closed: through the port chooser
    QCOMPARE(rig.state(), 43);
    QVERIFY(!rig.window().powerSavingBox->isChecked());
    QVERIFY(!rig.live().powerSaveOn());
    // A device that falls silent is noticed again.
    rig.device->setSilent(true);
    // Twelve seconds without a packet are enough for both windows to show the loss, which proves
    // that supervision is back after the new start.
    rig.run(12'000);
    QVERIFY(!rig.pages().receptionIndicator->receiving());
    QVERIFY(rig.window().coverShown());
}

void LiveDisplayTest::looseElectrodesAlarmOnceInsteadOfPerPacket() {
    LiveRig rig;
    rig.reachLiveDisplay();
    const auto alarmBeeps = [&] {
        return rig.program.tone.requests.count({RecordingTone::Request::Play, 1500, 150});
    };
    const int before = alarmBeeps();
    devicepackets::LiveContent loose;
    loose.status = 0x12; // dynamic sample, overload
    // The packets are emitted straight from the link, bypassing the device, and no virtual time
    // passes between them. Twenty overloads in a row must thus lead to one message and one more
    // beep than before.
    for (int packet = 0; packet < 20; ++packet)
        Q_EMIT rig.link().livePacket(devicepackets::live(loose));
    MessageWindow& message = rig.program->messageWindow();
    QVERIFY(message.isVisible());
    QCOMPARE(message.messageLabel->text(), rig.texts()[msg::SignalOverloadAlarm]);
    QCOMPARE(alarmBeeps(), before + 1);
}

void LiveDisplayTest::identityPacketDecidesWhetherTheLiveDisplayStays_data() {
    QTest::addColumn<bool>("measuring");
    QTest::newRow("still measuring") << true;
    QTest::newRow("measurement ended") << false;
}

void LiveDisplayTest::identityPacketDecidesWhetherTheLiveDisplayStays() {
    QFETCH(bool, measuring);
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.run(30'000);
    // Makes sure the trend holds data, or the check that the end of the measurement empties it
    // would prove nothing.
    QVERIFY(rig.live().processor().trendRing().position() > 0);

    rig.device->setMeasuring(measuring);
    // Changing the simulator alone tells the program nothing; it learns of the end from the
    // identity packet that answers this request, and 100 ms let it arrive.
    rig.link().requestDeviceInfo();
    rig.run(100);
    QCOMPARE(rig.window().isVisible(), measuring);
    QCOMPARE(rig.pages().isVisible(), measuring);
    QCOMPARE(rig.pages().receptionIndicator->isVisible(), measuring);
    QCOMPARE(child<QFrame>(rig.main(), "Panel_BottomButtons")->isVisible(), measuring);
    // Both directions count: an ended measurement resets the trend ring, while a device still
    // measuring must keep the trend gathered so far.
    QCOMPARE(rig.live().processor().trendRing().position() == 0, !measuring);
    QVERIFY(rig.main().isVisible());
}

void LiveDisplayTest::clearDiagramClearsOnlyThePageOnDisplay_data() {
    QTest::addColumn<bool>("dynamicPage");
    QTest::newRow("static page") << false;
    QTest::newRow("dynamic page") << true;
}

void LiveDisplayTest::clearDiagramClearsOnlyThePageOnDisplay() {
    QFETCH(bool, dynamicPage);
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.run(25'000);
    // Both diagrams need content before one is cleared, so the dynamic page is visited in either
    // row; the static row then goes back. The counts are taken after this last change, so clearing
    // is the one thing that can alter them.
    rig.choosePage(true);
    rig.run(5'000);
    if (!dynamicPage)
        rig.choosePage(false);
    const StaticChart& staticChart = *rig.pages().staticChart;
    const SweepTrace& trace = rig.pages().dynamicChart->trace();
    const int staticPoints = staticChart.pointCount();
    const int dynamicPoints = int(trace.points().size());
    QVERIFY(staticPoints > 0 && dynamicPoints > 0);

    // The driver's back() presses the bottom left button, which is captioned as the clear button
    // during the live display.
    MainWindowDriver(rig.main()).back();
    QCOMPARE(staticChart.pointCount(), dynamicPage ? staticPoints : 0);
    QCOMPARE(int(trace.points().size()), dynamicPage ? 0 : dynamicPoints);
}

void LiveDisplayTest::onlineExportWritesDynamicSamplesWhileTheButtonIsDown() {
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.choosePage(true);
    LedSpeedButton& button = *rig.bottom().onlineExportButton;
    QVERIFY(button.isVisible());
    const QString file = rig.program.directory.filePath(QStringLiteral("online.txt"));
    int chosen = 0;
    // Stands in for the file dialog, which would block the test, and counts how often a name is
    // asked for.
    rig.live().setExportFileChooser([&] {
        ++chosen;
        return file;
    });

    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isDown());
    QVERIFY(rig.live().onlineExport().isActive());
    rig.run(2000);
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(!rig.live().onlineExport().isActive());
    const int written = int(exportLines(file).size());
    QVERIFY(written >= 8); // five dynamic samples a second
    // Another two seconds of samples with the button up must leave the file as it was.
    rig.run(2000);
    QCOMPARE(int(exportLines(file).size()), written);

    // Pressed again it offers the same file; a new task ends the export.
    {
        const Answering sameFile(true);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(sameFile.asked, QStringList{rig.texts()[msg::ExportReuseFileQuestion]});
    }
    // Answering yes reuses the known file, so the chooser was called for the first press alone.
    // The count then grows beyond the earlier one, which shows that the old samples were kept and
    // new ones added.
    QCOMPARE(chosen, 1);
    rig.run(2000);
    QVERIFY(int(exportLines(file).size()) > written);
    MainWindowDriver(rig.main()).taskButton(4);
    QVERIFY(!rig.live().onlineExport().isActive());
    QVERIFY(!button.isDown());
    QVERIFY(!button.isVisible());
}

void LiveDisplayTest::minimisingTheProgramStopsTheDynamicOutput() {
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.choosePage(true);
    rig.run(1000);
    QSignalSpy commands(rig.device, &DeviceSimulator::commandReceived);

    // Minimising the main window takes the biofeedback window along, asks the device for static
    // output and stops the timer that raises the figure. The warning timer keeps running, as the
    // next lines check.
    rig.main().showMinimized();
    QVERIFY(rig.live().programMinimised());
    QVERIFY(rig.window().isMinimized());
    QCOMPARE(countCommand(commands, CmdLiveStatic), 1);
    QVERIFY(!rig.pages().dynamicDisplayChecked());
    QVERIFY(!rig.bottom().spectrumChart->isVisible());
    QVERIFY(!rig.live().figureRaiseTimer->isActive());
    QVERIFY(rig.live().warningTimer->isActive());

    // Restoring works from the other window too: bringing back the biofeedback window must bring
    // back the main window and restart the raise timer.
    rig.window().showNormal();
    QVERIFY(!rig.live().programMinimised());
    QVERIFY(!rig.main().isMinimized());
    QVERIFY(rig.live().figureRaiseTimer->isActive());
    QVERIFY(!rig.window().hasBorder());
}

void LiveDisplayTest::biofeedbackWindowKeepsItsPlaceOnTheScreen_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<QPoint>("placed");
    // The offscreen screen is 800 x 800.
    QTest::newRow("on the screen") << 630 << 605 << QPoint(605, 630);
    QTest::newRow("beyond the right edge") << 100 << 606 << QPoint(10, 10);
    QTest::newRow("beyond the bottom edge") << 631 << 100 << QPoint(10, 10);
}

void LiveDisplayTest::biofeedbackWindowKeepsItsPlaceOnTheScreen() {
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(QPoint, placed);
    LiveRig rig;
    // Written before the live display is reached, because the stored place is applied when the
    // window appears.
    rig.program->settings().writeMiniWindowPos(top, left);
    rig.reachLiveDisplay();
    QCOMPARE(rig.window().pos(), placed);

    // move() takes x and y, the stored position top and left, so (120, 80) must come back as {80,
    // 120}. Closing the window is what saves it.
    rig.window().move(120, 80);
    rig.window().close();
    QCOMPARE(rig.program->settings().readMiniWindowPos(), (MiniWindowPos{80, 120}));
    QVERIFY(rig.main().isVisible());
    QVERIFY(!rig.live().figureRaiseTimer->isActive());
}

QTEST_MAIN(LiveDisplayTest)
#include "test_live_display.moc"

// The painted parts of the live display have names, and the face its value
// (the tension risk) and the trend of its arrow.
void LiveDisplayTest::screenReaderHearsTheFaceTheBarsAndTheCharts() {
    LiveRig rig;
    rig.reachLiveDisplay();
    rig.run(5000);
    // Controls of a hidden page may go unexamined, so the search for unnamed ones is repeated with
    // either page in front, over both windows.
    for (bool dynamicPage : {false, true}) {
        rig.choosePage(dynamicPage);
        rig.run(3000);
        for (QWidget* window :
             {static_cast<QWidget*>(&rig.main()), static_cast<QWidget*>(&rig.window())})
            QVERIFY2(unnamedControls(*window).isEmpty(),
                     qPrintable(unnamedControls(*window).join(u'\n')));
    }

    auto* face = rig.window().findChild<FaceReading*>();
    QVERIFY(face && face->isVisible());
    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(face);
    QCOMPARE(heard->text(QAccessible::Name), rig.texts()[msg::FaceName]);
    const int tension = rig.window().figure().staticValue();
    // A figure still at zero could match a face that reports no value at all, so the tension must
    // be above zero before the two are compared.
    QVERIFY(tension > 0);
    QCOMPARE(heard->valueInterface()->currentValue().toInt(), tension);
    // The list is indexed by the trend's numeric value, so its order must match the enumeration:
    // falling 0, level 1, rising 2.
    const QStringList trends{rig.texts()[msg::TrendFallingName], rig.texts()[msg::TrendLevelName],
                             rig.texts()[msg::TrendRisingName]};
    QCOMPARE(heard->text(QAccessible::Description), trends.at(int(rig.window().figure().trend())));

    clickIndicator(rig.window().powerSavingBox); // no arrow while saving power
    QVERIFY(heard->text(QAccessible::Description).isEmpty());
}
