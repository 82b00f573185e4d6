// The connection step with a paired Bluetooth device: the port chooser lists
// it, and an automatic search with the adapter switched off first offers to
// switch it on.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "device/DeviceSimulator.h"
#include "device/bluetooth/SimulatedBluetooth.h"
#include "device/link/DeviceLink.h"
#include "platform/SilentTone.h"
#include "platform/VirtualClock.h"
#include "support/MainWindowDriver.h"
#include "support/QuestionAnswering.h"
#include "support/RecordingShell.h"
#include "ui/windows/MessageWindow.h"
#include "workflow/WorkflowEngine.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace myovera;
using test::MainWindowDriver;

namespace {

const QString Address = QStringLiteral("00:11:22:33:44:55");

// The compact edition on a computer with one serial port and a paired
// Myovera; every message the user closes is kept.
struct Rig {
    // The INI file lies in the temporary directory, so a run neither reads nor changes the user's
    // own settings. dir has to be declared before settings, because members are initialised in
    // declaration order and the path comes from dir.
    Rig() : settings(dir.filePath(QStringLiteral("Myovera.conf")), QSettings::IniFormat) {
        settings.setValue(QStringLiteral("Language"), 1);
        computer.serialPorts.addPort(QStringLiteral("ttyUSB0"));
        device = new DeviceSimulator(clock, &owner);
        bluetooth.addDevice(Address, QStringLiteral("Myovera 0A1B2C"), device);
        program = std::make_unique<Program>(
            Edition(Edition::Compact),
            Platform{clock, tone, shell, settings, computer.ports, computer.factory, dir.path(),
                     dir.filePath(QStringLiteral("DB/Myovera_V_1_0.db"))});
        program->show();
        QApplication::processEvents();
        // Messages are read and closed from a timer, which needs a running event loop and goes by
        // real time. They may therefore reach the list later than the action that caused them.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            MessageWindow& message = program->messageWindow();
            if (!message.isVisible() || !message.closeButton->isVisible())
                return;
            messages << message.messageLabel->text();
            message.closeButton->click();
        });
        closer.start(5);
    }

    MainWindow& main() { return program->mainWindow(); }
    quint8 state() { return program->engine().state().CurrentState; }
    // From the welcome to the port chooser.
    void toPortChooser() {
        MainWindowDriver(main()).answer(1);
        MainWindowDriver(main()).next();
    }

    QTemporaryDir dir;
    VirtualClock clock;
    SilentTone tone;
    test::RecordingShell shell;
    QObject owner;
    SimulatedComputerPorts computer{clock};
    // Refers into computer, so computer must be declared first.
    SimulatedBluetooth& bluetooth = computer.bluetooth;
    QSettings settings;
    DeviceSimulator* device = nullptr;
    std::unique_ptr<Program> program;
    // Declared after program and so destroyed before it: no tick can reach a message window that
    // is already gone.
    QTimer closer;
    QStringList messages;
};

} // namespace

class BluetoothConnectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void portChooserListsThePairedDeviceAfterTheSerialPorts();
    void switchedOffAdapterIsOfferedToBeSwitchedOn_data();
    void switchedOffAdapterIsOfferedToBeSwitchedOn();
};

void BluetoothConnectionTest::portChooserListsThePairedDeviceAfterTheSerialPorts() {
    Rig rig;
    rig.toPortChooser();
    // 3 is the state of the port chooser; the second test uses the same number to tell whether the
    // user is still there.
    QCOMPARE(rig.state(), 3);
    auto* list = rig.main().findChild<QComboBox*>(QStringLiteral("PDJXPComboBox_BTComPort"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QStringLiteral("ttyUSB0= /dev/ttyUSB0"));
    // The text is the port name, then "= ", then the device's name; connectedPortName() below
    // gives back the first part alone.
    QCOMPARE(list->itemText(1), "bluetooth:" + Address + "= Myovera 0A1B2C");

    // Chosen by hand: no warning about the name, and the device is found.
    rig.main().findChild<QRadioButton*>(QStringLiteral("PDJXPRadioButt_BTComMan"))->click();
    list->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the test emits it itself.
    Q_EMIT list->activated(1);
    MainWindowDriver(rig.main()).next();
    QVERIFY(rig.program->link().DeviceConnected);
    QCOMPARE(rig.program->deviceLink().connectedPortName(), "bluetooth:" + Address);
    QVERIFY(rig.messages.isEmpty());
}

void BluetoothConnectionTest::switchedOffAdapterIsOfferedToBeSwitchedOn_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("switchOnWorks");
    QTest::addColumn<bool>("connected");
    QTest::newRow("yes: switched on, device found") << true << true << true;
    QTest::newRow("yes, but it cannot be switched on") << true << false << false;
    // The adapter could be switched on, but the answer leaves it off; ttyUSB0 leads to no device,
    // so the search fails.
    QTest::newRow("no: serial ports only") << false << true << false;
}

void BluetoothConnectionTest::switchedOffAdapterIsOfferedToBeSwitchedOn() {
    QFETCH(bool, yes);
    QFETCH(bool, switchOnWorks);
    QFETCH(bool, connected);
    Rig rig;
    rig.bluetooth.setReadiness(BluetoothReadiness::AdapterOff);
    rig.bluetooth.setSwitchOnWorks(switchOnWorks);
    rig.toPortChooser();
    const WorkingTexts& texts = rig.program->texts();
    // Has to exist before next(), because the question comes up during the search and would
    // otherwise stay unanswered.
    test::Answering answering(yes); // "Yes" is the left answer
    MainWindowDriver(rig.main()).automaticSearch();
    MainWindowDriver(rig.main()).next();
    rig.clock.advance(1000);

    // Comparing the whole list also proves that the question came exactly once.
    QCOMPARE(answering.asked, QStringList{texts[msg::BluetoothSwitchOnQuestion]});
    QCOMPARE(rig.program->link().DeviceConnected, connected);
    QStringList expected;
    // Worked through: yes with a working adapter expects no message; yes with a failing one
    // expects two, the failed switching on and then the failed search; no expects the failed
    // search alone.
    if (yes && !switchOnWorks)
        expected << texts[msg::BluetoothSwitchOnFailedMessage];
    if (!connected)
        expected << texts[msg::AutomaticSearchFailedError] + "\n\n" +
                        texts[msg::BluetoothSwitchedOffHelp];
    // The closer takes messages off one at a time in real time, so the list is polled until both
    // its content and its order match.
    QTRY_COMPARE_WITH_TIMEOUT(rig.messages, expected, 10000);
    QCOMPARE(rig.state() == 3, !connected);
}

QTEST_MAIN(BluetoothConnectionTest)
#include "test_bluetooth_connection.moc"
