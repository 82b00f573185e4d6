/*
 * Lists the backups of the current database file and puts a chosen one in its place. A restore
 * checks the backup in full, asks the user, closes the database, sets the current file aside and
 * then replaces it. Once the database is closed there is no way back into the running program, so
 * it ends whether or not the copying worked. Both copies go through the same routine, which leaves
 * the target untouched on failure.
 */
#include "BackupRestore.h"

#include "Database.h"
#include "DatabaseUserInterface.h"
#include "FieldValues.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace myovera {

namespace {

// 1,048,576 bytes at a time, so that a large database is not read into memory whole.
constexpr qint64 ChunkBytes = 1 << 20;

// Copies the file as a whole: target holds all of source or stays as it was.
bool copyWhole(const QString& source, const QString& target, QString& error) {
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly)) {
        error = from.errorString();
        return false;
    }
    // QSaveFile writes to a temporary file and renames it over the target on commit; until then
    // the target keeps its old content.
    QSaveFile to(target);
    if (!to.open(QIODevice::WriteOnly)) {
        error = to.errorString();
        return false;
    }
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(ChunkBytes);
        // An empty chunk before the end of the file means a read error, a short write a full or
        // failing disk. The error text is taken from whichever side failed.
        if (chunk.isEmpty() || to.write(chunk) != chunk.size()) {
            error = chunk.isEmpty() ? from.errorString() : to.errorString();
            to.cancelWriting();
            return false;
        }
    }
    if (!to.flush() || !to.commit()) {
        error = to.errorString();
        return false;
    }
    // Set after the commit, since the target is a new file by then.
    privatefiles::makeFilePrivate(target);
    return true;
}

} // namespace

BackupRestore::BackupRestore(Database& db, const WorkingTexts& texts, DatabaseUserInterface& ui,
                             Clock& clock)
    : db_(db), texts_(texts), ui_(ui), clock_(clock) {}

// The time is written with hyphens, 14:07:09 as 14-07-09, because colons are not allowed in
// Windows file names. The seconds keep names of separate restores apart.
QString BackupRestore::asideName(const QDateTime& now) {
    return QStringLiteral("Myovera_V_1_0_before_restore_%1.db")
        .arg(now.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
}

QString BackupRestore::shownTime(const QDateTime& written) {
    return fieldvalues::shortDate(written.date()) + QLatin1Char(' ') +
           QLocale().toString(written.time(), QLocale::ShortFormat);
}

QList<BackupRestore::Entry> BackupRestore::entries() const {
    QList<Entry> found;
    if (db_.filePath().isEmpty())
        return found;
    // Inspected with false, the lighter check, as the whole list is read before the user has
    // chosen.
    for (const backups::BackupFile& file : backups::list(backups::folderFor(db_.filePath())))
        found.append({file, backups::inspect(file.path, false)});
    return found;
}

BackupRestore::Outcome BackupRestore::restore(const Entry& entry) {
    const QString database = db_.filePath();
    if (database.isEmpty())
        return Outcome::Declined;
    // The list only read the counts; what goes back is checked in full.
    const backups::Contents checked = backups::inspect(entry.file.path, true);
    // Checked before the question and before the database is closed, so after an unusable backup
    // the user can go on working.
    if (!checked.whole) {
        ui_.showMessageAndWait(texts_[msg::RestoreUnusableMessage], MessageKind::Alarm, true);
        return Outcome::Unusable;
    }
    // Worked out once, so the name in the question is the name of the file written later. It lies
    // in the database's own folder.
    const QString aside = QFileInfo(database).absoluteDir().filePath(asideName(clock_.now()));
    if (!ui_.confirm(texts_[msg::RestoreQuestion]
                         .arg(shownTime(entry.file.written))
                         .arg(checked.patients)
                         .arg(checked.measurements)
                         .arg(QFileInfo(aside).fileName())))
        return Outcome::Declined;

    // The order counts: the program prepares its end while the database is still open, and the
    // file is copied only after it has been closed.
    ui_.prepareProgramEnd();
    db_.closeDatabase();
    QString error;
    // The current file stays whole in its place until the copy replaces it
    // at once.
    if (copyWhole(database, aside, error) && copyWhole(entry.file.path, database, error)) {
        ui_.showMessageAndWait(texts_[msg::DatabaseChangedMessage], MessageKind::Info, true);
    } else {
        ui_.showMessageAndWait(texts_[msg::RestoreFailedMessage].arg(error), MessageKind::Alarm,
                               true);
    }
    // Reached after success and failure alike, because the database stays closed from here on.
    ui_.endProgram();
    return Outcome::Ended;
}

} // namespace myovera
