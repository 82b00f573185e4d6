#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace myovera {

// The name the save dialogs propose for an export: "Myovera_", what it is of
// (a patient's name; none for reports) and the date in the short date format,
// characters a file name cannot hold made "-" (Myovera_24.02.2008,
// Myovera_Eva Huber_24.02.2008, Myovera_2-24-2008).
QString proposedExportFileName(QDate today, const QString& subject = {},
                               const QLocale& locale = QLocale());

} // namespace myovera
