#pragma once

#include "PacketSplitter.h"

#include <QObject>

namespace myovera {

// The four splitters of the device link. Every received byte goes to each of
// them; each keeps its own buffer. Whole packets (and packets cut short by a
// stop byte) come out of the four signals.
class PacketSplitters final : public QObject {
    Q_OBJECT
public:
    explicit PacketSplitters(QObject* parent = nullptr);

    // Forgets packets under way, e.g. when the port is closed.
    void clear();

public Q_SLOTS:
    // Connect SerialPort::bytesReceived here. A receiver may delete the
    // splitters from its slot; the rest of the read is then dropped.
    void feed(const QByteArray& bytes);

Q_SIGNALS:
    void infoPacket(const QByteArray& packet);
    void livePacket(const QByteArray& packet);
    void spectrumPacket(const QByteArray& packet);
    void storedDataPacket(const QByteArray& packet);

private:
    using Signal = void (PacketSplitters::*)(const QByteArray&);
    PacketSplitter::Sink emitter(Signal signal);

    PacketSplitter info_;
    PacketSplitter live_;
    PacketSplitter spectrum_;
    PacketSplitter storedData_;
};

} // namespace myovera
