/*
 * Holds what both kinds of database share: running statements, wrapping work in a transaction,
 * creating the tables and reopening a dropped connection. createTables runs its steps through
 * runInTransaction, so that a failed step is rolled back with those before it. What differs comes
 * from the virtual methods of the backend, which backendOf picks by driver.
 */
#include "SqlBackend.h"

#include "Schema.h"
#include "ServerSchema.h"

#include "TableDefinitions.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace myovera {

bool runSql(QSqlDatabase& db, const QString& sql, QString& error) {
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    error = query.lastError().text();
    return false;
}

// The change notices follow the tables they are for, and the version row needs TabIni to exist.
// The first failure ends the work and leaves the rollback to whoever began the transaction.
bool SqlBackend::createTablesInTransaction(QSqlDatabase& db, QString& error) const {
    for (const char* statement : tableStatements()) {
        if (!runSql(db, QLatin1String(statement), error))
            return false;
    }
    if (!createChangeNotices(db, error))
        return false;
    QSqlQuery version(db);
    version.prepare(QStringLiteral("INSERT INTO TabIni (DatabaseVers) VALUES (?)"));
    version.addBindValue(DatabaseVersion);
    if (!version.exec()) {
        error = version.lastError().text();
        return false;
    }
    return true;
}

bool runInTransaction(QSqlDatabase& db, const std::function<bool(QString& error)>& work,
                      QString& error) {
    if (!db.transaction()) {
        error = db.lastError().text();
        return false;
    }
    // The error stays the one that work has set; the result of the rollback is not looked at.
    if (!work(error)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        error = db.lastError().text();
        return false;
    }
    return true;
}

bool SqlBackend::createTables(QSqlDatabase& db, QString& error) const {
    return runInTransaction(
        db, [&](QString& failure) { return createTablesInTransaction(db, failure); }, error);
}

void SqlBackend::reviveLostConnection(QSqlDatabase& db) const {
    // Within a transaction the server has rolled back what came before; a
    // new connection would store the rest on its own.
    if (!isConnectionLost(db) || isInTransaction(db))
        return;
    QSqlDriver* driver = db.driver();
    // Noted before closing, since the server drops a session's subscriptions when it ends.
    const QStringList channels = driver->subscribedToNotifications();
    db.close();
    if (!db.open())
        return;
    for (const QString& channel : channels) {
        driver->subscribeToNotification(channel);
        Q_EMIT driver->notification(channel, QSqlDriver::UnknownSource, QVariant());
    }
}

namespace {
// The mark sits on the driver, which copies of a QSqlDatabase share, so each of them sees it.
// Unset, it reads as false.
const char* const TransactionProperty = "myoveraTransaction";
}

bool SqlBackend::isInTransaction(const QSqlDatabase& db) {
    return db.driver() && db.driver()->property(TransactionProperty).toBool();
}

void SqlBackend::markTransaction(QSqlDatabase& db, bool running) {
    if (db.driver())
        db.driver()->setProperty(TransactionProperty, running);
}

const SqlBackend& fileBackend() {
    return schema::backend();
}

const SqlBackend& serverBackend() {
    return serverschema::backend();
}

// Decided by the driver name alone, so the connection need not be open; a name other than QPSQL
// gives the file backend.
const SqlBackend& backendOf(const QSqlDatabase& db) {
    return db.driverName() == QLatin1String(serverschema::DriverName) ? serverBackend()
                                                                      : fileBackend();
}

} // namespace myovera
