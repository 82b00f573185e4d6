#pragma once

#include <QObject>
#include <functional>

namespace myovera {

class Clock;
class ProgramTimer;

// Hands changes to a chart at most once per screen frame. The first change
// after a quiet spell goes out on the next millisecond; changes that come
// while a frame is still running are gathered and go out together when it
// is over.
class RedrawThrottle final : public QObject {
    Q_OBJECT
public:
    static constexpr int FrameMs = 16;

    RedrawThrottle(Clock& clock, std::function<void()> flush, QObject* parent);

    // Something changed: flush soon.
    void request();

private:
    void flush();

    Clock& clock_;
    std::function<void()> flush_;
    ProgramTimer* timer_;
    qint64 lastFlushMs_;
    bool pending_ = false;
};

} // namespace myovera
