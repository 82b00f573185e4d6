#pragma once

#include "EvaluationEntry.h"

namespace myovera {

class DbTable;

// The lines of a note as typed on any system: CR LF, CR and LF all end a line.
QStringList noteLines(const QString& note);

// Loads the current TabMessung row into entry: its four blobs, the given
// label, and as notes the label followed by the lines of the row's Memo.
// False on a database error (nothing to show then); entry is undefined.
bool loadCurrentEntry(const DbTable& measurements, const QString& label, EvaluationEntry& entry);

} // namespace myovera
