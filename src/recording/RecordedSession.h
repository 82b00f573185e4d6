#pragma once

#include "LiveRecording.h"
#include "device/SimulatedSignal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace myovera {

// A live session recorded by LiveRecording, read back whole when opened: the
// samples of each signal on the record grid, kept in memory as 16-bit values
// (two bytes a sample: twelve hours are 43,200 records, 26 MB at 100 dynamic
// samples a record), and the annotations.
// Only files of our own kind are taken: EDF+ with one-second records and
// exactly our five signals in their order, sample counts and value ranges.
class RecordedSession {
public:
    using Signal = LiveRecording::Signal;
    static constexpr int GridMs = LiveRecording::RecordMs / LiveRecording::DynamicPerRecord;

    struct Annotation {
        qint64 onsetMs;
        QString text;
        bool operator==(const Annotation&) const = default;
    };

    // False with errorString() saying why the file is not such a recording.
    bool open(const QString& fileName);
    QString errorString() const { return error_; }

    qint64 durationMs() const { return records_ * LiveRecording::RecordMs; }
    QDateTime startTime() const { return start_; }
    const QList<Annotation>& annotations() const { return annotations_; }

    // The value of a signal at ms from the start: that of the newest grid
    // point at or before it; EdfFile::NoSample where that point holds none,
    // before the start and from the end on.
    int valueAt(Signal signal, qint64 ms) const;

private:
    bool fail(const QString& why);

    QString error_;
    qint64 records_ = 0;
    QDateTime start_;
    std::array<std::vector<qint16>, LiveRecording::SignalCount> samples_;
    QList<Annotation> annotations_;
};

// The live values of a recording for the simulated device, from the device's
// first live sample on, speed times as fast as recorded (see the .cpp file).
LiveSource replaySource(std::shared_ptr<const RecordedSession> session, double speed);

} // namespace myovera
