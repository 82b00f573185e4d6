#pragma once

#include "EvaluationEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace myovera {

// Comma: commas between the fields, as most programs read CSV. Semicolon:
// semicolons, and a byte order mark that tells the spreadsheet the text is
// UTF-8, as spreadsheets set up for German, Dutch or French read CSV. (Their
// decimal comma never comes into it: every value is a whole number.)
enum class CsvStyle { Comma, Semicolon };

// The samples of the plotted measurements as a CSV file for spreadsheets:
// UTF-8, CR LF line ends, a title row and one row per sample with patient,
// start ("yyyy-MM-dd HH:mm", empty when unknown), minute since the start,
// risk in percent and the sample's level. Numbers never depend on the
// computer's language settings.
QByteArray measurementCsv(const QList<EvaluationEntry>& entries, CsvStyle style = CsvStyle::Comma);

// Writes measurementCsv(entries, style) to path as a whole: the file either
// holds all of it or stays as it was. On failure error says why.
bool writeMeasurementCsv(const QString& path, const QList<EvaluationEntry>& entries, CsvStyle style,
                         QString& error);

} // namespace myovera
