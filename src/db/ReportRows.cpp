#include "ReportRows.h"

#include "Database.h"
#include "DbTable.h"
#include "FieldNames.h"

namespace myovera {

namespace {

QString storedTitle(const QString& title) {
    qsizetype length = std::min(title.size(), ReportTitleLength);
    if (length < title.size() && title[length - 1].isHighSurrogate())
        --length;
    // A null text would be stored as NULL; an untitled report has the empty one.
    const QString stored = title.left(length);
    return stored.isNull() ? QStringLiteral("") : stored;
}

// What every save writes into the row being appended or edited.
bool setSavedValues(Database& db, const QByteArray& document, const QDateTime& now) {
    DbTable& reports = *db.ADOTable_Berichte;
    return reports.setValue(fields::ExaminerId, db.ADOTable_Untersucher->currentKey()) &&
           reports.setValue(fields::Changed, now) && reports.setValue(fields::Document, document);
}

} // namespace

std::optional<qint64> saveNewReport(Database& db, const QString& title, const QByteArray& document,
                                    const QDateTime& now) {
    DbTable& reports = *db.ADOTable_Berichte;
    // The new row takes its PatID from the table's current-patient filter;
    // without a current patient there is no new row.
    const bool posted = reports.append() && reports.setValue(fields::Title, storedTitle(title)) &&
                        reports.setValue(fields::Created, now) &&
                        setSavedValues(db, document, now) && reports.post();
    if (!posted) {
        reports.cancel();
        return std::nullopt;
    }
    return reports.currentKey().toLongLong();
}

bool saveReportAgain(Database& db, qint64 report, const QByteArray& document,
                     const QDateTime& now) {
    DbTable& reports = *db.ADOTable_Berichte;
    const bool posted = reports.locate(fields::ReportId, report) && reports.edit() &&
                        setSavedValues(db, document, now) && reports.post();
    if (!posted)
        reports.cancel();
    return posted;
}

std::optional<StoredReport> loadCurrentReport(const Database& db) {
    const DbTable& reports = *db.ADOTable_Berichte;
    // The key is never null: without it there is no row to read.
    const std::optional<qint64> id = reports.integer(fields::ReportId);
    if (!id)
        return std::nullopt;
    return StoredReport{*id, reports.bytes(fields::Document), reports.text(fields::Title)};
}

void rereadReports(Database& db) {
    DbTable& reports = *db.ADOTable_Berichte;
    reports.refresh();
    reports.first();
}

bool deleteCurrentReport(Database& db) {
    return db.ADOTable_Berichte->deleteCurrent();
}

} // namespace myovera
