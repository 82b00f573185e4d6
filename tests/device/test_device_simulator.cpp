// The simulated device on virtual time: every command's answer, live output,
// stored data, memory reports and the faults it can play.
#include "device/CommandFrames.h"
#include "device/DeviceBrand.h"
#include "device/DeviceSimulator.h"
#include "device/InfoPacket.h"
#include "device/PacketSplitters.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "device/StoredDataPacket.h"
#include "live/LivePacket.h"
#include "platform/VirtualClock.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace myovera;

namespace {

// The program's side of one simulated line: port, splitters, decoders, records.
struct Rig {
    // Members are built in declaration order, so the clock must stand before the device that takes
    // it, and ports before the factory that refers to it. Minutes of device time pass in a single
    // clock.advance call.
    VirtualClock clock;
    DeviceSimulator device{clock};
    SimulatedPortLister ports;
    SimulatedPortFactory factory{ports};
    QObject owner;
    SerialPort* port = nullptr;
    PacketSplitters splitters;

    DeviceIdentity identity;
    DeviceConfiguration configuration;
    // Collects what both the information packets and the stored data packets report. It keeps its
    // values between commands, so a test that repeats a request must reset it first.
    AnswerFlags flags;
    StoredDataImage image;
    QList<InfoKind> kinds; // of every valid information packet
    QByteArrayList live;   // valid live data packets
    int spectra = 0;       // valid spectrum packets
    // Shared by all four packet handlers, so a test that expects 0 covers every packet type the
    // line carried.
    int rejected = 0;      // packets that failed their checks
    // Counts deliveries from the port, not packets: one packet may arrive in several reads.
    int reads = 0;
    qsizetype bytes = 0;

    // Wires the line from port to splitters to decoders and opens it last, so that no byte can
    // arrive before the handlers are connected. The handlers capture this, which ties them to the
    // rig's address.
    Rig() {
        ports.addPort(QStringLiteral("ttyUSB0"), &device);
        port = factory.createPort(QStringLiteral("ttyUSB0"), &owner);
        QObject::connect(port, &SerialPort::bytesReceived, &splitters, &PacketSplitters::feed);
        QObject::connect(port, &SerialPort::bytesReceived, [this](const QByteArray& read) {
            ++reads;
            bytes += read.size();
        });
        QObject::connect(&splitters, &PacketSplitters::infoPacket, [this](const QByteArray& p) {
            const std::optional<InfoPacket> info = decodeInfoPacket(p);
            // A packet that does not decode leaves kinds, identity, configuration and flags
            // untouched and shows only in the rejected count.
            if (!info) {
                ++rejected;
                return;
            }
            kinds << info->kind;
            applyInfoPacket(*info, identity, configuration, flags);
        });
        QObject::connect(&splitters, &PacketSplitters::livePacket, [this](const QByteArray& p) {
            // The size is checked before the checksum, and only packets passing both are kept.
            // Later code can therefore index into the packets in live without checking their
            // length.
            if (hasPacketSize(p, LivePacketFormat) && hasValidLow7Checksum(p))
                live << p;
            else
                ++rejected;
        });
        QObject::connect(&splitters, &PacketSplitters::spectrumPacket, [this](const QByteArray& p) {
            if (hasPacketSize(p, SpectrumPacketFormat) && hasValidLow7Checksum(p))
                ++spectra;
            else
                ++rejected;
        });
        QObject::connect(&splitters, &PacketSplitters::storedDataPacket,
                         [this](const QByteArray& p) {
                             // Adds the packet to the image and records the outcome in the flags,
                             // so validity is read from StoredDataValid after each packet rather
                             // than from a return value.
                             applyStoredDataPacket(p, image, flags);
                             if (!flags.StoredDataValid)
                                 ++rejected;
                         });
        port->open();
    }

    // Writes a frame and lets the device answer.
    void send(const QByteArray& frame, int waitMs = 1000) {
        // Writing alone does not wait for the answer; advancing the clock lets everything due
        // within waitMs arrive before send returns. Tests that check for silence or a deadline
        // depend on this wait.
        port->write(frame);
        clock.advance(waitMs);
    }

