// Report pictures draw their plain texts themselves (so that a PDF keeps them
// as text); whatever they draw must look as Qt's SVG renderer draws it.
#include "ReportFixtures.h"
#include "reports/SvgPicture.h"
#include "support/QuietPlatformWarnings.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Compares SvgPicture with Qt's QSvgRenderer by the ink each leaves on a white image. svg() wraps
// a body into a 200 by 100 document, drawn() paints into a 600 by 300 image, inkOf() sums up the
// pixels that are not white, and sameInk() decides whether two sums are close enough. The same ink
// measure shows that unreadable pictures draw nothing and that nothing falls outside the target
// box. Text in a PDF is checked separately by reading it back with the pdftotext program, which
// must be installed for that test to pass.
QByteArray svg(const QByteArray& body) {
    return R"x(<?xml version="1.0"?><svg width="200" height="100" viewBox="0 0 200 100" )x"
           R"x(xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny">)x" +
           body + "</svg>";
}

// The image is three times the view box of svg() in both directions, so the proportions hold and
// one SVG unit is three pixels. RGB32 keeps no transparency: half transparent blue is stored
// already mixed with the white ground, which lets inkOf() compare opacity as colour.
QImage drawn(const std::function<void(QPainter&, const QRectF&)>& draw) {
    QImage image(QSize(600, 300), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(), image.size()));
    return image;
}

// Where a picture put ink, how much and in which colour (on average).
struct Ink {
    QRect extent;
    int pixels = 0;
    QColor colour;
};

Ink inkOf(const QImage& image) {
    Ink ink;
    qint64 red = 0, green = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == qRgb(255, 255, 255))
                continue;
            // Uniting with a null rectangle gives the other one, so the first inked pixel sets the
            // extent and the image's corner is not drawn into it.
            ink.extent |= QRect(x, y, 1, 1);
            ++ink.pixels;
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    // Without ink the colour stays invalid and the extent null; the check also prevents a division
    // by zero.
    if (ink.pixels > 0)
        ink.colour = QColor(int(red / ink.pixels), int(green / ink.pixels), int(blue / ink.pixels));
    return ink;
}

// Glyph edges may fall a fraction of a pixel apart; anything more is a fault.
bool sameInk(const Ink& a, const Ink& b, QString& difference) {
    // Holds differences between edges, not real margins: columns 30 to 129 against 31 to 131 give
    // -1 on the left and -2 on the right, which still passes.
    const QMargins apart(a.extent.left() - b.extent.left(), a.extent.top() - b.extent.top(),
                         a.extent.right() - b.extent.right(),
                         a.extent.bottom() - b.extent.bottom());
    const auto near = [](int d) { return std::abs(d) <= 2; };
    const auto colourNear = [](int p, int q) { return std::abs(p - q) <= 24; };
    difference = QStringLiteral("extent %1,%2 %3x%4 against %5,%6 %7x%8, %9 against %10 pixels, "
                                "colour %11 against %12")
                     .arg(a.extent.x())
                     .arg(a.extent.y())
                     .arg(a.extent.width())
                     .arg(a.extent.height())
                     .arg(b.extent.x())
                     .arg(b.extent.y())
                     .arg(b.extent.width())
                     .arg(b.extent.height())
                     .arg(a.pixels)
                     .arg(b.pixels)
                     .arg(a.colour.name(), b.colour.name());
    // The pixel counts may differ by a tenth of b's, rounded down: 1005 pixels allow 100 either
    // way, fewer than 10 allow none. Two blank images compare as equal.
    return near(apart.left()) && near(apart.top()) && near(apart.right()) && near(apart.bottom()) &&
           std::abs(a.pixels - b.pixels) <= b.pixels / 10 &&
           colourNear(a.colour.red(), b.colour.red()) &&
           colourNear(a.colour.green(), b.colour.green()) &&
           colourNear(a.colour.blue(), b.colour.blue());
}

} // namespace

class SvgPictureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looksAsTheRendererDrawsIt_data();
    void looksAsTheRendererDrawsIt();
    void pdfKeepsTextsAsText();
    void unreadablePictureDrawsNothing();
    void drawsNothingOutsideItsBox();
};

