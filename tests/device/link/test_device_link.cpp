// The device link against the simulated device, on virtual time: searching,
// the senders with their notices, and the watch over a silent link.
#include "device/DeviceBrand.h"
#include "device/DeviceSimulator.h"
#include "device/LinkState.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "platform/VirtualClock.h"
#include "settings/SettingsStore.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace myovera;

namespace {

// A simulated system with serial ports, devices behind some of them and the
// link under test.
struct Rig {
    // The directory, the settings and the store depend on each other in this order, which the
    // order of the member declarations guarantees. The notices are collected as plain texts, so
    // tests can compare them with the catalogue.
    Rig()
        : settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat), store(settings) {
        texts.fill(catalogue, LanguageIndex::English);
        link = std::make_unique<DeviceLink>(clock, store, ports, factory, texts,
                                            DeviceLink::Records{state, identity, configuration});
        QObject::connect(link.get(), &DeviceLink::noticeRequested,
                         [this](const Notice& notice) { notices << notice.text; });
    }

    // Adds a port with an answering device behind it. The simulator is owned by the rig, and the
    // tests use the pointer to change its behaviour, mostly after the search, since a faulty
    // device would not be found in the first place.
    DeviceSimulator* addDevice(const QString& port) {
        auto* device = new DeviceSimulator(clock, &owner);
        ports.addPort(port, device);
        return device;
    }

    // Runs the whole search on virtual time and returns when it has ended, so the state and the
    // notices can be checked at once.
    bool searchAutomatically() {
        link->prepareSearch(true);
        return link->searchPortAutomatic();
    }

    // The three remembered ports, newest first. A place not yet used reads as an empty text.
    QStringList remembered() const {
        return {store.readLastWorkingPort(1), store.readLastWorkingPort(2),
                store.readLastWorkingPort(3)};
    }

    QTemporaryDir dir;
    QSettings settings;
    SettingsStore store;
    VirtualClock clock;
    // Parent of the simulated devices. Being declared after the clock, it deletes them while the
    // clock still exists.
    QObject owner;
    SimulatedPortLister ports;
    // Opens ports from the lister above, so a port added to or removed from the lister changes
    // what can be opened.
    SimulatedPortFactory factory{ports};
    MessageCatalogue catalogue{MessageCatalogue::Edition::Workstation};
    WorkingTexts texts;
    LinkState state;
    DeviceIdentity identity;
    DeviceConfiguration configuration;
    // Declared after all the objects it is given, so that it is destroyed before them.
    std::unique_ptr<DeviceLink> link;
    QStringList notices;
};

} // namespace

class DeviceLinkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void automaticSearchFindsTheDeviceAndRemembersItsPort();
    void rememberedPortIsTriedFirstAndNotRewritten();
    void noPortsMeansMessage174();
    void deviceAnsweringOnlyTheSecondTryIsFound();
    void cancelDuringAProbeEndsSilently();
    void manualSearchResults_data();
    void manualSearchResults();
    void vanishedPortIsReported();
    void configurationOutcomes_data();
    void configurationOutcomes();
    void calibrationOutcomes_data();
    void calibrationOutcomes();
    void identityRequestAndContinuation();
    void storedDataReadOut_data();
    void storedDataReadOut();
    void silentLinkGreysAfterTenSecondsAndRetriesEvery16();
    void silentLinkComesBackWhenTheDeviceSpeaks();
    void reconnectionKeepsItsRhythmWhenTicksJitter();
};

