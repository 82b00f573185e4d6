/*
 * Passes each read through four independent splitters and turns their sinks into signals. A slot
 * may delete this object, so the sinks and feed() watch it through a QPointer and stop once it is
 * gone.
 */
#include "PacketSplitters.h"

#include <QPointer>

namespace myovera {

PacketSplitters::PacketSplitters(QObject* parent)
    : QObject(parent), info_(InfoPacketFormat, emitter(&PacketSplitters::infoPacket)),
      live_(LivePacketFormat, emitter(&PacketSplitters::livePacket)),
      spectrum_(SpectrumPacketFormat, emitter(&PacketSplitters::spectrumPacket)),
      storedData_(StoredDataPacketFormat, emitter(&PacketSplitters::storedDataPacket)) {}

PacketSplitter::Sink PacketSplitters::emitter(Signal signal) {
    return [this, signal](const QByteArray& packet) {
        const QPointer<PacketSplitters> alive(this);
        Q_EMIT(this->*signal)(packet);
        return !alive.isNull();
    };
}

void PacketSplitters::clear() {
    info_.clear();
    live_.clear();
    spectrum_.clear();
    storedData_.clear();
}

void PacketSplitters::feed(const QByteArray& bytes) {
    const QPointer<PacketSplitters> alive(this);
    // Packets from one read come out by kind, not by arrival: an information packet is emitted
    // before a live packet that preceded it.
    for (PacketSplitter* splitter : {&info_, &live_, &spectrum_, &storedData_}) {
        splitter->feed(bytes);
        if (alive.isNull())
            return;
    }
}

} // namespace myovera
