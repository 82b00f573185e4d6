/*
 * Builds the texts beside a chart by collecting lines in a list and letting asLines join them.
 */
#include "ChartNotes.h"

#include "i18n/MessageCatalogue.h"

namespace myovera {

namespace {

// Unlike QStringList::join, this also ends the last line: "A" and an empty line give "A\n\n".
QString asLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace

QString chartNotes(const QList<EvaluationEntry>& entries, const WorkingTexts& texts) {
    QStringList lines{texts[msg::NotesLabel]};
    // Without entries only the heading remains.
    for (const EvaluationEntry& entry : entries)
        lines << entry.notes << QString();
    return asLines(lines);
}

QString summaryText(const EvaluationEntry& entry, const WorkingTexts& texts) {
    const RiskSummary& summary = entry.summary;
    QStringList lines{entry.label};
    if (summary.tooShort()) {
        lines << texts[msg::MeasurementTooShortText];
    } else {
        // One index pairs label and byte, so both orders must match: a second byte of 40 gives the
        // FinalRiskLabel text followed by ": 40 %".
        for (size_t i = 0; i < RiskSummaryLabels.size(); ++i)
            lines << texts[RiskSummaryLabels[i]] + QStringLiteral(": ") +
                         percentText(summary.bytes[i]);
    }
    lines << QString();
    return asLines(lines);
}

QString percentText(int value) {
    return QString::number(value) + QStringLiteral(" %");
}

} // namespace myovera
