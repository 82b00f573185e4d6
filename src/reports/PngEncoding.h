#pragma once

#include <QByteArray>

class QImage;

namespace myovera {

// An opaque picture of at least one pixel as a PNG file: 8-bit RGB, with
// its dots per metre as the file's pixel density; transparency is dropped.
// Made for the large charts of an RTF report: libpng writes the rows
// unfiltered at zlib's fastest level. A chart's white ground and long runs
// of one colour deflate a tenth smaller than Qt's writer makes them with its
// row filters, whose choosing costs more than the deflating itself. Empty
// when libpng fails (no memory). Safe to call from several threads at once.
QByteArray encodePng(const QImage& image);

} // namespace myovera
