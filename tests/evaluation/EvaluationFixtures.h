#pragma once

#include "db/DbTestSupport.h"
#include "evaluation/EvaluationEntry.h"

#include <QDate>

namespace myovera::test {

// An entry to plot: the given risk samples (levels 0) from an optional
// start, with the label as its first note line.
inline EvaluationEntry entryOf(const QString& label, const QList<int>& risks,
                               quint8 application = 1, double start = 0) {
    EvaluationEntry entry;
    entry.identity.Application = application;
    entry.configuration.MeasMode = application;
    entry.record.Start = start;
    entry.record.Count = quint8(risks.size());
    for (int i = 0; i < risks.size(); ++i)
        entry.record.Risk[size_t(i)] = quint8(risks[i]);
    entry.summary = computeRiskSummary(entry.record);
    entry.label = label;
    entry.notes = {label};
    return entry;
}

// count samples rising from 10 percent.
inline QList<int> risingRisks(int count) {
    QList<int> risks;
    for (int i = 0; i < count; ++i)
        risks.append(10 + i % 90);
    return risks;
}

inline WorkingTexts textsIn(LanguageIndex language) {
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, language);
    return texts;
}

} // namespace myovera::test
