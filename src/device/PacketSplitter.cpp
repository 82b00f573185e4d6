/*
 * Cuts packets of one format out of the stream by switching between two states: seekStart() looks
 * for the marker, then feed() collects bytes until deliver() hands the packet over. buffer_ and
 * inPacket_ carry an unfinished marker or packet into the next read. Once the sink answers false
 * the splitter may be gone, so no member is touched after that.
 */
#include "PacketSplitter.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace myovera {

PacketSplitter::PacketSplitter(const PacketFormat& format, Sink sink)
    : format_(format), sink_(std::move(sink)) {
    buffer_.reserve(format_.size);
}

void PacketSplitter::clear() {
    // resize(0) keeps the reserved memory, which QByteArray::clear() would release.
    buffer_.resize(0);
    inPacket_ = false;
}

void PacketSplitter::feed(QByteArrayView bytes) {
    const char* data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        if (!inPacket_) {
            i = seekStart(bytes, i);
            continue;
        }
        // With 10 of an information packet's 19 bytes held, need is 9 and at most 8 bytes are
        // searched for a stop byte.
        const qsizetype need = format_.size - buffer_.size();
        const qsizetype available = n - i;
        // A stop byte ends the packet early only before its last byte is due.
        const qsizetype scan = std::min(available, need - 1);
        const void* stop = scan > 0 ? std::memchr(data + i, PacketStopByte, size_t(scan)) : nullptr;
        qsizetype take = available;
        if (stop)
            take = static_cast<const char*>(stop) - (data + i) + 1;
        else if (available >= need)
            take = need;
        buffer_.append(data + i, take);
        i += take;
        if ((stop || buffer_.size() == format_.size) && !deliver())
            return;
    }
}

qsizetype PacketSplitter::seekStart(QByteArrayView bytes, qsizetype from) {
    const char first = char(format_.start[0]);
    const char second = char(format_.start[1]);
    const qsizetype n = bytes.size();
    if (!buffer_.isEmpty()) { // the first marker byte came with the previous read
        buffer_.resize(0);
        if (bytes[from] == second) {
            buffer_.append(first).append(second);
            inPacket_ = true;
            return from + 1;
        }
    }
    for (qsizetype i = from; i < n;) {
        const void* hit = std::memchr(bytes.data() + i, first, size_t(n - i));
        if (!hit)
            return n;
        const qsizetype at = static_cast<const char*>(hit) - bytes.data();
        buffer_.append(first);
        if (at + 1 == n)
            return n; // keep the lone first byte for the next read
        if (bytes[at + 1] == second) {
            buffer_.append(second);
            inPacket_ = true;
            return at + 2;
        }
        buffer_.resize(0);
        // Continues at the byte that failed to match, since it may itself begin a marker: FE FE 5A
        // is still found.
        i = at + 1;
    }
    return n;
}

bool PacketSplitter::deliver() {
    QByteArray packet;
    // The state is reset before the sink runs, because the sink may destroy this splitter; the
    // packet itself is a local.
    packet.swap(buffer_);
    buffer_.reserve(format_.size);
    inPacket_ = false;
    return sink_(packet);
}

} // namespace myovera
