#pragma once

#include <QString>

namespace myovera {

// What a connection test found on the database server.
struct ServerProbeResult {
    enum class Outcome {
        Ready,           // the program's tables in the right version
        Empty,           // connected; the database holds no tables yet
        OtherVersion,    // connected; the tables belong to another version
        Unreachable,     // no answer, or the server does not take connections
        LoginRefused,    // user or password wrong, or the user may not log in
        DatabaseMissing, // the server has no such database
    };
    Outcome outcome = Outcome::Unreachable;
    // As the server names them, after connecting.
    QString database;
    QString user;
    QString server; // host name and port, or the socket folder
    // The client library's own words on a failure (never a password).
    QString detail;
};

// Connects with connectOptions (as made by serverconnection::connectOptions),
// reads the version row when there is one, and disconnects. Changes nothing.
ServerProbeResult probeServer(const QString& connectOptions);

} // namespace myovera
