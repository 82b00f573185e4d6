#pragma once

#include <QByteArray>
#include <QObject>
#include <random>

namespace myovera {

class Clock;
class ProgramTimer;

// The simulated device's sending side: queues packets and hands them out at
// about the line's rate (19200 baud), as the reads a program would see.
class SimulatedTransmitter final : public QObject {
    Q_OBJECT
public:
    SimulatedTransmitter(Clock& clock, QObject* parent);

    void send(const QByteArray& packet);

    // Reads of one to four bytes, so that packets come in many pieces.
    void setSplitReads(bool split) { splitReads_ = split; }
    // A few bytes of line noise before every packet.
    void setGarbageBetweenPackets(bool garbage) { garbage_ = garbage; }

Q_SIGNALS:
    void output(const QByteArray& bytes);

private:
    void onTick();

    ProgramTimer* tick_;
    QByteArray queue_;
    bool splitReads_ = false;
    bool garbage_ = false;
    std::minstd_rand random_;
};

} // namespace myovera
