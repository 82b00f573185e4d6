#include "ReportRows.h"

#include "Database.h"
#include "DbTable.h"

namespace myovera {

namespace {

const QString KeyField = QStringLiteral("BerichtID");
const QString TitleField = QStringLiteral("Titel");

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
    return reports.setValue(QStringLiteral("UntersucherID"),
                            db.ADOTable_Untersucher->currentKey()) &&
           reports.setValue(QStringLiteral("Geaendert"), now) &&
           reports.setValue(QStringLiteral("Bericht"), document);
}

} // namespace

std::optional<qint64> saveNewReport(Database& db, const QString& title, const QByteArray& document,
                                    const QDateTime& now) {
    DbTable& reports = *db.ADOTable_Berichte;
    // The new row takes its PatID from the table's current-patient filter;
    // without a current patient there is no new row.
    const bool posted = reports.append() && reports.setValue(TitleField, storedTitle(title)) &&
                        reports.setValue(QStringLiteral("Erstellt"), now) &&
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
    const bool posted = reports.locate(KeyField, report) && reports.edit() &&
                        setSavedValues(db, document, now) && reports.post();
    if (!posted)
        reports.cancel();
    return posted;
}

std::optional<StoredReport> loadCurrentReport(const Database& db) {
    const DbTable& reports = *db.ADOTable_Berichte;
    // The key is never null: without it there is no row to read.
    const std::optional<qint64> id = reports.integer(KeyField);
    if (!id)
        return std::nullopt;
    return StoredReport{*id, reports.bytes(QStringLiteral("Bericht")), reports.text(TitleField)};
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
