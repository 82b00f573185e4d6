#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSqlDriver>

namespace myovera {

class Clock;
class DbTable;
class ProgramTimer;

// Keeps the tables of a server database up to date with what other
// workstations write. The server tells every listening connection of each
// committed change to a table; GatherMs after the first such notice, the
// tables named meanwhile are read again, each keeping its current row and
// any pending edit. Notices of this connection's own writes are passed
// over: its tables show them already.
class ChangeWatch final : public QObject {
    Q_OBJECT
public:
    static constexpr int GatherMs = 250;

    ChangeWatch(Clock& clock, const QList<DbTable*>& tables, QObject* parent = nullptr);

    // Listens on the named connection. Tables without their triggers (a
    // database of the previous release) get them when addTriggers allows it
    // and the role may; otherwise this program tells of its own writes.
    void start(const QString& connectionName, bool addTriggers);
    void stop();

private:
    void noticeArrived(const QString& channel, QSqlDriver::NotificationSource source,
                       const QVariant& payload);
    void readChangedTables();
    void announceWrite(DbTable* table);

    ProgramTimer* const timer_;
    const QList<DbTable*> tables_;
    QString connection_;
    QHash<QString, DbTable*> tableOfSource_;
    QSet<DbTable*> changed_;
    bool announcing_ = false;
    QList<QMetaObject::Connection> connections_;
};

} // namespace myovera