    // The low two bits of byte 2 tell the sample kind: 1 is a static sample, 2 a dynamic one and 3
    // a figure update.
    static int sampleKind(const QByteArray& packet) { return quint8(packet[2]) & 0x03; }
    // Meaningful for kind 1 only. Bytes 5 and 6 hold a 14-bit value: 77 travels as 0x01 0x34,
    // which decodes to 64 + 13.
    static int staticValue(const QByteArray& packet) {
        return encoding::value14(quint8(packet[5]), quint8(packet[6]));
    }
    int countOfKind(int kind) const {
        return int(std::count_if(live.cbegin(), live.cend(),
                                 [kind](const QByteArray& p) { return sampleKind(p) == kind; }));
    }
};

// Table rows carry these as int, and faults() casts them back to choose the simulator setting.
enum class Fault { None, Silent, DropAnswer, IgnoreProbe, BadChecksums, SplitReads, Garbage };

} // namespace

// Drives the simulator through real frames and judges it by what the program's own splitters and
// decoders make of its answers. Each test builds its own device and clock, so settings such as
// faults or a live source never carry over.
class DeviceSimulatorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void informationRequestGetsIdentityAndConfiguration();
    void deviceOfTheMakerFailsTheBrandCheck();
    void configurationIsAcceptedOrRefused_data();
    void configurationIsAcceptedOrRefused();
    void calibrationStartsThenEnds_data();
    void calibrationStartsThenEnds();
    void continuationIsConfirmed();
    void userSignalAndReleaseAreHeardButNotAnswered();
    void storedDataTransferDeliversTheImage();
    void liveOutputAnswersWithinTheProgramsWait_data();
    void liveOutputAnswersWithinTheProgramsWait();
    void liveValuesFollowTheSettings();
    void liveSourceTakesThePlaceOfTheSignal();
    void idleDeviceSendsNoLiveData();
    void memoryReports();
    void faults_data();
    void faults();
    void ignoredProbeLeavesOtherCommandsAnswered();
    void portsOpenAsTheListerSays();
};

void DeviceSimulatorTest::informationRequestGetsIdentityAndConfiguration() {
    Rig rig;
    // The 0xFF is deliberate test data: it equals the stop byte, so the serial number comes back
    // right only if the packet encoding keeps it from ending the packet early.
    rig.device.setSerialNumber({0x0A, 0x01, 0xFF});
    rig.device.setFirmwareVersion(0x13);
    rig.device.setMeasuring(true);
    rig.send(commandFrame(CmdRequestInfo));

    // Comparing the whole list fixes the order and also rules out a repeated or additional
    // information packet.
    QCOMPARE(rig.kinds, (QList<InfoKind>{InfoKind::Identity, InfoKind::Configuration}));
    QVERIFY(rig.flags.IdentityReceived && rig.flags.ProbeAnswered);
    QVERIFY(rig.identity == rig.device.identity());
    QCOMPARE(rig.identity.OperatingState, OperatingStateMeasuring);
    QCOMPARE(rig.identity.SerialNumber, (std::array<quint8, 3>{0x0A, 0x01, 0xFF}));
    QVERIFY(rig.configuration == rig.device.configuration());
    QVERIFY(isOwnBrand(rig.identity.BrandCode));
}

void DeviceSimulatorTest::deviceOfTheMakerFailsTheBrandCheck() {
    Rig rig;
    rig.device.setBrand(BrandByteKorvant);
    rig.send(commandFrame(CmdRequestInfo));
    // The identity must still arrive and decode; the refusal rests on the brand code alone, not on
    // a missing answer.
    QVERIFY(rig.flags.IdentityReceived);
    QVERIFY(!isOwnBrand(rig.identity.BrandCode));
    QCOMPARE(brandOf(rig.identity.BrandCode), DeviceBrand::Korvant);
}

