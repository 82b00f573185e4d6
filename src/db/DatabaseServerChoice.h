#pragma once

#include "ServerConnection.h"
#include "ServerProbe.h"
#include "i18n/MessageKind.h"

#include <QString>

namespace myovera {

class Database;
class DatabaseUserInterface;
class SettingsStore;
class WorkingTexts;

// The choice between the database file and a database server (options
// panel): testing a connection, using the server, copying the file's
// database into an empty server database, and going back to the file.
// Every change takes effect at the next start: the program ends after it.
class DatabaseServerChoice {
public:
    DatabaseServerChoice(Database& db, SettingsStore& settings, const WorkingTexts& texts,
                         DatabaseUserInterface& ui);

    struct TestReport {
        QString text;
        MessageKind kind = MessageKind::Alarm;
        bool canUse = false;  // the server can be used as it is, or gets empty tables
        bool canCopy = false; // the file's database can be copied into it
    };
    // Tries the connection; changes nothing.
    TestReport test(const QString& connection) const;

    // The stored connection; empty while the file is used.
    QString storedConnection() const;
    bool isOnServer() const { return !storedConnection().isEmpty(); }

    // Each returns false, after telling why, when the connection cannot be
    // used (then nothing has changed), and true when the program has ended.
    bool useServer(const QString& connection);
    bool copyToServer(const QString& connection);
    void useFile();

    // The text for a connection test that did not find the program's
    // tables, or for a connection refused before trying; empty for Ready.
    static QString problemText(const WorkingTexts& texts, const ServerProbeResult& probe);
    static QString refusalText(const WorkingTexts& texts,
                               const serverconnection::ConnectOptions& options);
    // Whether the connection is encrypted and the server's certificate
    // verified (and for which name), in words a practice can act on.
    static QString transportText(const WorkingTexts& texts, const ServerTransport& transport);

private:
    bool endWith(const QString& connection, const QString& message);
    bool refuse(const QString& text);

    Database& db_;
    SettingsStore& settings_;
    const WorkingTexts& texts_;
    DatabaseUserInterface& ui_;
};

} // namespace myovera