void DeviceLinkTest::automaticSearchFindsTheDeviceAndRemembersItsPort() {
    Rig rig;
    // A port without a device, which the search has to pass over before it reaches the one that
    // answers.
    rig.ports.addPort(QStringLiteral("ttyS0"));
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    device->setSerialNumber({0x0A, 0x1B, 0x2C});
    QSignalSpy labels(rig.link.get(), &DeviceLink::connectionLabelsChanged);
    QVERIFY(rig.searchAutomatically());
    QVERIFY(rig.state.DeviceConnected);
    QCOMPARE(rig.link->connectedPortName(), QStringLiteral("rfcomm0"));
    // The silent ttyS0 must not be remembered: one place is filled, two stay empty.
    QCOMPARE(rig.remembered(), QStringList({"rfcomm0", "", ""}));
    QCOMPARE(labels.last().at(0).toString(),
             QStringLiteral("connected Myovera:  - 0Ax1B2C - rfcomm0"));
    // The second argument carries the serial number alone, in the same form as inside the label.
    QCOMPARE(labels.last().at(1).toString(), QStringLiteral("0Ax1B2C"));
    QVERIFY(rig.notices.isEmpty());
}

void DeviceLinkTest::rememberedPortIsTriedFirstAndNotRewritten() {
    Rig rig;
    rig.store.rememberWorkingPort(QStringLiteral("rfcomm1"));
    rig.store.rememberWorkingPort(QStringLiteral("rfcomm0")); // newest first: rfcomm0, rfcomm1
    rig.addDevice(QStringLiteral("rfcomm0"));
    rig.addDevice(QStringLiteral("rfcomm1"));
    // The newest remembered port keeps silent, so the search has to go on to the older one.
    rig.ports.find(QStringLiteral("rfcomm0"))->device->setSilent(true);
    QVERIFY(rig.searchAutomatically());
    QCOMPARE(rig.link->connectedPortName(), QStringLiteral("rfcomm1"));
    // Success on rfcomm1 does not move it to the front. A port already in the list leaves the list
    // as it is, so the order remains rfcomm0, rfcomm1, empty.
    QCOMPARE(rig.remembered(), QStringList({"rfcomm0", "rfcomm1", ""}));
}

void DeviceLinkTest::noPortsMeansMessage174() {
    Rig rig;
    QVERIFY(!rig.searchAutomatically());
    // With nothing to try, the search ends in the same single notice as one in which no port
    // answered.
    QCOMPARE(rig.notices, QStringList{rig.texts[msg::AutomaticSearchFailedError]});
    QVERIFY(!rig.state.DeviceConnected);
}

void DeviceLinkTest::deviceAnsweringOnlyTheSecondTryIsFound() {
    Rig rig;
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    // Six probes make up one try on a port, so the seventh, the first of the second try, is the
    // one that gets an answer.
    device->ignoreNextProbes(6); // the whole first try goes unheard
    QVERIFY(rig.searchAutomatically());
    QVERIFY(rig.state.DeviceConnected);
}

void DeviceLinkTest::cancelDuringAProbeEndsSilently() {
    Rig rig;
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    device->ignoreNextProbes(100); // hears the probes, never answers
    int probes = 0;
    // Cancelling from within the device's handler strikes while the search is waiting for the
    // answer to its second probe. Other commands are not counted, so the number refers to probes
    // alone.
    QObject::connect(device, &DeviceSimulator::commandReceived, [&](quint8 command) {
        if (command == CmdRequestInfo && ++probes == 2)
            rig.link->cancelSearch();
    });
    QSignalSpy cancelled(rig.link.get(), &DeviceLink::searchCancelled);
    QVERIFY(!rig.searchAutomatically());
    // Still two after the search has returned: no further probe was sent once it was cancelled.
    QCOMPARE(probes, 2);
    QCOMPARE(cancelled.count(), 1);
    // The user asked for the end, so there is no message about a failed search. The port is given
    // up and the watch timer stays off, or reconnection attempts could follow.
    QVERIFY(rig.notices.isEmpty());
    QVERIFY(!rig.link->hasPort());
    QVERIFY(!rig.link->timer1Sec().isActive());
}

