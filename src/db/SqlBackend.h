#pragma once

#include <QString>
#include <functional>
#include <span>

class QSqlDatabase;

namespace myovera {

// What differs between the database file (SQLite) and the database server
// (PostgreSQL) for the code that works on either. The SQL particular to
// each lives in its schema module.
class SqlBackend {
public:
    virtual ~SqlBackend() = default;

    virtual const char* driverName() const = 0;
    // Other workstations may write the same tables at the same time.
    virtual bool isShared() const = 0;
    // An expression of a row's version that changes with every update of the
    // row; empty when no other program can write while this one has the
    // database.
    virtual QString rowVersionExpression() const = 0;
    // An expression ordering the text field without regard to case (ASCII
    // letters only, so that both backends give the same order).
    virtual QString caseInsensitiveOrder(const QString& field) const = 0;
    // Whether the rows of a forward-only query can still be read while other
    // queries run on the same connection.
    virtual bool readsNestedQueries() const = 0;
    // The statements that create the five tables and their indexes.
    virtual std::span<const char* const> tableStatements() const = 0;
    // Makes the tables tell other connections of their committed changes,
    // where other workstations write too.
    virtual bool createChangeNotices(QSqlDatabase& db, QString& error) const = 0;
    // Creates the five tables, their indexes, their change notices and the
    // version row in an empty, open database, in one transaction.
    bool createTables(QSqlDatabase& db, QString& error) const;
    // The same within a transaction the caller has begun.
    bool createTablesInTransaction(QSqlDatabase& db, QString& error) const;
    // After rows were inserted with their keys given: new rows get keys
    // above the highest one.
    virtual bool continueKeysAfterCopy(QSqlDatabase& db, QString& error) const = 0;
    // Whether the server has dropped the connection.
    virtual bool isConnectionLost(const QSqlDatabase& db) const = 0;
    // Opens the connection again when the server has dropped it, unless a
    // DbTransaction is running on it; the work that failed is not repeated.
    // The new connection listens where the old one did, and its listeners
    // hear a notice of unknown source: what was told meanwhile is lost.
    void reviveLostConnection(QSqlDatabase& db) const;
    // Whether a DbTransaction runs on the connection (it marks it so).
    static bool isInTransaction(const QSqlDatabase& db);
    static void markTransaction(QSqlDatabase& db, bool running);
};

// Runs one statement; error tells why it failed.
bool runSql(QSqlDatabase& db, const QString& sql, QString& error);
// Runs work in a transaction of its own, committed only when work succeeds.
bool runInTransaction(QSqlDatabase& db, const std::function<bool(QString& error)>& work,
                      QString& error);

const SqlBackend& fileBackend();
const SqlBackend& serverBackend();
// The backend of an open or configured connection.
const SqlBackend& backendOf(const QSqlDatabase& db);

} // namespace myovera
