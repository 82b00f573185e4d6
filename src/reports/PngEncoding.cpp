#include "PngEncoding.h"

#include <QImage>
#include <QSysInfo>
#include <png.h>

namespace myovera {

namespace {

// libpng hands the file out in pieces; they are gathered in a byte array.
void appendToBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void nothingToFlush(png_structp) {}

} // namespace

QByteArray encodePng(const QImage& image) {
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // libpng reports a failure (no memory) by jumping back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &bytes, appendToBytes, nothingToFlush);
    png_set_IHDR(png, info, png_uint_32(opaque.width()), png_uint_32(opaque.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, png_uint_32(opaque.dotsPerMeterX()),
                 png_uint_32(opaque.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1); // zlib's fastest
    png_write_info(png, info);
    // Each pixel is a word 0xffRRGGBB: libpng leaves out the filler byte and,
    // on a little-endian machine, takes the colours in reverse order.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < opaque.height(); ++y)
        png_write_row(png, opaque.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

} // namespace myovera
