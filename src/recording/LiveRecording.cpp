/*
 * Turns samples that arrive at irregular ticks into whole records. The add methods first let
 * advanceTo() write each record whose end has been reached, then queue the new sample in its
 * signal's track. writeRecord() takes the queued samples out again, grid point by grid point.
 * start() has to come first, as it sets the tick from which records are counted, and ticks must
 * not run backwards, because the queues are read from the front.
 */
#include "LiveRecording.h"

#include "live/LiveState.h"

namespace myovera {

namespace {

constexpr int GridMs = LiveRecording::RecordMs / LiveRecording::DynamicPerRecord;
constexpr int Largest14Bit = 16383;

} // namespace

// RecordedSession::open() compares a file with this list, so a changed label, range or sample
// count makes earlier recordings unreadable.
QList<EdfSignal> LiveRecording::signalList() {
    return {{QStringLiteral("EA(rms)"), QString(), 0, Largest14Bit, DynamicPerRecord},
            {QStringLiteral("EA(rel)"), QString(), 0, Largest14Bit, DynamicPerRecord},
            {QStringLiteral("MF"), QStringLiteral("Hz"), 0, 255, DynamicPerRecord},
            {QStringLiteral("Tension risk"), QStringLiteral("%"), 0, 100, 1},
            {QStringLiteral("Trend"), QString(), 0, 255, 1}};
}

// Must be called with rising grid times, since samples passed over are dropped. Of several samples
// between two grid points only the last counts. With freshForMs 1000, a sample from tick 2000
// still serves 2990 but no longer 3000.
int LiveRecording::Track::valueAt(qint64 gridMs) {
    while (!pending.empty() && pending.front().atMs <= gridMs) {
        current = pending.front();
        pending.pop_front();
    }
    if (!current || (freshForMs > 0 && current->atMs <= gridMs - freshForMs))
        return EdfFile::NoSample;
    return current->value;
}

bool LiveRecording::start(const QString& fileName, qint64 tickMs, const QDateTime& startTime,
                          const EdfIdentity& identity) {
    records_ = 0;
    startMs_ = tickMs;
    for (Track& track : tracks_)
        track = Track{};
    // Comes after the reset, which sets freshForMs back to 0; the tension risk and the trend keep
    // that 0.
    for (const Signal dynamic : {EArms, EArel, MedianFrequency})
        tracks_[dynamic].freshForMs = RecordMs;
    return file_.open(fileName, signalList(), startTime, identity);
}

bool LiveRecording::advanceTo(qint64 tickMs) {
    // With a start at 5000, tick 5999 writes nothing and tick 6000 writes the record of grid
    // points 5000 to 5990.
    while (file_.isOpen() && startMs_ + (records_ + 1) * RecordMs <= tickMs) {
        if (!writeRecord())
            return false;
    }
    return file_.isOpen();
}

bool LiveRecording::writeRecord() {
    const qint64 recordStart = startMs_ + records_ * RecordMs;
    QList<int> samples;
    samples.reserve(3 * DynamicPerRecord + 2);
    // The order must be that of signalList(), as the file takes the samples signal after signal.
    for (const Signal dynamic : {EArms, EArel, MedianFrequency}) {
        for (int i = 0; i < DynamicPerRecord; ++i)
            samples << tracks_[dynamic].valueAt(recordStart + i * GridMs);
    }
    samples << tracks_[TensionRisk].valueAt(recordStart) << tracks_[Trend].valueAt(recordStart);
    if (!file_.writeRecord(samples))
        return false;
    ++records_;
    return true;
}

bool LiveRecording::addDynamic(qint64 tickMs, const DynamicSample& sample) {
    if (!advanceTo(tickMs))
        return false;
    tracks_[EArms].add(tickMs, qMin<int>(sample.EArms, Largest14Bit));
    tracks_[EArel].add(tickMs, qMin<int>(sample.EArel, Largest14Bit));
    tracks_[MedianFrequency].add(tickMs, sample.MF);
    return true;
}

bool LiveRecording::addStatic(qint64 tickMs, int tensionRisk) {
    if (!advanceTo(tickMs))
        return false;
    tracks_[TensionRisk].add(tickMs, qBound(0, tensionRisk, 100));
    return true;
}

bool LiveRecording::addTrend(qint64 tickMs, int trendByte) {
    if (!advanceTo(tickMs))
        return false;
    tracks_[Trend].add(tickMs, qBound(0, trendByte, 255));
    return true;
}

bool LiveRecording::annotate(qint64 tickMs, const QString& text) {
    return file_.isOpen() && file_.annotate(qMax<qint64>(0, tickMs - startMs_), text);
}

bool LiveRecording::finish(qint64 tickMs) {
    if (!file_.isOpen())
        return file_.close();
    // The record under way is completed with what its grid points hold.
    const qint64 end = startMs_ + ((tickMs - startMs_ + RecordMs - 1) / RecordMs) * RecordMs;
    // A start at 5000 and a finish at 7300 give an end of 8000, so three records. The maximum
    // ensures one record even when the finish falls on the start tick.
    if (!advanceTo(qMax(end, startMs_ + RecordMs)))
        return false;
    return file_.close();
}

} // namespace myovera
