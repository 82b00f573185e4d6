#include "ProgramMain.h"

#include "Program.h"
#include "device/DemoMeasurements.h"
#include "device/DeviceSimulator.h"
#include "device/PtyDeviceServer.h"
#include "device/QtSerialPort.h"
#include "device/SystemPortLister.h"
#include "platform/AudioTone.h"
#include "platform/Shell.h"
#include "platform/SystemClock.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <cstdio>

namespace myovera {

int runProgram(Edition edition, int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmo"));
    QApplication::setApplicationName(QStringLiteral("Myovera"));
    QApplication::setApplicationVersion(QStringLiteral("1.20"));

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QStringLiteral("Brings a simulated Myovera on a pseudo-terminal, listed among the ports."));
    options.addOption(demo);
    options.process(app);

    SystemClock clock;
    AudioTone tone;
    DesktopShell shell;
    QSettings settings(QStringLiteral("Velmo"), QStringLiteral("Myovera"));
    SystemPortLister ports;
    QtSerialPortFactory portFactory;

    // The demo device lives as long as the program.
    DeviceSimulator demoDevice(clock);
    PtyDeviceServer demoServer(demoDevice);
    demoDevice.setStoredImage(demoStoredMeasurements(QDate::currentDate()));
    if (options.isSet(demo)) {
        if (!demoServer.start()) {
            std::fprintf(stderr, "demo device: %s\n", qPrintable(demoServer.errorString()));
            return 1;
        }
        const QString extra = qEnvironmentVariable("MYOVERA_EXTRA_PORTS");
        qputenv("MYOVERA_EXTRA_PORTS",
                (demoServer.portPath() + (extra.isEmpty() ? QString() : QLatin1Char(':') + extra))
                    .toLocal8Bit());
        std::printf("demo device on %s\n", qPrintable(demoServer.portPath()));
    }
    const Platform platform{
        clock, tone, shell, settings, ports, portFactory, QApplication::applicationDirPath()};

    int result = 0;
    {
        Program program(edition, platform);
        if (program.ended())
            return 1;
        program.show();
        result = QApplication::exec();
    }
    tone.drain(1500); // the closing tones
    return result;
}

} // namespace myovera
