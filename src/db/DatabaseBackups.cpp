/*
 * Names, lists, thins out and checks the backup copies of the database file, and writes new ones.
 * A BackupWriter needs begin once and then step until it no longer returns Going. The pages go
 * into a temporary file, which is closed, inspected in full and only then renamed, so that list,
 * which goes by the name, does not find a copy in progress. The time in the name is the only
 * record of a copy's age; both the daily check and the retention rule rest on it.
 */
#include "DatabaseBackups.h"

#include "TableDefinitions.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <sqlite3.h>

namespace myovera {

namespace {

const QString NamePrefix = QStringLiteral("Myovera_V_1_0_Backup_");
const QString NameSuffix = QStringLiteral(".db");
const QString NameTimeFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
// Left behind only by a program that was killed while writing a copy.
const QString UnfinishedPrefix = QStringLiteral(".myovera-backup-");

// Goes through UTF-16, so that folder names with letters outside ASCII reach the file system
// intact.
std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFileInfo(path).absoluteFilePath().toStdU16String());
}

// The year is the one the ISO week belongs to, not the calendar year: 2024-12-30 lies in week 1 of
// 2025 and gives 202501. With the calendar year, one week could get two keys around New Year.
int weekKey(const QDate& date) {
    int year = 0;
    const int week = date.weekNumber(&year);
    return year * 100 + week;
}

// The newest copy of each of the first count distinct keys.
template <typename Key>
void keepNewestPer(const QList<backups::BackupFile>& newestFirst, int count, Key key,
                   QList<bool>& kept) {
    // A key is compared with the previous one only, so the list must be sorted by time. Days or
    // weeks without a copy use up none of the count. Marks are only set, never cleared, so several
    // passes over the same kept list add up.
    int taken = 0;
    std::optional<decltype(key(QDate()))> last;
    for (qsizetype i = 0; i < newestFirst.size() && taken < count; ++i) {
        const auto current = key(newestFirst[i].written.date());
        if (last && *last == current)
            continue;
        last = current;
        kept[i] = true;
        ++taken;
    }
}

// A connection of its own that only reads the file.
class ReadingConnection {
public:
    // The random name keeps this connection apart from others in Qt's global list. The local db
    // object is gone when the constructor ends, which matters for the destructor: removeDatabase
    // wants no QSqlDatabase object of that name left.
    explicit ReadingConnection(const QString& path)
        : name_(QStringLiteral("myovera-backup-") +
                QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        opened_ = QFileInfo(path).isFile() && db.open();
    }
    ~ReadingConnection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    ReadingConnection(const ReadingConnection&) = delete;
    ReadingConnection& operator=(const ReadingConnection&) = delete;

    // The first value the statement gives; nothing on an error.
    std::optional<QVariant> ask(const QString& sql) const {
        // A file that did not open answers like a failed statement, so callers need only one test.
        if (!opened_)
            return std::nullopt;
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(sql) || !query.next())
            return std::nullopt;
        return query.value(0);
    }

private:
    QString name_;
    bool opened_ = false;
};

} // namespace

namespace backups {

QString folderFor(const QString& databasePath) {
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("Backups"));
}

QString fileNameFor(const QDateTime& written) {
    return NamePrefix + written.toString(NameTimeFormat) + NameSuffix;
}

QList<BackupFile> list(const QString& folder) {
    QList<BackupFile> found;
    const QFileInfoList files = QDir(folder).entryInfoList(
        {NamePrefix + QLatin1Char('*') + NameSuffix}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        // Cuts out what stands between prefix and suffix: a name of 43 characters, less 21 and 3,
        // leaves 19, such as 2024-03-05_14-30-00. A file whose middle part is no valid time is
        // passed over and so never reaches the retention rule.
        const QString stamp = file.fileName().mid(
            NamePrefix.size(), file.fileName().size() - NamePrefix.size() - NameSuffix.size());
        const QDateTime written = QDateTime::fromString(stamp, NameTimeFormat);
        if (written.isValid())
            found.append({file.absoluteFilePath(), written, file.size()});
    }
    std::sort(found.begin(), found.end(),
              [](const BackupFile& a, const BackupFile& b) { return a.written > b.written; });
    return found;
}

bool isDue(const QList<BackupFile>& newestFirst, const QDateTime& now) {
    // True for an empty list, so the first copy is due at once.
    return std::none_of(newestFirst.begin(), newestFirst.end(), [&now](const BackupFile& file) {
        return file.written.date() == now.date();
    });
}

QList<BackupFile> beyondRetention(const QList<BackupFile>& newestFirst) {
    // The two passes mark the same list, and a copy goes only when neither marked it. With one
    // copy a day from 1 to 20 March 2024, the daily pass keeps the 14th to the 20th; the weekly
    // pass keeps the 20th, 17th, 10th and 3rd. Nine stay and eleven are returned.
    QList<bool> kept(newestFirst.size(), false);
    keepNewestPer(
        newestFirst, DailyCopies, [](const QDate& date) { return date; }, kept);
    keepNewestPer(newestFirst, WeeklyCopies, weekKey, kept);
    QList<BackupFile> beyond;
    for (qsizetype i = 0; i < newestFirst.size(); ++i) {
        if (!kept[i])
            beyond.append(newestFirst[i]);
    }
    return beyond;
}

