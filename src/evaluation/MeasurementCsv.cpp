/*
 * Builds the CSV text in memory, one title row and then the samples of the entries in list order,
 * and hands the finished bytes to writeWholeFile in a single call. measurementCsv formats without
 * touching the disk; writeMeasurementCsv only adds the path. Patient names pass through field,
 * which quotes them where needed, while starts and numbers are joined as they are.
 */
#include "MeasurementCsv.h"

#include "platform/WholeFiles.h"

#include <algorithm>

namespace myovera {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// A field with either separator, a quote or a line break goes in quotes, its
// quotes doubled.
QString field(const QString& text) {
    // Both separators count in either style, so a;b is quoted in a comma file too.
    static const QString special = QStringLiteral(",;\"\r\n");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    // The inner quotes are doubled before the outer ones are added, which must stay single.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// An invalid start gives an empty field, so the later columns keep their places.
QString startText(double start) {
    const QDateTime dateTime = measurementstart::toDateTime(start);
    return dateTime.isValid() ? dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

} // namespace

QByteArray measurementCsv(const QList<EvaluationEntry>& entries, CsvStyle style) {
    const QString separator = style == CsvStyle::Comma ? QStringLiteral(",") : QStringLiteral(";");
    QString csv =
        QStringList{QStringLiteral("patient"), QStringLiteral("start"), QStringLiteral("minute"),
                    QStringLiteral("risk_percent"), QStringLiteral("level")}
            .join(separator) +
        LineEnd;
    for (const EvaluationEntry& entry : entries) {
        const MeasurementRecord& record = entry.record;
        const QString leading = field(entry.patient) + separator + startText(record.Start);
        // sampleCount caps the loop at what the arrays hold. Sample 3 gets minute 30; an entry
        // without samples adds no row.
        for (int i = 0; i < sampleCount(record); ++i) {
            csv += leading + separator + QString::number(i * SampleIntervalMinutes) + separator +
                   QString::number(record.Risk[size_t(i)]) + separator +
                   QString::number(record.Level[size_t(i)]) + LineEnd;
        }
    }
    const QByteArray byteOrderMark = style == CsvStyle::Semicolon ? "\xEF\xBB\xBF" : "";
    return byteOrderMark + csv.toUtf8();
}

bool writeMeasurementCsv(const QString& path, const QList<EvaluationEntry>& entries, CsvStyle style,
                         QString& error) {
    return writeWholeFile(path, measurementCsv(entries, style), error);
}

} // namespace myovera
