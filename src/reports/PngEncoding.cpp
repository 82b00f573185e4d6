#include "PngEncoding.h"

#include <QImage>
#include <QtEndian>
#include <zlib.h>

namespace myovera {

namespace {

constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
constexpr quint8 BitDepth = 8;
constexpr quint8 TrueColour = 2;
constexpr quint8 NoFilter = 0;
constexpr quint8 MetreUnit = 1;

void appendNumber(QByteArray& bytes, quint32 value) {
    char big[4];
    qToBigEndian(value, big);
    bytes.append(big, 4);
}

// A chunk: its length, its type and data, and the CRC of type and data.
void appendChunk(QByteArray& png, const char (&type)[5], const QByteArray& data) {
    appendNumber(png, quint32(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(png.constData() + start);
    appendNumber(png, quint32(crc32(0, checked, uInt(png.size() - start))));
}

QByteArray header(const QImage& image) {
    QByteArray data;
    appendNumber(data, quint32(image.width()));
    appendNumber(data, quint32(image.height()));
    data.append(char(BitDepth));
    data.append(char(TrueColour));
    data.append(3, '\0'); // deflate, PNG's filter method, not interlaced
    return data;
}

QByteArray pixelDensity(const QImage& image) {
    QByteArray data;
    appendNumber(data, quint32(image.dotsPerMeterX()));
    appendNumber(data, quint32(image.dotsPerMeterY()));
    data.append(char(MetreUnit));
    return data;
}

// The rows, each after its filter byte, as one zlib stream.
QByteArray deflatedRows(const QImage& image) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    const qsizetype rowBytes = 1 + 3 * qsizetype(image.width());
    // Enough for the whole stream in one piece; it grows should zlib differ.
    QByteArray deflated(qsizetype(deflateBound(&stream, uLong(rowBytes * image.height()))),
                        Qt::Uninitialized);
    QByteArray row(rowBytes, Qt::Uninitialized);
    row[0] = char(NoFilter);
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        char* out = row.data() + 1;
        for (int x = 0; x < width; ++x) {
            *out++ = char(qRed(pixels[x]));
            *out++ = char(qGreen(pixels[x]));
            *out++ = char(qBlue(pixels[x]));
        }
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 < height ? Z_NO_FLUSH : Z_FINISH;
        int result = Z_OK;
        do {
            if (qsizetype(stream.total_out) == deflated.size())
                deflated.resize(deflated.size() * 2);
            stream.next_out = reinterpret_cast<Bytef*>(deflated.data() + stream.total_out);
            stream.avail_out = uInt(deflated.size() - qsizetype(stream.total_out));
            result = deflate(&stream, flush);
        } while (result == Z_OK && (flush == Z_FINISH || stream.avail_out == 0));
    }
    deflated.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return deflated;
}

} // namespace

QByteArray encodePng(const QImage& image) {
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    QByteArray png(Signature, sizeof Signature - 1);
    appendChunk(png, "IHDR", header(opaque));
    appendChunk(png, "pHYs", pixelDensity(opaque));
    appendChunk(png, "IDAT", deflatedRows(opaque));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace myovera
