#pragma once

#include "EdfFile.h"

#include <QList>
#include <deque>
#include <optional>

namespace myovera {

struct DynamicSample;

// A live session as an EDF+ file: EA(rms), EA(rel) and the median frequency
// on a grid of 10 ms, the tension risk and the trend byte once a second, in
// one-second data records from the start of the recording. The device
// sends at most about 100 dynamic samples a second beside its spectra (its
// line carries about 137 packets a second at 19200 baud), so the 10 ms grid
// keeps each sample that arrives on its own.
//
// Samples come when the device sends them, not on the grid. Each grid point
// takes the newest sample that arrived at or before it: a dynamic value is
// taken if it is less than a second old, otherwise the point holds
// EdfFile::NoSample (the device sends no dynamic samples while the static
// page is shown, and none while the link is down); the tension and the trend
// are held from one sample to the next, as the face shows them, and hold
// NoSample before the first. A record goes to the file as soon as time has
// passed its end; EDFlib writes through the C library's buffer, so a crash
// loses only the records still in that buffer (a few kilobytes, some
// seconds), and the header then says that the recording did not end.
class LiveRecording {
public:
    static constexpr int RecordMs = 1000;
    static constexpr int DynamicPerRecord = 100;
    enum Signal { EArms, EArel, MedianFrequency, TensionRisk, Trend, SignalCount };

    static QList<EdfSignal> signalList();

    bool start(const QString& fileName, qint64 tickMs, const QDateTime& startTime,
               const EdfIdentity& identity);
    // Each first writes the records that ended before tickMs. False when the
    // file could not be written; the recording has then ended.
    bool addDynamic(qint64 tickMs, const DynamicSample& sample);
    bool addStatic(qint64 tickMs, int tensionRisk);
    bool addTrend(qint64 tickMs, int trendByte);
    bool annotate(qint64 tickMs, const QString& text);
    // Writes the records that ended before tickMs (a clock tick while no
    // samples come).
    bool advanceTo(qint64 tickMs);
    // The last record, filled up to its end, and the file made whole.
    bool finish(qint64 tickMs);

    bool isRecording() const { return file_.isOpen(); }
    qint64 recordsWritten() const { return records_; }
    QString errorString() const { return file_.errorString(); }

private:
    struct Timed {
        qint64 atMs;
        int value;
    };
    // The value of a signal at a grid point, from its samples up to it.
    struct Track {
        std::deque<Timed> pending;
        std::optional<Timed> current;
        qint64 freshForMs = 0; // 0: held until the next sample
        int valueAt(qint64 gridMs);
        void add(qint64 atMs, int value) { pending.push_back({atMs, value}); }
    };

    bool writeRecord();

    EdfFile file_;
    qint64 startMs_ = 0;
    qint64 records_ = 0;
    Track tracks_[SignalCount];
};

} // namespace myovera
