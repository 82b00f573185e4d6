#pragma once

#include <QSqlDatabase>
#include <QString>

namespace myovera {

class SqlBackend;

// One named connection to a database file or server, removed again when
// this object goes. Names are unique, so any number of connections can live
// side by side.
class DbConnection {
public:
    explicit DbConnection(const SqlBackend& backend);
    DbConnection(); // a database file
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Opens the existing file at path; a missing file is an error, never
    // created.
    bool open(const QString& path);
    // Connects to the server: connectOptions are libpq's key='value' pairs,
    // as made by serverconnection::connectOptions.
    bool openServer(const QString& connectOptions);
    // False when the database reported an error while closing.
    bool close();

    QSqlDatabase database() const;
    const SqlBackend& backend() const { return backend_; }
    const QString& name() const { return name_; }
    const QString& lastError() const { return error_; }

private:
    bool openConfigured();

    const SqlBackend& backend_;
    QString name_;
    QString error_;
};

} // namespace myovera
