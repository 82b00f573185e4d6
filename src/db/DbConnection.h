#pragma once

#include <QSqlDatabase>
#include <QString>

namespace myovera {

// One named connection to a database file, removed again when this object
// goes. Names are unique, so any number of connections can live side by side.
class DbConnection {
public:
    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Opens the existing file at path; a missing file is an error, never
    // created.
    bool open(const QString& path);
    // False when the database reported an error while closing.
    bool close();

    QSqlDatabase database() const;
    const QString& name() const { return name_; }
    const QString& lastError() const { return error_; }

private:
    QString name_;
    QString error_;
};

} // namespace myovera
