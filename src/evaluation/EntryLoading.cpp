/*
 * Fills an evaluation entry from the currently selected measurement, with its note split into
 * lines.
 */
#include "EntryLoading.h"

#include "db/CurrentSelection.h"

#include <QRegularExpression>

namespace myovera {

QStringList noteLines(const QString& note) {
    if (note.isEmpty())
        return {};
    // "\r\n" stands first so that it counts as one line end, not two: "a\r\nb\r\n" splits into
    // "a", "b" and an empty last part, which is dropped below.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = note.split(lineEnd);
    if (lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    return lines;
}

bool loadCurrentEntry(const CurrentSelection& selection, const QString& label,
                      EvaluationEntry& entry) {
    const std::optional<Measurement> measurement = selection.currentMeasurement();
    // On failure the entry's label and notes stay untouched.
    if (!measurement || !selection.loadCurrentMeasurementBlobs(entry.record, entry.configuration,
                                                               entry.summary, entry.identity))
        return false;
    entry.label = label;
    entry.notes = QStringList{label} + noteLines(measurement->notes);
    return true;
}

} // namespace myovera
