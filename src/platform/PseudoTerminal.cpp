/*
 * Creates a pseudo-terminal pair and moves bytes through its master end. open() prepares both ends
 * and a socket notifier; from then on the event loop calls readFromProgram(), which emits
 * received(), while write() uses the same descriptor directly. A negative master_ means closed,
 * and close() restores that state even from a half-finished open(). Off Unix, open() fails and the
 * other methods do nothing.
 */
#include "PseudoTerminal.h"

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

PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent) {}

PseudoTerminal::~PseudoTerminal() {
    close();
}

#ifdef Q_OS_UNIX

namespace {

// Reads errno, so it must run straight after the failed call, before close() can overwrite it.
QString systemError(const char* step) {
    return QStringLiteral("%1: %2").arg(QLatin1String(step),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

bool PseudoTerminal::open() {
    if (master_ >= 0)
        return true;
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) {
        error_ = systemError("posix_openpt");
        return false;
    }
    const char* slaveName = nullptr;
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0 || !(slaveName = ::ptsname(master_))) {
        error_ = systemError("pseudo-terminal set-up");
        close();
        return false;
    }
    // ptsname() returns a static buffer that a later call overwrites, hence the copy.
    portPath_ = QString::fromLocal8Bit(slaveName);
    slave_ = ::open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios settings{};
    if (slave_ < 0 || ::tcgetattr(slave_, &settings) != 0) {
        error_ = systemError("opening the terminal");
        close();
        return false;
    }
    // Raw bytes: no echo of the device's output back to it, no line editing.
    ::cfmakeraw(&settings);
    ::tcsetattr(slave_, TCSANOW, &settings);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);

    readable_ = new QSocketNotifier(master_, QSocketNotifier::Read, this);
    connect(readable_, &QSocketNotifier::activated, this, &PseudoTerminal::readFromProgram);
    return true;
}

void PseudoTerminal::readFromProgram() {
    char buffer[512];
    for (;;) {
        // The master is non-blocking, so the loop drains it until EAGAIN. 1300 waiting bytes may
        // arrive as 512, 512 and 276: received() marks no message boundaries.
        const ssize_t got = ::read(master_, buffer, sizeof buffer);
        if (got > 0) {
            Q_EMIT received(QByteArray(buffer, got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0 || errno != EAGAIN) {
            error_ = systemError("reading the terminal");
            readable_->setEnabled(false); // would fire on and on
        }
        return;
    }
}

void PseudoTerminal::write(const QByteArray& bytes) {
    if (master_ < 0)
        return;
    // One call may take only a part: if 60 of 100 bytes go out, the next round offers the other
    // 40. A full terminal gives EAGAIN, which ends the loop.
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t put = ::write(master_, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (put > 0)
            sent += put;
        else if (!(put < 0 && errno == EINTR))
            return;
    }
}

void PseudoTerminal::close() {
    // The notifier goes before the descriptors, as it must not watch one that is closed and
    // perhaps reused.
    delete readable_;
    readable_ = nullptr;
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
}

#else // pseudo-terminals are a POSIX facility

bool PseudoTerminal::open() {
    error_ = QStringLiteral("Pseudo-terminals are not available on this platform.");
    return false;
}

void PseudoTerminal::readFromProgram() {}
void PseudoTerminal::write(const QByteArray&) {}
void PseudoTerminal::close() {}

#endif

} // namespace myovera
