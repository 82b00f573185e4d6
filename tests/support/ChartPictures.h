#pragma once

// A chart's report picture as another program sees it: its texts as the SVG
// holds them, its drawing as Qt's SVG renderer paints it.
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace myovera::test {

// The texts the picture draws, in drawing order.
inline QStringList pictureTexts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("text"))
            texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

// The picture as Qt's SVG renderer paints it at its own size.
inline QImage paintedPicture(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QImage image(renderer.viewBox().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The smallest rectangle holding every pixel for which is(colour) holds.
template <typename Predicate> QRect extentWhere(const QImage& image, Predicate is) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (is(image.pixelColor(x, y)))
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

// Where the plot lies in a painted chart: the span of its grid and axis
// lines, long runs of light grey that no text makes. Tick marks reach a few
// pixels beyond the plot, to the left and below.
inline QRect plotFrame(const QImage& picture) {
    constexpr int LongRun = 60;
    const auto lineGrey = [&picture](int x, int y) {
        const QColor colour = picture.pixelColor(x, y);
        return colour.red() == colour.green() && colour.green() == colour.blue() &&
               colour.red() >= 0xc0 && colour.red() <= 0xf8;
    };
    QRect frame;
    for (int x = 0; x < picture.width(); ++x) {
        int run = 0;
        for (int y = 0; y <= picture.height(); ++y) {
            if (y < picture.height() && lineGrey(x, y)) {
                ++run;
                continue;
            }
            if (run >= LongRun)
                frame |= QRect(x, y - run, 1, run);
            run = 0;
        }
    }
    for (int y = 0; y < picture.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= picture.width(); ++x) {
            if (x < picture.width() && lineGrey(x, y)) {
                ++run;
                continue;
            }
            if (run >= LongRun)
                frame |= QRect(x - run, y, run, 1);
            run = 0;
        }
    }
    return frame;
}

} // namespace myovera::test
