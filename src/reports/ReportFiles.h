#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace myovera {

// The name the save dialogs propose for a report: "Myovera_" and the date in
// the short date format, characters a file name cannot hold made "-"
// (Myovera_24.02.2008, Myovera_2-24-2008).
QString proposedReportFileName(QDate today, const QLocale& locale = QLocale());

} // namespace myovera
