#pragma once

#include <QString>

class QSqlDatabase;

namespace myovera {
class SqlBackend;
}

namespace myovera::schema {

// Everything that is particular to the database file (SQLite) lives here;
// the SQL elsewhere is plain enough for a server database.

inline constexpr const char* DriverName = "QSQLITE";

const SqlBackend& backend();

// Names the existing file at path and sets the connection options. Opening
// never creates a file, and a file held by another program fails at once.
void configure(QSqlDatabase& db, const QString& path);

// Takes the file for this connection alone until it closes. Fails when
// another connection holds the file, when it is no database, or when the
// file or its directory cannot be written.
bool lockExclusively(QSqlDatabase& db, QString& error);

// Creates a new database file at path, readable and writable by its owner
// only, holding the empty tables. Fails if the file exists already.
bool createDatabaseFile(const QString& path, QString& error);

// Writes a consistent copy of the open database into path, which must not
// exist or be empty.
bool copyInto(QSqlDatabase& db, const QString& path, QString& error);

} // namespace myovera::schema
