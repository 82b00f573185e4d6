// The port chooser listing a paired Bluetooth device, and the help the
// search gives when Bluetooth finds nothing: the messages and the question
// before switching the adapter on.
#include "ScreenshotSession.h"
#include "app/MainWindow.h"
#include "device/bluetooth/SimulatedBluetooth.h"
#include "support/MainWindowDriver.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/QuestionWindow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace myovera::screenshots {

namespace {

// A computer with a USB serial adapter and a paired Myovera.
struct BluetoothSession {
    // The language is written to the settings before the program is built on them, so it is there
    // from the start.
    explicit BluetoothSession(int language)
        : settings(dir.filePath(QStringLiteral("Myovera.conf")), QSettings::IniFormat) {
        settings.setValue(QStringLiteral("Language"), language);
        computer.serialPorts.addPort(QStringLiteral("ttyUSB0"));
        computer.bluetooth.addDevice(QStringLiteral("00:11:22:33:44:55"),
                                     QStringLiteral("Myovera 0A1B2C"), nullptr);
        program = std::make_unique<Program>(
            Edition(Edition::Compact),
            Platform{clock, tone, shell, settings, computer.ports, computer.factory, dir.path(),
                     dir.filePath(QStringLiteral("DB/Myovera_V_1_0.db"))});
        program->show();
        QApplication::processEvents();
    }

    // Declared first and so destroyed last: the settings file and the database path both lie in
    // this folder.
    QTemporaryDir dir;
    VirtualClock clock;
    SilentTone tone;
    NoShell shell;
    // Takes the clock, so it has to stay below it in the declaration order.
    SimulatedComputerPorts computer{clock};
    QSettings settings;
    // Declared last, so the program ends first, while the clock, settings and ports it was given
    // still exist.
    std::unique_ptr<Program> program;
};

} // namespace

void shootBluetooth(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    BluetoothSession session(language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();

    // The welcome, "connect", then the port chooser with the list open on
    // the paired device.
    test::MainWindowDriver(main).answer(1);
    test::MainWindowDriver(main).next();
    main.findChild<QRadioButton*>(QStringLiteral("PDJXPRadioButt_BTComMan"))->click();
    // Virtual milliseconds: a second passes for the program's timers without any real waiting.
    session.clock.advance(1000);
    auto* ports = main.findChild<QComboBox*>(QStringLiteral("PDJXPComboBox_BTComPort"));
    // Picks the last entry, which is the paired device if the list puts it after the serial port;
    // with just these two entries that is index 1.
    ports->setCurrentIndex(ports->count() - 1);
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so it
    // is emitted by hand.
    Q_EMIT ports->activated(ports->currentIndex()); // as the user's choice: Next is enabled
    shooter.save(main, QStringLiteral("port_chooser_bluetooth") + suffix);
    ports->showPopup();
    QApplication::processEvents();
    // The open list is a top-level window of its own and wouldn't appear in a picture of main, so
    // the window around its view is saved instead.
    shooter.save(*ports->view()->window(), QStringLiteral("port_list_bluetooth") + suffix);
    ports->hidePopup();

    const WorkingTexts& texts = program.texts();
    // The help texts follow the general failure message after a blank line; the first and last
    // entries below stand without it.
    const QString failed = texts[msg::AutomaticSearchFailedError] + QStringLiteral("\n\n");
    // The first part names the picture, the second is the text shown; "bluetooth_no_service" with
    // language 1 is saved as bluetooth_no_service_en.png.
    const std::pair<const char*, QString> messages[] = {
        {"bluetooth_unreachable", texts[msg::BluetoothUnreachableError].arg(
                                      QStringLiteral("Myovera 0A1B2C (00:11:22:33:44:55)"))},
        {"bluetooth_no_service", failed + texts[msg::BluetoothServiceMissingHelp]},
        {"bluetooth_no_adapter", failed + texts[msg::BluetoothAdapterMissingHelp]},
        {"bluetooth_switched_off", failed + texts[msg::BluetoothSwitchedOffHelp]},
        {"bluetooth_not_paired", failed + texts[msg::BluetoothNotPairedHelp]},
        {"bluetooth_switch_on_failed", texts[msg::BluetoothSwitchOnFailedMessage]},
    };
    for (const auto& [name, text] : messages) {
        program.showMessage(text, 0, false, MessageKind::Caution, true);
        shooter.save(program.messageWindow(), QLatin1String(name) + suffix);
        program.closeMessage();
    }

    // Saved and answered once its modal loop runs.
    auto* poll = new QTimer(&main);
    // The timer pointer is copied, the rest is taken by reference; those locals are still alive
    // when it fires, because askQuestion below waits for the answer.
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        if (QApplication::activeModalWidget() != &program.questionWindow())
            return;
        poll->deleteLater();
        shooter.save(program.questionWindow(), QStringLiteral("bluetooth_switch_on") + suffix);
        // Answers the question, which ends its modal loop and lets askQuestion return.
        program.questionWindow().rightAnswerButton->click();
    });
    poll->start(10);
    program.askQuestion(texts[msg::BluetoothSwitchOnQuestion], texts[msg::YesButton],
                        texts[msg::NoButton]);
}

} // namespace myovera::screenshots
