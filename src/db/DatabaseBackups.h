#pragma once

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_backup;
class QTemporaryFile;

namespace myovera {

// The automatic backups of the database file: a folder "Backups" beside the
// file, readable by its owner only, holding copies named by the moment they
// were written. Only a copy that passed its check carries such a name; one
// being written has a temporary name and never counts.
namespace backups {

struct BackupFile {
    QString path;
    QDateTime written; // from the name, local time
    qint64 size = 0;
};

// How many copies stay: the newest of each of the last days and weeks that
// have one (a copy may count for both).
inline constexpr int DailyCopies = 7;
inline constexpr int WeeklyCopies = 4;

// <folder of the database file>/Backups
QString folderFor(const QString& databasePath);
// Myovera_V_1_0_Backup_<yyyy-MM-dd_HH-mm-ss>.db
QString fileNameFor(const QDateTime& written);

// The counted copies in folder, newest first.
QList<BackupFile> list(const QString& folder);
// Whether a copy is due: none is dated on the day of now.
bool isDue(const QList<BackupFile>& newestFirst, const QDateTime& now);
// The copies that the 7 daily and 4 weekly ones leave over (ISO weeks).
QList<BackupFile> beyondRetention(const QList<BackupFile>& newestFirst);

// What a copy holds, read without changing it.
struct Contents {
    bool whole = false; // a database of this program's version that passed its check
    int patients = 0;
    int measurements = 0;
};
// With fullCheck, every page of the file is checked (PRAGMA integrity_check);
// without, only what the counts read.
Contents inspect(const QString& path, bool fullCheck);

} // namespace backups

// Writes one backup of the open database file in steps, so that the program
// stays usable meanwhile: SQLite's online backup into a temporary file in the
// backup folder, its check, and only then the copy's own name. What the
// program writes through the same connection meanwhile goes into the copy
// too. Destroying the writer before it finished leaves no file behind.
class BackupWriter {
public:
    enum class Step { Going, Written, Failed };

    // source: the open connection to the database file.
    BackupWriter(QSqlDatabase source, QString folder, QDateTime written);
    ~BackupWriter();
    BackupWriter(const BackupWriter&) = delete;
    BackupWriter& operator=(const BackupWriter&) = delete;

    // Makes the folder (owner-only) and the temporary file; false with the
    // reason in error().
    bool begin();
    // Copies up to pages pages. Written: the checked copy has its name.
    Step step(int pages);

    int pagesDone() const;
    int pageCount() const;
    const QString& error() const { return error_; }
    QString targetPath() const;

private:
    Step fail(const QString& reason);
    Step finish();
    void release();

    QSqlDatabase source_;
    QString folder_;
    QDateTime written_;
    std::unique_ptr<QTemporaryFile> file_;
    sqlite3* target_ = nullptr;
    sqlite3_backup* backup_ = nullptr;
    QString error_;
};

} // namespace myovera
