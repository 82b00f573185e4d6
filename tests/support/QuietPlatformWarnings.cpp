#include "QuietPlatformWarnings.h"

#include <QString>
#include <QtGlobal>

namespace myovera::test {

namespace {

QtMessageHandler frameworkHandler = nullptr;

void dropPlatformLimitations(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // The offscreen platform has no tray for the tray icon to wait for.
    if (type == QtWarningMsg && message.contains(QLatin1String("systemTrayWindowChanged")))
        return;
    if (frameworkHandler)
        frameworkHandler(type, context, message);
}

} // namespace

void quietPlatformWarnings() {
    if (!frameworkHandler)
        frameworkHandler = qInstallMessageHandler(dropPlatformLimitations);
}

} // namespace myovera::test