void DeviceLinkTest::manualSearchResults_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("setup"); // 0 device, 1 silent device, 2 no such port, 3 no rights
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("message"); // 0: none
    QTest::newRow("device found") << "rfcomm0" << 0 << true << 0;
    QTest::newRow("nobody answers") << "rfcomm0" << 1 << false << int(msg::NoDeviceFoundError);
    // No port of this name is added for setup 2, so it is missing from the system. The empty name
    // below uses the same setup but has a message of its own, as nothing was chosen at all.
    QTest::newRow("port not in the system")
        << "ttyUSB7" << 2 << false << int(msg::PortMissingError);
    QTest::newRow("empty name") << "" << 2 << false << int(msg::NoPortChosenError);
    QTest::newRow("no rights to open") << "rfcomm0" << 3 << false << int(msg::PortOpenFailedError);
}

void DeviceLinkTest::manualSearchResults() {
    QFETCH(QString, port);
    QFETCH(int, setup);
    QFETCH(bool, connected);
    QFETCH(int, message);
    Rig rig;
    // Setups 0 and 1 differ only in whether the device speaks. Setup 2 adds nothing, which is what
    // makes its port missing.
    if (setup == 0 || setup == 1)
        rig.addDevice(QStringLiteral("rfcomm0"))->setSilent(setup == 1);
    // The port is listed but refuses to open, so the failure comes from opening it and not from
    // looking it up.
    if (setup == 3)
        rig.ports.addPort(QStringLiteral("rfcomm0"), nullptr,
                          SerialPort::OpenResult::PermissionDenied);
    rig.link->prepareSearch(false);
    QCOMPARE(rig.link->connectPortManual(port), connected);
    QCOMPARE(rig.state.DeviceConnected, connected);
    if (message == 0) {
        QVERIFY(rig.notices.isEmpty());
        // A port chosen by hand is remembered like one found by the search, but only after a
        // device has answered on it. A failure leaves the first place empty.
        QCOMPARE(rig.remembered().first(), port);
    } else {
        QCOMPARE(rig.notices.last(), rig.texts[msg::Id(message)]);
        QCOMPARE(rig.remembered().first(), QString());
    }
    // On many Linux systems the serial ports belong to the group dialout, so the first notice must
    // name it to tell the user which right is lacking.
    if (setup == 3)
        QVERIFY(rig.notices.first().contains(QStringLiteral("dialout")));
}

void DeviceLinkTest::vanishedPortIsReported() {
    Rig rig;
    rig.ports.addPort(QStringLiteral("ttyS0"));
    rig.ports.addPort(QStringLiteral("rfcomm0"));
    rig.link->refreshPortList();
    // An entry is the port's name, an equals sign with a space, and the name shown. The ports keep
    // the order in which the lister reports them.
    QCOMPARE(rig.link->portList(), QStringList({"ttyS0= /dev/ttyS0", "rfcomm0= /dev/rfcomm0"}));
    rig.ports.removePort(QStringLiteral("rfcomm0"));
    // The first call sees the list shrink from two ports to one and reports it. The second
    // compares one with one and keeps quiet, so repeated refreshing does not repeat the warning.
    rig.link->refreshPortList();
    rig.link->refreshPortList(); // reported once per shrink
    QCOMPARE(rig.notices, QStringList{rig.texts[msg::SerialPortRemovedWarning]});
}

void DeviceLinkTest::configurationOutcomes_data() {
    QTest::addColumn<int>("behaviour"); // 0 accepts, 1 refuses, 2 silent
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("failure");
    // A failure of 0 means that no error notice is due. The refusal is an answer too, so answered
    // and accepted differ in the next row alone.
    QTest::newRow("accepted") << 0 << true << true << 0;
    QTest::newRow("refused") << 1 << true << false << int(msg::ConfigurationRejectedError);
    QTest::newRow("silent") << 2 << false << false << int(msg::ConfigurationNoAnswerError);
}