void SvgPictureTest::looksAsTheRendererDrawsIt_data() {
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("hasInk");
    // The group is left open here; the row that uses it adds the closing tag. Its font size,
    // missing fill and black stroke must give way to the text's own attributes, while its matrix
    // moves the text's start from (0,20) to (10,25).
    const QByteArray g = R"x(<g fill="none" stroke="#000000" font-family="Sans Serif" )x"
                         R"x(font-size="12" transform="matrix(1,0,0,1,10,5)">)x";
    QTest::newRow("text as the chart writes it")
        << svg(g + R"x(<text fill="#008000" fill-opacity="1" stroke="none" xml:space="preserve" )x"
                   R"x(x="0" y="20" font-family="Sans Serif" font-size="11" font-weight="400" )x"
                   R"x(font-style="normal">01.03.2010 08:00:00</text></g>)x")
        << true;
    // The innermost transform applies first: (5,15) is turned by 10 degrees, doubled and then
    // shifted, and so lands near (24.6,41.3). Another order would put the text elsewhere.
    QTest::newRow("nested transforms")
        << svg(R"x(<g transform="translate(20,10)"><g transform="scale(2) rotate(10)">)x"
               R"x(<text x="5" y="15" font-size="9">Turned</text></g></g>)x")
        << true;
    QTest::newRow("bold italic, anchored in the middle and at the end")
        << svg(R"x(<text x="100" y="30" font-weight="bold" font-style="italic" )x"
               R"x(text-anchor="middle" font-size="14">Middle</text>)x"
               R"x(<text x="190" y="70" text-anchor="end" font-size="10.5">End</text>)x")
        << true;
    // Without xml:space="preserve", SVG drops the outer spaces and joins inner runs, so this
    // should read "a < b & c".
    QTest::newRow("half transparent, entities and spaces")
        << svg(R"x(<text x="10" y="40" fill="blue" fill-opacity="0.5" font-size="16">)x"
               R"x(  a &lt; b   &amp; c  </text>)x")
        << true;
    // For this row and the next two, the comparison sees only the resulting ink, not which code
    // drew it.
    QTest::newRow("parts of its own stay with the renderer")
        << svg(R"x(<text x="10" y="40" font-size="16">Part <tspan fill="red">red</tspan></text>)x")
        << true;
    QTest::newRow("outlined text stays with the renderer")
        << svg(R"x(<text x="10" y="40" font-size="30" stroke="red" fill="none">Outline</text>)x")
        << true;
    QTest::newRow("a transform we do not know stays with the renderer")
        << svg(R"x(<g transform="skewX(20)"><text x="10" y="40" font-size="20">Skewed</text></g>)x")
        << true;
    QTest::newRow("no fill draws nothing")
        << svg(R"x(<text x="10" y="40" fill="none" font-size="20">Hidden</text>)x") << false;
    QTest::newRow("chart-like picture") << chartPicture(QStringLiteral("Shoulder chart")) << true;
}

void SvgPictureTest::looksAsTheRendererDrawsIt() {
    QFETCH(QByteArray, picture);
    QFETCH(bool, hasInk);
    const SvgPicture ours(picture);
    QVERIFY(ours.isValid());
    const QImage expected = drawn([&](QPainter& painter, const QRectF& target) {
        QSvgRenderer(picture).render(&painter, target);
    });
    const QImage actual =
        drawn([&](QPainter& painter, const QRectF& target) { ours.render(painter, target); });
    const Ink ink = inkOf(actual);
    // Two blank images would pass sameInk(), so the presence of ink is checked on its own first.
    QCOMPARE(ink.pixels > 0, hasInk);
    QString difference;
    QVERIFY2(sameInk(ink, inkOf(expected), difference), qPrintable(difference));
}

void SvgPictureTest::pdfKeepsTextsAsText() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.pdf"));
    {
        // The writer and painter live in this block so that both are gone, the painter first, and
        // the file is finished before pdftotext reads it.
        QPdfWriter writer(path);
        QPainter painter(&writer);
        SvgPicture(chartPicture(QStringLiteral("Shoulder chart")))
            .render(painter, QRectF(0, 0, 5500, 2500));
    }
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    // Text drawn as outlines would yield no words here. Trimming removes the line ends and page
    // break that pdftotext adds.
    QCOMPARE(QString::fromUtf8(pdftotext.readAllStandardOutput()).trimmed(),
             QStringLiteral("Shoulder chart"));
}

void SvgPictureTest::unreadablePictureDrawsNothing() {
    for (const QByteArray& picture : {QByteArray(), QByteArray("<svg"), QByteArray("not a picture"),
                                      svg(R"x(<text x="1" y="2">unclosed)x")}) {
        const SvgPicture ours(picture);
        QVERIFY(!ours.isValid());
        const QImage image =
            drawn([&](QPainter& painter, const QRectF& target) { ours.render(painter, target); });
        QCOMPARE(inkOf(image).pixels, 0);
    }
}

// Pictures of older reports may reach beyond their view box; on the page
// they stay within their own box, off the text around them.
void SvgPictureTest::drawsNothingOutsideItsBox() {
    const QByteArray picture = svg(R"x(<rect x="-50" y="-40" width="300" height="80" fill="red"/>)x"
                                   R"x(<text x="60" y="-10" font-size="20">Above</text>)x");
    // The box is 4:1 while the view box is 2:1. Stretched to fit, the rect would cover x 0 to 600
    // and y 60 to 140, well beyond the box; only its part from y 100 down belongs inside. The
    // text's baseline lies above the view box.
    const QRectF box(100, 100, 400, 100);
    const QImage image =
        drawn([&](QPainter& painter, const QRectF&) { SvgPicture(picture).render(painter, box); });
    const Ink ink = inkOf(image);
    QVERIFY(ink.pixels > 0);
    QVERIFY2(box.toAlignedRect().contains(ink.extent),
             qPrintable(QStringLiteral("ink in %1,%2 %3x%4")
                            .arg(ink.extent.x())
                            .arg(ink.extent.y())
                            .arg(ink.extent.width())
                            .arg(ink.extent.height())));
}

QTEST_MAIN(SvgPictureTest)
#include "test_svg_picture.moc"
