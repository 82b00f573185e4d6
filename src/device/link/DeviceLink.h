#pragma once

#include "Notice.h"
#include "device/CommandFrames.h"
#include "device/DeviceRecords.h"
#include "device/SerialPort.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

namespace myovera {

class Clock;
class PacketSplitters;
class ProgramTimer;
class SettingsStore;
class WorkingTexts;
struct LinkState;

// The link to the device: finds the port the device answers on, keeps it
// open, cuts what arrives into packets, sends commands and waits for their
// answers, and watches the link for silence. It never shows anything itself:
// what the user should see leaves through the signals.
class DeviceLink final : public QObject {
    Q_OBJECT
public:
    // How long a search waits for the Bluetooth service's first answer.
    static constexpr int PairedDevicesAnswerMs = 4000;

    // Result codes of one attempt on one port.
    enum TryResult : int {
        NotTried = 0,
        PortNotListed = 1,
        NamingFailed = 2,
        OpenFailed = 3,
        NotOpenAfterOpening = 4,
        NoAnswer = 5,
        EmptyName = 6,
        DeviceFound = 7,
        PortNotCreated = 8,
        // A paired Bluetooth device that did not take the connection.
        DeviceUnreachable = 9,
    };

    struct Records {
        LinkState& link;
        DeviceIdentity& identity;
        DeviceConfiguration& configuration;
    };

    DeviceLink(Clock& clock, SettingsStore& settings, const PortLister& ports,
               SerialPortFactory& factory, const WorkingTexts& texts, const Records& records,
               QObject* parent = nullptr);
    ~DeviceLink() override;

    // Port list: entries "name= device path".
    QStringList listSerialPorts() const; // ListSerialPorts
    void refreshPortList();              // RefreshPortList
    const QStringList& portList() const { return portList_; }
    // The paired Bluetooth devices among the ports, if the system has a list of them.
    PairedDevices* pairedDevices() const { return ports_.pairedDevices(); }
    bool isPortPresent(const QString& name);
    static QString portNameOfEntry(const QString& entry);

    int tryPort(const QString& name);            // TryPort
    bool connectPortManual(const QString& name); // ConnectPortManual
    bool searchPortAutomatic();                  // SearchPortAutomatic
    // Clears SearchCancelled and the connected flag, arms the automatic search.
    void prepareSearch(bool automatic);
    void cancelSearch();         // the connection window's cancel button
    void disconnect();           // Disconnect
    void refreshAndDisconnect(); // RefreshAndDisconnect
    bool hasPort() const { return port_ != nullptr; }
    bool isOpen() const;
    // Discards what waits in both buffers of the port (errors ignored).
    void discardBuffers() { purge(); }
    QString connectedPortName() const;

    // Senders: each shows its own wait and failure notices and leaves the
    // answer flags for the caller.
    void sendConfiguration(const ConfigurationRequest& request);
    void requestDeviceInfo();
    void startCalibration(bool continuePrevious);
    void continueMeasurement();
    void readStoredData();
    void selectLiveOutput(int mode);
    void sendUserSignal();

    AnswerFlags& answers() { return answers_; }
    // The device's memory as the last intact stored-data packet brought it.
    const StoredDataImage& storedImage() const { return storedImage_; }
    quint8 liveOutputMode() const { return liveOutputMode_; }
    void setLiveOutputMode(quint8 mode) { liveOutputMode_ = mode; }

    // Supervision (Timer1Sec).
    ProgramTimer& timer1Sec() { return *timer1Sec_; }
    void supervisionTick();
    int silenceSeconds() const { return silenceSeconds_; }
    void setSupervisionHeld(bool held) { supervisionHeld_ = held; }
    bool supervisionHeld() const { return supervisionHeld_; }

    // Power saving: the port closes but its object stays, so that it can be
    // opened again for a moment now and then.
    void suspendPort();
    void resumePort();
    // Power saving ends: the next second of the supervision reopens the
    // port and asks the device for data.
    void reconnectAtNextTick();

    // The serial number as the labels show it: 0Ax1B2C.
    static QString serialText(const DeviceIdentity& identity);

Q_SIGNALS:
    void noticeRequested(const Notice& notice);
    void noticeClosed();
    // The connection window: its status line, and that it is done.
    void searchStatusChanged(const QString& text);
    void searchWindowClosed();
    // A search was cancelled: the chooser's list timer runs again.
    void searchCancelled();
    void busyChanged(bool busy);
    // Texts of the main window's and the biofeedback window's connection labels.
    void connectionLabelsChanged(const QString& mainLabel, const QString& miniLabel);
    // The port was closed: header navy, battery bar grey, indicators red,
    // trend warning cleared.
    void displayReset();
    // About ten seconds without a valid packet.
    void linkLost();
    // After every valid information, live or spectrum packet.
    void validPacketReceived(bool informationPacket);
    void identityReceived();
    void reconnected();
    // Packets for the live display.
    void livePacket(const QByteArray& packet);
    void spectrumPacket(const QByteArray& packet);

private:
    bool createPortObject(const QString& name);
    void destroyPortObject();
    void write(const QByteArray& frame);
    void purge();
    void processEvents();
    void waitMs(int ms);
    void abortSearch();
    void showSearchFailure(int result, const QString& name);
    // What a Bluetooth port is called in messages: its device's name and address.
    QString bluetoothDeviceText(const QString& name) const;
    // Why no Bluetooth device could be searched, or an empty text.
    QString bluetoothHelp() const;
    void announceConnection();
    void handleInfoPacket(const QByteArray& packet);
    void handleLiveOrSpectrum(const QByteArray& packet, bool spectrum);
    void handleStoredDataPacket(const QByteArray& packet);
    void acceptValidPacket(bool informationPacket);
    void attemptReconnection();
    // Sends frame up to tries times, waiting a second after each, until done().
    void sendWithTries(const QByteArray& frame, int tries, const std::function<bool()>& done);

    Clock& clock_;
    SettingsStore& settings_;
    const PortLister& ports_;
    SerialPortFactory& factory_;
    const WorkingTexts& texts_;
    Records records_;
    AnswerFlags answers_;
    StoredDataImage storedImage_;

    QPointer<SerialPort> port_;
    PacketSplitters* splitters_;
    ProgramTimer* timer1Sec_;
    QStringList portList_;
    int previousPortCount_ = 0;
    // The last Bluetooth port of this search that did not take the connection.
    QString unreachablePort_;

    bool searchCancelled_ = false;
    bool autoSearchActive_ = false;
    bool probeFailed_ = false;
    bool packetSeen_ = false;
    bool supervisionHeld_ = false;
    int silenceSeconds_ = 0;
    // When the next reconnection attempt is due (clock ticks); none while the
    // link is fine. Elapsed time, as a tick is not delivered while an attempt waits.
    std::optional<qint64> nextReconnectAt_;
    quint8 liveOutputMode_ = 0;
};

} // namespace myovera
