#include "PortNames.h"

#include <QDir>
#include <QRegularExpression>

namespace myovera {

bool isSerialPortName(const QString& name) {
#ifdef Q_OS_WIN
    return name.startsWith(QLatin1String("COM"));
#else
    static const QRegularExpression deviceName(
        QStringLiteral("^(ttyUSB|ttyACM|ttyS|ttyAMA|rfcomm)[0-9]+$"));
    if (deviceName.match(name).hasMatch())
        return true;
    // A path must stay under /dev/ once "." and ".." are resolved.
    const QString devDir = QStringLiteral("/dev/");
    return name.startsWith(devDir) && QDir::cleanPath(name).startsWith(devDir);
#endif
}

} // namespace myovera
