#include "ChangeWatch.h"

#include "DbTable.h"
#include "ServerSchema.h"
#include "SqlBackend.h"
#include "platform/Clock.h"

#include <QSqlDatabase>
#include <utility>

namespace myovera {

ChangeWatch::ChangeWatch(Clock& clock, const QList<DbTable*>& tables, QObject* parent)
    : QObject(parent), timer_(clock.createTimer(this, GatherMs)), tables_(tables) {
    timer_->setSingleShot(true);
    connect(timer_, &ProgramTimer::timeout, this, &ChangeWatch::readChangedTables);
}

void ChangeWatch::start(const QString& connectionName, bool addTriggers) {
    stop();
    connection_ = connectionName;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    for (DbTable* table : tables_) {
        const QString source = serverschema::changeSource(db, table->definition());
        if (!source.isEmpty())
            tableOfSource_.insert(source, table);
    }

    bool tablesTell = serverschema::tablesTellChanges(db);
    if (!tablesTell && addTriggers) {
        QString error;
        // When that fails, another workstation may have added them meanwhile.
        tablesTell =
            serverschema::makeTablesTellChanges(db, error) || serverschema::tablesTellChanges(db);
    }
    announcing_ = !tablesTell;

    if (!serverschema::listenForChanges(db))
        return;
    connections_.append(
        connect(db.driver(), &QSqlDriver::notification, this, &ChangeWatch::noticeArrived));
    for (DbTable* table : tables_)
        connections_.append(
            connect(table, &DbTable::rowsWritten, this, [this, table] { announceWrite(table); }));
}

void ChangeWatch::stop() {
    for (const QMetaObject::Connection& connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    timer_->stop();
    tableOfSource_.clear();
    changed_.clear();
    announcing_ = false;
}

void ChangeWatch::noticeArrived(const QString& channel, QSqlDriver::NotificationSource source,
                                const QVariant& payload) {
    if (channel != QLatin1String(serverschema::ChangeChannel) || source == QSqlDriver::SelfSource)
        return;
    const QString changedSource = payload.toString();
    if (changedSource.isEmpty()) {
        // Notices may have been lost: any table may have changed.
        for (DbTable* table : tables_)
            changed_.insert(table);
    } else if (DbTable* table = tableOfSource_.value(changedSource)) {
        changed_.insert(table);
    } else {
        return; // a table of another schema
    }
    if (!timer_->isActive())
        timer_->start();
}

void ChangeWatch::readChangedTables() {
    // Work of several statements is not read into; it ends soon.
    if (SqlBackend::isInTransaction(QSqlDatabase::database(connection_, false))) {
        timer_->start();
        return;
    }
    const QSet<DbTable*> changed = std::exchange(changed_, {});
    // In the order of the tables: the current patient picks the rows of the
    // measurement and report tables.
    for (DbTable* table : tables_) {
        if (changed.contains(table))
            table->followChanges();
    }
}

// Without triggers, the other workstations hear of this one's writes from
// itself; with a transaction running, when it commits. A notice that cannot
// be sent is not worth an error: the others see the rows at their next
// reading.
void ChangeWatch::announceWrite(DbTable* table) {
    if (!announcing_)
        return;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QString error;
    serverschema::announceChange(db, tableOfSource_.key(table), error);
}

} // namespace myovera
