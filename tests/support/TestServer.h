#pragma once

#include <QString>

namespace myovera::test {

// The database server of the test command. A test program registered for
// the server (MYOVERA_TEST_BACKEND=server) puts every database it makes on
// the server named by MYOVERA_TEST_SERVER, each in a schema of its own.
bool testsUseServer();

// The test server's TLS listener on the loopback address (scripts/test-server
// start <folder> tls): the folder with its port, ca.crt (the authority of the
// server's certificate for localhost and 127.0.0.1) and other-ca.crt; empty
// when the server has none.
QString testServerTlsFolder();

// A schema of its own on the test server with the program's empty tables,
// dropped again when this object goes.
class ServerTestSchema {
public:
    ServerTestSchema();
    ~ServerTestSchema();
    ServerTestSchema(const ServerTestSchema&) = delete;
    ServerTestSchema& operator=(const ServerTestSchema&) = delete;

    // The connection as a user would name it, reaching this schema only.
    const QString& connection() const { return connection_; }
    const QString& name() const { return schema_; }
    // The same for a schema without tables.
    static QString emptySchemaConnection(const QString& schema);
    // The test server's own connection.
    static QString serverConnection();

private:
    QString schema_;
    QString connection_;
};

} // namespace myovera::test
