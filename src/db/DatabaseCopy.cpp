/*
 * Backs up the database, from the file or from the server, into a file the user names. Both kinds
 * go through writeCopy, which has a temporary file filled, opens it again to check its version and
 * then renames it over the target. copyDatabase leads through the steps: question, closing the
 * open database, file name, copy, result, end of the program. The source is taken from the
 * settings, as the program's own connection is closed by then.
 */
#include "DatabaseCopy.h"

#include "Database.h"
#include "DatabaseUserInterface.h"
#include "DbConnection.h"
#include "Schema.h"
#include "ServerConnection.h"
#include "ServerSchema.h"
#include "SqlBackend.h"
#include "TableDefinitions.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace myovera {

namespace {

// Goes through UTF-16, so characters outside the local 8-bit encoding survive in the path.
std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFileInfo(path).absoluteFilePath().toStdU16String());
}

// An unreadable version is an empty optional, which compares unequal to DatabaseVersion and so
// fails the check like a wrong one.
bool opensWithRightVersion(const QString& path) {
    Database check;
    return check.connectTo(path) && check.readDatabaseVersion() == DatabaseVersion;
}

} // namespace

DatabaseCopy::DatabaseCopy(Database& db, SettingsStore& settings, const WorkingTexts& texts,
                           DatabaseUserInterface& ui, Clock& clock)
    : db_(db), settings_(settings), texts_(texts), ui_(ui), clock_(clock) {}

// 5 March 2024, 09:07 gives Myovera_V_1_0_Copy_2024_3_5__9_7.db.
QString DatabaseCopy::proposedCopyName(const QDateTime& now) {
    const QDate date = now.date();
    const QTime time = now.time();
    return QStringLiteral("Myovera_V_1_0_Copy_%1_%2_%3__%4_%5.db")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute());
}

// An empty file of our own beside the target (owner-only), filled by fill,
// checked, and only then put in the target's place.
bool DatabaseCopy::writeCopy(const QString& target,
                             const std::function<bool(const QString& copyPath)>& fill) {
    if (target.isEmpty())
        return false;
    // Made in the target's directory, so the rename below stays within one file system. On an
    // early return the destructor removes the file; after the rename its old name no longer
    // exists.
    QTemporaryFile copy(QFileInfo(target).absolutePath() + QStringLiteral("/.myovera-copy-XXXXXX"));
    if (!copy.open())
        return false;
    const QString copyPath = copy.fileName();
    copy.close();
    if (!fill(copyPath) || !opensWithRightVersion(copyPath))
        return false;

    // Replaces an existing target in one step. With the error code given, a failed rename is
    // reported through it instead of by an exception.
    std::error_code error;
    std::filesystem::rename(nativePath(copyPath), nativePath(target), error);
    return !error;
}

bool DatabaseCopy::copyDatabaseFile(const QString& source, const QString& target) {
    // A missing source ends here, before a temporary file is made.
    if (!QFileInfo(source).isFile())
        return false;
    return writeCopy(target, [&source](const QString& copyPath) {
        DbConnection connection;
        if (!connection.open(source))
            return false;
        QSqlDatabase db = connection.database();
        QString error;
        return schema::copyInto(db, copyPath, error);
    });
}

bool DatabaseCopy::copyServerDatabase(const QString& connectOptions, const QString& target,
                                      const DatabaseTransfer::Progress& progress) {
    return writeCopy(target, [&](const QString& copyPath) {
        DbConnection server(serverBackend());
        if (!server.openServer(connectOptions))
            return false;
        QSqlDatabase source = server.database();
        QString error;
        // The file takes the place of the empty one made for it.
        QFile::remove(copyPath);
        if (!serverschema::beginSnapshot(source, error) ||
            !schema::createDatabaseFile(copyPath, error))
            return false;
        DbConnection file;
        if (!file.open(copyPath))
            return false;
        QSqlDatabase copy = file.database();
        // createDatabaseFile has already made the tables, hence false. The snapshot must last for
        // the whole call, since copyRows reads the source twice: once to count the rows, once to
        // copy them.
        const bool copied = DatabaseTransfer(source, copy, progress).copyRows(false);
        serverschema::endSnapshot(source);
        return copied;
    });
}

bool DatabaseCopy::copyDatabase() {
    if (!ui_.confirm(texts_[msg::CopyDatabaseQuestion]))
        return false;
    ui_.prepareProgramEnd();
    db_.closeDatabase();
    clock_.waitMs(300, false);

    // A cancelled dialog leaves target empty. writeCopy refuses that for the file, and the server
    // branch is skipped, so both end with the error box.
    const QString target = ui_.chooseCopyFile(proposedCopyName(QDateTime::currentDateTime()));
    const QString server = settings_.readDatabaseServer();
    bool copied = false;
    if (server.isEmpty()) {
        copied = copyDatabaseFile(settings_.readDatabasePath(), target);
    } else if (!target.isEmpty()) {
        const QString text = texts_[msg::BackupProgress];
        // The callback holds text by reference, which works because the copy runs to its end
        // within this call. Its false, when the user cancels, stops the transfer.
        copied = copyServerDatabase(serverconnection::connectOptions(server).options, target,
                                    [this, &text](qint64 done, qint64 total) {
                                        return ui_.showProgress(text, done, total);
                                    });
        ui_.hideProgress();
    }
    if (copied)
        ui_.showInformation(texts_[msg::DatabaseCopiedMessage]);
    else
        ui_.showError(texts_[msg::DatabaseCopyFailedError]);
    ui_.endProgram();
    return true;
}

} // namespace myovera
