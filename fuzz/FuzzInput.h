#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace myovera::fuzz {

// The fuzzer's bytes as the serial line delivers them: in reads of varying
// length with pauses between them. The first byte seeds the read lengths and
// pauses, so the fuzzer explores the splits along with the bytes.
struct Read {
    QByteArray bytes;
    int pauseMs = 0;
};

inline QList<Read> asReads(const std::uint8_t* data, std::size_t size) {
    QList<Read> reads;
    if (size == 0)
        return reads;
    std::uint32_t state = data[0] * 2654435761u + 1;
    const auto nextRandom = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    std::size_t at = 1;
    while (at < size) {
        const std::size_t length = std::min<std::size_t>(1 + nextRandom() % 48, size - at);
        reads.append({QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(length)),
                      int(nextRandom() % 1500)});
        at += length;
    }
    return reads;
}

inline QByteArrayView view(const std::uint8_t* data, std::size_t size) {
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Takes the next part of the fuzzer's bytes: a one-byte length (scaled by
// unit), then that many bytes, or what is left.
class Parts {
public:
    Parts(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    QByteArray next(int unit = 1) {
        if (at_ >= size_)
            return {};
        const std::size_t wanted = std::size_t(data_[at_++]) * std::size_t(unit);
        const std::size_t length = std::min(wanted, size_ - at_);
        QByteArray part(reinterpret_cast<const char*>(data_ + at_), qsizetype(length));
        at_ += length;
        return part;
    }
    int nextInt() {
        const QByteArray bytes = next();
        quint32 value = 0;
        for (char byte : bytes.left(4))
            value = value * 256 + quint8(byte);
        return int(value);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace myovera::fuzz
