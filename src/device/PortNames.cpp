/*
 * Builds, parses and judges port names. Recognition tries the Bluetooth form first through
 * bluetoothAddressOf(), whose empty result means "not Bluetooth", and then applies the platform's
 * own rule.
 */
#include "PortNames.h"

#include <QDir>
#include <QRegularExpression>

namespace myovera {

namespace {

const QString BluetoothPrefix = QStringLiteral("bluetooth:");

} // namespace

QString bluetoothPortName(const QString& address) {
    return BluetoothPrefix + address.toUpper();
}

QString bluetoothAddressOf(const QString& name) {
    static const QRegularExpression address(
        QStringLiteral("^bluetooth:((?:[0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2})$"));
    const QRegularExpressionMatch match = address.match(name);
    // Group 1 leaves out the prefix, so "bluetooth:0a:11:22:33:44:55" gives "0A:11:22:33:44:55".
    return match.hasMatch() ? match.captured(1).toUpper() : QString();
}

bool isSerialPortName(const QString& name) {
    if (!bluetoothAddressOf(name).isEmpty())
        return true;
#ifdef Q_OS_WIN
    return name.startsWith(QLatin1String("COM"));
#else
    static const QRegularExpression deviceName(
        QStringLiteral("^(ttyUSB|ttyACM|ttyS|ttyAMA|rfcomm)[0-9]+$"));
    if (deviceName.match(name).hasMatch())
        return true;
    // A path must stay under /dev/ once "." and ".." are resolved.
    const QString devDir = QStringLiteral("/dev/");
    // Both tests count: "/dev/../etc/x" passes the first but cleans to "/etc/x" and fails the
    // second.
    return name.startsWith(devDir) && QDir::cleanPath(name).startsWith(devDir);
#endif
}

} // namespace myovera
