#include "EntryLoading.h"

#include "db/DbTable.h"
#include "db/MeasurementRows.h"

#include <QRegularExpression>

namespace myovera {

QStringList noteLines(const QString& note) {
    if (note.isEmpty())
        return {};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = note.split(lineEnd);
    if (lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    return lines;
}

bool loadCurrentEntry(const DbTable& measurements, const QString& label, EvaluationEntry& entry) {
    if (!loadMeasurementBlobs(measurements, entry.record, entry.configuration, entry.summary,
                              entry.identity))
        return false;
    entry.label = label;
    entry.notes = QStringList{label} + noteLines(measurements.text(QStringLiteral("Memo")));
    return true;
}

} // namespace myovera
