/*
 * Supplies the style sheet text for buttons and draws SVG files into pixmaps and icons at the
 * pixel sizes they are shown in. The functions keep no state, but those that draw need a running
 * QGuiApplication.
 */
#include "Style.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace myovera::style {

QString buttonSheet(bool orange) {
    const QString top = orange ? QStringLiteral("#ffd9a8") : QStringLiteral("#fbfbfb");
    const QString bottom = orange ? QStringLiteral("#f39a3c") : QStringLiteral("#c9ccd2");
    const QString border = orange ? QStringLiteral("#b8651a") : QStringLiteral("#8a8f99");
    // %2 stands in two places, the end of the gradient and the pressed background, and both get
    // the bottom colour.
    return QStringLiteral(
               "QPushButton { color: #10204a; font-weight: bold; border: 1px solid %3;"
               " border-radius: 6px; padding: 4px 8px;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
               "QPushButton:hover { border: 2px solid #2b5fb4; }"
               "QPushButton:pressed { background: %2; }"
               "QPushButton:disabled { color: #8a8a8a; border-color: #b0b0b0;"
               " background: #e4e4e4; }")
        .arg(top, bottom, border);
}

QPixmap sharpPicture(const QString& path) {
    QSvgRenderer picture(path);
    const qreal ratio = qApp->devicePixelRatio();
    // At a ratio of 1.5 a 24 x 24 picture is drawn with 36 x 36 pixels and, once the ratio is set
    // below, still takes up 24 x 24 on the screen.
    QPixmap pixmap(picture.defaultSize() * ratio);
    pixmap.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is changed and returned.
        QPainter painter(&pixmap);
        picture.render(&painter);
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon drawnIcon(const QString& path) {
    QSvgRenderer picture(path);
    QIcon icon;
    // Each size is drawn from the vector picture, so the icon need not enlarge a small pixmap.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        picture.render(&painter);
        // Painting must be over before the icon takes its copy of the pixmap.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace myovera::style
