#pragma once

#include <QString>

typedef struct pg_conn PGconn;

namespace myovera {

// How a connection to the database server travels, as libpq negotiated it.
struct ServerTransport {
    bool local = false;      // a socket or the loopback address: nothing crosses the network
    bool encrypted = false;  // TLS
    QString protocol;        // e.g. TLSv1.3
    bool verified = false;   // sslmode=verify-full: the certificate and the host name checked
    QString host;            // the host name the connection was made to (and verified for)
    bool plainAsked = false; // sslmode=disable or allow: the connection asks for no encryption

    // Unencrypted to another computer without being asked for: patient data
    // would cross the network readable.
    bool refused() const { return !encrypted && !local && !plainAsked; }
};

// What libpq reports of an open connection.
ServerTransport transportOf(PGconn* connection);

// What a connection test found on the database server.
struct ServerProbeResult {
    enum class Outcome {
        Ready,              // the program's tables in the right version
        Empty,              // connected; the database holds no tables yet
        OtherVersion,       // connected; the tables belong to another version
        Unreachable,        // no answer, or the server does not take connections
        LoginRefused,       // user or password wrong, or the user may not log in
        DatabaseMissing,    // the server has no such database
        PlainRefused,       // connected unencrypted to another computer: not used
        CertificateRefused, // the encrypted connection failed: the certificate
                            // (or its file) did not pass, or the server offers none
    };
    Outcome outcome = Outcome::Unreachable;
    // As the server names them, after connecting.
    QString database;
    QString user;
    QString server; // host name and port, or the socket folder
    // The client library's own words on a failure (never a password).
    QString detail;
    // Of a connection that was made.
    ServerTransport transport;
};

// Connects with connectOptions (as made by serverconnection::connectOptions),
// reads the version row when there is one, and disconnects. Changes nothing.
ServerProbeResult probeServer(const QString& connectOptions);

} // namespace myovera
