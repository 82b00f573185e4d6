/*
 * Asks BlueZ for all its objects in one D-Bus call and reduces the answer to a readiness value and
 * a sorted list of paired devices. refresh() sends the call without blocking; takeObjects() runs
 * when a reply, an error or the timeout comes in, rebuilds readiness_, adapterPath_ and devices_
 * from nothing and emits changed(). switchOn() writes to the adapter path that such an answer left
 * behind, so it fails until a refresh has found an adapter. The flags refreshing_ and switchingOn_
 * keep at most one call of each kind open.
 */
#include "BluezDevices.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <algorithm>

namespace myovera {

namespace {

const QString Service = QStringLiteral("org.bluez");
const QString AdapterInterface = QStringLiteral("org.bluez.Adapter1");
const QString DeviceInterface = QStringLiteral("org.bluez.Device1");
// The Serial Port Profile's service class, 0x1101.
const QString SerialPortUuid = QStringLiteral("00001101-0000-1000-8000-00805f9b34fb");

using Interfaces = QMap<QString, QVariantMap>;

// GetManagedObjects' answer, a{oa{sa{sv}}}, path by path.
QMap<QString, Interfaces> readObjects(const QDBusArgument& argument) {
    // The argument is a cursor that reads move forward, so the nesting here has to follow the
    // signature exactly and each begin needs its end; otherwise the next read starts at the wrong
    // level.
    QMap<QString, Interfaces> objects;
    argument.beginMap();
    while (!argument.atEnd()) {
        QDBusObjectPath path;
        Interfaces interfaces;
        argument.beginMapEntry();
        argument >> path;
        argument.beginMap();
        while (!argument.atEnd()) {
            QString name;
            QVariantMap properties;
            argument.beginMapEntry();
            argument >> name >> properties;
            argument.endMapEntry();
            interfaces.insert(name, properties);
        }
        argument.endMap();
        argument.endMapEntry();
        objects.insert(path.path(), interfaces);
    }
    argument.endMap();
    return objects;
}

// Takes the list in either form, still marshalled or already unpacked. A missing property comes as
// an invalid variant and gives an empty list.
QStringList stringList(const QVariant& value) {
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QStringList>(value.value<QDBusArgument>());
    return value.toStringList();
}

// Gives the path as a plain string, comparable with the keys from readObjects(). A missing
// property gives an empty string, which matches no adapter.
QString objectPath(const QVariant& value) {
    if (value.canConvert<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

BluezDevices::BluezDevices(QDBusConnection bus, QObject* parent)
    : PairedDevices(parent), bus_(std::move(bus)) {}

QList<PairedDevice> BluezDevices::serialDevices() const {
    return readiness_ == BluetoothReadiness::Ready ? devices_ : QList<PairedDevice>();
}

void BluezDevices::refresh() {
    if (refreshing_)
        return;
    // Without a bus the answer is known at once, so changed() is emitted before refresh() returns.
    if (!bus_.isConnected()) {
        readiness_ = BluetoothReadiness::NoService;
        devices_.clear();
        Q_EMIT changed();
        return;
    }
    refreshing_ = true;
    const QDBusMessage call = QDBusMessage::createMethodCall(
        Service, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
        QStringLiteral("GetManagedObjects"));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &BluezDevices::takeObjects);
}

void BluezDevices::takeObjects(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    // Cleared before changed() goes out, so that a slot may call refresh() again straight away.
    refreshing_ = false;
    const QDBusMessage reply = call->reply();
    devices_.clear();
    adapterPath_.clear();
    // readObjects() trusts the shape of its argument, so the signature is compared in full first.
    // This also guarantees that the reply has a first argument to read.
    if (reply.type() != QDBusMessage::ReplyMessage ||
        reply.signature() != QLatin1String("a{oa{sa{sv}}}")) {
        // Not running, not answering in time, or not BlueZ at all.
        readiness_ = BluetoothReadiness::NoService;
        Q_EMIT changed();
        return;
    }
    const auto objects = readObjects(reply.arguments().constFirst().value<QDBusArgument>());

    QStringList poweredAdapters;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        const auto adapter = it->constFind(AdapterInterface);
        if (adapter == it->cend())
            continue;
        if (adapterPath_.isEmpty())
            adapterPath_ = it.key(); // the map is ordered: hci0 before hci1
        if (adapter->value(QStringLiteral("Powered")).toBool())
            poweredAdapters << it.key();
    }
    // One powered adapter is enough for Ready: with hci0 off and hci1 on, the devices of hci1 are
    // listed, while adapterPath_ still names hci0.
    if (adapterPath_.isEmpty())
        readiness_ = BluetoothReadiness::NoAdapter;
    else if (poweredAdapters.isEmpty())
        readiness_ = BluetoothReadiness::AdapterOff;
    else
        readiness_ = BluetoothReadiness::Ready;

    for (const Interfaces& interfaces : objects) {
        const auto device = interfaces.constFind(DeviceInterface);
        if (device == interfaces.cend())
            continue;
        const QVariantMap& properties = *device;
        if (!properties.value(QStringLiteral("Paired")).toBool() ||
            !poweredAdapters.contains(objectPath(properties.value(QStringLiteral("Adapter")))))
            continue;
        const QStringList uuids = stringList(properties.value(QStringLiteral("UUIDs")));
        // A UUID means the same in upper and lower case.
        if (!uuids.contains(SerialPortUuid, Qt::CaseInsensitive))
            continue;
        // Upper case gives an address a single spelling, on which sorting and comparing devices
        // depend.
        const QString address = properties.value(QStringLiteral("Address")).toString().toUpper();
        if (address.isEmpty())
            continue;
        QString name = properties.value(QStringLiteral("Alias")).toString();
        if (name.isEmpty())
            name = properties.value(QStringLiteral("Name")).toString();
        devices_.append({address, name});
    }
    // The objects come ordered by path, that is adapter by adapter; sorting by address makes the
    // order independent of the adapter a device is paired with.
    std::sort(devices_.begin(), devices_.end(),
              [](const PairedDevice& a, const PairedDevice& b) { return a.address < b.address; });
    Q_EMIT changed();
}

void BluezDevices::switchOn() {
    if (switchingOn_)
        return;
    if (adapterPath_.isEmpty() || !bus_.isConnected()) {
        Q_EMIT switchOnFinished(false);
        return;
    }
    switchingOn_ = true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        Service, adapterPath_, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Set"));
    // Set expects its value as a D-Bus variant; a bare bool would give the call another signature.
    call << AdapterInterface << QStringLiteral("Powered")
         << QVariant::fromValue(QDBusVariant(true));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                switchingOn_ = false;
                const bool ok = !finished->isError();
                // Slots of this signal still read the readiness of the last answer; the refresh
                // after it asks for the new one.
                Q_EMIT switchOnFinished(ok);
                refresh();
            });
}

} // namespace myovera