void DeviceLinkTest::configurationOutcomes() {
    QFETCH(int, behaviour);
    QFETCH(bool, answered);
    QFETCH(bool, accepted);
    QFETCH(int, failure);
    Rig rig;
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    QVERIFY(rig.searchAutomatically());
    // The behaviour is set after the search, since a silent device would not have been found.
    device->setAcceptsConfiguration(behaviour != 1);
    device->setSilent(behaviour == 2);
    // Also created after the search, so it counts the closing of the notice that belongs to this
    // configuration.
    QSignalSpy closed(rig.link.get(), &DeviceLink::noticeClosed);
    int configureFrames = 0;
    // The comparison counts as 1 or 0, so the sum is the number of configuration commands the
    // device has heard.
    QObject::connect(device, &DeviceSimulator::commandReceived,
                     [&](quint8 command) { configureFrames += command == CmdConfigure; });

    ConfigurationRequest request;
    request.MeasMode = 2;
    // Returns when the answer has arrived or the wait for it has run out, so the flags can be read
    // right away.
    rig.link->sendConfiguration(request);
    QCOMPARE(rig.link->answers().ConfigAnswered, answered);
    QCOMPARE(rig.link->answers().ConfigAccepted, accepted);
    // The waiting notice comes first in all rows. On success it is closed again without another
    // message, on failure the error is the last notice.
    QCOMPARE(rig.notices.first(), rig.texts[msg::ConfiguringWaitMessage]);
    if (failure)
        QCOMPARE(rig.notices.last(), rig.texts[msg::Id(failure)]);
    else
        QCOMPARE(closed.count(), 1);
    // A simulator set silent does not report the commands sent to it, hence 0. Otherwise exactly
    // one is expected: neither an acceptance nor a refusal may make the link send the
    // configuration again.
    QCOMPARE(configureFrames, behaviour == 2 ? 0 : 1);
}

void DeviceLinkTest::calibrationOutcomes_data() {
    QTest::addColumn<int>("durationMs");
    QTest::addColumn<bool>("validSignal");
    QTest::addColumn<int>("failure");
    QTest::newRow("valid") << 8000 << true << 0;
    QTest::newRow("no valid signal") << 8000 << false << int(msg::CalibrationNoSignalError);
    // The calibration would take 60 s and the link waits 31 s, so the wait ends first. The signal
    // is valid here, which leaves the missing end as the only cause.
    QTest::newRow("no end within 31 s") << 60000 << true << int(msg::CalibrationNoEndError);
}

void DeviceLinkTest::calibrationOutcomes() {
    QFETCH(int, durationMs);
    QFETCH(bool, validSignal);
    QFETCH(int, failure);
    Rig rig;
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    QVERIFY(rig.searchAutomatically());
    // Duration and signal are set before the start, as the device needs them during the
    // calibration that follows.
    device->setCalibrationDuration(durationMs);
    device->setCalibrationSignalValid(validSignal);
    rig.link->startCalibration(false);
    const AnswerFlags& answers = rig.link->answers();
    // The start is confirmed in all three rows. They differ in whether an end was reported and
    // whether the signal was good.
    QVERIFY(answers.CalibrationStarted);
    QCOMPARE(answers.CalibrationEnded, failure != 224);
    QCOMPARE(answers.CalibrationValid, failure == 0);
    // The first notice covers the wait for the start and the second the calibration itself. An
    // error, if there is one, comes after both.
    QCOMPARE(rig.notices.mid(0, 2), QStringList({rig.texts[msg::StartingCalibrationWaitMessage],
                                                 rig.texts[msg::CalibratingWaitMessage]}));
    if (failure)
        QCOMPARE(rig.notices.last(), rig.texts[msg::Id(failure)]);
    // The one-second timer has to be running after a failed calibration too, otherwise the link
    // would no longer be watched.
    QVERIFY(rig.link->timer1Sec().isActive());
}

