#pragma once

#include <QString>

class QSqlDatabase;

namespace myovera {
class SqlBackend;
struct TableDefinition;
} // namespace myovera

namespace myovera::serverschema {

// Everything that is particular to the database server (PostgreSQL) lives
// here.

inline constexpr const char* DriverName = "QPSQL";

const SqlBackend& backend();

// Sets the connection: connectOptions are libpq's key='value' pairs, as
// made by serverconnection::connectOptions.
void configure(QSqlDatabase& db, const QString& connectOptions);

// Begins a read-only transaction that sees the database as it was at its
// first query, whatever other workstations write meanwhile; endSnapshot()
// ends it.
bool beginSnapshot(QSqlDatabase& db, QString& error);
void endSnapshot(QSqlDatabase& db);

// Every committed change to one of the program's tables is told to the
// connections that listen on this channel, with the table as payload (see
// changeSource). The tables' triggers tell it; in a database whose tables
// have none, each workstation of this program tells of its own writes.
inline constexpr const char* ChangeChannel = "myovera_tables";

bool listenForChanges(QSqlDatabase& db);
// The payload that tells of a change to table: its schema and name as the
// server knows them. Empty when the table cannot be found.
QString changeSource(QSqlDatabase& db, const TableDefinition& table);
// Whether every table has its trigger (a database of the previous release
// has none).
bool tablesTellChanges(QSqlDatabase& db);
// Adds the missing triggers in one transaction; fails, adding none, when the
// role may not or another workstation holds a table too long.
bool makeTablesTellChanges(QSqlDatabase& db, QString& error);
// Tells of a change to the table of source, as its trigger would: with the
// transaction that runs, or at once.
bool announceChange(QSqlDatabase& db, const QString& source, QString& error);

} // namespace myovera::serverschema
