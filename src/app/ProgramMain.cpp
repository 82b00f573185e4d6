/*
 * Runs one edition of the program, from its command line to its exit code. The Qt platform is
 * settled before QApplication exists, then the options are read, then the clock, tone, settings
 * and ports are built as locals and handed to the Program object in a Platform. On request a
 * simulated device is put on a pseudo-terminal, filled with demo measurements and, for a replay,
 * fed from a recording. What is built first is borrowed by what follows, so the order of the
 * locals has to stay: they are destroyed in reverse. A start that cannot go on returns 1.
 */
#include "ProgramMain.h"

#include "DesktopId.h"
#include "MainWindow.h"
#include "Program.h"
#include "device/DemoMeasurements.h"
#include "device/DeviceSimulator.h"
#include "device/PtyDeviceServer.h"
#include "device/QtSerialPort.h"
#include "device/SystemPortLister.h"
#include "device/bluetooth/BluetoothPortLister.h"
#include "device/bluetooth/BluetoothSerialPort.h"
#include "device/bluetooth/BluezDevices.h"
#include "device/bluetooth/QtBluetoothSocket.h"
#include "i18n/MessageCatalogue.h"
#include "platform/AudioTone.h"
#include "platform/PlatformChoice.h"
#include "platform/Shell.h"
#include "platform/SystemClock.h"
#include "recording/RecordedSession.h"
#include "settings/SettingsStore.h"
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
#include <memory>

namespace myovera {

namespace {

// The recording a --replay names, or nothing after saying why it cannot be
// replayed. The windows are not open yet, so the reason goes to the error
// output, in the language the user last chose (English before any choice).
std::shared_ptr<const RecordedSession> openReplay(const QString& fileName, Edition edition,
                                                  QSettings& settings) {
    // Shared ownership, because the live source of the simulated device goes on using the session
    // after this function has returned.
    auto session = std::make_shared<RecordedSession>();
    if (session->open(fileName))
        return session;
    // The catalogue is built here just for this message; the program's own texts do not exist yet
    // at this point.
    const MessageCatalogue catalogue(edition.isCompact() ? MessageCatalogue::Edition::Compact
                                                         : MessageCatalogue::Edition::Workstation);
    // The stored language is a plain number from the settings, so it goes through
    // languageFromIndex before it is used as an index.
    const std::optional<int> stored = SettingsStore(settings).readLanguage();
    const LanguageIndex language =
        stored ? MessageCatalogue::languageFromIndex(*stored) : LanguageIndex::English;
    std::fprintf(stderr, "%s\n",
                 qPrintable(catalogue.text(msg::ReplayFailedMessage, language)
                                .arg(fileName, session->errorString())));
    return nullptr;
}

} // namespace

int runProgram(Edition edition, int argc, char** argv) {
    // Collected by hand, since QApplication::arguments() needs the application object, and the
    // platform has to be chosen before that is constructed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString platformName = platformToForce(SessionEnvironment::current(), arguments);
    // Qt reads this variable while QApplication is being constructed; setting it later would have
    // no effect. An empty name leaves the environment as the user set it.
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
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QStringLiteral("Brings the simulated Myovera as with --demo, playing a recorded live "
                       "session (an EDF+ file of the online export)."),
        QStringLiteral("file"));
    options.addOption(replay);
    const QCommandLineOption replaySpeed(
        QStringLiteral("replay-speed"),
        QStringLiteral("Plays the recording this many times as fast (default 1)."),
        QStringLiteral("factor"), QStringLiteral("1"));
    options.addOption(replaySpeed);
    const QCommandLineOption checkStart(
        QStringLiteral("check-start"),
        QStringLiteral("Starts, prints the main window's title, the first step and the manual's "
                       "file, and ends: a check of an installation."));
    options.addOption(checkStart);
    // Handles --help and unknown options itself by printing a text and ending the process, so the
    // code below runs with valid options only.
    options.process(app);

    SystemClock clock;
    AudioTone tone;
    DesktopShell shell;
    QSettings settings(QStringLiteral("Velmo"), QStringLiteral("Myovera"));
    // The system's serial ports, then the paired Bluetooth devices.
    SystemPortLister serialPorts;
    BluezDevices pairedDevices;
    // Holds on to both listers, which therefore have to be declared before it; the same goes for
    // the port factory and the two factories it combines.
    BluetoothPortLister ports(serialPorts, pairedDevices);
    QtSerialPortFactory serialPortFactory;
    QtBluetoothSocketFactory bluetoothSockets;
    BluetoothPortFactory portFactory(serialPortFactory, bluetoothSockets, clock);

    // The demo device lives as long as the program.
    DeviceSimulator demoDevice(clock);
    PtyDeviceServer demoServer(demoDevice);
    // Done for every start, even without --demo: the image just stays unused unless the server is
    // started below.
    demoDevice.setStoredImage(demoStoredMeasurements(QDate::currentDate()));
    if (options.isSet(replay)) {
        bool isNumber = false;
        const double speed = options.value(replaySpeed).toDouble(&isNumber);
        if (!isNumber || !(speed > 0)) {
            std::fprintf(stderr, "--replay-speed: a number above 0, not %s\n",
                         qPrintable(options.value(replaySpeed)));
            return 1;
        }
        // Opened before the pseudo-terminal is started, so an unreadable recording ends the
        // program before a port is announced.
        const auto session = openReplay(options.value(replay), edition, settings);
        if (!session)
            return 1;
        // The recorded session is under way: the live task finds it measuring.
        demoDevice.setLiveSource(replaySource(session, speed));
        demoDevice.setMeasuring(true);
    }
    // --replay alone is enough to bring the device; --demo need not be given as well.
    if (options.isSet(demo) || options.isSet(replay)) {
        if (!demoServer.start()) {
            std::fprintf(stderr, "demo device: %s\n", qPrintable(demoServer.errorString()));
            return 1;
        }
        // Puts the demo port in front of ports already named in the variable, separated by a
        // colon: /dev/pts/5 with /dev/ttyS9 set before gives /dev/pts/5:/dev/ttyS9. The change
        // applies to this process and those it starts.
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
    // The platform keeps a bare pointer to this local, so the probe has to be declared outside the
    // block below and outlive the Program object.
    platform.fullScreen = &fullScreen;
#endif

    // Declared outside the block so that the exit code survives the Program object, which is
    // destroyed at the closing brace while the clock, tone and settings are still there.
    int result = 0;
    {
        Program program(edition, platform);
        // The program can already be over once its constructor returns. The event loop is then not
        // entered, since nothing would be left to end it.
        if (program.ended())
            return 1;
        program.show();
        if (options.isSet(checkStart)) {
            // A zero timer fires on the first pass of the event loop, once the window is up. With
            // the program as context object, the call is dropped if the program is destroyed
            // first, so the captured reference stays valid.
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
    // Comes after the block, so tones begun while the program shuts down are covered too.
    tone.drain(1500); // the closing tones
    return result;
}

} // namespace myovera
