// End to end: myovera-devicesim serves a device on a pseudo-terminal, and the
// program's real serial port gets its identity from there.
#include "device/CommandFrames.h"
#include "device/DeviceBrand.h"
#include "device/DeviceSimulator.h"
#include "device/InfoPacket.h"
#include "device/PacketSplitters.h"
#include "device/PtyDeviceServer.h"
#include "device/QtSerialPort.h"
#include "platform/SystemClock.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

using namespace myovera;

// Connects the program's real QtSerialPort to a simulated device through a pseudo-terminal. One
// test runs the simulator as a child process and reads the port path from its output; the other
// hosts the device and its server in the test itself. Both write one command frame and then poll
// in 20 ms steps until the effect shows or a deadline passes.
class DevicesimPtyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void identityArrivesThroughARealPseudoTerminal();
    void commandSurvivesThePurgeThatFollowsIt();
};

void DevicesimPtyTest::identityArrivesThroughARealPseudoTerminal() {
    QProcess simulator;
    simulator.start(QStringLiteral(MYOVERA_DEVICESIM), {QStringLiteral("--brand=maker")});
    QVERIFY2(simulator.waitForStarted(), qPrintable(simulator.errorString()));
    // A failing QVERIFY2 returns from the test at once, so the guard is what ends the child on
    // those paths too.
    auto stop = qScopeGuard([&] {
        simulator.kill();
        simulator.waitForFinished();
    });
    // A wait may return with part of a line, hence the test for a whole one. The 10 seconds bound
    // a single wait, not the loop.
    while (!simulator.canReadLine())
        QVERIFY2(simulator.waitForReadyRead(10000), "the simulator printed no port path");
    const QString path = QString::fromLocal8Bit(simulator.readLine()).trimmed();
    QVERIFY2(path.startsWith(QLatin1String("/dev/")), qPrintable(path));

    QtSerialPort port(path);
    QCOMPARE(port.open(), SerialPort::OpenResult::Ok);
    PacketSplitters splitters;
    QObject::connect(&port, &SerialPort::bytesReceived, &splitters, &PacketSplitters::feed);
    std::optional<InfoPacket> identity;
    // Packets that do not decode, and those of another kind, are passed over and the wait goes on.
    QObject::connect(&splitters, &PacketSplitters::infoPacket, [&](const QByteArray& packet) {
        const std::optional<InfoPacket> info = decodeInfoPacket(packet);
        if (info && info->kind == InfoKind::Identity)
            identity = info;
    });
    // Input left from before the request is dropped first, so that it cannot be taken for the
    // answer.
    port.purge();
    QVERIFY(port.write(commandFrame(CmdRequestInfo)));

    SystemClock clock;
    const QDeadlineTimer deadline(10000);
    while (!identity && !deadline.hasExpired())
        clock.waitMs(20, true);
    QVERIFY2(identity, "no identity packet arrived");
    QCOMPARE(brandOf(identity->identity.BrandCode), DeviceBrand::Korvant);
    port.close();
}

// The live output switch discards what came in right after it sent its
// command; the command itself must still reach the device.
void DevicesimPtyTest::commandSurvivesThePurgeThatFollowsIt() {
    SystemClock clock;
    DeviceSimulator device(clock);
    device.setMeasuring(true);
    PtyDeviceServer server(device);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QtSerialPort port(server.portPath());
    QCOMPARE(port.open(), SerialPort::OpenResult::Ok);

    QList<quint8> received;
    // Connected before the write, so that the command cannot slip past the recorder.
    QObject::connect(&device, &DeviceSimulator::commandReceived,
                     [&](quint8 code) { received.append(code); });
    QVERIFY(port.write(commandFrame(CmdLiveDynamic)));
    port.purge();

    const QDeadlineTimer deadline(5000);
    while (received.isEmpty() && !deadline.hasExpired())
        clock.waitMs(20, true);
    // Comparing the whole list also catches a wrong code or one received twice.
    QCOMPARE(received, QList<quint8>{CmdLiveDynamic});
    QCOMPARE(device.liveOutput(), DeviceSimulator::LiveOutput::Dynamic);
    port.close();
}

QTEST_GUILESS_MAIN(DevicesimPtyTest)
#include "test_devicesim_pty.moc"
