/*
 * Turns the entries into an EDF+ file in two stages: writeFile writes a draft into a temporary
 * folder through EdfFile, then writeMeasurementEdf reads the draft back and stores it under the
 * chosen path with writeWholeFile. A failure in the first stage returns before the second begins.
 * The position of an entry in the list is also its signal's number throughout, so labels,
 * annotations and the values of a record have to keep that order.
 */
#include "MeasurementEdf.h"

#include "platform/WholeFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace myovera {

namespace {

constexpr int RecordSeconds = EdfFile::MaxRecordSeconds;
// 10 minutes × 60 s / 60 s gives 10 records for each sample. The division is in whole numbers, so
// the record length must divide the sample interval, or the signals would drift against real time.
constexpr int RecordsPerSample = SampleIntervalMinutes * 60 / RecordSeconds;
constexpr int HighestRisk = 124; // 31 × 4: what a sample byte can hold

const QDateTime UnknownStart(QDate(1985, 1, 1), QTime(0, 0));

// k counts from 0 and the label from 1. The annotations begin with the same label, which is how a
// reader matches them to the signals.
QString signalLabel(const QList<EvaluationEntry>& entries, int k) {
    return entries.size() == 1 ? QStringLiteral("Risk") : QStringLiteral("Risk %1").arg(k + 1);
}

// What a measurement was, in the file's own (English) words: its start, and
// its application and sensitivity. EDFlib keeps 40 characters of an
// annotation, so they are two.
QStringList descriptions(const QString& label, const EvaluationEntry& entry) {
    const QDateTime start = measurementstart::toDateTime(entry.record.Start);
    const QString when = start.isValid()
                             ? QStringLiteral("start ") + start.toString(u"yyyy-MM-dd HH:mm")
                             : QStringLiteral("start unknown");
    // A mode outside the listed values adds no word. When neither mode is known the list stays
    // empty, and the second text is left out altogether.
    QStringList modes;
    switch (entry.configuration.MeasMode) {
    case 1:
        modes.append(QStringLiteral("shoulder"));
        break;
    case 2:
        modes.append(QStringLiteral("forearm"));
        break;
    default:
        break;
    }
    switch (entry.configuration.SchmerzMode) {
    case 0:
        modes.append(QStringLiteral("without discomfort"));
        break;
    case 1:
        modes.append(QStringLiteral("with discomfort"));
        break;
    default:
        break;
    }
    const QString lead = label + QStringLiteral(": ");
    QStringList texts{lead + when};
    if (!modes.isEmpty())
        texts.append(lead + modes.join(QStringLiteral(", ")));
    return texts;
}

// Entries without a valid start are passed over. The result dates only the file itself;
// descriptions reads each entry's own start again.
QDateTime fileStart(const QList<EvaluationEntry>& entries) {
    QDateTime earliest;
    for (const EvaluationEntry& entry : entries) {
        const QDateTime start = measurementstart::toDateTime(entry.record.Start);
        if (start.isValid() && (!earliest.isValid() || start < earliest))
            earliest = start;
    }
    // EDF+ holds the years 1985 to 2084.
    if (!earliest.isValid() || earliest < UnknownStart || earliest.date().year() > 2084)
        return UnknownStart;
    return earliest;
}

bool writeFile(const QString& fileName, const QList<EvaluationEntry>& entries,
               const EdfIdentity& patient, QString& error) {
    QList<EdfSignal> signalList;
    int records = 0;
    for (int k = 0; k < entries.size(); ++k) {
        signalList.append({signalLabel(entries, k), QStringLiteral("%"), 0, HighestRisk, 1});
        // The longest measurement sets the length of the file: with 12 and 30 samples it is 30 ×
        // 10 = 300 records, or five hours.
        records = std::max(records, sampleCount(entries[k].record) * RecordsPerSample);
    }
    QStringList annotations;
    for (int k = 0; k < entries.size(); ++k)
        annotations += descriptions(signalLabel(entries, k), entries[k]);
    // Each record holds one annotation: a file of measurements without
    // samples gets records without samples.
    records = std::max(records, int(annotations.size()));
    EdfFile file;
    if (!file.open(fileName, signalList, fileStart(entries), patient, RecordSeconds)) {
        error = file.errorString();
        return false;
    }
    for (const QString& text : annotations) {
        if (!file.annotate(0, text)) {
            error = QStringLiteral("an annotation cannot be written");
            return false;
        }
    }
    QList<int> samples(entries.size());
    for (int r = 0; r < records; ++r) {
        for (int k = 0; k < entries.size(); ++k) {
            const MeasurementRecord& record = entries[k].record;
            // Records 20 to 29 all give sample 2, so the third value is repeated ten times. A risk
            // above HighestRisk is held to that maximum, which the signal was declared with. Past
            // an entry's end NoSample fills its place, as a record has one value for each signal.
            const int sample = r / RecordsPerSample;
            samples[k] = sample < sampleCount(record)
                             ? std::min<int>(record.Risk[size_t(sample)], HighestRisk)
                             : EdfFile::NoSample;
        }
        if (!file.writeRecord(samples)) {
            error = file.errorString();
            return false;
        }
    }
    // Closing can fail as well, so only its success makes the draft count as complete.
    if (!file.close()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool writeMeasurementEdf(const QString& path, const QList<EvaluationEntry>& entries,
                         const EdfIdentity& patient, QString& error) {
    // Without an entry there would be no signal to declare.
    if (entries.isEmpty()) {
        error = QStringLiteral("no measurement to export");
        return false;
    }
    // Asked before the draft is built, so that an unusable name is refused before any of the work
    // is done.
    if (!isWritableFileName(path, error))
        return false;
    // EDFlib writes into a file of its own, which becomes the export only
    // when it is complete.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        error = folder.errorString();
        return false;
    }
    // The folder is deleted with the draft in it when this function returns, on the failing paths
    // too.
    const QString draft = folder.filePath(QStringLiteral("export.edf"));
    if (!writeFile(draft, entries, patient, error))
        return false;
    // Declared after folder and therefore destroyed before it: the draft is closed by the time the
    // folder is removed, which Windows needs to delete a file.
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly)) {
        error = written.errorString();
        return false;
    }
    return writeWholeFile(path, written.readAll(), error);
}

} // namespace myovera
