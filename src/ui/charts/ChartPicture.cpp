#include "ChartPicture.h"

#include "GeometricClipDevice.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>

namespace myovera {

QByteArray renderChartSvg(QChart& chart, QSize size) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(), size));
    generator.setResolution(96); // texts as large as on screen
    generator.setTitle(chart.title());

    const QSizeF shown = chart.size();
    chart.resize(size);
    chart.layout()->activate();
    {
        // The SVG holds no clip: curves beyond the axes' ranges are cut to the
        // plot before they are written.
        GeometricClipDevice clipped(generator);
        QPainter painter(&clipped);
        chart.scene()->render(&painter, QRectF(QPointF(), size), QRectF(chart.pos(), size));
    }
    chart.resize(shown);
    chart.layout()->activate();
    return buffer.data();
}

} // namespace myovera
