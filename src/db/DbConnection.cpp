/*
 * Owns one entry in Qt's connection registry, from addDatabase in the constructor to
 * removeDatabase in the destructor. Both ways of opening clear the last error, configure the
 * registered handle and meet in openConfigured, where a missing driver or a failed connection
 * becomes the text in error_.
 */
#include "DbConnection.h"

#include "Schema.h"
#include "ServerConnection.h"
#include "ServerSchema.h"
#include "SqlBackend.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

namespace myovera {

DbConnection::DbConnection(const SqlBackend& backend)
    : backend_(backend),
      name_(QStringLiteral("myovera-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    QSqlDatabase::addDatabase(QLatin1String(backend_.driverName()), name_);
}

DbConnection::DbConnection() : DbConnection(fileBackend()) {}

DbConnection::~DbConnection() {
    // Qt wants no open connection or living QSqlDatabase copy under a name that is being removed;
    // the copy close() works on is gone when it returns.
    close();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase DbConnection::database() const {
    // The false keeps Qt from opening the connection as a side effect of the lookup.
    return QSqlDatabase::database(name_, false);
}

bool DbConnection::open(const QString& path) {
    error_.clear();
    if (!QFileInfo(path).isFile()) {
        error_ = QStringLiteral("no database file at %1").arg(path);
        return false;
    }
    QSqlDatabase db = database();
    if (db.isValid())
        schema::configure(db, path);
    return openConfigured();
}

bool DbConnection::openServer(const QString& connectOptions) {
    error_.clear();
    serverconnection::neverAskForKeyPassphrase();
    QSqlDatabase db = database();
    if (db.isValid())
        serverschema::configure(db, connectOptions);
    return openConfigured();
}

bool DbConnection::openConfigured() {
    QSqlDatabase db = database();
    if (!db.isValid()) {
        error_ =
            QStringLiteral("the %1 driver is missing").arg(QLatin1String(backend_.driverName()));
        return false;
    }
    if (!db.open()) {
        error_ = db.lastError().text();
        return false;
    }
    return true;
}

bool DbConnection::close() {
    QSqlDatabase db = database();
    // Closing twice, or before a successful open, counts as success.
    if (!db.isOpen())
        return true;
    // The driver keeps its last error; only a new one is a closing error.
    const QSqlError before = db.lastError();
    db.close();
    if (db.lastError().isValid() && db.lastError() != before) {
        error_ = db.lastError().text();
        return false;
    }
    return true;
}

} // namespace myovera
