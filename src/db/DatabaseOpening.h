#pragma once

#include <QString>

namespace myovera {

class DatabaseUserInterface;
class SettingsStore;
class TForm_DatBank;
class WorkingTexts;

// The choice of the database file: at start-up and from the options panel.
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
    DatabaseOpening(TForm_DatBank& db, SettingsStore& settings, const WorkingTexts& texts,
                    DatabaseUserInterface& ui, QString defaultPath = defaultDatabasePath());

    // <per-user data directory>/DB/Myovera_V_1_0.db
    static QString defaultDatabasePath();

    // Opened, RestartStartup or ProgramEnded.
    Result OpenDatabaseAtStart();
    // Handler of PDJXPButt_DatabaseDir: Unchanged or ProgramEnded.
    Result ChangeDatabaseFile();

private:
    enum class Check { Accepted, WrongVersion, Failed };
    Check connectAndCheck(const QString& path);
    Result endWith(int message, bool greyOut);
    QString askForFile(const QString& initialDirectory);

    TForm_DatBank& db_;
    SettingsStore& settings_;
    const WorkingTexts& texts_;
    DatabaseUserInterface& ui_;
    QString defaultPath_;
};

} // namespace myovera
