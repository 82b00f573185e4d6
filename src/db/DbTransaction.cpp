#include "DbTransaction.h"

#include <QSqlDatabase>

namespace myovera {

DbTransaction::DbTransaction(const QString& connectionName) : connection_(connectionName) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    active_ = db.isOpen() && db.transaction();
}

DbTransaction::~DbTransaction() {
    if (active_)
        QSqlDatabase::database(connection_, false).rollback();
}

bool DbTransaction::commit() {
    if (!active_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.commit()) {
        db.rollback();
        active_ = false;
        return false;
    }
    active_ = false;
    return true;
}

} // namespace myovera
