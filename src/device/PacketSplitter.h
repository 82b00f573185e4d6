#pragma once

#include "PacketFormat.h"

#include <QByteArray>
#include <functional>

namespace myovera {

// Cuts one kind of packet out of the received byte stream. Outside a packet it
// looks for the two marker bytes and drops everything before them. Inside, the
// packet is complete at its full size; a stop byte before that ends it early
// (such a short packet is handed on too; decoders drop it). The outcome does
// not depend on how the bytes were split into reads.
class PacketSplitter {
public:
    // Gets each packet, marker and stop byte included; answers whether the
    // splitter may go on (false when the receiver is gone).
    using Sink = std::function<bool(const QByteArray& packet)>;

    PacketSplitter(const PacketFormat& format, Sink sink);

    void feed(QByteArrayView bytes);
    // Forgets a packet under way.
    void clear();

private:
    // Returns at the first byte it did not use.
    qsizetype seekStart(QByteArrayView bytes, qsizetype from);
    bool deliver();

    PacketFormat format_;
    Sink sink_;
    QByteArray buffer_; // the packet under way, or a lone first marker byte
    bool inPacket_ = false;
};

} // namespace myovera
