#pragma once

#include "DeviceCommandReader.h"
#include "DeviceRecords.h"
#include "SimulatedSignal.h"

#include <QObject>
#include <functional>
#include <optional>

namespace myovera {

class Clock;
class ProgramTimer;
class SimulatedTransmitter;

// Plays the device: answers every command as the device does, streams live
// and spectrum packets while measuring, hands out its stored data, and can
// misbehave on request. Runs on a Clock, so tests drive it on virtual time.
// Bytes from the program go into receive(); the device's bytes come out of
// output(), in reads as a serial port would deliver them.
class DeviceSimulator final : public QObject {
    Q_OBJECT
public:
    enum class LiveOutput { Off, Static, Dynamic };

    explicit DeviceSimulator(Clock& clock, QObject* parent = nullptr);

    // What the device is and holds.
    void setSerialNumber(const std::array<quint8, 3>& serial) { serial_ = serial; }
    void setFirmwareVersion(quint8 version) { firmware_ = version; }
    void setBrand(quint8 brandByte) { brand_ = brandByte; }
    // A measuring device streams static output until asked for dynamic output.
    void setMeasuring(bool measuring);
    bool isMeasuring() const { return measuring_; }
    LiveOutput liveOutput() const { return liveOutput_; }
    // As the identity packet reports it.
    DeviceIdentity identity() const;
    void setConfiguration(const DeviceConfiguration& configuration);
    const DeviceConfiguration& configuration() const { return configuration_; }
    void setStoredImage(const StoredDataImage& image) { storedImage_ = image; }

    // How it behaves.
    void setAcceptsConfiguration(bool accepts) { acceptsConfiguration_ = accepts; }
    void setCalibrationDuration(int ms) { calibrationMs_ = ms; }
    void setCalibrationSignalValid(bool valid) { calibrationValid_ = valid; }
    // A fixed tension, or none for a slow drift.
    void setTension(std::optional<int> tension) { signal_.setTension(tension); }
    void setBatteryReading(quint8 reading) { signal_.setBatteryReading(reading); }
    // Live values from a source (a recorded session) instead of the built-in
    // signal. Its time starts with the first live output the program asks
    // for, or with the end of a calibration. Where the source has no value,
    // the device sends no sample of that kind; while dynamic output has none,
    // not even the spectrum, so the line falls silent as the link did when
    // recorded. Only the first sample that answers a command is always sent.
    void setLiveSource(LiveSource source) { signal_.setSource(std::move(source)); }

    // The device's own error reports.
    void reportMemoryFull();  // storage switched off, measuring goes on
    void reportMemoryError(); // the device stops

    // Faults.
    void setSilent(bool silent) { silent_ = silent; }             // neither hears nor sends
    void dropNextAnswers(int count) { answersToDrop_ = count; }   // acts, but the answer is lost
    void ignoreNextProbes(int count) { probesToIgnore_ = count; } // CmdRequestInfo unheard
    void setBadChecksums(bool bad) { badChecksums_ = bad; }
    void setSplitReads(bool split);
    void setGarbageBetweenPackets(bool garbage);

public Q_SLOTS:
    // Bytes the program wrote.
    void receive(const QByteArray& bytes);

Q_SIGNALS:
    void output(const QByteArray& bytes);
    void commandReceived(quint8 command);

private:
    struct Planned {
        qint64 dueMs;
        quint64 order;
        std::function<void()> action;
    };

    void handle(const DeviceCommand& command);
    void configure(const QByteArray& payload);
    void startCalibration();
    void readStoredData();
    void selectLiveOutput(LiveOutput output);

    // Sends the packets after the device's reaction time, unless the answer is dropped.
    void answer(const QList<QByteArray>& packets);
    void transmit(QByteArray packet);
    void after(int ms, std::function<void()> action);
    void runDuePlans();
    void streamTick();
    void transmitLive(const std::optional<devicepackets::LiveContent>& content);

    Clock& clock_;
    SimulatedTransmitter* transmitter_;
    ProgramTimer* planTimer_;
    ProgramTimer* streamTimer_;
    DeviceCommandReader reader_;
    SimulatedSignal signal_;
    QList<Planned> plans_;
    quint64 planOrder_ = 0;
    int streamTicks_ = 0;
    int calibrationRun_ = 0;

    std::array<quint8, 3> serial_{0x0A, 0x1B, 0x2C};
    quint8 firmware_ = 0x12;
    quint8 brand_;
    bool measuring_ = false;
    LiveOutput liveOutput_ = LiveOutput::Off;
    DeviceConfiguration configuration_;
    StoredDataImage storedImage_;

    bool acceptsConfiguration_ = true;
    int calibrationMs_ = 8000;
    bool calibrationValid_ = true;

    bool silent_ = false;
    int answersToDrop_ = 0;
    int probesToIgnore_ = 0;
    bool badChecksums_ = false;
};

} // namespace myovera
