// Packets as they arrive, and the watch over a link that falls silent.
#include "DeviceLink.h"

#include "device/InfoPacket.h"
#include "device/LinkState.h"
#include "device/PacketFormat.h"
#include "device/StoredDataPacket.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"

namespace myovera {

namespace {

// The first attempt comes 15 ticks after the silence was noticed, then one
// every 16 ticks of the one-second timer.
constexpr qint64 FirstReconnectionAfterMs = 15'000;
constexpr qint64 ReconnectionEveryMs = 16'000;
// Real ticks come a few milliseconds early or late: an attempt less than
// half a tick away is due on this tick, not a whole second later.
constexpr qint64 HalfTickMs = 500;

} // namespace

void DeviceLink::acceptValidPacket(bool informationPacket) {
    packetSeen_ = true;
    records_.link.DeviceConnected = true;
    silenceSeconds_ = 0;
    nextReconnectAt_.reset();
    Q_EMIT validPacketReceived(informationPacket);
}

void DeviceLink::handleInfoPacket(const QByteArray& packet) {
    const auto decoded = decodeInfoPacket(packet);
    if (!decoded)
        return;
    acceptValidPacket(true);
    applyInfoPacket(*decoded, records_.identity, records_.configuration, answers_);
    switch (decoded->kind) {
    case InfoKind::MemoryFull:
        Q_EMIT noticeRequested(
            {texts_[msg::DeviceMemoryFullAlarm], 0, false, MessageKind::Alarm, true});
        break;
    case InfoKind::MemoryError:
        Q_EMIT noticeRequested(
            {texts_[msg::DeviceMemoryErrorAlarm], 0, false, MessageKind::Alarm, true});
        break;
    case InfoKind::Identity:
        Q_EMIT identityReceived();
        break;
    default:
        break;
    }
}

void DeviceLink::handleLiveOrSpectrum(const QByteArray& packet, bool spectrum) {
    if (!hasPacketSize(packet, spectrum ? SpectrumPacketFormat : LivePacketFormat) ||
        !hasValidLow7Checksum(packet))
        return;
    acceptValidPacket(false);
    Q_EMIT(spectrum ? spectrumPacket(packet) : livePacket(packet));
}

// Unlike the other packets, stored data do not count as a sign of life: the
// exchange around them is watched by its own answers.
void DeviceLink::handleStoredDataPacket(const QByteArray& packet) {
    applyStoredDataPacket(packet, storedImage_, answers_);
}

void DeviceLink::supervisionTick() {
    if (silenceSeconds_ < 10) {
        if (!supervisionHeld_)
            ++silenceSeconds_;
        return;
    }
    records_.link.DeviceConnected = false;
    Q_EMIT linkLost();
    if (!port_)
        return;
    const qint64 now = clock_.tickMs();
    if (!nextReconnectAt_) {
        nextReconnectAt_ = now + FirstReconnectionAfterMs;
        return;
    }
    if (now < *nextReconnectAt_ - HalfTickMs)
        return;
    // The next attempt keeps to the schedule, not to this tick's lateness;
    // after a stall of a whole period (a suspended computer) it starts afresh.
    qint64 next = *nextReconnectAt_ + ReconnectionEveryMs;
    if (next - HalfTickMs <= now)
        next = now + ReconnectionEveryMs;
    nextReconnectAt_ = next;
    attemptReconnection();
}

void DeviceLink::suspendPort() {
    packetSeen_ = false;
    records_.link.DeviceConnected = false;
    if (!port_)
        return;
    purge();
    port_->close();
}

void DeviceLink::resumePort() {
    // A refused open is an error, after which no further attempt is made.
    if (port_ && !port_->isOpen())
        port_->open();
}

void DeviceLink::reconnectAtNextTick() {
    silenceSeconds_ = 11;
    nextReconnectAt_ = clock_.tickMs();
    supervisionHeld_ = false;
}

void DeviceLink::attemptReconnection() {
    packetSeen_ = false;
    records_.link.DeviceConnected = false;
    purge();
    port_->close();
    Q_EMIT busyChanged(true);
    purge();
    if (port_->open() == SerialPort::OpenResult::Ok)
        purge();
    Q_EMIT busyChanged(false);
    if (!isOpen())
        return;
    write(commandFrame(CmdRequestInfo));
    waitMs(1000);
    if (!port_)
        return;
    if (!records_.link.DeviceConnected) {
        write(commandFrame(CmdRelease));
        return;
    }
    liveOutputMode_ = 1;
    silenceSeconds_ = 0;
    Q_EMIT reconnected();
}

} // namespace myovera
