#pragma once

#include "db/Records.h"
#include "device/DeviceRecords.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTextCursor>

class QDateTime;
class QTextDocument;

namespace myovera {

class WorkingTexts;

// What the program writes into a report. Everything goes in at the cursor,
// in text style 0 and paragraph style 0; a line break starts a new
// paragraph. Dates are in the short date format, times in the long time
// format of the given locale.

// One evaluation chart with what goes with it.
struct ChartBlock {
    DeviceConfiguration configuration; // MeasMode and SchmerzMode name the block
    QByteArray picture;                // the chart as SVG
    QString notes;                     // as chartNotes() gives them: lines ending in "\n"
};

// Empties document, makes it a report (prepareReportDocument) and writes the
// head: brand line, rule, results line, creation time, examiner, rule and an
// empty line. Returns a cursor at the end, where the report goes on.
QTextCursor startNewReport(QTextDocument& document, const WorkingTexts& texts, const QDateTime& now,
                           const QString& examiner, const QLocale& locale = QLocale());

// The patient's data, a rule and an empty line.
void appendPatientHeader(QTextCursor& cursor, const WorkingTexts& texts, const Patient& patient,
                         const QLocale& locale = QLocale());

// The chart's configuration, its picture at 550 x 250 and its notes.
void appendChartBlock(QTextCursor& cursor, const WorkingTexts& texts, const ChartBlock& chart);

// One live diagram (SVG) at 550 x 250 and a line break.
void appendLiveDiagram(QTextCursor& cursor, const QByteArray& diagram);

// The compact edition's quick report: empties document, makes it a report
// and writes its head, then the dynamic diagram before the static one; an
// empty picture is a diagram the user did not choose. Returns a cursor at
// the end.
QTextCursor startQuickReport(QTextDocument& document, const WorkingTexts& texts,
                             const QDateTime& now, const QByteArray& dynamicDiagram,
                             const QByteArray& staticDiagram, const QLocale& locale = QLocale());

} // namespace myovera
