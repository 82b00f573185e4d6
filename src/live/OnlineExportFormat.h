#pragma once

#include <QStringList>

class QDateTime;
class QLocale;
class QTime;

namespace myovera {

class WorkingTexts;
struct DynamicSample;

// Header of the online export file, one item per line (without line ends):
// brand line, title, creation time in the locale's short date (four-digit
// year) and long time, and the tab-separated column titles.
QStringList onlineExportHeader(const WorkingTexts& texts, const QDateTime& created,
                               const QLocale& locale);

// One data line: h, min, s, ms of the PC clock, EA(rms), EA(rel), MF,
// separated by tabs (without line end).
QString onlineExportLine(const QTime& time, const DynamicSample& sample);

} // namespace myovera
