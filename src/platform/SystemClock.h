#pragma once

#include "Clock.h"

#include <QElapsedTimer>

namespace myovera {

// The wall clock: QElapsedTimer, QTimer and a nested QEventLoop.
class SystemClock final : public Clock {
public:
    SystemClock();

    qint64 tickMs() const override;
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void waitMs(int ms, bool pump) override;
    ProgramTimer* createTimer(QObject* parent, int intervalMs) override;

private:
    QElapsedTimer elapsed_;
};

} // namespace myovera
