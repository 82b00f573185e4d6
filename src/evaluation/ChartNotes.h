#pragma once

#include "EvaluationEntry.h"
#include "i18n/MessageId.h"

#include <QList>
#include <QString>
#include <array>

namespace myovera {

class WorkingTexts;

// Texts that go with a chart, line by line, every line ending in "\n" so
// that texts can be put one after the other.

// "Notes", then for each entry its note lines (the first being its label)
// and an empty line.
QString chartNotes(const QList<EvaluationEntry>& entries, const WorkingTexts& texts);

// The entry's label, then its stored risk summary one value a line (or the
// single line that the measurement is too short), then an empty line.
QString summaryText(const EvaluationEntry& entry, const WorkingTexts& texts);

// What the four bytes of a risk summary are called, in their order.
inline constexpr std::array<msg::Id, 4> RiskSummaryLabels = {
    msg::MaximumRiskLabel, msg::FinalRiskLabel, msg::MeanRiskLabel, msg::PredictedRiskLabel};

// A summary value as shown to the user: "40 %".
QString percentText(int value);

} // namespace myovera
