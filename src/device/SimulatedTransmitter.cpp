/*
 * Paces outgoing bytes with a timer that runs while the queue holds something. send() appends to
 * the queue and starts the timer; each tick takes a slice from the front and emits it whole or in
 * random pieces. Packet borders play no part in the slicing.
 */
#include "SimulatedTransmitter.h"

#include "platform/Clock.h"

#include <algorithm>

namespace myovera {

namespace {

constexpr int TickMs = 10;
constexpr qsizetype BytesPerTick = 20; // 19200 baud carry about 1920 bytes a second

} // namespace

SimulatedTransmitter::SimulatedTransmitter(Clock& clock, QObject* parent)
    : QObject(parent), tick_(clock.createTimer(this, TickMs)) {
    connect(tick_, &ProgramTimer::timeout, this, &SimulatedTransmitter::onTick);
}

void SimulatedTransmitter::send(const QByteArray& packet) {
    if (garbage_) {
        // Anything but 0xFE, which could pass for the start of a packet.
        const int count = std::uniform_int_distribution<int>(1, 6)(random_);
        for (int i = 0; i < count; ++i)
            queue_.append(char(std::uniform_int_distribution<int>(0x00, 0xFD)(random_)));
        if (random_() % 2)
            queue_.append(char(0xFF));
    }
    queue_.append(packet);
    if (!tick_->isActive())
        tick_->start();
}

void SimulatedTransmitter::onTick() {
    // A queue of 50 bytes leaves in ticks of 20, 20 and 10.
    const qsizetype take = std::min(BytesPerTick, queue_.size());
    const QByteArray pending = queue_.left(take);
    queue_.remove(0, take);
    // Must come before the emits: a receiver that calls send() from output() then finds the timer
    // stopped and starts it again.
    if (queue_.isEmpty())
        tick_->stop();
    for (qsizetype offset = 0; offset < pending.size();) {
        qsizetype piece = pending.size() - offset;
        if (splitReads_)
            piece = std::min<qsizetype>(piece, std::uniform_int_distribution<int>(1, 4)(random_));
        Q_EMIT output(pending.mid(offset, piece));
        offset += piece;
    }
}

} // namespace myovera
