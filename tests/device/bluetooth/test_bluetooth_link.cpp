// The device link over a paired Bluetooth device, through an in-process
// stand-in of the RFCOMM socket on virtual time: the port list, the search
// order and its messages, and silence, loss and reconnection as on a serial
// port.
#include "device/DeviceBrand.h"
#include "device/DeviceSimulator.h"
#include "device/LinkState.h"
#include "device/bluetooth/BluetoothSerialPort.h"
#include "device/bluetooth/SimulatedBluetooth.h"
#include "device/link/DeviceLink.h"
#include "i18n/MessageCatalogue.h"
#include "platform/VirtualClock.h"
#include "settings/SettingsStore.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace myovera;

namespace {

// The port name is the address behind a "bluetooth:" prefix. The expected lists, labels and
// remembered ports below are built from these two constants, so they must be changed together.
const QString Address = QStringLiteral("00:11:22:33:44:55");
const QString Port = QStringLiteral("bluetooth:00:11:22:33:44:55");

// A simulated computer with serial ports and Bluetooth, and the link under test.
struct Rig {
    // Members are initialized in the order of their declaration, whatever this list says: the
    // directory must exist before the settings file in it is named, and the settings before the
    // store that wraps them.
    Rig()
        : settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat), store(settings) {
        // The expected notices are read from these same texts, and the status handler below
        // measures its prefix by them, so they have to be filled before a search runs.
        texts.fill(catalogue, LanguageIndex::English);
        link = std::make_unique<DeviceLink>(clock, store, computer.ports, computer.factory, texts,
                                            DeviceLink::Records{state, identity, configuration});
        QObject::connect(link.get(), &DeviceLink::noticeRequested,
                         [this](const Notice& notice) { notices << notice.text; });
        // A search status is a fixed text followed by the port's name. Cutting off as many
        // characters as the text has leaves the bare name, for example "ttyS0".
        QObject::connect(link.get(), &DeviceLink::searchStatusChanged,
                         [this](const QString& status) {
                             const QString port = status.mid(texts[msg::SearchingAtStatus].size());
                             // Repeated statuses for the same port are folded into one entry, so
                             // two tries on ttyS0 followed by the Bluetooth port give a list of
                             // two. A port that comes up again after another one would be listed
                             // again.
                             if (tried.isEmpty() || tried.last() != port)
                                 tried << port;
                         });
    }

    // The default name is the one the expected notices spell out in front of the address. The
    // device belongs to the rig's owner object, so a test may keep the returned pointer as long as
    // the rig lives and must not delete it.
    DeviceSimulator* addDevice(const QString& address = Address,
                               const QString& name = QStringLiteral("Myovera 0A1B2C")) {
        auto* device = new DeviceSimulator(clock, &owner);
        bluetooth.addDevice(address, name, device);
        return device;
    }

    // The search has to be prepared as an automatic one before it is run. The call returns when
    // the search is over, with true if a device was found, so tests can check the state directly
    // afterwards.
    bool searchAutomatically() {
        link->prepareSearch(true);
        return link->searchPortAutomatic();
    }

    // Declared first and therefore destroyed last, so the directory is removed after the settings
    // object that has its file in it is gone.
    QTemporaryDir dir;
    QSettings settings;
    SettingsStore store;
    VirtualClock clock;
    // Parent of the simulated devices. It stands after the clock and before the computer, so on
    // destruction the devices outlive the link and the ports but go before the clock they were
    // built on.
    QObject owner;
    SimulatedComputerPorts computer{clock};
    // These three are shorthands for parts of the computer object and must stay below it, since a
    // reference can be bound to a member's part only once that member has been constructed.
    SimulatedPortLister& serialPorts = computer.serialPorts;
    SimulatedBluetooth& bluetooth = computer.bluetooth;
    BluetoothPortLister& ports = computer.ports;
    MessageCatalogue catalogue{MessageCatalogue::Edition::Workstation};
    WorkingTexts texts;
    LinkState state;
    DeviceIdentity identity;
    DeviceConfiguration configuration;
    // Declared below the clock, store, ports, texts and records it is given, so it is destroyed
    // before them.
    std::unique_ptr<DeviceLink> link;
    QStringList notices;
    QStringList tried; // ports in the order the search tried them
};

} // namespace

class BluetoothLinkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shownNames_data();
    void shownNames();
    void searchTriesSerialPortsThenPairedDevices();
    void manualSearchOnABluetoothPort_data();
    void manualSearchOnABluetoothPort();
    void failedSearchTellsWhyBluetoothFoundNothing_data();
    void failedSearchTellsWhyBluetoothFoundNothing();
    void cancelWhileConnectingEndsTheSearch();
    void silentOrLostLinkIsReopenedAsASerialPort_data();
    void silentOrLostLinkIsReopenedAsASerialPort();
};

void BluetoothLinkTest::shownNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Myovera 0A1B2C"
                           << "Myovera 0A1B2C";
    // The line feed, the escape character, the tab and the invisible direction mark U+202E each
    // turn into a space. The "[2J" after the escape consists of printable characters and stays,
    // harmless without the escape in front of it.
    QTest::newRow("control characters")
        << QStringLiteral("Myo\nvera\x1b[2J\t0A\u202e1B") << "Myo vera [2J 0A 1B";
    // A long name is cut to 40 characters in all: 39 of its own and the ellipsis U+2026.
    QTest::newRow("300 characters")
        << QString(300, QLatin1Char('M')) << QString(39, QLatin1Char('M')) + QChar(0x2026);
    // Each emoji takes two UTF-16 units, so the name has 38 + 4 = 42 units and must be cut.
    // Cutting after 39 units would leave half an emoji, so that half is dropped too and 38 letters
    // plus the ellipsis remain.
    QTest::newRow("cut inside a surrogate pair")
        << QString(38, QLatin1Char('M')) + QStringLiteral("\U0001F600\U0001F600")
        << QString(38, QLatin1Char('M')) + QChar(0x2026);
    // A name made up of white space would give an entry that nobody can tell apart, so it is
    // treated like a missing one.
    QTest::newRow("nothing visible: the address") << "\n\t " << Address;
    QTest::newRow("no name: the address") << "" << Address;
}

void BluetoothLinkTest::shownNames() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    Rig rig;
    rig.addDevice(Address, name);
    const QList<PortEntry> entries = rig.ports.ports();
    QCOMPARE(entries, QList<PortEntry>{PortEntry({Port, shown})});
    // The link makes its own list of text entries from the lister. Whatever the device calls
    // itself, the port name has to be recoverable from the entry, or choosing it would open the
    // wrong port.
    rig.link->refreshPortList();
    QCOMPARE(DeviceLink::portNameOfEntry(rig.link->portList().first()), Port);
}

void BluetoothLinkTest::searchTriesSerialPortsThenPairedDevices() {
    Rig rig;
    // Nothing is attached to this serial port, so the search has to give it up and go on to the
    // paired device.
    rig.serialPorts.addPort(QStringLiteral("ttyS0"));
    DeviceSimulator* device = rig.addDevice();
    device->setSerialNumber({0x0A, 0x1B, 0x2C});
    QSignalSpy labels(rig.link.get(), &DeviceLink::connectionLabelsChanged);
    QVERIFY(rig.searchAutomatically());
    // Serial ports come first when no port is remembered, as here with an empty settings file.
    QCOMPARE(rig.tried, QStringList({"ttyS0", Port}));
    QVERIFY(rig.state.DeviceConnected);
    // The port is remembered with its prefix, which lets a later search tell it from a serial
    // port.
    QCOMPARE(rig.store.readLastWorkingPort(1), Port);
    // The serial number's bytes 0A 1B 2C appear as "0Ax1B2C", with an x after the first byte. The
    // part between the colon and the dash is empty here, hence the two spaces.
    QCOMPARE(labels.last().at(0).toString(), "connected Myovera:  - 0Ax1B2C - " + Port);
    QVERIFY(rig.notices.isEmpty());
}

void BluetoothLinkTest::manualSearchOnABluetoothPort_data() {
    QTest::addColumn<int>("setup"); // 0 answers, 1 out of reach, 2 silent, 3 garbage, 4 other brand
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("message");
    QTest::newRow("device answers") << 0 << true << 0;
    // Here the connection itself fails, which earns the Bluetooth message. In the next two rows
    // the connection is made and the probes go unanswered or are answered unreadably, so the
    // general message is due, as on a serial port.
    QTest::newRow("out of reach or switched off")
        << 1 << false << int(msg::BluetoothUnreachableError);
    QTest::newRow("takes the connection, says nothing")
        << 2 << false << int(msg::NoDeviceFoundError);
    QTest::newRow("takes the connection, sends garbage")
        << 3 << false << int(msg::NoDeviceFoundError);
    // Another brand's device still counts as connected and raises no notice in the link. Its brand
    // is merely recorded in the identity.
    QTest::newRow("device of another brand") << 4 << true << 0;
}

