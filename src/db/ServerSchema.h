#pragma once

#include <QString>

class QSqlDatabase;

namespace myovera {
class SqlBackend;
}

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

} // namespace myovera::serverschema
