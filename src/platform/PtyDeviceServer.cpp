/*
 * Couples a simulated device to the master end of a pseudo-terminal. After start() the event loop
 * calls readFromProgram(), which hands the program's bytes to the device, and the device's
 * output() signal runs sendToProgram(), which writes them back through the same descriptor. The
 * device is held by reference and must outlive its use here. A master_ of -1 means not started;
 * closeTerminal() returns to that state after a failed start and on destruction.
 */
#include "PtyDeviceServer.h"

#include "device/DeviceSimulator.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace myovera {

PtyDeviceServer::PtyDeviceServer(DeviceSimulator& device, QObject* parent)
    : QObject(parent), device_(device) {}

PtyDeviceServer::~PtyDeviceServer() {
    closeTerminal();
}

#ifdef Q_OS_UNIX

namespace {

// The text comes from the current errno, so callers build it before closeTerminal(), whose system
// calls may change that value.
QString systemError(const char* step) {
    return QStringLiteral("%1: %2").arg(QLatin1String(step),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

bool PtyDeviceServer::start() {
    // A second call changes nothing. Without this return, output() would be connected twice and
    // the program would get each byte twice.
    if (master_ >= 0)
        return true;
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) {
        error_ = systemError("posix_openpt");
        return false;
    }
    const char* slaveName = nullptr;
    // The order matters: the slave can be opened only after it is granted and unlocked. The ||
    // chain stops at the first failure, leaving that call's errno for the message.
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || !(slaveName = ::ptsname(master_))) {
        error_ = systemError("pseudo-terminal set-up");
        closeTerminal();
        return false;
    }
    portPath_ = QString::fromLocal8Bit(slaveName);
    slave_ = ::open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    if (slave_ < 0 || ::tcgetattr(slave_, &settings) != 0) {
        error_ = systemError("opening the terminal");
        closeTerminal();
        return false;
    }
    // Raw bytes: no echo of the device's output back to it, no line editing.
    ::cfmakeraw(&settings);
    ::tcsetattr(slave_, TCSANOW, &settings);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);

    readable_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(readable_, &QSocketNotifier::activated, this, &PtyDeviceServer::readFromProgram);
    // Connected last, once the terminal is ready, which is why sendToProgram() can use master_
    // without checking it.
    connect(&device_, &DeviceSimulator::output, this, &PtyDeviceServer::sendToProgram);
    return true;
}

void PtyDeviceServer::readFromProgram() {
    char buffer[512];
    for (;;) {
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        if (got > 0) {
            // The device gets pieces of at most 512 bytes, cut wherever a read ended, so a command
            // may be split between two calls. If it answers at once, sendToProgram() runs inside
            // this loop.
            device_.receive(QByteArray(buffer, got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // EAGAIN is the normal end: everything waiting has been read, and the notifier stays on
        // for the next bytes.
        if (got == 0 || errno != EAGAIN) {
            error_ = systemError("reading the terminal");
            readable_->setEnabled(false); // would fire on and on
        }
        return;
    }
}

void PtyDeviceServer::sendToProgram(const QByteArray& bytes) {
    // While no program reads, the terminal fills up and the bytes are lost, as
    // a device's bytes are on a line nobody listens to.
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t put = ::write(master_, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (put > 0)
            sent += put;
        else if (!(put < 0 && errno == EINTR))
            return;
    }
}

void PtyDeviceServer::closeTerminal() {
    // Deleted while the descriptor is still open, so the event loop never watches a closed one.
    delete readable_;
    readable_ = nullptr;
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
}

#else // pseudo-terminals are a POSIX facility

bool PtyDeviceServer::start() {
    error_ = QStringLiteral("Pseudo-terminals are not available on this platform.");
    return false;
}

void PtyDeviceServer::readFromProgram() {}
void PtyDeviceServer::sendToProgram(const QByteArray&) {}
void PtyDeviceServer::closeTerminal() {}

#endif

} // namespace myovera
