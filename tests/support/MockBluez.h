#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace myovera::test {

// A private D-Bus bus of this test program, made its system bus, with BlueZ
// mocked by python3-dbusmock's bluez5 template on it. The bus must be
// started before anything in the process asks for the system bus; both
// processes end with the object.
class MockBluez {
public:
    MockBluez() = default;
    ~MockBluez();
    MockBluez(const MockBluez&) = delete;
    MockBluez& operator=(const MockBluez&) = delete;

    // Whether python3-dbusmock can be run at all.
    static bool dbusmockInstalled();

    // Starts the bus and points DBUS_SYSTEM_BUS_ADDRESS at it. Empty text
    // when it runs, otherwise why not.
    QString startBus();
    // Starts (or restarts) the mocked BlueZ and waits until it is on the bus.
    bool startBluez();
    // A stand-in that takes BlueZ's name but never answers GetManagedObjects.
    bool startSilentBluez();
    void stopBluez();

    // Drives the mock; each returns the new object's path or "".
    QString addAdapter(const QString& name = QStringLiteral("hci0"));
    QString addDevice(const QString& adapter, const QString& address, const QString& name,
                      bool paired, bool serialPort);
    void setPowered(const QString& adapter, bool powered);
    bool isPowered(const QString& adapter);

private:
    QVariant call(const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments);
    bool startMock(const QStringList& arguments);

    QTemporaryDir dir_;
    QProcess daemon_;
    QProcess bluez_;
    QString address_;
    QDBusConnection bus_{QString()};
};

} // namespace myovera::test
