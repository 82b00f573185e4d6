/*
 * Turns command bytes into delayed packets and a periodic live stream, all timed by one Clock.
 * Bytes pass from receive() through the command reader to handle(), which changes the held state
 * at once and queues the reply with answer(). after() holds the queue and runDuePlans() empties it
 * as time advances, while streamTick() sends samples on its own timer as long as the device
 * measures. Both paths end in transmit(), where silence and bad checksums take effect.
 */
#include "DeviceSimulator.h"

#include "CommandFrames.h"
#include "DeviceBrand.h"
#include "DevicePacketBuilder.h"
#include "InfoPacket.h"
#include "SimulatedTransmitter.h"
#include "platform/Clock.h"

#include <algorithm>
#include <numeric>

namespace myovera {

namespace {

constexpr int AnswerDelayMs = 30;      // the device's reaction time
constexpr int StoredDataDelayMs = 100; // from its acknowledgement to the data
constexpr int StreamTickMs = 200;      // one dynamic sample per tick
constexpr int SpectrumEveryTicks = 2;
constexpr int FigureEveryTicks = 10; // figure updates every 2 s keep the link alive
constexpr int StaticEveryTicks = 50; // six static samples a minute

// Bit 2 lies in the low seven bits, so the whole-byte check of information packets fails as well
// as the 7-bit check of live and spectrum packets.
QByteArray withBadChecksum(QByteArray packet) {
    // The checksum sits before the stop byte; flipping bit 2 keeps it below
    // 0xFF for every packet kind, so the packet still has its full length.
    packet[packet.size() - 2] = char(quint8(packet[packet.size() - 2]) ^ 0x04);
    return packet;
}

} // namespace

DeviceSimulator::DeviceSimulator(Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), transmitter_(new SimulatedTransmitter(clock, this)),
      planTimer_(clock.createTimer(this, AnswerDelayMs)),
      streamTimer_(clock.createTimer(this, StreamTickMs)), brand_(BrandByteVelmo) {
    configuration_.MeasMode = 1;
    configuration_.PatientIdHigh = configuration_.PatientIdLow = 0x55;
    configuration_.PatientCheck = {0x55, 0x55, 0x55};
    // Single shot, because runDuePlans() sets a new interval for whichever plan comes next.
    planTimer_->setSingleShot(true);
    connect(planTimer_, &ProgramTimer::timeout, this, &DeviceSimulator::runDuePlans);
    connect(streamTimer_, &ProgramTimer::timeout, this, &DeviceSimulator::streamTick);
    connect(transmitter_, &SimulatedTransmitter::output, this, &DeviceSimulator::output);
}

void DeviceSimulator::setMeasuring(bool measuring) {
    measuring_ = measuring;
    liveOutput_ = measuring ? LiveOutput::Static : LiveOutput::Off;
    // Counting from zero puts the first figure update at tick 10 (2 s) and the first static sample
    // at tick 50 (10 s).
    streamTicks_ = 0;
    streamTimer_->setEnabled(measuring);
}

DeviceIdentity DeviceSimulator::identity() const {
    DeviceIdentity identity;
    identity.SerialNumber = serial_;
    identity.FirmwareVersion = firmware_;
    identity.BrandCode = brand_;
    identity.OperatingState = measuring_ ? OperatingStateMeasuring : 0;
    identity.Application = configuration_.MeasMode;
    return identity;
}

void DeviceSimulator::setConfiguration(const DeviceConfiguration& configuration) {
    configuration_ = configuration;
}

void DeviceSimulator::setSplitReads(bool split) {
    transmitter_->setSplitReads(split);
}

void DeviceSimulator::setGarbageBetweenPackets(bool garbage) {
    transmitter_->setGarbageBetweenPackets(garbage);
}

void DeviceSimulator::reportMemoryFull() {
    configuration_.DataStorage = 0;
    // Goes through after() and not answer(), so dropNextAnswers() neither loses nor counts this
    // report.
    after(AnswerDelayMs, [this] { transmit(devicepackets::answer(InfoKind::MemoryFull)); });
}

void DeviceSimulator::reportMemoryError() {
    ++calibrationRun_; // a calibration under way never ends
    setMeasuring(false);
    after(AnswerDelayMs, [this] { transmit(devicepackets::answer(InfoKind::MemoryError)); });
}

void DeviceSimulator::receive(const QByteArray& bytes) {
    // Bytes that arrive during silence never reach the reader; they are lost, not handled later.
    if (silent_)
        return;
    const QList<DeviceCommand> commands = reader_.feed(bytes);
    for (const DeviceCommand& command : commands)
        handle(command);
}

void DeviceSimulator::handle(const DeviceCommand& command) {
    // Emitted before any effect, and also for probes that are then ignored and for unknown
    // commands.
    Q_EMIT commandReceived(command.code);
    switch (command.code) {
    case CmdRequestInfo:
        if (probesToIgnore_ > 0) {
            --probesToIgnore_;
            return;
        }
        // Both packets form one answer and are lost together when it is dropped. They are built
        // now, so a change during the reaction time does not show in them.
        answer({devicepackets::identity(identity(), configuration_),
                devicepackets::configuration(configuration_)});
        return;
    case CmdConfigure:
        configure(command.payload);
        return;
    case CmdStartCalibration:
        startCalibration();
        return;
    case CmdContinueMeasurement:
        answer({devicepackets::answer(InfoKind::ContinueConfirmed)});
        return;
    case CmdReadStoredData:
        readStoredData();
        return;
    case CmdConfirmStoredData:
        configuration_.ReadOut = 1;
        answer({devicepackets::answer(InfoKind::StoredReceiptConfirmed)});
        return;
    case CmdLiveStatic:
        selectLiveOutput(LiveOutput::Static);
        return;
    case CmdLiveDynamic:
        selectLiveOutput(LiveOutput::Dynamic);
        return;
    default: // CmdUserSignal and CmdRelease want no answer; unknown commands are ignored
        return;
    }
}

// Payload layout: flags, two patient id bytes, three check bytes, then the sum of these six modulo
// 256. At least seven bytes are needed. With flags 0x61 and five bytes of 0x55 the sum is 97 + 425
// = 522, so byte 6 must be 0x0A.
void DeviceSimulator::configure(const QByteArray& payload) {
    const quint8 flags = quint8(payload[0]);
    const quint8 sum =
        std::accumulate(payload.cbegin(), payload.cbegin() + 6, quint8(0),
                        [](quint8 total, char byte) { return quint8(total + quint8(byte)); });
    // Flags 0x61 read as MeasMode 2, SchmerzMode 1 and DataStorage 1.
    const quint8 measMode = (flags >> 4) & 0x03;
    const quint8 schmerzMode = (flags >> 6) & 0x03;
    const quint8 storage = flags & 0x03;
    const bool accepted = acceptsConfiguration_ && sum == quint8(payload[6]) &&
                          (measMode == 1 || measMode == 2) && schmerzMode <= 1 && storage <= 1;
    // All fields change together or none does; ReadOut keeps its value either way.
    if (accepted) {
        configuration_.MeasMode = measMode;
        configuration_.SchmerzMode = schmerzMode;
        configuration_.DataStorage = storage;
        configuration_.PatientIdHigh = quint8(payload[1]);
        configuration_.PatientIdLow = quint8(payload[2]);
        configuration_.PatientCheck = {quint8(payload[3]), quint8(payload[4]), quint8(payload[5])};
    }
    answer({devicepackets::answer(accepted ? InfoKind::ConfigAccepted : InfoKind::ConfigRejected)});
}

void DeviceSimulator::startCalibration() {
    setMeasuring(false);
    // The plan keeps its own run number. A second start or a memory error raises calibrationRun_,
    // so the older plan finds a mismatch and ends without a result.
    const int run = ++calibrationRun_;
    answer({devicepackets::answer(InfoKind::CalibrationStarted)});
    // The duration counts from the command, not from the answer, and the result comes even if that
    // answer was dropped. calibrationValid_ is read only at the end, so it can still be changed
    // while the calibration runs.
    after(calibrationMs_, [this, run] {
        if (run != calibrationRun_)
            return;
        if (!calibrationValid_) {
            transmit(devicepackets::answer(InfoKind::CalibrationNoSignal));
            return;
        }
        transmit(devicepackets::answer(InfoKind::CalibrationValid));
        // Dynamic output right away: the program's check bar follows it.
        setMeasuring(true);
        // Must follow setMeasuring(), which selects static output.
        liveOutput_ = LiveOutput::Dynamic;
        signal_.startSource(clock_.tickMs());
    });
}

void DeviceSimulator::readStoredData() {
    answer({devicepackets::answer(InfoKind::StoredTransferStarted)});
    // The data leave 130 ms after the command, 100 ms behind the acknowledgement. They are planned
    // separately, so dropping the acknowledgement does not hold them back.
    after(AnswerDelayMs + StoredDataDelayMs,
          [this] { transmit(devicepackets::storedData(storedImage_)); });
}

void DeviceSimulator::selectLiveOutput(LiveOutput output) {
    // An idle device gives no answer at all to a live output command.
    if (!measuring_)
        return;
    liveOutput_ = output;
    streamTicks_ = 0;
    streamTimer_->start();
    // The first sample of the new kind answers the command.
    const qint64 now = clock_.tickMs();
    signal_.startSource(now);
    // Filled asks for a sample even where the source has a gap; both dereferences below depend on
    // getting one.
    constexpr auto filled = SimulatedSignal::Gap::Filled;
    answer(
        {devicepackets::live(output == LiveOutput::Static ? *signal_.staticSample(now, filled)
                                                          : *signal_.dynamicSample(now, filled))});
}

// Dynamic output sends a sample on each tick that has one and a spectrum on even ticks; static
// output sends a figure update on every tenth. The static sample of every 50th tick goes out in
// both modes, in static mode right after the figure update.
void DeviceSimulator::streamTick() {
    const qint64 now = clock_.tickMs();
    ++streamTicks_;
    if (liveOutput_ == LiveOutput::Dynamic) {
        const std::optional<devicepackets::LiveContent> sample = signal_.dynamicSample(now);
        transmitLive(sample);
        if (sample && streamTicks_ % SpectrumEveryTicks == 0)
            transmit(devicepackets::spectrum(signal_.spectrum(now)));
    } else if (streamTicks_ % FigureEveryTicks == 0) {
        transmitLive(signal_.figureUpdate(now));
    }
    if (streamTicks_ % StaticEveryTicks == 0)
        transmitLive(signal_.staticSample(now));
}

void DeviceSimulator::transmitLive(const std::optional<devicepackets::LiveContent>& content) {
    if (content)
        transmit(devicepackets::live(*content));
}

// One call counts as one answer, however many packets it holds. State the caller has already
// changed stays changed when the answer is dropped.
void DeviceSimulator::answer(const QList<QByteArray>& packets) {
    if (answersToDrop_ > 0) {
        --answersToDrop_;
        return;
    }
    after(AnswerDelayMs, [this, packets] {
        for (const QByteArray& packet : packets)
            transmit(packet);
    });
}

void DeviceSimulator::transmit(QByteArray packet) {
    // Checked when the packet is due, so turning silence on also stops answers that were queued
    // earlier.
    if (silent_)
        return;
    transmitter_->send(badChecksums_ ? withBadChecksum(std::move(packet)) : packet);
}

void DeviceSimulator::after(int ms, std::function<void()> action) {
    plans_.append({clock_.tickMs() + ms, ++planOrder_, std::move(action)});
    // Sets the timer for the new plan; a plan with no delay runs before this call returns.
    runDuePlans();
}

void DeviceSimulator::runDuePlans() {
    const qint64 now = clock_.tickMs();
    // Due plans leave plans_ before any of them runs, so an action may call after() without being
    // run twice or upsetting the loop over plans_.
    QList<Planned> due;
    for (auto it = plans_.begin(); it != plans_.end();) {
        if (it->dueMs <= now) {
            due.append(std::move(*it));
            it = plans_.erase(it);
        } else {
            ++it;
        }
    }
    // Answers to two commands from one read can be due in the same millisecond; order then keeps
    // them in the sequence they were queued, which std::sort alone does not promise.
    std::sort(due.begin(), due.end(), [](const Planned& a, const Planned& b) {
        return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
    });
    for (const Planned& plan : std::as_const(due))
        plan.action();
    if (plans_.isEmpty()) {
        planTimer_->stop();
        return;
    }
    const auto next =
        std::min_element(plans_.cbegin(), plans_.cend(),
                         [](const Planned& a, const Planned& b) { return a.dueMs < b.dueMs; });
    // The clock is read again because the actions may have taken time. A plan that fell due
    // meanwhile gets 1 ms instead of a zero or negative interval.
    planTimer_->setInterval(int(std::max<qint64>(1, next->dueMs - clock_.tickMs())));
    planTimer_->start();
}

} // namespace myovera
