// The paired devices as BlueZ tells them, on a private system bus with a
// mocked BlueZ (python3-dbusmock): what is listed, the adapter's states, the
// program switching it on, BlueZ absent or not answering, and the search
// trying the remembered Bluetooth port first.
#include "device/DeviceSimulator.h"
#include "device/LinkState.h"
#include "device/SimulatedPortLister.h"
#include "device/SimulatedSerialPort.h"
#include "device/bluetooth/BluetoothPortLister.h"
#include "device/bluetooth/BluetoothSerialPort.h"
#include "device/bluetooth/BluezDevices.h"
#include "device/bluetooth/QtBluetoothSocket.h"
#include "device/bluetooth/SimulatedBluetooth.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "platform/SystemClock.h"
#include "platform/VirtualClock.h"
#include "settings/SettingsStore.h"
#include "support/MockBluez.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace myovera;
using test::MockBluez;

namespace {

// Of these three addresses only the first is both paired and offering the serial port service. The
// third gets a Myovera name in the listing test, so a filter going by names would wrongly let it
// in.
const QString Myovera = QStringLiteral("00:11:22:33:44:55");
const QString Phone = QStringLiteral("66:77:88:99:AA:BB");
const QString Unpaired = QStringLiteral("CC:DD:EE:FF:00:11");

// Asks BlueZ and waits for the answer.
bool refreshed(PairedDevices& paired) {
    // The spy has to exist before the request, since the answer may come at once, for instance
    // without a bus. Waiting for a signal already sent would run into the time-out, so the spy's
    // count is looked at first. The 2 s on top of the call's time-out leave room for a report that
    // BlueZ did not answer.
    QSignalSpy changed(&paired, &PairedDevices::changed);
    paired.refresh();
    return !changed.isEmpty() || changed.wait(BluezDevices::CallTimeoutMs + 2000);
}

} // namespace

// The bus is started once for all tests, while the mocked BlueZ on it is started anew before each
// one, so no test sees another's adapters or devices.
class BluezDevicesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void pairedDevicesWithTheSerialPortServiceAreListed();
    void readiness_data();
    void readiness();
    void programSwitchesTheAdapterOn();
    void bluezThatDoesNotAnswerCountsAsAbsentInBoundedTime();
    void rememberedBluetoothPortIsTriedFirst();
    void qtSocketWithoutAReachableDeviceFailsInBoundedTime();

private:
    MockBluez bluez_;
};

