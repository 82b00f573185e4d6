/*
 * Extracts command frames from a byte stream that may arrive in pieces of any size. Unfinished
 * frames wait in the buffer for the next call, and bytes that belong to no frame are dropped.
 */
#include "DeviceCommandReader.h"

#include "CommandFrames.h"

#include <algorithm>

namespace myovera {

namespace {

constexpr qsizetype HeaderSize = qsizetype(FrameHeader.size()) + 2; // with command and complement

QByteArrayView frameStart() {
    return QByteArrayView(reinterpret_cast<const char*>(FrameHeader.data()),
                          qsizetype(FrameHeader.size()));
}

} // namespace

QList<DeviceCommand> DeviceCommandReader::feed(QByteArrayView bytes) {
    buffer_.append(bytes);
    QList<DeviceCommand> commands;
    for (;;) {
        const qsizetype start = buffer_.indexOf(frameStart());
        if (start < 0) {
            // Keep what may be the beginning of a frame start.
            buffer_.remove(0, std::max<qsizetype>(0, buffer_.size() - (frameStart().size() - 1)));
            return commands;
        }
        buffer_.remove(0, start);
        if (buffer_.size() < HeaderSize)
            return commands;
        const quint8 code = quint8(buffer_[3]);
        if (quint8(buffer_[4]) != quint8(0xFF - code)) {
            // Only one byte goes, since a real start may lie within the bytes just read: in 55 FE
            // AB 55 FE AB 25 DA the second start is the valid one.
            buffer_.remove(0, 1); // not a frame: look for the next start
            continue;
        }
        // An unknown code counts as having no payload, so it is still reported, after five bytes.
        const qsizetype size = HeaderSize + commandPayloadSize(code);
        if (buffer_.size() < size)
            return commands;
        commands.append({code, buffer_.mid(HeaderSize, size - HeaderSize)});
        buffer_.remove(0, size);
    }
}

} // namespace myovera
