#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace myovera {

// A raw pseudo-terminal: a program opens portPath() like any serial port;
// what it writes arrives here as received(), and write() reaches it.
class PseudoTerminal final : public QObject {
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject* parent = nullptr);
    ~PseudoTerminal() override;

    // False with errorString() when the terminal could not be set up.
    bool open();
    // The path a program opens, e.g. /dev/pts/4; empty before open().
    QString portPath() const { return portPath_; }
    QString errorString() const { return error_; }

    // While no program reads, the terminal fills up and the bytes are lost,
    // as a device's bytes are on a line nobody listens to.
    void write(const QByteArray& bytes);

Q_SIGNALS:
    void received(const QByteArray& bytes);

private:
    void readFromProgram();
    void close();

    int master_ = -1;
    int slave_ = -1; // held open, so the terminal lives on while no program has it open
    QSocketNotifier* readable_ = nullptr;
    QString portPath_;
    QString error_;
};

} // namespace myovera