void DeviceLinkTest::identityRequestAndContinuation() {
    Rig rig;
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    // Set before the search, so that the device reports this version whenever it is asked for its
    // identity.
    device->setFirmwareVersion(0x13);
    QVERIFY(rig.searchAutomatically());
    rig.link->requestDeviceInfo();
    QVERIFY(rig.link->answers().IdentityReceived);
    QCOMPARE(rig.identity.FirmwareVersion, 0x13);
    rig.link->continueMeasurement();
    QVERIFY(rig.link->answers().ContinueConfirmed);

    // The flag is still set from the first request. The silent device shows that a new request
    // clears it, so an old answer cannot pass for a new one.
    device->setSilent(true);
    rig.link->requestDeviceInfo();
    QVERIFY(!rig.link->answers().IdentityReceived);
    QCOMPARE(rig.notices.last(), rig.texts[msg::DeviceInfoNoAnswerError]);
}

void DeviceLinkTest::storedDataReadOut_data() {
    QTest::addColumn<bool>("damaged");
    QTest::newRow("intact packet is taken and confirmed") << false;
    QTest::newRow("damaged packets change nothing") << true;
}

void DeviceLinkTest::storedDataReadOut() {
    QFETCH(bool, damaged);
    Rig rig;
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    // A few bytes at distant places are marked, so the comparison below would notice an image that
    // stayed empty, was cut short or was shifted.
    StoredDataImage image;
    image.EndIndex[0] = 30;
    image.Data[5] = 0x9F;
    image.Data[849] = 0xFF;
    device->setStoredImage(image);
    QVERIFY(rig.searchAutomatically());
    // Set after the search, because the answers to the probes would otherwise be damaged as well
    // and the device would not be found.
    device->setBadChecksums(damaged);

    rig.link->readStoredData();
    const AnswerFlags& answers = rig.link->answers();
    QCOMPARE(answers.StoredDataValid, !damaged);
    QCOMPARE(answers.StoredReceiptConfirmed, !damaged);
    // A damaged packet must leave no trace: the link still holds the image it began with, not a
    // partly filled one.
    QCOMPARE(rig.link->storedImage(), damaged ? StoredDataImage() : image);
    // The device marks its data as read out when the receipt reaches it. With damaged packets no
    // receipt may be sent, so the mark stays 0 and the data can be fetched again.
    QCOMPARE(device->configuration().ReadOut, damaged ? 0 : 1);
    // The waiting notice is the only one, even when nothing valid arrived. The caller learns the
    // outcome from the flags.
    QCOMPARE(rig.notices, QStringList{rig.texts[msg::ReadingStoredDataWaitMessage]});
}

void DeviceLinkTest::silentLinkGreysAfterTenSecondsAndRetriesEvery16() {
    Rig rig;
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    QVERIFY(rig.searchAutomatically());
    device->setSilent(true);
    QSignalSpy lost(rig.link.get(), &DeviceLink::linkLost);
    QList<qint64> probesAt;
    // The link turns busy when an attempt starts. As the search is already over, the first time
    // recorded is that of the first reconnection attempt.
    QObject::connect(rig.link.get(), &DeviceLink::busyChanged, [&](bool busy) {
        if (busy)
            probesAt << rig.clock.tickMs();
    });
    // Taken just before the timer starts, so tick n comes at start + n × 1000 ms.
    const qint64 start = rig.clock.tickMs();
    rig.link->timer1Sec().start();
    // Ten ticks of silence are still tolerated. The link is declared lost on the eleventh, so the
    // two steps of the clock check both sides of the limit.
    rig.clock.advance(10000);
    QVERIFY(lost.isEmpty());
    QVERIFY(rig.state.DeviceConnected);
    rig.clock.advance(1000);
    QCOMPARE(lost.count(), 1);
    QVERIFY(!rig.state.DeviceConnected);
    // The clock now reaches 71 s, which covers the attempts at 26 s, 42 s and 58 s.
    rig.clock.advance(60000);
    // Silence noticed on tick 11, first retry 15 ticks later, then every 16.
    QVERIFY(probesAt.size() >= 3);
    QCOMPARE(probesAt[0] - start, 26000);
    QCOMPARE(probesAt[1] - probesAt[0], 16000);
    QCOMPARE(probesAt[2] - probesAt[1], 16000);
}

