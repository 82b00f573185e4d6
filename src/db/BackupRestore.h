#pragma once

#include "DatabaseBackups.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace myovera {

class Clock;
class Database;
class DatabaseUserInterface;
class WorkingTexts;

// Going back to an automatic backup of the database file (options panel):
// the list of copies with what they hold, and the restore, which keeps the
// current file aside and ends the program as a change of the file does.
class BackupRestore {
public:
    struct Entry {
        backups::BackupFile file;
        backups::Contents contents;
    };

    BackupRestore(Database& db, const WorkingTexts& texts, DatabaseUserInterface& ui, Clock& clock);

    // The copies of the open database file, newest first.
    QList<Entry> entries() const;
    enum class Outcome {
        Declined, // the user said no; nothing changed
        Unusable, // the copy failed its check (told); nothing changed
        Ended,    // the program was ended
    };
    // Checks the copy in full and asks before anything is replaced.
    Outcome restore(const Entry& entry);

    // Myovera_V_1_0_before_restore_<yyyy-MM-dd_HH-mm-ss>.db, beside the file.
    static QString asideName(const QDateTime& now);
    // The date and time of a copy as the lists show it.
    static QString shownTime(const QDateTime& written);

private:
    Database& db_;
    const WorkingTexts& texts_;
    DatabaseUserInterface& ui_;
    Clock& clock_;
};

} // namespace myovera
