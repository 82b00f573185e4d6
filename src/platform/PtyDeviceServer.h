#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace myovera {

class DeviceSimulator;

// Serves a simulated device on a pseudo-terminal, so that a program opens it
// like any serial port. Bytes written to the port reach the device; the
// device's output comes out of the port. Usable in-process (demo mode) and
// by myovera-devicesim.
class PtyDeviceServer final : public QObject {
    Q_OBJECT
public:
    explicit PtyDeviceServer(DeviceSimulator& device, QObject* parent = nullptr);
    ~PtyDeviceServer() override;

    // Opens the pseudo-terminal; false with errorString() when that failed.
    bool start();
    // The path a program opens, e.g. /dev/pts/4; empty before start().
    QString portPath() const { return portPath_; }
    QString errorString() const { return error_; }

private:
    void readFromProgram();
    void sendToProgram(const QByteArray& bytes);
    void closeTerminal();

    DeviceSimulator& device_;
    int master_ = -1;
    int slave_ = -1; // held open, so the terminal lives on while no program has it open
    QSocketNotifier* readable_ = nullptr;
    QString portPath_;
    QString error_;
};

} // namespace myovera
