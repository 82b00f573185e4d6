#pragma once

#include "EvaluationEntry.h"
#include "MeasurementCsv.h"

#include <QList>
#include <QString>

namespace myovera {

struct Patient;

// The file types of "Export checked measurements...", in the order of the
// save dialog's filters.
enum class MeasurementFileType { Edf, CsvComma, CsvSemicolon };

struct MeasurementFile {
    QString path;
    QList<EvaluationEntry> entries;
};

// The files an export writes: all measurements in the chosen file, or one
// file each, named after the chosen one with "_1", "_2", ... in list order
// before its suffix (one measurement alone keeps the chosen name).
QList<MeasurementFile> measurementFiles(const QString& chosenPath,
                                        const QList<EvaluationEntry>& entries, bool oneFileEach);

// Writes one file of the export as a whole, with the patient in the EDF+
// header (code: the patient's number in this database; name, sex and
// birthday as EDF+ holds them); on failure error says why.
bool writeMeasurementFile(const MeasurementFile& file, MeasurementFileType type,
                          const Patient& patient, QString& error);

} // namespace myovera
