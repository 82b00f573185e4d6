/*
 * Copies the rows of the program's tables between two open databases, which may belong to
 * different backends. copyRows counts the rows first to give progress a total, then creates the
 * tables if asked, copies one table after another and has the backend adjust its keys, all in one
 * transaction on the target. The first error or a cancel stops the rest, and its text stays in
 * lastError(). No transaction is opened on the source: if others write to it, the caller has to
 * hold a snapshot.
 */
#include "DatabaseTransfer.h"

#include "FieldValues.h"
#include "SqlBackend.h"
#include "TableDefinitions.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace myovera {

namespace {

// Progress is told at most this often, in rows.
constexpr qint64 ProgressStep = 200;

// The order is that of table.fields. copyTable relies on it to use one index for the selected
// column, the placeholder and the field's kind.
QStringList fieldNames(const TableDefinition& table) {
    QStringList names;
    for (const FieldDefinition& field : table.fields)
        names.append(QLatin1String(field.name));
    return names;
}

// The version row comes with the target's empty tables.
bool isCopied(const TableDefinition& table) {
    // Compares addresses, so table must be the object from the definitions itself; a copy of Ini
    // would count as a table to copy.
    return &table != &tables::Ini;
}

} // namespace

DatabaseTransfer::DatabaseTransfer(QSqlDatabase& source, QSqlDatabase& target, Progress progress)
    : source_(source), target_(target), progress_(std::move(progress)) {}

bool DatabaseTransfer::fail(const QString& error) {
    error_ = error;
    return false;
}

// Zero is a valid total, for a database without rows; nullopt means that a count failed and the
// error is set.
std::optional<qint64> DatabaseTransfer::countRows() {
    qint64 total = 0;
    for (const TableDefinition* table : tables::all()) {
        if (!isCopied(*table))
            continue;
        QSqlQuery count(source_);
        if (!count.exec(
                QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table->name))) ||
            !count.next()) {
            fail(count.lastError().text());
            return std::nullopt;
        }
        total += count.value(0).toLongLong();
    }
    return total;
}

bool DatabaseTransfer::copyTable(const TableDefinition& table, qint64& done, qint64 total) {
    const QStringList names = fieldNames(table);
    QSqlQuery rows(source_);
    // The source has no other query running meanwhile: its rows may stream.
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                       .arg(names.join(QLatin1String(", ")), QLatin1String(table.name),
                            QLatin1String(table.key))))
        return fail(rows.lastError().text());

    QStringList marks;
    // Three fields give "?, ?, ?".
    marks.fill(QStringLiteral("?"), names.size());
    QSqlQuery insert(target_);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(QLatin1String(table.name), names.join(QLatin1String(", ")),
                                 marks.join(QLatin1String(", ")))))
        return fail(insert.lastError().text());

    while (rows.next()) {
        for (int i = 0; i < names.size(); ++i) {
            // Through the program's own form, so each backend gets its form.
            const FieldKind kind = table.fields[std::size_t(i)].kind;
            // Where toStored yields no value, NULL is bound.
            insert.bindValue(
                i, fieldvalues::toStored(kind, fieldvalues::fromStored(kind, rows.value(i)))
                       .value_or(QVariant()));
        }
        if (!insert.exec())
            return fail(insert.lastError().text());
        ++done;
        // With 450 rows in all, progress is told at 200, 400 and 450. done runs on across the
        // tables, so the figures are for the whole copy.
        if (progress_ && (done % ProgressStep == 0 || done == total) && !progress_(done, total))
            return fail(QStringLiteral("cancelled"));
    }
    // next() returns false at the end of the rows and on a read error alike. Without this check a
    // broken read would pass for a complete table.
    if (rows.lastError().isValid())
        return fail(rows.lastError().text());
    return true;
}

bool DatabaseTransfer::copyRows(bool createTables) {
    const std::optional<qint64> total = countRows();
    if (!total)
        return false;
    // Asked before the transaction begins, so a cancel here has nothing to roll back.
    if (progress_ && !progress_(0, *total))
        return fail(QStringLiteral("cancelled"));
    if (!target_.transaction())
        return fail(target_.lastError().text());

    const SqlBackend& backend = backendOf(target_);
    qint64 done = 0;
    bool ok = !createTables || backend.createTablesInTransaction(target_, error_);
    // After a failure the loop runs on without copying, and ok leads to the rollback below.
    for (const TableDefinition* table : tables::all()) {
        if (ok && isCopied(*table))
            ok = copyTable(*table, done, *total);
    }
    // The rows bring their own keys, so the target has to hand out new ones after those. Done
    // before the commit, so a failure here undoes the copy too.
    ok = ok && backend.continueKeysAfterCopy(target_, error_);
    if (!ok) {
        target_.rollback();
        return false;
    }
    if (!target_.commit())
        return fail(target_.lastError().text());
    return true;
}

} // namespace myovera
