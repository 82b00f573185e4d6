#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>

namespace myovera {

// The name the save dialogs propose for a report: "Myovera_" and the date in
// the short date format, characters a file name cannot hold made "-"
// (Myovera_24.02.2008, Myovera_2-24-2008).
QString proposedReportFileName(QDate today, const QLocale& locale = QLocale());

// Writes bytes to path as a whole: the file either holds all of them or is
// left as it was (no file where there was none). Only regular files are
// written; on failure error says why.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error);

// Whether path may become a regular file of ours: it is one already or does
// not exist. Otherwise error says why.
bool isWritableFileName(const QString& path, QString& error);

} // namespace myovera