void BluezDevicesTest::initTestCase() {
    // Skipping here skips the whole class, so a machine without the mock reports skipped tests and
    // not failures.
    if (!MockBluez::dbusmockInstalled())
        QSKIP("python3-dbusmock is not installed (scripts/install-deps installs it)");
    // An empty text means that the bus is running, otherwise it holds the reason, which is passed
    // on as the failure message.
    const QString why = bluez_.startBus();
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void BluezDevicesTest::init() {
    QVERIFY(bluez_.startBluez()); // afresh: no adapter, no devices
}

void BluezDevicesTest::pairedDevicesWithTheSerialPortServiceAreListed() {
    bluez_.addAdapter();
    // The two flags say whether the device is paired and whether it offers the serial port
    // service. The phone lacks the service and the next device the pairing, and the one expected
    // comes last, so the filter has to pass over both.
    bluez_.addDevice(QStringLiteral("hci0"), Phone, QStringLiteral("Phone"), true, false);
    bluez_.addDevice(QStringLiteral("hci0"), Unpaired, QStringLiteral("Myovera 3C4D5E"), false,
                     true);
    bluez_.addDevice(QStringLiteral("hci0"), Myovera, QStringLiteral("Myovera 0A1B2C"), true, true);

    BluezDevices paired;
    QVERIFY(refreshed(paired));
    QCOMPARE(paired.readiness(), BluetoothReadiness::Ready);
    const QList<PairedDevice> expected{{Myovera, QStringLiteral("Myovera 0A1B2C")}};
    QCOMPARE(paired.serialDevices(), expected);

    // After the system's serial ports, as the port chooser shows them.
    SimulatedPortLister serial;
    serial.addPort(QStringLiteral("ttyUSB0"));
    const BluetoothPortLister ports(serial, paired);
    // A serial port is shown by its device path, a Bluetooth port by the device's name, while its
    // port name carries the address.
    QCOMPARE(ports.ports(), QList<PortEntry>({{"ttyUSB0", "/dev/ttyUSB0"},
                                              {"bluetooth:" + Myovera, "Myovera 0A1B2C"}}));
}

void BluezDevicesTest::readiness_data() {
    QTest::addColumn<int>("setup"); // 0 no adapter, 1 adapter off, 2 BlueZ absent, 3 no bus
    QTest::addColumn<BluetoothReadiness>("readiness");
    // The fresh BlueZ from init() has no adapter, so this row needs no setup of its own.
    QTest::newRow("no adapter") << 0 << BluetoothReadiness::NoAdapter;
    QTest::newRow("adapter switched off") << 1 << BluetoothReadiness::AdapterOff;
    // A missing BlueZ and a missing bus are the same to the user: both must be reported as
    // NoService.
    QTest::newRow("BlueZ not running") << 2 << BluetoothReadiness::NoService;
    QTest::newRow("no system bus") << 3 << BluetoothReadiness::NoService;
}

void BluezDevicesTest::readiness() {
    QFETCH(int, setup);
    // The adapter starts switched on and is switched off after the device has been added. The
    // device stays paired, yet the list must be empty, since it cannot be reached through an
    // adapter that is off.
    if (setup == 1) {
        bluez_.addAdapter();
        bluez_.addDevice(QStringLiteral("hci0"), Myovera, QStringLiteral("Myovera"), true, true);
        bluez_.setPowered(QStringLiteral("hci0"), false);
    }
    if (setup == 2)
        bluez_.stopBluez();
    // Nothing listens at this bus address, so the connection is dead from the start. A refresh on
    // it must still end with the changed signal, or refreshed() would return false.
    BluezDevices paired(
        setup == 3 ? QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                   QStringLiteral("no-bus"))
                   : QDBusConnection::systemBus());
    QVERIFY(refreshed(paired));
    QTEST(paired.readiness(), "readiness");
    QVERIFY(paired.serialDevices().isEmpty());
}

void BluezDevicesTest::programSwitchesTheAdapterOn() {
    bluez_.addAdapter();
    bluez_.addDevice(QStringLiteral("hci0"), Myovera, QStringLiteral("Myovera"), true, true);
    bluez_.setPowered(QStringLiteral("hci0"), false);
    BluezDevices paired;
    // The state before switching has to be known and checked, otherwise an adapter that was on all
    // along would pass the test.
    QVERIFY(refreshed(paired));
    QCOMPARE(paired.readiness(), BluetoothReadiness::AdapterOff);

    // Both spies are set up before the request so that neither signal can slip by.
    QSignalSpy finished(&paired, &PairedDevices::switchOnFinished);
    QSignalSpy changed(&paired, &PairedDevices::changed);
    paired.switchOn();
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.first().first().toBool(), true);
    // Asks the mock itself, so the test does not rely on the program's own view of the adapter.
    QVERIFY(bluez_.isPowered(QStringLiteral("hci0")));
    // The new state may be announced before or after the switching is reported finished, and both
    // orders are accepted. The test calls no refresh here: the object has to notice the change by
    // itself.
    QVERIFY(!changed.isEmpty() || changed.wait(5000));
    QCOMPARE(paired.readiness(), BluetoothReadiness::Ready);
    QCOMPARE(paired.serialDevices().size(), 1);
}

// Asking never waits: the answer's absence is noticed by a time-out while
// events keep being processed.
void BluezDevicesTest::bluezThatDoesNotAnswerCountsAsAbsentInBoundedTime() {
    QVERIFY(bluez_.startSilentBluez());
    BluezDevices paired;
    QSignalSpy changed(&paired, &PairedDevices::changed);
    paired.refresh();
    // The request has returned while the answer is still outstanding. Until then the state is
    // Unknown, which must not be mistaken for an absent BlueZ.
    QVERIFY(paired.isRefreshing());
    QCOMPARE(paired.readiness(), BluetoothReadiness::Unknown);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    // At 100 ms a tick, more than five ticks prove over half a second of running event loop. A
    // blocking call would hold them back.
    ticker.start(100);
    QVERIFY(changed.wait(BluezDevices::CallTimeoutMs + 2000));
    QVERIFY(ticks > 5); // the event loop ran while BlueZ was silent
    QCOMPARE(paired.readiness(), BluetoothReadiness::NoService);
    QVERIFY(!paired.isRefreshing());
}

