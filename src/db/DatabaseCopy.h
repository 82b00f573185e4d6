#pragma once

#include "DatabaseTransfer.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace myovera {

class Clock;
class DatabaseUserInterface;
class SettingsStore;
class Database;
class WorkingTexts;

// The backup copy of the database (options panel): of the file, or of the
// server's database into a file. The program ends
// after every copy, successful or not.
class DatabaseCopy {
public:
    DatabaseCopy(Database& db, SettingsStore& settings, const WorkingTexts& texts,
                 DatabaseUserInterface& ui, Clock& clock);

    // Handler of PDJXPButt_CopyDataBase. False when the user declined and
    // nothing happened; true when the program was ended.
    bool copyDatabase();

    // Myovera_V_1_0_Copy_<year>_<month>_<day>__<hour>_<minute>.db, numbers
    // without leading zeros.
    static QString proposedCopyName(const QDateTime& now);

    // Writes a consistent copy of the database at source to target
    // (replacing it), readable by its owner only, and checks that the copy
    // opens with the right version. target is untouched on failure.
    static bool copyDatabaseFile(const QString& source, const QString& target);
    // The same for the whole database on the server (connectOptions as made
    // by serverconnection::connectOptions), read as one consistent snapshot
    // while other workstations go on writing.
    static bool copyServerDatabase(const QString& connectOptions, const QString& target,
                                   const DatabaseTransfer::Progress& progress = {});

private:
    static bool writeCopy(const QString& target,
                          const std::function<bool(const QString& copyPath)>& fill);

    Database& db_;
    SettingsStore& settings_;
    const WorkingTexts& texts_;
    DatabaseUserInterface& ui_;
    Clock& clock_;
};

} // namespace myovera
