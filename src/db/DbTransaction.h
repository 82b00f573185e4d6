#pragma once

#include <QString>

namespace myovera {

// Work that writes several rows: everything between construction and
// commit() happens together or not at all. Rolled back unless committed.
class DbTransaction {
public:
    explicit DbTransaction(const QString& connectionName);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    // False when no transaction could be started (one is running already).
    bool isActive() const { return active_; }
    bool commit();

private:
    QString connection_;
    bool active_ = false;
};

} // namespace myovera
