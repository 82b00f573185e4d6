#pragma once

#include "EvaluationEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace myovera {

// The samples of the plotted measurements as a CSV file for spreadsheets:
// UTF-8, comma separated, CR LF line ends, a title row and one row per
// sample with patient, start ("yyyy-MM-dd HH:mm", empty when unknown),
// minute since the start, risk in percent and the sample's level. Numbers
// never depend on the computer's language settings.
QByteArray measurementCsv(const QList<EvaluationEntry>& entries);

// Writes measurementCsv(entries) to path as a whole: the file either holds
// all of it or stays as it was. On failure error says why.
bool writeMeasurementCsv(const QString& path, const QList<EvaluationEntry>& entries,
                         QString& error);

} // namespace myovera