Contents inspect(const QString& path, bool fullCheck) {
    const ReadingConnection file(path);
    Contents contents;
    if (fullCheck) {
        const std::optional<QVariant> check = file.ask(QStringLiteral("PRAGMA integrity_check"));
        // A sound file gives the single row "ok"; otherwise the first row describes a problem.
        // Returning here leaves whole false and the counts at 0.
        if (!check || check->toString() != QLatin1String("ok"))
            return contents;
    }
    const std::optional<QVariant> version =
        file.ask(QStringLiteral("SELECT DatabaseVers FROM TabIni"));
    const std::optional<QVariant> patients =
        file.ask(QStringLiteral("SELECT COUNT(*) FROM TabPatient"));
    const std::optional<QVariant> measurements =
        file.ask(QStringLiteral("SELECT COUNT(*) FROM TabMessung"));
    if (!version || version->toInt() != DatabaseVersion || !patients || !measurements)
        return contents;
    contents.whole = true;
    contents.patients = patients->toInt();
    contents.measurements = measurements->toInt();
    return contents;
}

} // namespace backups

BackupWriter::BackupWriter(QSqlDatabase source, QString folder, QDateTime written)
    : source_(std::move(source)), folder_(std::move(folder)), written_(std::move(written)) {}

BackupWriter::~BackupWriter() {
    release();
}

QString BackupWriter::targetPath() const {
    return QDir(folder_).filePath(backups::fileNameFor(written_));
}

void BackupWriter::release() {
    // The backup must finish before its target closes: sqlite3_close refuses a connection with an
    // unfinished backup. The pointers are cleared so that a second release, from the destructor
    // for example, does nothing.
    if (backup_)
        sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    if (target_)
        sqlite3_close(target_);
    target_ = nullptr;
    file_.reset(); // removes an unfinished copy
}

BackupWriter::Step BackupWriter::fail(const QString& reason) {
    release();
    error_ = reason;
    return Step::Failed;
}

// Removes all files with the unfinished prefix, so only one writer at a time may work in a folder.
// Failures after the temporary file has opened go through fail, which removes it again.
bool BackupWriter::begin() {
    const QFileInfo folder(folder_);
    if (folder.exists() && !folder.isDir()) {
        error_ = QStringLiteral("%1 is a file, not a folder").arg(folder_);
        return false;
    }
    if (!privatefiles::makePrivatePath(folder_)) {
        error_ = QStringLiteral("the folder %1 cannot be made").arg(folder_);
        return false;
    }
    // Copies that a killed program left unfinished.
    const QFileInfoList unfinished = QDir(folder_).entryInfoList(
        {UnfinishedPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : unfinished)
        QFile::remove(file.absoluteFilePath());

    file_ = std::make_unique<QTemporaryFile>(QDir(folder_).filePath(UnfinishedPrefix + "XXXXXX"));
    if (!file_->open()) {
        error_ = file_->errorString();
        file_.reset();
        return false;
    }
    // Only the handle is closed, so that SQLite can open the file by name; the QTemporaryFile
    // object still removes it when destroyed.
    file_->close();

    const QVariant handle = source_.driver() ? source_.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        fail(QStringLiteral("the database is not a file"));
        return false;
    }
    // This handle stays the property of the Qt driver; release closes only target_.
    sqlite3* source = *static_cast<sqlite3* const*>(handle.constData());
    if (sqlite3_open_v2(QFile::encodeName(file_->fileName()).constData(), &target_,
                        SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        backup_ = sqlite3_backup_init(target_, "main", source, "main");
    if (!backup_) {
        // SQLite reports a failed start on the target connection. The text is copied into a
        // QString before fail closes that connection.
        fail(QString::fromUtf8(sqlite3_errmsg(target_)));
        return false;
    }
    return true;
}

BackupWriter::Step BackupWriter::step(int pages) {
    // Also reached after Written or a failure, when there is no backup to go on with.
    if (!backup_)
        return Step::Failed;
    const int result = sqlite3_backup_step(backup_, pages);
    switch (result) {
    case SQLITE_OK:
    case SQLITE_BUSY:
    case SQLITE_LOCKED: // the program is writing just now: the next step goes on
        return Step::Going;
    case SQLITE_DONE:
        return finish();
    default:
        return fail(QString::fromUtf8(sqlite3_errstr(result)));
    }
}

BackupWriter::Step BackupWriter::finish() {
    // Both calls run before either result is looked at, so that nothing stays open on failure. The
    // target must be closed before the check opens the file anew and before it is renamed.
    const int finished = sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    const int closed = sqlite3_close(target_);
    target_ = nullptr;
    if (finished != SQLITE_OK)
        return fail(QString::fromUtf8(sqlite3_errstr(finished)));
    if (closed != SQLITE_OK)
        return fail(QString::fromUtf8(sqlite3_errstr(closed)));
    if (!backups::inspect(file_->fileName(), true).whole)
        return fail(QStringLiteral("the copy did not pass its check"));

    std::error_code renameError;
    // Within one folder, so this only changes the name. An existing file with the target name is
    // replaced, which QFile::rename would refuse.
    std::filesystem::rename(nativePath(file_->fileName()), nativePath(targetPath()), renameError);
    if (renameError)
        return fail(QString::fromStdString(renameError.message()));
    // The temporary name no longer exists after the rename, so there is nothing left to remove.
    file_->setAutoRemove(false);
    file_.reset();
    return Step::Written;
}

int BackupWriter::pageCount() const {
    return backup_ ? sqlite3_backup_pagecount(backup_) : 0;
}

int BackupWriter::pagesDone() const {
    // SQLite updates both numbers only during a step, so progress reads 0 before the first one,
    // and again once the backup has ended.
    return backup_ ? sqlite3_backup_pagecount(backup_) - sqlite3_backup_remaining(backup_) : 0;
}

} // namespace myovera