void DeviceSimulatorTest::configurationIsAcceptedOrRefused_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("deviceAccepts");
    QTest::addColumn<bool>("accepted");

    ConfigurationRequest forearm;
    forearm.MeasMode = 2;
    forearm.SchmerzMode = 1;
    forearm.DataStorage = 1;
    forearm.PatientIdHigh = 0x01;
    forearm.PatientIdLow = 0x02;
    forearm.PatientCheck = {3, 4, 5};
    ConfigurationRequest unknown;
    // 3 still fits the two-bit field, so the frame itself is well formed and the refusal comes
    // from the value.
    unknown.MeasMode = 3;
    QByteArray corrupted = configureFrame(forearm);
    // Only the closing payload sum changes, from 0x74 to 0x75. The command byte and its complement
    // stay intact, so the device recognises the command and has to answer with a refusal.
    corrupted[corrupted.size() - 1] = char(corrupted[corrupted.size() - 1] + 1);

    QTest::newRow("shoulder without storage") << configureFrame({}) << true << true;
    QTest::newRow("forearm with storage") << configureFrame(forearm) << true << true;
    QTest::newRow("option the device lacks") << configureFrame(forearm) << false << false;
    QTest::newRow("unknown application") << configureFrame(unknown) << true << false;
    QTest::newRow("payload sum wrong") << corrupted << true << false;
}

void DeviceSimulatorTest::configurationIsAcceptedOrRefused() {
    QFETCH(QByteArray, frame);
    QFETCH(bool, deviceAccepts);
    QFETCH(bool, accepted);
    Rig rig;
    rig.device.setAcceptsConfiguration(deviceAccepts);
    // Starts from the device's present configuration, so a refused row requires that nothing
    // changed, and an accepted row that fields outside the request, such as ReadOut, keep their
    // value.
    DeviceConfiguration expected = rig.device.configuration();
    if (accepted) {
        // Skips the three fixed bytes, the command and its complement. For the forearm row the
        // first payload byte 0x65 unpacks to MeasMode 2, SchmerzMode 1 and DataStorage 1.
        const QByteArray payload = frame.mid(5);
        expected.MeasMode = (quint8(payload[0]) >> 4) & 3;
        expected.SchmerzMode = quint8(payload[0]) >> 6;
        expected.DataStorage = quint8(payload[0]) & 3;
        expected.PatientIdHigh = quint8(payload[1]);
        expected.PatientIdLow = quint8(payload[2]);
        expected.PatientCheck = {quint8(payload[3]), quint8(payload[4]), quint8(payload[5])};
    }
    rig.send(frame);
    // A refusal is an answer too: this flag must be set in every row, and only ConfigAccepted
    // tells the outcomes apart.
    QVERIFY(rig.flags.ConfigAnswered);
    QCOMPARE(rig.flags.ConfigAccepted, accepted);
    QVERIFY(rig.device.configuration() == expected);
}

void DeviceSimulatorTest::calibrationStartsThenEnds_data() {
    QTest::addColumn<bool>("validSignal");
    QTest::newRow("calibrated") << true;
    QTest::newRow("no valid signal") << false;
}

void DeviceSimulatorTest::calibrationStartsThenEnds() {
    QFETCH(bool, validSignal);
    Rig rig;
    // Must be longer than the 1000 ms that send waits, or the calibration would already have ended
    // when the test checks that it is still running.
    rig.device.setCalibrationDuration(20000);
    rig.device.setCalibrationSignalValid(validSignal);
    rig.send(startCalibrationFrame(QDateTime(QDate(2010, 12, 24), QTime(15, 7)), false));
    QVERIFY(rig.flags.CalibrationStarted);
    QVERIFY(!rig.flags.CalibrationEnded);

    // Together with the wait in send, 21000 ms have now passed, beyond the 20000 ms duration.
    rig.clock.advance(20000);
    QVERIFY(rig.flags.CalibrationEnded);
    QCOMPARE(rig.flags.CalibrationValid, validSignal);
    // The calibration ends in both rows, but only a valid signal puts the device into the
    // measuring state.
    QCOMPARE(rig.device.isMeasuring(), validSignal);
    // A calibrated device streams dynamic samples for the program's check bar.
    rig.clock.advance(1000);
    QCOMPARE(rig.countOfKind(2) > 0, validSignal);
    QCOMPARE(rig.rejected, 0);
}

