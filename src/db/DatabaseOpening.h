#pragma once

#include "i18n/MessageId.h"

#include <QString>
#include <optional>

namespace myovera {

class DatabaseUserInterface;
class SettingsStore;
class Database;
class WorkingTexts;

// The choice of the database file: at start-up and from the options panel.
// Choosing a file also leaves the database server.
class DatabaseOpening {
public:
    enum class Result {
        Opened,         // the database is open with the right version
        RestartStartup, // wrong version: run the start-up completion again
        ProgramEnded,   // endProgram() was called; nothing further may run
        Unchanged,      // (change only) cancelled; the open database stays
    };

    // defaultPath: the file tried when no path is stored, created with the
    // empty tables when missing.
    DatabaseOpening(Database& db, SettingsStore& settings, const WorkingTexts& texts,
                    DatabaseUserInterface& ui, QString defaultPath = defaultDatabasePath());

    // <per-user data directory>/DB/Myovera_V_1_0.db
    static QString defaultDatabasePath();

    // Opened, RestartStartup or ProgramEnded. With a server chosen, the
    // server; when it cannot be used, the user may work with the file.
    Result openDatabaseAtStart();
    // Handler of PDJXPButt_DatabaseDir: Unchanged or ProgramEnded.
    Result changeDatabaseFile();

private:
    enum class Check { Accepted, WrongVersion, Failed };
    Check connectAndCheck(const QString& path);
    std::optional<Result> openServerAtStart(const QString& connection);
    Result endWith(msg::Id message, bool greyOut);

    Database& db_;
    SettingsStore& settings_;
    const WorkingTexts& texts_;
    DatabaseUserInterface& ui_;
    QString defaultPath_;
};

} // namespace myovera
