// Serves one simulated Myovera on a pseudo-terminal with realistic timing.
// Prints the port's path as the first line and runs until killed:
//   MYOVERA_EXTRA_PORTS=$(myovera-devicesim ...) myovera-workstation
#include "device/DeviceBrand.h"
#include "device/DeviceSimulator.h"
#include "device/PtyDeviceServer.h"
#include "platform/SystemClock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace myovera;

// Reads the options, sets up the device with them, and only then opens the port, so that the first
// program to connect already finds the chosen brand and state. Ends with 2 for an unknown brand
// and with 1 if the port cannot be opened.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("myovera-devicesim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves a simulated Myovera on a pseudo-terminal and prints its path."));
    parser.addHelpOption();
    const QCommandLineOption brand(QStringLiteral("brand"),
                                   QStringLiteral("Brand of the device: velmo (default) or maker."),
                                   QStringLiteral("brand"), QStringLiteral("velmo"));
    const QCommandLineOption measuring(QStringLiteral("measuring"),
                                       QStringLiteral("The device is measuring already."));
    const QCommandLineOption silent(QStringLiteral("silent"),
                                    QStringLiteral("The device neither hears nor answers."));
    parser.addOptions({brand, measuring, silent});
    // Ends the program itself after --help or an option it does not know.
    parser.process(app);

    const QString brandName = parser.value(brand);
    if (brandName != QLatin1String("velmo") && brandName != QLatin1String("maker")) {
        QTextStream(stderr) << "unknown brand: " << brandName << " (velmo or maker)\n";
        return 2;
    }

    // Clock, device and server each serve the next one. Declared in this order, they are destroyed
    // in reverse, so none outlives what it uses.
    SystemClock clock;
    DeviceSimulator device(clock);
    device.setBrand(brandName == QLatin1String("maker") ? BrandByteKorvant : BrandByteVelmo);
    device.setMeasuring(parser.isSet(measuring));
    device.setSilent(parser.isSet(silent));

    PtyDeviceServer server(device);
    if (!server.start()) {
        QTextStream(stderr) << server.errorString() << '\n';
        return 1;
    }
    QTextStream out(stdout);
    // Qt::endl also flushes. Without that the path could stay in the buffer while exec() runs, and
    // a script waiting for it would get nothing.
    out << server.portPath() << Qt::endl;
    return app.exec();
}
