#pragma once

#include "EvaluationEntry.h"
#include "recording/EdfFile.h"

#include <QList>
#include <QString>

namespace myovera {

// Stored measurements as one EDF+ file for biosignal viewers. Each
// measurement is one signal of its risk in percent ("Risk", or "Risk 1" to
// "Risk 10" for several), in one-minute records: EDFlib writes no record
// longer than a minute, so each ten-minute sample is held for its ten
// minutes, and a measurement that ended earlier than the others has no
// samples (-1) after its end. As in the evaluation chart, every signal
// begins at the file's start; the file starts at the earliest known start,
// and annotations at 0 s give each measurement's own start ("Risk 2: start
// 2024-03-05 17:10"), application and sensitivity ("Risk 2: shoulder,
// without discomfort"). A file of measurements that all lack their start begins
// on 1 January 1985 (EDF+'s date for "unknown").
// Written as a whole: the file holds all of it or stays as it was.
bool writeMeasurementEdf(const QString& path, const QList<EvaluationEntry>& entries,
                         const EdfIdentity& patient, QString& error);

} // namespace myovera
