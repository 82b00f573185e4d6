#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace myovera {

class Database;

// Rows of Berichte: the current patient's stored reports. The document is
// kept as the bytes the report editor hands over; what they mean is the
// editor's business. Each save is one post, so a failing save writes nothing;
// every function reports failure and leaves showing it to the caller.

// Titel is VARCHAR(255). SQLite would keep a longer text, but a server
// database refuses it and the Jet field it comes from held no more, so a
// longer title is cut to this many characters (never in the middle of a
// character that takes two) before it is stored.
constexpr qsizetype ReportTitleLength = 255;

// Appends and posts the row of a new report of the current patient, saved by
// the current examiner at now, and makes it the current Berichte row. The new
// row's BerichtID; nothing on failure (no current patient, a database error).
std::optional<qint64> saveNewReport(Database& db, const QString& title, const QByteArray& document,
                                    const QDateTime& now);

// Saves the document again into the row of report, which becomes the current
// Berichte row: UntersucherID of the current examiner, Geaendert now, the
// document. Fails, writing nothing, when the current patient has no such row.
bool saveReportAgain(Database& db, qint64 report, const QByteArray& document, const QDateTime& now);

struct StoredReport {
    qint64 id = 0; // BerichtID, for saving it again
    QByteArray document;
    QString title;
};

// The current report's document; nothing when there is no current report
// or it cannot be read.
std::optional<StoredReport> loadCurrentReport(const Database& db);

// Reads the current patient's reports again and makes the first current.
void rereadReports(Database& db);
// Deletes the current report; false on a database error.
bool deleteCurrentReport(Database& db);

} // namespace myovera
