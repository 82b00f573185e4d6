/*
 * Ties a database transaction to an object's lifetime: the constructor starts it and marks the
 * connection, and commit() or else the destructor ends it and clears the mark. The connection is
 * looked up by name each time.
 */
#include "DbTransaction.h"

#include "SqlBackend.h"

#include <QSqlDatabase>

namespace myovera {

DbTransaction::DbTransaction(const QString& connectionName) : connection_(connectionName) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.isOpen())
        return;
    // Nothing has been done yet that a new connection could lose.
    const SqlBackend& backend = backendOf(db);
    backend.reviveLostConnection(db);
    active_ = db.transaction();
    if (active_)
        SqlBackend::markTransaction(db, true);
}

DbTransaction::~DbTransaction() {
    if (!active_)
        return;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.rollback();
    SqlBackend::markTransaction(db, false);
}

bool DbTransaction::commit() {
    if (!active_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const bool committed = db.commit();
    // A failed commit is rolled back here, because clearing active_ keeps the destructor from
    // doing it.
    if (!committed)
        db.rollback();
    active_ = false;
    SqlBackend::markTransaction(db, false);
    return committed;
}

} // namespace myovera
