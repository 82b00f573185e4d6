#include "ProgramMain.h"

#include "DesktopId.h"
#include "MainWindow.h"
#include "Program.h"
#include "device/DemoMeasurements.h"
#include "device/DeviceSimulator.h"
#include "device/PtyDeviceServer.h"
#include "device/QtSerialPort.h"
#include "device/SystemPortLister.h"
#include "platform/AudioTone.h"
#include "platform/PlatformChoice.h"
#include "platform/Shell.h"
#include "platform/SystemClock.h"
#ifdef Q_OS_LINUX
#include "platform/X11FullScreenProbe.h"
#endif
#include "ui/Style.h"
#include "workflow/WorkflowEngine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <cstdio>

namespace myovera {

int runProgram(Edition edition, int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString platformName = platformToForce(SessionEnvironment::current(), arguments);
    if (!platformName.isEmpty())
        qputenv("QT_QPA_PLATFORM", platformName.toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmo"));
    QApplication::setApplicationName(QStringLiteral("Myovera"));
    QApplication::setApplicationVersion(QStringLiteral("1.20"));
    // The desktop entry and icon of this edition (see packaging/).
    QGuiApplication::setDesktopFileName(desktopId(edition));
    QApplication::setWindowIcon(
        style::drawnIcon(edition.isCompact() ? QStringLiteral(":/icons/myovera-compact.svg")
                                             : QStringLiteral(":/icons/myovera-workstation.svg")));

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QStringLiteral("Brings a simulated Myovera on a pseudo-terminal, listed among the ports."));
    options.addOption(demo);
    const QCommandLineOption checkStart(
        QStringLiteral("check-start"),
        QStringLiteral("Starts, prints the main window's title, the first step and the manual's "
                       "file, and ends: a check of an installation."));
    options.addOption(checkStart);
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
    Platform platform{
        clock, tone, shell, settings, ports, portFactory, QApplication::applicationDirPath()};
#ifdef Q_OS_LINUX
    // Quiet time during full-screen programs asks the X server (XWayland's too).
    const X11FullScreenProbe fullScreen;
    platform.fullScreen = &fullScreen;
#endif

    int result = 0;
    {
        Program program(edition, platform);
        if (program.ended())
            return 1;
        program.show();
        if (options.isSet(checkStart)) {
            QTimer::singleShot(0, &program, [&program] {
                const QString manual = program.manualPath();
                std::printf("window: %s\nstep: %d\nmanual: %s (%s)\n",
                            qPrintable(program.mainWindow().windowTitle()),
                            int(program.engine().state().CurrentState), qPrintable(manual),
                            QFileInfo::exists(manual) ? "found" : "missing");
                QCoreApplication::exit(0); // quit() would ask the closing question
            });
        }
        result = QApplication::exec();
    }
    tone.drain(1500); // the closing tones
    return result;
}

} // namespace myovera
