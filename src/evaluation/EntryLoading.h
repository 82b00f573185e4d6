#pragma once

#include "EvaluationEntry.h"

namespace myovera {

class CurrentSelection;

// The lines of a note as typed on any system: CR LF, CR and LF all end a line.
QStringList noteLines(const QString& note);

// Loads the current measurement into entry: its four blobs, the given label,
// and as notes the label followed by the lines of its notes. False when
// there is none or on a database error (nothing to show then); entry is
// undefined.
bool loadCurrentEntry(const CurrentSelection& selection, const QString& label,
                      EvaluationEntry& entry);

} // namespace myovera