void DeviceSimulatorTest::continuationIsConfirmed() {
    Rig rig;
    rig.send(commandFrame(CmdContinueMeasurement));
    QVERIFY(rig.flags.ContinueConfirmed);
    QCOMPARE(rig.kinds, QList<InfoKind>{InfoKind::ContinueConfirmed});
}

void DeviceSimulatorTest::userSignalAndReleaseAreHeardButNotAnswered() {
    Rig rig;
    QSignalSpy heard(&rig.device, &DeviceSimulator::commandReceived);
    // Both frames go out in one write, so the device has to find the boundary between them itself.
    // It must report them in the order sent.
    rig.send(commandFrame(CmdUserSignal) + commandFrame(CmdRelease));
    QCOMPARE(heard.count(), 2);
    QCOMPARE(heard.at(0).at(0).toInt(), int(CmdUserSignal));
    QCOMPARE(heard.at(1).at(0).toInt(), int(CmdRelease));
    // Counts raw reads, so even a malformed or unexpected answer would fail the test.
    QCOMPARE(rig.reads, 0);
}

void DeviceSimulatorTest::storedDataTransferDeliversTheImage() {
    Rig rig;
    StoredDataImage stored;
    stored.EndIndex[0] = 130;
    // 300 does not fit in one byte, so this index also checks that the transfer keeps the higher
    // bits.
    stored.EndIndex[1] = 300;
    for (int i = 0; i < StoredDataImage::DataSize; ++i)
        stored.Data[i] = quint8(i);
    rig.device.setStoredImage(stored);

    // Waits twice the default time because the image arrives as a series of packets after the
    // start is reported.
    rig.send(commandFrame(CmdReadStoredData), 2000);
    QVERIFY(rig.flags.StoredTransferStarted);
    QVERIFY(rig.flags.StoredDataValid);
    QVERIFY(rig.image == stored);

    rig.send(commandFrame(CmdConfirmStoredData));
    QVERIFY(rig.flags.StoredReceiptConfirmed);
    // Confirming the receipt changes the device too: its configuration now marks the data as read
    // out.
    QCOMPARE(rig.device.configuration().ReadOut, quint8(1));
    QCOMPARE(rig.rejected, 0);
}

void DeviceSimulatorTest::liveOutputAnswersWithinTheProgramsWait_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("kind");
    QTest::newRow("static") << int(CmdLiveStatic) << 1;
    QTest::newRow("dynamic") << int(CmdLiveDynamic) << 2;
}

void DeviceSimulatorTest::liveOutputAnswersWithinTheProgramsWait() {
    QFETCH(int, command);
    QFETCH(int, kind);
    Rig rig;
    rig.device.setMeasuring(true);
    // The program waits 100 ms after each selection for a sample of that kind.
    rig.send(commandFrame(Command(command)), 100);
    QVERIFY(!rig.live.isEmpty());
    // Checks the first sample, not just any sample, so the device must answer with the chosen kind
    // before it sends anything else.
    QCOMPARE(Rig::sampleKind(rig.live.first()), kind);

    rig.clock.advance(60000);
    // At least six in the minute, whichever output was chosen.
    QVERIFY(rig.countOfKind(1) >= 6); // static samples in either output
    if (kind == 1) {
        QVERIFY(rig.countOfKind(3) > 0); // figure updates
        // Static output must stay free of dynamic samples and spectra, whereas dynamic output
        // still includes static samples, as the check above requires.
        QCOMPARE(rig.countOfKind(2), 0);
        QCOMPARE(rig.spectra, 0);
    } else {
        QVERIFY(rig.countOfKind(2) > 60);
        QVERIFY(rig.spectra > 30);
    }
    QCOMPARE(rig.rejected, 0);
}

