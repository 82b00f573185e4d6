// The RTF's pictures are PNG files written unfiltered at zlib's fastest
// level; Qt's image reader must read back every pixel and the pixel density.
#include "reports/PngEncoding.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTest>

using namespace myovera;

namespace {

// Colours that tell red, green and blue apart, in rows that differ.
QImage stripes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (x * 3) % 256, (y * 5 + 40) % 256));
    }
    return image;
}

// Pixels that do not deflate at all.
QImage noise(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(42);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    }
    return image;
}

} // namespace

class PngEncodingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsBackAsWritten_data();
    void readsBackAsWritten();
};

void PngEncodingTest::readsBackAsWritten_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("dotsPerMetre");
    QTest::newRow("one pixel") << stripes(QSize(1, 1)) << 3780;
    QTest::newRow("odd width, a report chart's height")
        << stripes(QSize(333, 781)) << 11811; // 300 dpi
    QTest::newRow("incompressible") << noise(QSize(640, 480)) << 11811;
}

void PngEncodingTest::readsBackAsWritten() {
    QFETCH(QImage, image);
    QFETCH(int, dotsPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);

    const QByteArray png = encodePng(image);
    QImage read;
    QVERIFY(read.loadFromData(png, "PNG"));
    QCOMPARE(read.size(), image.size());
    QCOMPARE(read.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(read.dotsPerMeterY(), dotsPerMetre);
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), image);
}

QTEST_GUILESS_MAIN(PngEncodingTest)
#include "test_png_encoding.moc"