void DeviceLinkTest::silentLinkComesBackWhenTheDeviceSpeaks() {
    Rig rig;
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    QVERIFY(rig.searchAutomatically());
    device->setSilent(true);
    QSignalSpy back(rig.link.get(), &DeviceLink::reconnected);
    rig.link->timer1Sec().start();
    // At 15 s the silence has been noticed, on tick 11, but the first attempt is not due before
    // tick 26. The device speaks again by then, so this first attempt succeeds within the 30 s the
    // test runs.
    rig.clock.advance(15000);
    device->setSilent(false);
    rig.clock.advance(15000);
    // One reconnection, not several: once the link is back, the attempts have to stop.
    QCOMPARE(back.count(), 1);
    QVERIFY(rig.state.DeviceConnected);
    QCOMPARE(rig.link->liveOutputMode(), 1);
}

// Real ticks come a few milliseconds early or late, now and then much later,
// and the tick during an attempt's own wait is dropped: the attempts keep to
// 15 ticks after the silence was noticed and 16 ticks apart all the same.
void DeviceLinkTest::reconnectionKeepsItsRhythmWhenTicksJitter() {
    Rig rig;
    DeviceSimulator* device = rig.addDevice(QStringLiteral("rfcomm0"));
    QVERIFY(rig.searchAutomatically());
    // The search is already done, so the uneven ticks affect the watch alone. The 400 ms stand for
    // the tick that comes much later than the rest.
    rig.clock.setJitter({8, 6, 400, 11});
    device->setSilent(true);
    qint64 noticedAt = -1;
    QObject::connect(rig.link.get(), &DeviceLink::linkLost, [&] {
        // A further report of the loss must not move the reference point for the first attempt.
        if (noticedAt < 0)
            noticedAt = rig.clock.tickMs();
    });
    QList<qint64> attemptsAt;
    QObject::connect(rig.link.get(), &DeviceLink::busyChanged, [&](bool busy) {
        if (busy)
            attemptsAt << rig.clock.tickMs();
    });
    rig.link->timer1Sec().start();
    // Five minutes give small errors time to add up. With the first attempt near 26 s and one
    // every 16 s after it, about 18 fit in, the last near 298 s.
    rig.clock.advance(300'000);
    device->setSilent(false);
    // Longer than the 16 s between attempts, so one more falls into this time and finds the device
    // speaking.
    rig.clock.advance(20'000);

    QVERIFY(rig.state.DeviceConnected);
    // One or two fewer than expected are allowed for, since late ticks can push the last attempts
    // out of the window. Far fewer would mean that the rhythm was lost, and the loop below would
    // then check too little.
    QVERIFY2(attemptsAt.size() >= 17, qPrintable(QString::number(attemptsAt.size())));
    // Rounding absorbs deviations of less than half a second: 16 400 ms still count as 16 ticks,
    // while a whole tick too many gives 17 and fails.
    const auto inTicks = [](qint64 ms) { return qRound(double(ms) / 1000); };
    QCOMPARE(inTicks(attemptsAt[0] - noticedAt), 15);
    // Each gap is checked on its own, so a long one and a short one cannot cancel out as they
    // would in an average. The message names the attempt and the measured gap, which a plain
    // comparison would not show.
    for (int k = 1; k < attemptsAt.size(); ++k)
        QVERIFY2(inTicks(attemptsAt[k] - attemptsAt[k - 1]) == 16,
                 qPrintable(QStringLiteral("attempt %1 came %2 ms after the one before")
                                .arg(k)
                                .arg(attemptsAt[k] - attemptsAt[k - 1])));
}

QTEST_GUILESS_MAIN(DeviceLinkTest)
#include "test_device_link.moc"
