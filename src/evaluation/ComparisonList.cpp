/*
 * Collects entries for one chart and refuses those whose modes differ from the first one's.
 */
#include "ComparisonList.h"

namespace myovera {

ComparisonList::AddOutcome ComparisonList::add(const EvaluationEntry& entry) {
    // Tested first, so a full list answers Full even when the modes differ too.
    if (isFull())
        return AddOutcome::Full;
    const DeviceConfiguration& modes = entry.configuration;
    // Overwriting both modes here is why remove and clear need not reset them.
    if (entries_.isEmpty()) {
        ComparisonApplication = modes.MeasMode;
        ComparisonSensitivity = modes.SchmerzMode;
    } else if (modes.MeasMode != ComparisonApplication) {
        return AddOutcome::OtherApplication;
    } else if (modes.SchmerzMode != ComparisonSensitivity) {
        return AddOutcome::OtherSensitivity;
    }
    entries_.append(entry);
    return AddOutcome::Added;
}

void ComparisonList::remove(int index) {
    if (index >= 0 && index < count())
        entries_.removeAt(index);
}

void ComparisonList::clear() {
    entries_.clear();
}

} // namespace myovera