void BluetoothLinkTest::manualSearchOnABluetoothPort() {
    QFETCH(int, setup);
    QFETCH(bool, connected);
    QFETCH(int, message);
    Rig rig;
    DeviceSimulator* device = rig.addDevice();
    // Each switch is set from the row's number, so a row turns on its own fault and leaves the
    // others off. Row 3 needs two switches: wrong checksums and stray bytes between the packets.
    rig.bluetooth.setReachable(Address, setup != 1);
    device->setSilent(setup == 2);
    device->setBadChecksums(setup == 3);
    device->setGarbageBetweenPackets(setup == 3);
    if (setup == 4)
        device->setBrand(BrandByteKorvant);
    // Taken from the virtual clock, so the bound at the end measures the waiting done by the
    // search and not the speed of the machine.
    const qint64 start = rig.clock.tickMs();
    rig.link->prepareSearch(false);
    QCOMPARE(rig.link->connectPortManual(Port), connected);
    QCOMPARE(rig.state.DeviceConnected, connected);
    if (message == 0) {
        QVERIFY(rig.notices.isEmpty());
    } else {
        // Two tries are made, yet the user must see a single notice for them.
        QCOMPARE(rig.notices.size(), 1);
        QCOMPARE(rig.notices.last(),
                 rig.texts[msg::Id(message)].arg("Myovera 0A1B2C (" + Address + ")"));
    }
    if (setup == 4)
        QVERIFY(!isOwnBrand(rig.identity.BrandCode)); // the workflow warns about it
    // Two tries, each bounded by the connection's and the probes' time-outs.
    QVERIFY(rig.clock.tickMs() - start <= 2 * (BluetoothSerialPort::ConnectTimeoutMs + 7000));
}

void BluetoothLinkTest::failedSearchTellsWhyBluetoothFoundNothing_data() {
    QTest::addColumn<BluetoothReadiness>("readiness");
    QTest::addColumn<bool>("paired");
    QTest::addColumn<int>("help");
    // The first three rows have a paired device as well, so the help must go by the state of the
    // service or the adapter. Only the row "nothing paired" leaves the device out.
    QTest::newRow("BlueZ not running")
        << BluetoothReadiness::NoService << true << int(msg::BluetoothServiceMissingHelp);
    QTest::newRow("no adapter") << BluetoothReadiness::NoAdapter << true
                                << int(msg::BluetoothAdapterMissingHelp);
    QTest::newRow("adapter switched off")
        << BluetoothReadiness::AdapterOff << true << int(msg::BluetoothSwitchedOffHelp);
    QTest::newRow("nothing paired")
        << BluetoothReadiness::Ready << false << int(msg::BluetoothNotPairedHelp);
    QTest::newRow("paired device out of reach")
        << BluetoothReadiness::Ready << true << int(msg::BluetoothUnreachableError);
}

void BluetoothLinkTest::failedSearchTellsWhyBluetoothFoundNothing() {
    QFETCH(BluetoothReadiness, readiness);
    QFETCH(bool, paired);
    QFETCH(int, help);
    Rig rig;
    rig.serialPorts.addPort(QStringLiteral("ttyUSB0")); // searched all the same
    // The device is put out of reach so that the search fails in the Ready row too. Otherwise it
    // would be found and there would be nothing to explain.
    if (paired) {
        rig.addDevice();
        rig.bluetooth.setReachable(Address, false);
    }
    rig.bluetooth.setReadiness(readiness);
    QVERIFY(!rig.searchAutomatically());
    QVERIFY(rig.tried.contains(QStringLiteral("ttyUSB0")));
    QString helpText = rig.texts[msg::Id(help)];
    // This help names the device concerned, so its placeholder has to be filled before the
    // comparison. The other help texts are compared as they stand.
    if (help == msg::BluetoothUnreachableError)
        helpText = helpText.arg("Myovera 0A1B2C (" + Address + ")");
    // The reason is added to the general message after a blank line, in one notice, so the user
    // has one box to close.
    QCOMPARE(rig.notices,
             QStringList{rig.texts[msg::AutomaticSearchFailedError] + "\n\n" + helpText});
}

