#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <QTransform>
#include <memory>

class QPainter;

namespace myovera {

// A chart picture as the report draws it. Qt's SVG renderer turns every text
// into glyph outlines, which makes a PDF of ten charts several megabytes and
// its chart labels unsearchable. This picture takes the plain texts out of
// the SVG and draws them itself as text; the rest is drawn by the renderer.
class SvgPicture {
public:
    explicit SvgPicture(const QByteArray& svg);

    bool isValid() const;
    // Draws the picture's view box into target, as QSvgRenderer::render does,
    // and nothing outside target.
    void render(QPainter& painter, const QRectF& target) const;

    // A parsed picture for svg, kept for the next paint of the same picture.
    // Only for the GUI thread; the reference holds until the next call.
    static const SvgPicture& cached(const QByteArray& svg);

private:
    struct Text {
        QTransform transform; // from the view box to the text's own space
        QFont font;           // at TextPixelSize
        qreal scale = 1;      // from TextPixelSize to the text's size
        QColor colour;
        QPointF baseline;
        Qt::Alignment anchor = Qt::AlignLeft;
        QString text;
    };

    void takeTexts(const QByteArray& svg);
    void drawTexts(QPainter& painter, const QRectF& target) const;

    std::unique_ptr<QSvgRenderer> shapes_;
    QList<Text> texts_;
};

} // namespace myovera