void DeviceSimulatorTest::liveValuesFollowTheSettings() {
    Rig rig;
    rig.device.setMeasuring(true);
    rig.device.setTension(42);
    rig.device.setBatteryReading(88);
    // No command is sent: a measuring device streams by itself, and 30 seconds are enough for at
    // least one static sample.
    rig.clock.advance(30000);
    QVERIFY(rig.countOfKind(1) > 0);
    for (const QByteArray& packet : std::as_const(rig.live)) {
        // Byte 11 carries the battery reading in every live packet, whatever its kind, while the
        // tension is compared in static samples only.
        QCOMPARE(quint8(packet[11]), quint8(88));
        if (Rig::sampleKind(packet) == 1)
            QCOMPARE(Rig::staticValue(packet), 42);
    }

    // Drops the samples with the fixed tension, so the values collected below all come from the
    // generated signal.
    rig.live.clear();
    // Without a fixed value the device goes back to generating the tension itself.
    rig.device.setTension(std::nullopt);
    rig.clock.advance(10 * 60 * 1000);
    QSet<int> values;
    for (const QByteArray& packet : std::as_const(rig.live))
        if (Rig::sampleKind(packet) == 1)
            values << Rig::staticValue(packet);
    // The set drops repeats, so this asks for more than five different values in ten minutes: the
    // generated tension has to move, yet stay within 10 to 60.
    QVERIFY(values.size() > 5);
    for (int value : std::as_const(values))
        QVERIFY2(value >= 10 && value <= 60, qPrintable(QString::number(value)));
}

// A recording's values: the tension throughout, no trend, dynamic values
// (EA(rms) counting the 200 ms steps) for two seconds, not for the next two,
// again for two, then no more.
void DeviceSimulatorTest::liveSourceTakesThePlaceOfTheSignal() {
    Rig rig;
    rig.device.setMeasuring(true);
    QSet<qint64> askedBeforeTheStart;
    bool started = false;
    // The source captures the test's variables by reference, so setting started later stops the
    // recording of times without installing a new source.
    rig.device.setLiveSource([&](qint64 sinceStartMs) {
        if (!started)
            askedBeforeTheStart << sinceStartMs;
        LiveValues values;
        values.tension = 77;
        if (sinceStartMs < 2000 || (sinceStartMs >= 4000 && sinceStartMs < 6000)) {
            values.eaRms = int(sinceStartMs / 200);
            values.eaRel = 500;
            values.medianFrequency = 66;
        }
        return values;
    });
    // Static output before any command: figure updates without a trend are not sent.
    rig.clock.advance(5000);
    QVERIFY(rig.live.isEmpty());
    // Equality with {0} says two things: the source was asked at least once, and its time stood
    // still for those five seconds.
    QCOMPARE(askedBeforeTheStart, QSet<qint64>{0});

    // The source's time starts with the command.
    started = true;
    // 4900 ms cover steps 0 to 24 and end before step 25 at 5000 ms. Steps 10 to 19 fall between
    // 2000 and 3999 ms, where the source gives no dynamic values, so the count jumps from 9 to 20.
    rig.send(commandFrame(CmdLiveDynamic), 4900);
    QList<int> counts;
    for (const QByteArray& packet : std::as_const(rig.live)) {
        const std::optional<LivePacket> sample = decodeLivePacket(packet);
        QVERIFY(sample && sample->kind() == SampleKind::Dynamic);
        QCOMPARE(sample->EArel, 500);
        QCOMPARE(sample->MF, 66);
        counts << sample->EArms;
    }
    QCOMPARE(counts, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24}));
    // Every second tick brings a spectrum, but not in the gap.
    QCOMPARE(rig.spectra, 7);

    rig.live.clear();
    // Asks during the second stretch of dynamic values and still expects a single static sample,
    // carrying the source's tension.
    rig.send(commandFrame(CmdLiveStatic), 100);
    QCOMPARE(rig.live.size(), 1);
    QCOMPARE(Rig::staticValue(rig.live.first()), 77);

    // After the source's end the device is silent, but a command is still
    // answered: with a generated sample.
    rig.clock.advance(2000);
    rig.live.clear();
    rig.spectra = 0;
    rig.send(commandFrame(CmdLiveDynamic), 3000);
    QCOMPARE(rig.live.size(), 1);
    QCOMPARE(Rig::sampleKind(rig.live.first()), 2);
    QCOMPARE(rig.spectra, 0);
}