// The cancel button works while a connection is being made, and takes the
// port away under the wait.
void BluetoothLinkTest::cancelWhileConnectingEndsTheSearch() {
    Rig rig;
    rig.addDevice();
    // Half the time a simulated connection takes, so the timer fires while the connection is still
    // being made.
    ProgramTimer* cancel = rig.clock.createTimer(&rig.owner, SimulatedBluetooth::ConnectMs / 2);
    cancel->setSingleShot(true);
    connect(cancel, &ProgramTimer::timeout, rig.link.get(), &DeviceLink::cancelSearch);
    // The countdown starts with the search status, which is when a port is about to be tried.
    // Starting it earlier could let it fire before there is a connection to interrupt.
    connect(rig.link.get(), &DeviceLink::searchStatusChanged, cancel,
            [cancel] { cancel->start(); });
    QSignalSpy cancelled(rig.link.get(), &DeviceLink::searchCancelled);
    // A cancelled search returns false just as a failed one does. The signal and the absence of
    // notices tell the two apart.
    QVERIFY(!rig.searchAutomatically());
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(rig.notices.isEmpty());
    QVERIFY(!rig.link->hasPort());
    QVERIFY(!rig.state.DeviceConnected);
}

void BluetoothLinkTest::silentOrLostLinkIsReopenedAsASerialPort_data() {
    QTest::addColumn<int>("fault"); // 0 silent, 1 connection lost, 2 adapter removed
    QTest::newRow("device falls silent") << 0;
    QTest::newRow("connection lost, device out of reach") << 1;
    QTest::newRow("adapter removed during the measurement") << 2;
}

void BluetoothLinkTest::silentOrLostLinkIsReopenedAsASerialPort() {
    QFETCH(int, fault);
    Rig rig;
    DeviceSimulator* device = rig.addDevice();
    QVERIFY(rig.searchAutomatically());
    // Created after the first search has succeeded, so it counts reconnections alone.
    QSignalSpy back(rig.link.get(), &DeviceLink::reconnected);
    qint64 noticedAt = -1;
    // The time of the first report is kept, because the first attempt is measured from it.
    connect(rig.link.get(), &DeviceLink::linkLost, [&] {
        if (noticedAt < 0)
            noticedAt = rig.clock.tickMs();
    });
    // The link turns busy when it starts an attempt, so these are the starting times. The handler
    // is connected after the search, whose own busy time would otherwise come first in the list.
    QList<qint64> attemptsAt;
    connect(rig.link.get(), &DeviceLink::busyChanged, [&](bool busy) {
        if (busy)
            attemptsAt << rig.clock.tickMs();
    });
    // The watch over the link works on the ticks of this timer. Five seconds with an answering
    // device come first, so the fault strikes a link that is running normally.
    rig.link->timer1Sec().start();
    rig.clock.advance(5000);

    device->setSilent(true);
    // Putting the device out of reach also ends its open connection, as the check on isOpen below
    // expects. Taking the adapter's readiness away does not, so there the connections are dropped
    // explicitly.
    if (fault == 1)
        rig.bluetooth.setReachable(Address, false);
    if (fault == 2) {
        rig.bluetooth.setReadiness(BluetoothReadiness::NoAdapter);
        rig.bluetooth.dropConnections();
    }
    QCOMPARE(rig.link->isOpen(), fault == 0); // a lost connection closes the port
    // Long enough for two attempts: with silence noticed after about 11 s, they fall near 26 s and
    // 42 s.
    rig.clock.advance(60'000);
    QVERIFY(noticedAt >= 0);
    QVERIFY(!rig.state.DeviceConnected);
    QVERIFY(back.isEmpty());
    // The attempts keep the serial port's rhythm, 15 s after the silence was
    // noticed and 16 s apart, however the connection fails.
    QVERIFY(attemptsAt.size() >= 2);
    // Rounds to whole seconds, so a delay of a few milliseconds does not matter: 15 300 ms count
    // as 15 ticks.
    const auto inTicks = [](qint64 ms) { return qRound(double(ms) / 1000); };
    QCOMPARE(inTicks(attemptsAt[0] - noticedAt), 15);
    QCOMPARE(inTicks(attemptsAt[1] - attemptsAt[0]), 16);

    // All three faults are undone whichever was set, which does no harm to the ones that were not.
    // The 20 s that follow are longer than the 16 s between attempts, so at least one attempt
    // meets a working device.
    device->setSilent(false);
    rig.bluetooth.setReadiness(BluetoothReadiness::Ready);
    rig.bluetooth.setReachable(Address, true);
    rig.clock.advance(20'000);
    QCOMPARE(back.count(), 1);
    QVERIFY(rig.state.DeviceConnected);
    QVERIFY(rig.link->isOpen());
    // The link must return to the port it had, under the same name, without a new search.
    QCOMPARE(rig.link->connectedPortName(), Port);
}

QTEST_GUILESS_MAIN(BluetoothLinkTest)
#include "test_bluetooth_link.moc"
