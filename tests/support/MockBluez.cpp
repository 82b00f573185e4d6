/*
 * Plays BlueZ for a test with two child processes: a private D-Bus daemon and, on it, a
 * python-dbusmock service that owns BlueZ's name. startBus has to come first, because it sets the
 * address the mock is started with and the connection bus_ on which everything else talks. After
 * that the mock can be stopped and started again, silent or not, on the same bus. Adapters and
 * devices are set up and queried through call, which sends one blocking message to the mock.
 */
#include "MockBluez.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QTest>

namespace myovera::test {

namespace {

const QString Python = QStringLiteral("/usr/bin/python3");
const QString BluezName = QStringLiteral("org.bluez");
const QString BusConnectionName = QStringLiteral("mock-bluez-driver");
constexpr int StartTimeoutMs = 15'000;

// Asks politely first and kills only after three seconds without an end. A process that was never
// started returns at once, so callers need not check.
void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

// The mock goes first, since stopBluez still asks the bus whether the name is free; the daemon
// goes last, once nothing needs it.
MockBluez::~MockBluez() {
    stopBluez();
    QDBusConnection::disconnectFromBus(BusConnectionName);
    stop(daemon_);
}

bool MockBluez::dbusmockInstalled() {
    QProcess probe;
    probe.start(Python, {QStringLiteral("-c"), QStringLiteral("import dbusmock")});
    // The exit code means something only after a normal exit, so a crash is ruled out first. A
    // Python that cannot be started makes waitForFinished fail.
    return probe.waitForFinished(10'000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

// Returns an empty string on success, otherwise the reason for the failure.
QString MockBluez::startBus() {
    if (!dir_.isValid())
        return QStringLiteral("no temporary folder");
    // The session bus's rules let anybody own any name: what a mock needs.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1"),
                   QStringLiteral("--address=unix:path=") + dir_.filePath(QStringLiteral("bus"))});
    if (!daemon_.waitForStarted(5000))
        return QStringLiteral("dbus-daemon does not start: ") + daemon_.errorString();
    // The daemon prints its address as one line on standard output. The wait is for the whole
    // line, and ends early if the daemon exits.
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!daemon_.canReadLine() && !deadline.hasExpired() && daemon_.state() == QProcess::Running)
        daemon_.waitForReadyRead(100);
    address_ = QString::fromLocal8Bit(daemon_.readLine()).trimmed();
    if (address_.isEmpty())
        return QStringLiteral("dbus-daemon tells no address");
    // Changes this test process's own environment, so it must happen before the code under test
    // first asks Qt for the system bus: Qt keeps that connection once it is made.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address_.toLocal8Bit());
    bus_ = QDBusConnection::connectToBus(address_, BusConnectionName);
    return bus_.isConnected() ? QString() : bus_.lastError().message();
}

bool MockBluez::startMock(const QStringList& arguments) {
    // A former mock must be gone, name included, or the loop below would find its name and report
    // the new one ready too early.
    stopBluez();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address_);
    bluez_.setProcessEnvironment(environment);
    bluez_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bluez_.start(Python, QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                     QStringLiteral("--system")} +
                             arguments);
    const QDeadlineTimer deadline(StartTimeoutMs);
    // Ready means that the name is on the bus, not merely that the process runs. A mock that exits
    // early ends the wait without using up the 15 seconds.
    while (!deadline.hasExpired() && bluez_.state() != QProcess::NotRunning) {
        if (bus_.interface()->isServiceRegistered(BluezName))
            return true;
        QTest::qWait(20);
    }
    return false;
}

bool MockBluez::startBluez() {
    return startMock({QStringLiteral("--template"), QStringLiteral("bluez5")});
}

// Gives a BlueZ that is present on the bus but leaves GetManagedObjects unanswered for 60 seconds,
// for trying out how a caller copes with waiting.
bool MockBluez::startSilentBluez() {
    if (!startMock(
            {BluezName, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager")}))
        return false;
    // The mock serves one call at a time: this one holds it for a minute.
    call(QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Mock"),
         QStringLiteral("AddMethod"),
         {QString(), QStringLiteral("GetManagedObjects"), QString(),
          QStringLiteral("a{oa{sa{sv}}}"),
          QStringLiteral("__import__('time').sleep(60); ret = {}")});
    return true;
}

void MockBluez::stopBluez() {
    stop(bluez_);
    // Until the bus has noticed, BlueZ's name is still taken.
    const QDeadlineTimer deadline(5000);
    while (bus_.isConnected() && bus_.interface()->isServiceRegistered(BluezName) &&
           !deadline.hasExpired())
        QTest::qWait(20);
}

// A failed call leaves a warning and an invalid QVariant, which the callers turn into an empty
// string or false. Of a reply with several values only the first is returned.
QVariant MockBluez::call(const QString& path, const QString& interface, const QString& method,
                         const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(BluezName, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus_.call(message, QDBus::Block, 10'000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning("mocked BlueZ: %s: %s", qPrintable(method), qPrintable(reply.errorMessage()));
        return {};
    }
    return reply.arguments().value(0);
}

QString MockBluez::addAdapter(const QString& name) {
    return call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"), QStringLiteral("AddAdapter"),
                {name, QStringLiteral("Workstation")})
        .toString();
}

QString MockBluez::addDevice(const QString& adapter, const QString& address, const QString& name,
                             bool paired, bool serialPort) {
    const QString path = call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"),
                              QStringLiteral("AddDevice"), {adapter, address, name})
                             .toString();
    // Without an object path there is nothing to pair or update; the caller sees the failure as an
    // empty path.
    if (path.isEmpty())
        return path;
    if (paired)
        call(QStringLiteral("/"), QStringLiteral("org.bluez.Mock"), QStringLiteral("PairDevice"),
             {adapter, address, 0x1f00});
    QStringList uuids = {QStringLiteral("00001200-0000-1000-8000-00805f9b34fb")};
    if (serialPort)
        uuids << QStringLiteral("00001101-0000-1000-8000-00805F9B34FB");
    QVariantMap properties{{QStringLiteral("UUIDs"), uuids}};
    // Comes after pairing so that this list of UUIDs is the one that stands, with the serial port
    // in it only on request.
    call(path, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("UpdateProperties"),
         {QStringLiteral("org.bluez.Device1"), properties});
    return path;
}

// adapter is the last part of the object path, not the whole path. The value is wrapped in a
// QDBusVariant because Set expects a variant; a bare bool would not match its signature.
void MockBluez::setPowered(const QString& adapter, bool powered) {
    call(QStringLiteral("/org/bluez/") + adapter, QStringLiteral("org.freedesktop.DBus.Properties"),
         QStringLiteral("Set"),
         {QStringLiteral("org.bluez.Adapter1"), QStringLiteral("Powered"),
          QVariant::fromValue(QDBusVariant(powered))});
}

bool MockBluez::isPowered(const QString& adapter) {
    const QVariant value = call(
        QStringLiteral("/org/bluez/") + adapter, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"), {QStringLiteral("org.bluez.Adapter1"), QStringLiteral("Powered")});
    // Get answers with a variant, so the bool is unwrapped in two steps. A failed call reads as
    // false, just like an adapter that is off.
    return value.value<QDBusVariant>().variant().toBool();
}

} // namespace myovera::test
