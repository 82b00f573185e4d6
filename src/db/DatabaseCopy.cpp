#include "DatabaseCopy.h"

#include "Database.h"
#include "DatabaseUserInterface.h"
#include "DbConnection.h"
#include "Schema.h"
#include "TableDefinitions.h"
#include "i18n/MessageCatalogue.h"
#include "platform/Clock.h"
#include "settings/SettingsStore.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>

namespace myovera {

namespace {

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(QFileInfo(path).absoluteFilePath().toStdU16String());
}

bool opensWithRightVersion(const QString& path) {
    Database check;
    return check.connectTo(path) && check.readDatabaseVersion() == DatabaseVersion;
}

} // namespace

DatabaseCopy::DatabaseCopy(Database& db, SettingsStore& settings, const WorkingTexts& texts,
                           DatabaseUserInterface& ui, Clock& clock)
    : db_(db), settings_(settings), texts_(texts), ui_(ui), clock_(clock) {}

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

bool DatabaseCopy::copyDatabaseFile(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile() || target.isEmpty())
        return false;

    // An empty file of our own beside the target (owner-only), filled by the
    // database, checked, and only then put in the target's place.
    QTemporaryFile copy(QFileInfo(target).absolutePath() + QStringLiteral("/.myovera-copy-XXXXXX"));
    if (!copy.open())
        return false;
    const QString copyPath = copy.fileName();
    copy.close();

    bool written = false;
    {
        DbConnection connection;
        if (connection.open(source)) {
            QSqlDatabase db = connection.database();
            QString error;
            written = schema::copyInto(db, copyPath, error);
        }
    }
    if (!written || !opensWithRightVersion(copyPath))
        return false;

    std::error_code error;
    std::filesystem::rename(nativePath(copyPath), nativePath(target), error);
    return !error;
}

bool DatabaseCopy::copyDatabase() {
    if (!ui_.confirm(texts_[msg::CopyDatabaseQuestion]))
        return false;
    ui_.prepareProgramEnd();
    db_.closeDatabase();
    clock_.waitMs(300, false);

    const QString target = ui_.chooseCopyFile(proposedCopyName(QDateTime::currentDateTime()));
    if (copyDatabaseFile(settings_.readDatabasePath(), target))
        ui_.showInformation(texts_[msg::DatabaseCopiedMessage]);
    else
        ui_.showError(texts_[msg::DatabaseCopyFailedError]);
    ui_.endProgram();
    return true;
}

} // namespace myovera
