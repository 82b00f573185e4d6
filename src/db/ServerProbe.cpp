/*
 * Tests a server connection through libpq directly and sorts the finding into one outcome. A
 * failed connection is judged by its TLS state first, then by the error code in the message. An
 * open one is judged by its transport before any query of the probe is sent. The queries then ask
 * whether the version table exists, and after that either whether the database is empty or which
 * version is stored. Smart pointers release the connection and the results on each return.
 */
#include "ServerProbe.h"

#include "ServerConnection.h"
#include "TableDefinitions.h"

#include <QRegularExpression>
#include <libpq-fe.h>
#include <memory>
#include <poll.h>

namespace myovera {

namespace {

using Outcome = ServerProbeResult::Outcome;

struct ConnectionCloser {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
using Connection = std::unique_ptr<PGconn, ConnectionCloser>;

struct ResultClearer {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultClearer>;

// Connects with the server's messages in their verbose form, which carries
// the error code: the words may be in any language, the code is not.
// failedInTls: the connection failed while TLS was being set up (libpq's own
// state, whatever the language of its message).
Connection connect(const QString& connectOptions, bool& failedInTls) {
    failedInTls = false;
    serverconnection::neverAskForKeyPassphrase();
    Connection connection(PQconnectStart(connectOptions.toUtf8().constData()));
    if (!connection || PQstatus(connection.get()) == CONNECTION_BAD)
        return connection;
    // Set before polling starts, as failureOutcome looks for the code in the message a failed
    // attempt leaves.
    PQsetErrorVerbosity(connection.get(), PQERRORS_VERBOSE);
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    ConnStatusType before = PQstatus(connection.get());
    while (polling != PGRES_POLLING_OK && polling != PGRES_POLLING_FAILED) {
        // The socket is asked for anew in each round, since libpq may change it, as when it tries
        // the next address.
        pollfd socket{PQsocket(connection.get()),
                      short(polling == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        // connect_timeout bounds the whole; this only keeps waiting calm.
        if (socket.fd >= 0 && poll(&socket, 1, 1000) < 0)
            break;
        // Taken before the call, because a failure sets the status to CONNECTION_BAD and the stage
        // it happened in is lost.
        before = PQstatus(connection.get());
        polling = PQconnectPoll(connection.get());
    }
    failedInTls = polling == PGRES_POLLING_FAILED && before == CONNECTION_SSL_STARTUP;
    return connection;
}

// The connection's setting as libpq uses it (from the text, the service
// file or the default).
QString settingOf(PGconn* connection, const char* keyword) {
    QString value;
    // The list belongs to the caller and is null when memory runs out. A keyword without a value
    // gives an empty string.
    PQconninfoOption* options = PQconninfo(connection);
    for (const PQconninfoOption* option = options; option && option->keyword; ++option) {
        if (qstrcmp(option->keyword, keyword) == 0 && option->val)
            value = QString::fromUtf8(option->val);
    }
    PQconninfoFree(options);
    return value;
}

// A socket folder, the name localhost or an address of the loopback network.
bool isLocalHost(const QString& host) {
    return host.isEmpty() || host.startsWith(QLatin1Char('/')) ||
           host.startsWith(QLatin1Char('@')) ||
           host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1");
}

// Sorts a failure that did not happen in TLS setup. A missing password is asked about first,
// because libpq reports it itself, without a code. In a verbose message with "FATAL:  28P01: " the
// pattern takes 28P01, and the leading 28 gives LoginRefused. Without a match the code is empty
// and the outcome is Unreachable.
Outcome failureOutcome(PGconn* connection, const QString& message) {
    if (PQconnectionNeedsPassword(connection))
        return Outcome::LoginRefused;
    static const QRegularExpression code(QStringLiteral(":  ([0-9A-Z]{5}): "));
    const QString sqlState = code.match(message).captured(1);
    if (sqlState.startsWith(QLatin1String("28")))
        return Outcome::LoginRefused; // invalid authorization
    if (sqlState == QLatin1String("3D000"))
        return Outcome::DatabaseMissing;
    return Outcome::Unreachable;
}

// Host db1 with port 5432 gives db1:5432; a socket folder such as /tmp stands without its port.
QString serverName(PGconn* connection) {
    const QString host = QString::fromUtf8(PQhost(connection));
    const QString port = QString::fromUtf8(PQport(connection));
    return port.isEmpty() || host.startsWith(QLatin1Char('/')) ? host
                                                               : host + QLatin1Char(':') + port;
}

// PQexec may return null; PQresultStatus then reports a fatal error and PQntuples 0, so the
// callers need no null test.
Result exec(PGconn* connection, const char* sql) {
    return Result(PQexec(connection, sql));
}

} // namespace

// Without an open connection the default values come back, and refused() is true for them;
// probeServer therefore checks the status before it asks for the transport.
ServerTransport transportOf(PGconn* connection) {
    ServerTransport transport;
    if (!connection || PQstatus(connection) != CONNECTION_OK)
        return transport;
    // The name given, not the address it led to: a name of another
    // computer counts as another computer.
    transport.host = QString::fromUtf8(PQhost(connection));
    transport.local = isLocalHost(transport.host);
    transport.encrypted = PQsslInUse(connection) == 1;
    if (transport.encrypted)
        transport.protocol = QString::fromUtf8(PQsslAttribute(connection, "protocol"));
    const QString mode = settingOf(connection, "sslmode");
    transport.verified = transport.encrypted && mode == QLatin1String("verify-full");
    // With sslmode prefer, an unencrypted connection to db1 leaves encrypted, local and plainAsked
    // false, so refused() is true; with disable it is false.
    transport.plainAsked = mode == QLatin1String("disable") || mode == QLatin1String("allow");
    return transport;
}

ServerProbeResult probeServer(const QString& connectOptions) {
    ServerProbeResult result;
    bool failedInTls = false;
    Connection connection = connect(connectOptions, failedInTls);
    if (!connection) {
        result.detail = QStringLiteral("out of memory");
        return result;
    }
    PGconn* pg = connection.get();
    if (PQstatus(pg) != CONNECTION_OK) {
        result.detail = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
        result.outcome =
            failedInTls ? Outcome::CertificateRefused : failureOutcome(pg, result.detail);
        return result;
    }
    result.database = QString::fromUtf8(PQdb(pg));
    result.user = QString::fromUtf8(PQuser(pg));
    result.server = serverName(pg);
    result.transport = transportOf(pg);
    if (result.transport.refused()) {
        // Nothing more goes over it.
        result.outcome = Outcome::PlainRefused;
        return result;
    }

    // to_regclass gives null for a missing table, where selecting from it would fail. The name is
    // in lower case because the server folds the unquoted TabIni so.
    const Result table = exec(pg, "SELECT to_regclass('tabini') IS NOT NULL");
    if (PQresultStatus(table.get()) != PGRES_TUPLES_OK || PQntuples(table.get()) != 1) {
        result.detail = QString::fromUtf8(PQerrorMessage(pg)).trimmed();
        result.outcome = Outcome::Unreachable;
        return result;
    }
    if (qstrcmp(PQgetvalue(table.get(), 0, 0), "t") != 0) {
        // An empty database, or one whose tables are not the program's.
        const Result any = exec(pg, "SELECT count(*) FROM pg_catalog.pg_tables "
                                    "WHERE schemaname = ANY (current_schemas(false))");
        // A count that fails is not taken for an empty database; it ends as OtherVersion.
        const bool empty = PQresultStatus(any.get()) == PGRES_TUPLES_OK &&
                           PQntuples(any.get()) == 1 &&
                           qstrcmp(PQgetvalue(any.get(), 0, 0), "0") == 0;
        result.outcome = empty ? Outcome::Empty : Outcome::OtherVersion;
        return result;
    }
    const Result version =
        exec(pg, "SELECT DatabaseVers FROM TabIni ORDER BY DatabaseVers LIMIT 1");
    const bool readable =
        PQresultStatus(version.get()) == PGRES_TUPLES_OK && PQntuples(version.get()) == 1;
    // No row or a failed query gives -1, and text that is no number gives 0.
    const int number = readable ? QByteArray(PQgetvalue(version.get(), 0, 0)).toInt() : -1;
    result.outcome = number == DatabaseVersion ? Outcome::Ready : Outcome::OtherVersion;
    return result;
}

} // namespace myovera