void DeviceSimulatorTest::idleDeviceSendsNoLiveData() {
    Rig rig;
    // The device was never set to measuring, so the command must leave the live output off instead
    // of storing the choice.
    rig.send(commandFrame(CmdLiveStatic), 30000);
    QVERIFY(rig.live.isEmpty());
    QCOMPARE(rig.device.liveOutput(), DeviceSimulator::LiveOutput::Off);
}

void DeviceSimulatorTest::memoryReports() {
    Rig rig;
    // setConfiguration replaces the whole configuration, so the test changes a copy of the present
    // one. Storage has to be on first, or its switching off below would prove nothing.
    DeviceConfiguration withStorage = rig.device.configuration();
    withStorage.DataStorage = 1;
    rig.device.setConfiguration(withStorage);
    rig.device.setMeasuring(true);

    rig.device.reportMemoryFull();
    rig.clock.advance(3000);
    // One entry after three seconds means that the report is sent once and not repeated.
    QCOMPARE(rig.kinds, QList<InfoKind>{InfoKind::MemoryFull});
    QCOMPARE(rig.device.configuration().DataStorage, quint8(0));
    // Full memory ends the storing but not the measurement; the memory error below ends the
    // measurement as well.
    QVERIFY(rig.device.isMeasuring());

    rig.device.reportMemoryError();
    rig.clock.advance(100);
    QCOMPARE(rig.kinds.last(), InfoKind::MemoryError);
    // The device was still streaming until the error, so earlier samples must be cleared before
    // checking that it has gone silent.
    rig.live.clear();
    rig.clock.advance(30000);
    QVERIFY(rig.live.isEmpty());
    QCOMPARE(rig.device.identity().OperatingState, quint8(0));
}

void DeviceSimulatorTest::faults_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("firstAnswered");
    QTest::addColumn<bool>("secondAnswered");
    QTest::addColumn<bool>("packetsRejected");
    QTest::addColumn<int>("minReads");      // per request: two packets, 38 bytes
    QTest::addColumn<bool>("bytesBetween"); // more bytes than the packets hold

    QTest::newRow("none") << int(Fault::None) << true << true << false << 1 << false;
    QTest::newRow("silent") << int(Fault::Silent) << false << false << false << 0 << false;
    QTest::newRow("drop the next answer")
        << int(Fault::DropAnswer) << false << true << false << 1 << false;
    QTest::newRow("answer only the second probe")
        << int(Fault::IgnoreProbe) << false << true << false << 1 << false;
    // The bytes still arrive, so reads are expected, but no packet passes its checks and neither
    // request counts as answered.
    QTest::newRow("bad checksums")
        << int(Fault::BadChecksums) << false << false << true << 1 << false;
    QTest::newRow("packets split across reads")
        << int(Fault::SplitReads) << true << true << false << 10 << false;
    QTest::newRow("garbage between packets")
        << int(Fault::Garbage) << true << true << false << 1 << true;
}

void DeviceSimulatorTest::faults() {
    QFETCH(int, fault);
    QFETCH(int, minReads);
    Rig rig;
    switch (Fault(fault)) {
    case Fault::None:
        break;
    case Fault::Silent:
        rig.device.setSilent(true);
        break;
    case Fault::DropAnswer:
        rig.device.dropNextAnswers(1);
        break;
    case Fault::IgnoreProbe:
        rig.device.ignoreNextProbes(1);
        break;
    case Fault::BadChecksums:
        rig.device.setBadChecksums(true);
        break;
    case Fault::SplitReads:
        rig.device.setSplitReads(true);
        break;
    case Fault::Garbage:
        rig.device.setGarbageBetweenPackets(true);
        break;
    }

    rig.send(commandFrame(CmdRequestInfo));
    // QTEST compares with the named column of the current row, which is why only fault and
    // minReads are fetched above.
    QTEST(rig.flags.IdentityReceived && rig.flags.ProbeAnswered, "firstAnswered");
    // Without this reset, flags left by the first answer would make an unanswered second request
    // look answered.
    rig.flags = {};
    rig.send(commandFrame(CmdRequestInfo));
    QTEST(rig.flags.IdentityReceived && rig.flags.ProbeAnswered, "secondAnswered");
    QTEST(rig.rejected > 0, "packetsRejected");
    QVERIFY(rig.reads >= minReads);
    // Two full answers of 38 bytes make 76, so only bytes outside the packets can exceed that.
    QTEST(rig.bytes > 2 * 38, "bytesBetween");
}

