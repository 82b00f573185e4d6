// Renders an application icon from its SVG into the PNG sizes of the desktop's
// icon theme: <folder>/<n>x<n>/apps/<name>.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Draws the SVG anew for each size instead of scaling one picture, and stops at the first file
// that cannot be written; sizes finished before that stay on the disk.
int main(int argc, char** argv) {
    // Has to happen before the application object is made, which reads the variable. A platform
    // chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: myovera-icons <icon.svg> <folder> <name>\n");
        return 2;
    }
    QSvgRenderer icon(arguments[1]);
    if (!icon.isValid()) {
        std::fprintf(stderr, "%s is not a picture\n", qPrintable(arguments[1]));
        return 1;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The block ends the painter before the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            icon.render(&painter, QRectF(0, 0, size, size));
        }
        // arg() replaces both places: 48 gives 48x48/apps.
        const QString folder = QDir(arguments[2]).filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = QDir(folder).filePath(arguments[3] + QStringLiteral(".png"));
        if (!QDir().mkpath(folder) || !image.save(file)) {
            std::fprintf(stderr, "%s was not written\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
