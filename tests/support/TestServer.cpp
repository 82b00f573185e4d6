/*
 * Gives each test database a PostgreSQL schema of its own on one shared server. The environment
 * names the backend and the server; the constructor creates a schema and its tables over a
 * connection whose search path is that schema, and the destructor drops it over the plain
 * connection.
 */
#include "TestServer.h"

#include "db/DbConnection.h"
#include "db/ServerConnection.h"
#include "db/SqlBackend.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace myovera::test {

namespace {

// Opens a connection for this one statement; error is written only on failure.
bool runOnServer(const QString& sql, const QString& connection, QString& error) {
    DbConnection server(serverBackend());
    if (!server.openServer(serverconnection::connectOptions(connection).options)) {
        error = server.lastError();
        return false;
    }
    QSqlQuery query(server.database());
    if (!query.exec(sql)) {
        error = query.lastError().text();
        return false;
    }
    return true;
}

} // namespace

bool testsUseServer() {
    return qEnvironmentVariable("MYOVERA_TEST_BACKEND") == QLatin1String("server");
}

QString testServerTlsFolder() {
    // The host must start the text or follow a space: "host=/tmp/pg port=5" gives /tmp/pg/tls. The
    // port file there tells whether the listener exists.
    static const QRegularExpression host(QStringLiteral("(?:^|\\s)host=(\\S+)"));
    const QString folder = host.match(qEnvironmentVariable("MYOVERA_TEST_SERVER")).captured(1) +
                           QStringLiteral("/tls");
    return QFileInfo::exists(folder + QStringLiteral("/port")) ? folder : QString();
}

QString ServerTestSchema::serverConnection() {
    const QString connection = qEnvironmentVariable("MYOVERA_TEST_SERVER");
    if (connection.isEmpty())
        qFatal("MYOVERA_TEST_SERVER names no database server; scripts/test starts one");
    return connection;
}

QString ServerTestSchema::emptySchemaConnection(const QString& schema) {
    return serverConnection() + QStringLiteral(" options='-c search_path=%1'").arg(schema);
}

ServerTestSchema::ServerTestSchema()
    : schema_(QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128)),
      connection_(emptySchemaConnection(schema_)) {
    DbConnection server(serverBackend());
    QString error;
    // PostgreSQL accepts a search path naming a schema that does not exist yet, so this same
    // connection can create it and then its tables.
    bool ok = server.openServer(serverconnection::connectOptions(connection_).options);
    if (ok) {
        QSqlDatabase db = server.database();
        QSqlQuery create(db);
        ok = create.exec(QStringLiteral("CREATE SCHEMA ") + schema_);
        error = create.lastError().text();
        // Skipped when CREATE SCHEMA failed, which keeps that error's text for the message below.
        ok = ok && serverBackend().createTables(db, error);
    } else {
        error = server.lastError();
    }
    if (!ok)
        qFatal("cannot make a test schema on the server: %s", qPrintable(error));
}

ServerTestSchema::~ServerTestSchema() {
    QString error;
    // CASCADE takes the tables along. A failure only warns and leaves the schema on the server.
    if (!runOnServer(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema_), serverConnection(),
                     error))
        qWarning("cannot drop the test schema %s: %s", qPrintable(schema_), qPrintable(error));
}

} // namespace myovera::test