// Separates an ignored probe from a dropped answer, which look alike in the table above. The
// configuration in between is answered and does not use up the ignored probe, so the first
// information request still goes unanswered.
void DeviceSimulatorTest::ignoredProbeLeavesOtherCommandsAnswered() {
    Rig rig;
    rig.device.ignoreNextProbes(1);
    rig.send(configureFrame({}));
    QVERIFY(rig.flags.ConfigAccepted);
    rig.send(commandFrame(CmdRequestInfo));
    QVERIFY(!rig.flags.ProbeAnswered);
    rig.send(commandFrame(CmdRequestInfo));
    QVERIFY(rig.flags.ProbeAnswered);
}

void DeviceSimulatorTest::portsOpenAsTheListerSays() {
    // Built without a Rig, which opens its port in the constructor; here the result of each open
    // is what matters.
    VirtualClock clock;
    DeviceSimulator device(clock);
    device.setMeasuring(true);
    SimulatedPortLister ports;
    ports.addPort(QStringLiteral("ttyUSB0"), &device);
    ports.addPort(QStringLiteral("ttyS0"));
    // The third argument is the result that open will give, even though the same device stands
    // behind this port as behind ttyUSB0.
    ports.addPort(QStringLiteral("rfcomm0"), &device, SerialPort::OpenResult::PermissionDenied);
    QCOMPARE(ports.ports(), (QList<PortEntry>{{"ttyUSB0", "/dev/ttyUSB0"},
                                              {"ttyS0", "/dev/ttyS0"},
                                              {"rfcomm0", "/dev/rfcomm0"}}));
    SimulatedPortFactory factory(ports);
    QObject owner;

    SerialPort* denied = factory.createPort(QStringLiteral("rfcomm0"), &owner);
    QCOMPARE(denied->open(), SerialPort::OpenResult::PermissionDenied);
    QVERIFY(!denied->isOpen());

    // Nothing behind the port: it opens and takes writes, but nobody answers.
    SerialPort* empty = factory.createPort(QStringLiteral("ttyS0"), &owner);
    QSignalSpy emptyReads(empty, &SerialPort::bytesReceived);
    QCOMPARE(empty->open(), SerialPort::OpenResult::Ok);
    QVERIFY(empty->write(commandFrame(CmdRequestInfo)));
    clock.advance(1000);
    QCOMPARE(emptyReads.count(), 0);

    // A closed port hears nothing of the streaming device and writes nothing.
    SerialPort* line = factory.createPort(QStringLiteral("ttyUSB0"), &owner);
    QSignalSpy lineReads(line, &SerialPort::bytesReceived);
    QCOMPARE(line->open(), SerialPort::OpenResult::Ok);
    clock.advance(3000);
    QVERIFY(lineReads.count() > 0);
    line->close();
    // Forgets the reads received while open, so the count below covers the closed time only.
    lineReads.clear();
    clock.advance(3000);
    QCOMPARE(lineReads.count(), 0);
    QVERIFY(!line->write(commandFrame(CmdRequestInfo)));

    // The port object was created while the name was still listed. Opening it again must consult
    // the lister anew and report that the port is gone.
    ports.removePort(QStringLiteral("ttyUSB0"));
    QCOMPARE(line->open(), SerialPort::OpenResult::NotFound);
}

QTEST_GUILESS_MAIN(DeviceSimulatorTest)
#include "test_device_simulator.moc"
