/*
 * Finds a device on the computer's ports, owns the one port in use and tells the user interface
 * how the search and the connection stand. connectPortManual() tries a named port,
 * searchPortAutomatic() the remembered ports and then the whole list; both go through tryPort(),
 * which creates, opens and probes a port and returns a result code. Received bytes pass through
 * splitters_ to the packet handlers. Events are processed along the way, so a cancel can remove
 * port_ in the middle of a step; code after such a point checks searchCancelled_ and port_ again.
 * prepareSearch() resets the search flags and has to run before a search.
 */
#include "DeviceLink.h"

#include "device/LinkState.h"
#include "device/PacketSplitters.h"
#include "device/PortNames.h"
#include "device/bluetooth/PairedDevices.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>

namespace myovera {

DeviceLink::DeviceLink(Clock& clock, SettingsStore& settings, const PortLister& ports,
                       SerialPortFactory& factory, const WorkingTexts& texts,
                       const Records& records, QObject* parent)
    : QObject(parent), clock_(clock), settings_(settings), ports_(ports), factory_(factory),
      texts_(texts), records_(records), splitters_(new PacketSplitters(this)),
      timer1Sec_(clock.createTimer(this, 1000)) {
    timer1Sec_->setObjectName(QStringLiteral("Timer1Sec"));
    connect(timer1Sec_, &ProgramTimer::timeout, this, &DeviceLink::supervisionTick);
    connect(splitters_, &PacketSplitters::infoPacket, this, &DeviceLink::handleInfoPacket);
    connect(splitters_, &PacketSplitters::livePacket, this,
            [this](const QByteArray& packet) { handleLiveOrSpectrum(packet, false); });
    connect(splitters_, &PacketSplitters::spectrumPacket, this,
            [this](const QByteArray& packet) { handleLiveOrSpectrum(packet, true); });
    connect(splitters_, &PacketSplitters::storedDataPacket, this,
            &DeviceLink::handleStoredDataPacket);
}

DeviceLink::~DeviceLink() {
    // disconnect() would also emit signals and process events while this object is going away;
    // here only the port is closed.
    destroyPortObject();
}

void DeviceLink::processEvents() {
    QCoreApplication::processEvents();
}

void DeviceLink::waitMs(int ms) {
    clock_.waitMs(ms, true);
}

// The counterpart of listSerialPorts(): "COM1= /dev/ttyS0" gives "COM1". An entry without "=" is
// returned whole.
QString DeviceLink::portNameOfEntry(const QString& entry) {
    return entry.section(QLatin1Char('='), 0, 0).trimmed();
}

// Uses the first three bytes, two upper-case hex digits each, with a small x after the first:
// 0x01, 0xAB, 0x0F becomes "01xAB0F".
QString DeviceLink::serialText(const DeviceIdentity& identity) {
    auto hex = [](quint8 value) {
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    };
    const auto& serial = identity.SerialNumber;
    return hex(serial[0]) + QLatin1Char('x') + hex(serial[1]) + hex(serial[2]);
}

QStringList DeviceLink::listSerialPorts() const {
    QStringList entries;
    for (const PortEntry& port : ports_.ports())
        entries << port.name + QStringLiteral("= ") + port.devicePath;
    return entries;
}

void DeviceLink::refreshPortList() {
    processEvents();
    portList_ = listSerialPorts();
    processEvents();
    // Only the number of entries is compared: a fall from 3 to 2 raises the notice, whichever port
    // left. Storing the new count afterwards keeps the next refresh from reporting the same fall.
    if (portList_.size() < previousPortCount_) {
        Q_EMIT noticeRequested(
            Notice::blocking(texts_[msg::SerialPortRemovedWarning], MessageKind::Caution));
    }
    previousPortCount_ = int(portList_.size());
}

// More than a query: it renews portList_, processes events and may raise the removal notice.
bool DeviceLink::isPortPresent(const QString& name) {
    refreshPortList();
    return std::any_of(portList_.cbegin(), portList_.cend(),
                       [&](const QString& entry) { return portNameOfEntry(entry) == name; });
}

bool DeviceLink::isOpen() const {
    return port_ && port_->isOpen();
}

QString DeviceLink::connectedPortName() const {
    return port_ ? port_->portName() : QString();
}

bool DeviceLink::createPortObject(const QString& name) {
    destroyPortObject();
    port_ = factory_.createPort(name, this);
    return port_ != nullptr;
}

void DeviceLink::destroyPortObject() {
    if (!port_)
        return;
    // port_ is cleared before the port is closed, so code that runs during close() sees no port
    // and a nested call returns at once. Cutting the signals to this object keeps the closing port
    // from calling back into it.
    SerialPort* port = port_;
    port_ = nullptr;
    port->disconnect(this);
    port->close();
    delete port;
}

void DeviceLink::write(const QByteArray& frame) {
    if (isOpen())
        port_->write(frame); // a failed write is the same as an unanswered one
}

void DeviceLink::purge() {
    if (port_)
        port_->purge();
}

int DeviceLink::tryPort(const QString& name) {
    Q_EMIT busyChanged(true);
    processEvents();
    // The lambda collects the many exits, so that busyChanged(false) below follows all of them.
    const int result = [&]() -> int {
        if (name.isEmpty())
            return EmptyName;
        Q_EMIT searchStatusChanged(texts_[msg::SearchingAtStatus] + name);
        if (!isPortPresent(name)) {
            waitMs(300);
            return PortNotListed;
        }
        if (!createPortObject(name)) {
            waitMs(300);
            disconnect();
            processEvents();
            return PortNotCreated;
        }

        // Normally one attempt to open; up to 10 after a probe without an answer. Both searches
        // reset probeFailed_ before they turn to a port, so the extra attempts go to the second
        // try of a port that opened but stayed silent.
        const int attempts = probeFailed_ ? 10 : 1;
        SerialPort::OpenResult opened = SerialPort::OpenResult::OtherError;
        for (int attempt = 0; attempt < attempts && port_; ++attempt) {
            opened = port_->open();
            processEvents();
            if (opened == SerialPort::OpenResult::Ok) {
                purge();
                processEvents();
                break;
            }
            // A device out of reach does not come nearer by asking again at once.
            if (opened == SerialPort::OpenResult::Unreachable)
                break;
        }
        // A cancel while opening (a Bluetooth connection takes seconds)
        // took the port away.
        if (searchCancelled_) {
            abortSearch();
            return NotTried;
        }
        // A cancel also removes the port, so it had to be ruled out first; otherwise it would
        // count as a failed opening.
        if (!port_)
            return OpenFailed;
        if (opened == SerialPort::OpenResult::Unreachable) {
            // Kept for the end of an automatic search, whose failure text then names this device.
            // A later unreachable one replaces it.
            unreachablePort_ = name;
            waitMs(300);
            disconnect();
            processEvents();
            return DeviceUnreachable;
        }
        if (opened != SerialPort::OpenResult::Ok) {
            if (opened == SerialPort::OpenResult::PermissionDenied)
                Q_EMIT noticeRequested(Notice::blocking(
                    texts_[msg::SerialPortPermissionAdvice].arg(name), MessageKind::Caution));
            waitMs(300);
            disconnect();
            processEvents();
            return OpenFailed;
        }
        if (!port_->isOpen()) {
            waitMs(1000);
            disconnect();
            return NotOpenAfterOpening;
        }

        // Remains of an earlier port must not run together with the first bytes of this one. The
        // port is connected to the splitters only after this.
        splitters_->clear();
        if (!port_)
            return NotOpenAfterOpening;
        connect(port_, &SerialPort::bytesReceived, splitters_, &PacketSplitters::feed);
        processEvents();
        purge();
        processEvents();

        packetSeen_ = false;
        answers_.ProbeAnswered = false;
        // Up to six requests with a second's wait after each: an answer ends the loop after the
        // wait in which it came, a silent port costs about 6 s. If the port goes away, write()
        // does nothing and the check after the loop reports it.
        for (int probe = 0; probe < 6 && !answers_.ProbeAnswered && !searchCancelled_; ++probe) {
            write(commandFrame(CmdRequestInfo));
            processEvents();
            waitMs(1000);
        }
        if (searchCancelled_) {
            abortSearch();
            return NotTried;
        }
        if (!port_) // the port went away while we waited
            return NotOpenAfterOpening;
        if (answers_.ProbeAnswered) {
            purge();
            return DeviceFound;
        }
        probeFailed_ = true;
        // Has to come before disconnect(), which deletes the port; afterwards write() would send
        // nothing.
        write(commandFrame(CmdRelease));
        disconnect();
        return NoAnswer;
    }();
    // After a cancel abortSearch() has already sent this, so receivers may get it twice and must
    // treat it as a state, not count it.
    Q_EMIT busyChanged(false);
    return result;
}

// A searchCancelled_ left over from the last search would end the new one at its first check, and
// an old unreachablePort_ would put the wrong device into the failure text.
void DeviceLink::prepareSearch(bool automatic) {
    records_.link.DeviceConnected = false;
    unreachablePort_.clear();
    searchCancelled_ = false;
    autoSearchActive_ = automatic;
}

void DeviceLink::abortSearch() {
    // The workflow re-enables the main window and the chooser's list timer.
    timer1Sec_->stop();
    Q_EMIT searchWindowClosed();
    Q_EMIT searchCancelled();
    Q_EMIT busyChanged(false);
}

// Runs from the events processed during a search, with that search still on the call stack. It
// therefore only sets the flags and takes the port away; the search meets searchCancelled_ at its
// next check and calls abortSearch() itself. Clearing ProbeAnswered keeps an answer that has just
// come from counting as a find.
void DeviceLink::cancelSearch() {
    searchCancelled_ = true;
    autoSearchActive_ = false;
    packetSeen_ = false;
    answers_.ProbeAnswered = false;
    Q_EMIT busyChanged(false);
    refreshAndDisconnect();
}

bool DeviceLink::connectPortManual(const QString& name) {
    probeFailed_ = false;
    int result = NotTried;
    // The second try follows any failure, but opens more patiently only if the first ended in
    // NoAnswer.
    for (int attempt = 0; attempt < 2 && result != DeviceFound; ++attempt) {
        if (searchCancelled_) {
            abortSearch();
            return false;
        }
        result = tryPort(name);
        processEvents();
    }
    Q_EMIT connectionLabelsChanged(texts_[msg::ConnectedDeviceLabel] + texts_[msg::NoDeviceLabel],
                                   QString());
    Q_EMIT searchWindowClosed();
    // A cancel during the last try leaves the loop without passing the check inside it.
    if (searchCancelled_) {
        abortSearch();
        return false;
    }
    if (result != DeviceFound) {
        showSearchFailure(result, name);
        return false;
    }
    announceConnection();
    settings_.rememberWorkingPort(name);
    return true;
}

QString DeviceLink::bluetoothDeviceText(const QString& name) const {
    const QString address = bluetoothAddressOf(name);
    for (const QString& entry : portList_) {
        if (portNameOfEntry(entry) != name)
            continue;
        // Takes everything after the first "=", so a device name may contain one itself. With the
        // name Recorder the result is "Recorder (00:11:22:33:44:55)"; without a name, or with the
        // address in its place, the address stands alone.
        const QString shown = entry.section(QLatin1Char('='), 1).trimmed();
        if (!shown.isEmpty() && shown != address)
            return QStringLiteral("%1 (%2)").arg(shown, address);
    }
    return address;
}

// An empty result means there is nothing to advise: either the port lister has no Bluetooth, or it
// is ready and has paired devices.
QString DeviceLink::bluetoothHelp() const {
    const PairedDevices* paired = ports_.pairedDevices();
    if (!paired)
        return {};
    switch (paired->readiness()) {
    case BluetoothReadiness::Unknown:
    case BluetoothReadiness::NoService:
        return texts_[msg::BluetoothServiceMissingHelp];
    case BluetoothReadiness::NoAdapter:
        return texts_[msg::BluetoothAdapterMissingHelp];
    case BluetoothReadiness::AdapterOff:
        return texts_[msg::BluetoothSwitchedOffHelp];
    case BluetoothReadiness::Ready:
        break;
    }
    return paired->serialDevices().isEmpty() ? texts_[msg::BluetoothNotPairedHelp] : QString();
}

void DeviceLink::showSearchFailure(int result, const QString& name) {
    // Handled apart from the switch because its text takes the device as an argument.
    if (result == DeviceUnreachable) {
        Q_EMIT noticeRequested(
            Notice::blocking(texts_[msg::BluetoothUnreachableError].arg(bluetoothDeviceText(name)),
                             MessageKind::Caution));
        return;
    }
    // Codes without a case below, such as NotTried, keep this text.
    msg::Id message = msg::UnexpectedConnectionError;
    switch (result) {
    case PortNotListed:
        message = msg::PortMissingError;
        break;
    case NamingFailed:
    case OpenFailed:
    case NotOpenAfterOpening:
        message = msg::PortOpenFailedError;
        break;
    case NoAnswer:
        message = msg::NoDeviceFoundError;
        break;
    case EmptyName:
        message = msg::NoPortChosenError;
        break;
    case PortNotCreated:
        message = msg::PortObjectFailedError;
        break;
    default:
        break;
    }
    Q_EMIT noticeRequested(Notice::blocking(texts_[message], MessageKind::Caution));
}

void DeviceLink::announceConnection() {
    waitMs(500);
    // Read after the wait, so an identity that arrives within these 500 ms still reaches the
    // label.
    const QString serial = serialText(records_.identity);
    Q_EMIT connectionLabelsChanged(texts_[msg::ConnectedDeviceLabel] + QStringLiteral(" - ") +
                                       serial + QStringLiteral(" - ") + connectedPortName(),
                                   serial);
    silenceSeconds_ = 0;
    records_.link.DeviceConnected = true;
}

bool DeviceLink::searchPortAutomatic() {
    probeFailed_ = false;
    // Right after the start the Bluetooth service's first answer may still be
    // on its way; it is waited for, no longer than the service may take.
    if (PairedDevices* paired = ports_.pairedDevices();
        paired && paired->readiness() == BluetoothReadiness::Unknown) {
        constexpr int StepMs = 50;
        // Does nothing if the first question is still open; the loop then waits for that answer.
        // It counts its own steps of 50 ms, so a limit of 1000 would mean at most 20 waits.
        paired->refresh();
        for (int waited = 0; paired->isRefreshing() && waited < PairedDevicesAnswerMs;
             waited += StepMs)
            waitMs(StepMs);
    }
    // The remembered ports are checked against this list before any of them is tried.
    refreshPortList();

    // A try loop of up to two attempts; false when the search was cancelled.
    auto tryTwice = [&](const QString& name, bool onlyWhileActive, int& result) {
        for (int attempt = 0; attempt < 2 && result != DeviceFound; ++attempt) {
            // Only the passes over the whole list stop when autoSearchActive_ is cleared;
            // remembered ports are tried regardless of it.
            if (onlyWhileActive && !autoSearchActive_)
                break;
            if (searchCancelled_) {
                abortSearch();
                return false;
            }
            result = tryPort(name);
        }
        return true;
    };

    int result = NotTried;
    bool foundAtRememberedPort = false;
    for (int n = 1; n <= 3 && result != DeviceFound; ++n) {
        const QString remembered = settings_.readLastWorkingPort(n);
        const bool listed =
            std::any_of(portList_.cbegin(), portList_.cend(),
                        [&](const QString& e) { return portNameOfEntry(e) == remembered; });
        // A remembered port that is not listed is skipped here, which saves two tries with their
        // waits.
        if (remembered.isEmpty() || !listed)
            continue;
        probeFailed_ = false;
        if (!tryTwice(remembered, false, result))
            return false;
        foundAtRememberedPort = result == DeviceFound;
    }

    // Two passes of two tries give a listed port up to four chances. Three ports that open but
    // stay silent thus take about 3 x 4 x 6 = 72 s of probing.
    for (int pass = 0; pass < 2 && result != DeviceFound && autoSearchActive_; ++pass) {
        refreshPortList();
        // A copy, because tryPort() renews portList_ while this loop runs.
        const QStringList entries = portList_;
        for (const QString& entry : entries) {
            if (result == DeviceFound || !autoSearchActive_)
                break;
            probeFailed_ = false;
            if (!tryTwice(portNameOfEntry(entry), true, result))
                return false;
        }
    }

    if (result != DeviceFound) {
        // A search that was stopped ends without a failure notice.
        if (!autoSearchActive_)
            return false;
        Q_EMIT searchWindowClosed();
        // Why the Bluetooth devices could not be found, if they could not.
        const QString help =
            unreachablePort_.isEmpty()
                ? bluetoothHelp()
                : texts_[msg::BluetoothUnreachableError].arg(bluetoothDeviceText(unreachablePort_));
        QString text = texts_[msg::AutomaticSearchFailedError];
        if (!help.isEmpty())
            text += QStringLiteral("\n\n") + help;
        Q_EMIT noticeRequested(Notice::blocking(text, MessageKind::Caution));
        return false;
    }
    // Taken before announceConnection(), whose wait may see the port go away and the name with it.
    const QString name = connectedPortName();
    announceConnection();
    Q_EMIT searchWindowClosed();
    // A port found through the remembered ones is already stored.
    if (!foundAtRememberedPort)
        settings_.rememberWorkingPort(name);
    return true;
}

// Also runs in full without a port, so failed tries use it to return to the idle state. The timer
// stops first, so that no supervision tick meets a half-closed link, and the splitters are emptied
// after the port is gone, when no more bytes can come. In this class the name hides
// QObject::disconnect().
void DeviceLink::disconnect() {
    timer1Sec_->stop();
    packetSeen_ = false;
    answers_.ProbeAnswered = false;
    records_.link.DeviceConnected = false;
    Q_EMIT connectionLabelsChanged(texts_[msg::ConnectedDeviceLabel] + texts_[msg::NoDeviceLabel],
                                   QString());
    destroyPortObject();
    splitters_->clear();
    processEvents();
    Q_EMIT displayReset();
}

// With the list read first, the notice about a removed port comes before the labels and the
// display are reset.
void DeviceLink::refreshAndDisconnect() {
    refreshPortList();
    disconnect();
}

} // namespace myovera