void BluezDevicesTest::rememberedBluetoothPortIsTriedFirst() {
    // Differs from the first address in its last byte alone, so the right port is found only if
    // the whole address is compared.
    const QString second = QStringLiteral("00:11:22:33:44:66");
    bluez_.addAdapter();
    bluez_.addDevice(QStringLiteral("hci0"), Myovera, QStringLiteral("Myovera 0A1B2C"), true, true);
    bluez_.addDevice(QStringLiteral("hci0"), second, QStringLiteral("Myovera 0A1B2D"), true, true);
    BluezDevices paired;
    // BlueZ answers in real time, the link below runs on virtual time. The list must therefore be
    // complete before the search starts, as advancing the virtual clock would not bring the
    // answer.
    QVERIFY(refreshed(paired));

    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);
    SettingsStore store(settings);
    // Stored in the form the link itself uses, prefix included, so that it matches an entry of the
    // port list.
    store.rememberWorkingPort(QStringLiteral("bluetooth:") + second);
    VirtualClock clock;
    QObject owner;
    // A device on a serial port and one behind each paired device.
    SimulatedPortLister serial;
    // All three devices would answer. A successful search alone would thus say nothing about the
    // order, which is why the commands they receive are recorded.
    auto* serialDevice = new DeviceSimulator(clock, &owner);
    serial.addPort(QStringLiteral("ttyUSB0"), serialDevice);
    SimulatedPortFactory serialFactory(serial);
    SimulatedBluetooth sockets(clock);
    auto* first = new DeviceSimulator(clock, &owner);
    auto* remembered = new DeviceSimulator(clock, &owner);
    // The names are left empty because the port list takes them from the mocked BlueZ. The sockets
    // need the address alone to find the device.
    sockets.addDevice(Myovera, QString(), first);
    sockets.addDevice(second, QString(), remembered);
    QList<QObject*> probed;
    for (DeviceSimulator* device : {serialDevice, first, remembered})
        connect(device, &DeviceSimulator::commandReceived, [&probed, device] {
            if (!probed.contains(device))
                probed << device;
        });

    const BluetoothPortLister ports(serial, paired);
    BluetoothPortFactory factory(serialFactory, sockets, clock);
    MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::English);
    LinkState state;
    DeviceIdentity identity;
    DeviceConfiguration configuration;
    DeviceLink link(clock, store, ports, factory, texts, {state, identity, configuration});
    link.prepareSearch(true);
    QVERIFY(link.searchPortAutomatic());
    QCOMPARE(link.connectedPortName(), QStringLiteral("bluetooth:") + second);
    // One entry means that the search went straight to the remembered port and stopped there,
    // without a byte to the serial port or the other paired device.
    QCOMPARE(probed, QList<QObject*>{remembered});
}

// Qt's own socket, with the mocked BlueZ and no device (here not even a
// Bluetooth radio): opening the port fails, within the port's time-out.
void BluezDevicesTest::qtSocketWithoutAReachableDeviceFailsInBoundedTime() {
    bluez_.addAdapter();
    bluez_.addDevice(QStringLiteral("hci0"), Myovera, QStringLiteral("Myovera"), true, true);
    SystemClock clock;
    QtBluetoothSocketFactory sockets;
    BluetoothSerialPort port(QStringLiteral("bluetooth:") + Myovera, sockets, clock);
    // Which failure is returned is left open, as it may differ from one machine to the next.
    QVERIFY(port.open() != SerialPort::OpenResult::Ok);
    QVERIFY(!port.isOpen());
    // Writing to a port that did not open must report failure, not pretend that the byte was sent.
    QVERIFY(!port.write(QByteArray("\x01")));
}

QTEST_GUILESS_MAIN(BluezDevicesTest)
#include "test_bluez_devices.moc"
