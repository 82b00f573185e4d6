#pragma once

#include <QString>
#include <functional>
#include <optional>

class QSqlDatabase;

namespace myovera {

struct TableDefinition;

// Copies every row of the five tables from one open database into another
// that holds the empty tables (its own version row), keys and blobs as they
// are, as one transaction on the target: all rows arrive or none.
class DatabaseTransfer {
public:
    // Rows copied so far and rows in all; false stops the copy.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    DatabaseTransfer(QSqlDatabase& source, QSqlDatabase& target, Progress progress = {});

    // The target gets the empty tables first, within the same transaction
    // (createTables), or already has them.
    bool copyRows(bool createTables);
    const QString& lastError() const { return error_; }

private:
    bool copyTable(const TableDefinition& table, qint64& done, qint64 total);
    std::optional<qint64> countRows();
    bool fail(const QString& error);

    QSqlDatabase& source_;
    QSqlDatabase& target_;
    Progress progress_;
    QString error_;
};

} // namespace myovera
