#pragma once

#include <QString>
#include <optional>

namespace myovera::serverconnection {

// What the user names as the database server: a service name of the libpq
// service file, or a connection string (key=value pairs or a postgresql://
// address) with host, port, dbname, user, sslmode and the like.

enum class Refusal {
    Unreadable, // not a connection string libpq understands
    Password,   // holds a password: it belongs into ~/.pgpass
};

struct ConnectOptions {
    // libpq's key='value' pairs, each value quoted, for the driver.
    QString options;
    std::optional<Refusal> refusal;
    QString detail; // why it is unreadable
};

// The connection for the driver; a connection timeout is added unless the
// text gives one, so that an unreachable server does not keep the user
// waiting long.
ConnectOptions connectOptions(const QString& text);

// The passphrase of a client key (sslkey) is never asked for: libpq would
// ask on the terminal, which a desktop program does not have. A key with a
// passphrase then fails the connection with libpq's reason. Called before
// every connection.
void neverAskForKeyPassphrase();

} // namespace myovera::serverconnection
