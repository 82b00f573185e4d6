/*
 * Turns an instruction step and an application code into a pixmap: the pair selects an SVG among
 * the Qt resources, which is then rendered at the screen's pixel ratio. A null pixmap results both
 * when no file matches and when the SVG cannot be loaded.
 */
#include "InstructionPictures.h"

#include "device/DeviceRecords.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace myovera {

namespace {

QString pictureFile(InstructionStep step, quint8 application) {
    const bool placement = step == InstructionStep::Placement;
    switch (application) {
    case devicecode::Shoulder:
        return placement ? QStringLiteral(":/pictures/placement_shoulder.svg")
                         : QStringLiteral(":/pictures/posture_shoulder.svg");
    case devicecode::Forearm:
        return placement ? QStringLiteral(":/pictures/placement_forearm.svg")
                         : QStringLiteral(":/pictures/posture_forearm.svg");
    default:
        return {};
    }
}

} // namespace

QPixmap instructionPicture(InstructionStep step, quint8 application) {
    const QString file = pictureFile(step, application);
    if (file.isEmpty())
        return {};
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return {};
    // Drawn at the screen's resolution, so the lines stay sharp.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // At ratio 2, a default size of 100 by 80 gives 200 by 160 real pixels, while the painter
    // keeps working in 100 by 80 units.
    QPixmap picture(renderer.defaultSize() * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, so it is cleared before drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    return picture;
}

} // namespace myovera
