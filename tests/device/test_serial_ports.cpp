// Port names, the system's port list with extra ports, and open results of
// real ports.
#include "device/DeviceSimulator.h"
#include "device/PortNames.h"
#include "device/PtyDeviceServer.h"
#include "device/QtSerialPort.h"
#include "device/SystemPortLister.h"
#include "platform/SystemClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;

// Covers the steps from a port's name to an open port: which names count as serial ports, which
// ports the system lister returns, and what opening one reports. Files in a temporary directory
// act as listed ports and as ports that fail to open. Where opening has to succeed, a
// PtyDeviceServer supplies a pseudo-terminal.
class SerialPortsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void serialPortNames_data();
    void serialPortNames();
    void extraPortsAreListedWhileTheyExist();
    void openReportsWhyItFailed();
    void portHeldByAnotherIsNotAMatterOfRights();
};

// The rows inside the #ifdef hold for one platform each, and a name valid on one is refused on the
// other. The Bluetooth rows after it apply everywhere.
void SerialPortsTest::serialPortNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("serial");
#ifdef Q_OS_WIN
    QTest::newRow("COM port") << "COM3" << true;
    QTest::newRow("lower case") << "com3" << false;
    QTest::newRow("Linux name") << "ttyUSB0" << false;
#else
    QTest::newRow("USB adapter") << "ttyUSB0" << true;
    QTest::newRow("ACM device") << "ttyACM12" << true;
    QTest::newRow("built-in UART") << "ttyS3" << true;
    QTest::newRow("ARM UART") << "ttyAMA0" << true;
    QTest::newRow("Bluetooth binding") << "rfcomm0" << true;
    QTest::newRow("pseudo-terminal path") << "/dev/pts/4" << true;
    QTest::newRow("device path") << "/dev/ttyUSB0" << true;
    QTest::newRow("Windows name") << "COM3" << false;
    QTest::newRow("prefix without number") << "ttyUSB" << false;
    QTest::newRow("other device") << "usb0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("the /dev directory itself") << "/dev/" << false;
    // Starts with /dev/ as a proper path does, so a test of the prefix alone would let it through.
    QTest::newRow("path leaving /dev") << "/dev/../etc/passwd" << false;
    QTest::newRow("path elsewhere") << "/tmp/port" << false;
#endif
    // Six pairs of hex digits in either case are accepted; the two rows below have a pair too few
    // and extra text after the address.
    QTest::newRow("paired Bluetooth device") << "bluetooth:00:11:22:AA:bb:55" << true;
    QTest::newRow("Bluetooth address cut short") << "bluetooth:00:11:22:33:44" << false;
    QTest::newRow("Bluetooth address with more") << "bluetooth:00:11:22:33:44:55/x" << false;
}

void SerialPortsTest::serialPortNames() {
    QFETCH(QString, name);
    QTEST(isSerialPortName(name), "serial");
}

void SerialPortsTest::extraPortsAreListedWhileTheyExist() {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("sim0"));
    const QString second = dir.filePath(QStringLiteral("sim1"));
    const QString missing = dir.filePath(QStringLiteral("gone"));
    for (const QString& path : {first, second}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The list holds an empty entry, a path that does not exist and a repeat of the first one.
    // These three must vanish and leave the two files in the order given.
    qputenv("MYOVERA_EXTRA_PORTS",
            (first + "::" + missing + ":" + second + ":" + first).toLocal8Bit());
    const QList<PortEntry> ports = SystemPortLister().ports();
    // Removed before the first comparison, because a failing one returns at once and would leave
    // the variable set for later tests.
    qunsetenv("MYOVERA_EXTRA_PORTS");

    QList<PortEntry> extra;
    // The machine may have serial ports of its own, so the entries are picked out by the
    // directory.
    for (const PortEntry& entry : ports)
        if (entry.name.startsWith(dir.path()))
            extra << entry;
    QCOMPARE(extra, (QList<PortEntry>{{first, first}, {second, second}}));
    QCOMPARE(ports.mid(0, 2), extra); // before the system's own ports
}

void SerialPortsTest::openReportsWhyItFailed() {
    QTemporaryDir dir;
    QtSerialPort missing(dir.filePath(QStringLiteral("nothing")));
    QCOMPARE(missing.open(), SerialPort::OpenResult::NotFound);
    QVERIFY(!missing.isOpen());
    QVERIFY(!missing.write(QByteArray("x")));

    const QString lockedPath = dir.filePath(QStringLiteral("locked"));
    QFile locked(lockedPath);
    QVERIFY(locked.open(QIODevice::WriteOnly));
    locked.close();
    // With no permissions left the file exists but cannot be opened, which separates
    // PermissionDenied from NotFound.
    QVERIFY(locked.setPermissions(QFile::Permissions()));
    // A privileged user such as root can open the file regardless, and then there is no refusal to
    // test.
    if (locked.open(QIODevice::ReadOnly))
        QSKIP("running with rights that ignore file permissions");
    QtSerialPort denied(lockedPath);
    QCOMPARE(denied.open(), SerialPort::OpenResult::PermissionDenied);
}

void SerialPortsTest::portHeldByAnotherIsNotAMatterOfRights() {
    SystemClock clock;
    DeviceSimulator device(clock);
    PtyDeviceServer server(device);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QtSerialPort first(server.portPath());
    QCOMPARE(first.open(), SerialPort::OpenResult::Ok);
    QtSerialPort second(server.portPath());
    // The path exists and the user may open it, as the first port shows, so neither NotFound nor
    // PermissionDenied would be true.
    QCOMPARE(second.open(), SerialPort::OpenResult::OtherError);
    first.close();
    // Opens the same object that failed before: a refused attempt must not spoil a later one once
    // the holder has closed.
    QCOMPARE(second.open(), SerialPort::OpenResult::Ok);
}

QTEST_GUILESS_MAIN(SerialPortsTest)
#include "test_serial_ports.moc"
