#pragma once

#include "EvaluationEntry.h"

#include <QList>

namespace myovera {

// The measurements of several patients chosen for one chart. The chart takes
// at most MaxEvaluationEntries of them, all of one application and one
// sensitivity: the first entry added to the empty list sets both, and they
// stay until the list is empty again.
class ComparisonList {
public:
    enum class AddOutcome { Added, Full, OtherApplication, OtherSensitivity };

    // Appends the entry unless one of the rules refuses it.
    AddOutcome add(const EvaluationEntry& entry);
    // The entries behind index move up; an index outside the list removes nothing.
    void remove(int index);
    void clear();

    const QList<EvaluationEntry>& entries() const { return entries_; }
    int count() const { return int(entries_.size()); }
    bool isFull() const { return count() >= MaxEvaluationEntries; }

private:
    QList<EvaluationEntry> entries_;
    quint8 ComparisonApplication = 0; // MeasMode of the entry that started the list
    quint8 ComparisonSensitivity = 0; // its SchmerzMode
};

} // namespace myovera
