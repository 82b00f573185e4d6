/*
 * Reads a finished recording into memory and plays it back as live values. open() checks the raw
 * header, then what EDFlib reports, and only then loads samples and annotations; a failure at any
 * step goes through fail(), which empties the session. valueAt() finds a sample by time alone,
 * which works because open() accepts only one-second records with the expected signals.
 * replaySource() wraps valueAt() in a function that maps the time since the start of playback to a
 * moment of the recording.
 */
#include "RecordedSession.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include <edflib.h>

namespace myovera {

namespace {

constexpr qsizetype EdfHeaderSize = 256;
constexpr qint64 TimeUnitsPerMs = EDFLIB_TIME_DIMENSION / 1000; // EDFlib reads in 100 ns
constexpr int DeviceSampleIntervalMs = 200;                     // the device's dynamic samples
// The larger of 100 ms (half of 200) and the 10 ms grid step, so 100 ms.
constexpr qint64 ReplayLeadMs = std::max(DeviceSampleIntervalMs / 2, RecordedSession::GridMs);

QString openError(int code) {
    switch (code) {
    case EDFLIB_FILE_CONTAINS_FORMAT_ERRORS:
        return QStringLiteral("the file is damaged or incomplete");
    case EDFLIB_FILE_IS_DISCONTINUOUS:
        return QStringLiteral("the recording has interruptions (EDF+D)");
    case EDFLIB_FILE_READ_ERROR:
    case EDFLIB_NO_SUCH_FILE_OR_DIRECTORY:
        return QStringLiteral("the file cannot be read");
    case EDFLIB_MAXFILES_REACHED:
        return QStringLiteral("too many recordings are open");
    default:
        return QStringLiteral("EDFlib error %1").arg(code);
    }
}

// EDFlib's handle, closed on every way out.
struct ReadHandle {
    // EDFlib numbers its handles from 0, so -1 marks that nothing is open.
    int handle = -1;
    ~ReadHandle() {
        if (handle >= 0)
            edfclose_file(handle);
    }
};

} // namespace

// Drops samples that a previous or half-done open() left, so that valueAt() then gives NoSample
// for every time. It returns false so that callers can return its result directly.
bool RecordedSession::fail(const QString& why) {
    error_ = why;
    records_ = 0;
    for (std::vector<qint16>& samples : samples_)
        samples.clear();
    annotations_.clear();
    return false;
}

bool RecordedSession::open(const QString& fileName) {
    error_.clear();
    annotations_.clear();
    // What EDFlib would only call a format error gets a reason of its own.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the file cannot be read"));
    if (file.size() == 0)
        return fail(QStringLiteral("the file is empty"));
    const QByteArray header = file.read(EdfHeaderSize);
    file.close();
    if (header.size() < EdfHeaderSize || !header.startsWith("0       "))
        return fail(QStringLiteral("it is not an EDF+ file"));
    // EDF+D passes here on purpose: EDFlib refuses it below, and openError() then names the
    // interruptions as the reason.
    if (header.mid(192, 5) != "EDF+C" && header.mid(192, 5) != "EDF+D")
        return fail(QStringLiteral("it is an EDF file without the EDF+ extensions"));
    if (header.mid(236, 8).trimmed() == "-1")
        return fail(QStringLiteral("the recording did not end (its header counts no records)"));

    edf_hdr_struct edf{};
    ReadHandle read;
    // When opening fails, EDFlib leaves its error code in the filetype field, which is why that
    // field goes to openError().
    if (edfopen_file_readonly(QFile::encodeName(fileName).constData(), &edf,
                              EDFLIB_READ_ALL_ANNOTATIONS) != 0)
        return fail(openError(edf.filetype));
    read.handle = edf.handle;
    if (edf.filetype != EDFLIB_FILETYPE_EDFPLUS)
        return fail(QStringLiteral("it is not an EDF+ file"));
    if (edf.datarecord_duration != EDFLIB_TIME_DIMENSION)
        return fail(QStringLiteral("its records do not last one second"));

    const QList<EdfSignal> ours = LiveRecording::signalList();
    // The labels are collected before the comparison, as the message lists what the file holds
    // even if the number of signals differs.
    QStringList labels;
    for (int s = 0; s < edf.edfsignals; ++s)
        labels << QString::fromLatin1(edf.signalparam[s].label).trimmed();
    bool same = edf.edfsignals == ours.size();
    // Starts with the result of the count comparison, so a file with fewer signals is never
    // indexed past its labels. The digital minimum is one below the physical one, 0 + (-1) = -1,
    // which leaves room for NoSample.
    for (int s = 0; same && s < ours.size(); ++s) {
        const edf_param_struct& p = edf.signalparam[s];
        same = labels[s] == ours[s].label && p.smp_in_datarecord == ours[s].samplesPerRecord &&
               p.dig_min == ours[s].physicalMinimum + EdfFile::NoSample &&
               p.dig_max == ours[s].physicalMaximum;
    }
    if (!same)
        return fail(QStringLiteral("it holds other signals (%1)").arg(labels.join(u", ")));

    records_ = edf.datarecords_in_file;
    std::vector<int> buffer;
    for (int s = 0; s < ours.size(); ++s) {
        // Twelve hours of a dynamic signal are 43,200 * 100 = 4,320,000 samples, read in one call.
        // A short read refuses the whole file.
        const qint64 count = records_ * ours[s].samplesPerRecord;
        buffer.resize(size_t(count));
        if (count > 0 &&
            edfread_digital_samples(read.handle, s, int(count), buffer.data()) != count)
            return fail(openError(EDFLIB_FILE_CONTAINS_FORMAT_ERRORS));
        // EDFlib hands out int, but EDF stores two-byte samples, so the narrowing to qint16 loses
        // nothing.
        samples_[s].assign(buffer.cbegin(), buffer.cend());
    }
    for (long long n = 0; n < edf.annotations_in_file; ++n) {
        edf_annotation_struct annotation{};
        // EDFlib counts onsets in 100 ns: 15,000,000 becomes 1500 ms. An annotation that cannot be
        // fetched is skipped without failing the open.
        if (edf_get_annotation(read.handle, int(n), &annotation) == 0)
            annotations_.append(
                {annotation.onset / TimeUnitsPerMs, QString::fromUtf8(annotation.annotation)});
    }
    start_ = QDateTime(QDate(edf.startdate_year, edf.startdate_month, edf.startdate_day),
                       QTime(edf.starttime_hour, edf.starttime_minute, edf.starttime_second,
                             int(edf.starttime_subsecond / TimeUnitsPerMs)));
    return true;
}

int RecordedSession::valueAt(Signal signal, qint64 ms) const {
    // Needed before the division below, which rounds towards zero: -5 ms would otherwise give
    // index 0 and so the first sample.
    if (ms < 0)
        return EdfFile::NoSample;
    const std::vector<qint16>& samples = samples_[signal];
    // Gives 100 for the dynamic signals and 1 for the others. At 1234 ms that makes index 123 (the
    // grid point at 1230 ms) or index 1. Without records the 1 avoids a division by zero, and the
    // empty vector then leads to NoSample.
    const qint64 perRecord = records_ > 0 ? qint64(samples.size()) / records_ : 1;
    const qint64 index = ms * perRecord / LiveRecording::RecordMs;
    return index < qint64(samples.size()) ? samples[size_t(index)] : EdfFile::NoSample;
}

// A sample lies on the first grid point at or after its arrival, some
// milliseconds after the device sent it. So the device sends at each moment
// what the recording holds a little later: half its interval between dynamic
// samples on, and at least one grid step. Played at speed 1 on the device's
// pace, every recorded dynamic sample then comes once, in its order.
LiveSource replaySource(std::shared_ptr<const RecordedSession> session, double speed) {
    // The function shares ownership of the session, so the recording stays in memory as long as
    // the source exists.
    return [session = std::move(session), speed](qint64 sinceStartMs) {
        // Only the elapsed time is scaled, not the lead: at speed 2, 1000 ms after the start reads
        // the recording at 2000 + 100 = 2100 ms.
        const qint64 at = std::llround(double(sinceStartMs) * speed) + ReplayLeadMs;
        const auto value = [&](LiveRecording::Signal signal) -> std::optional<int> {
            const int v = session->valueAt(signal, at);
            return v == EdfFile::NoSample ? std::nullopt : std::optional<int>(v);
        };
        return LiveValues{value(LiveRecording::EArms), value(LiveRecording::EArel),
                          value(LiveRecording::MedianFrequency), value(LiveRecording::TensionRisk),
                          value(LiveRecording::Trend)};
    };
}

} // namespace myovera
