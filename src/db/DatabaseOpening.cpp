/*
 * Decides at start which database the program works with, and later changes to another file on the
 * user's wish. The start tries the server from the settings, then the stored path if there is one,
 * otherwise the default file, and asks the user when these give nothing. A file then passes
 * connectAndCheck, which tells a failed opening from a wrong version. The Result tells the caller
 * whether to go on, to run the start again or that the program was ended.
 */
#include "DatabaseOpening.h"

#include "Database.h"
#include "DatabaseServerChoice.h"
#include "DatabaseUserInterface.h"
#include "Schema.h"
#include "TableDefinitions.h"
#include "i18n/MessageCatalogue.h"
#include "platform/PrivateFiles.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace myovera {

namespace {

// Stored in place of a path after a file of the wrong version. Since it is not empty, the next
// start skips the default file as well and asks the user.
const QString InvalidPath = QLatin1String(SettingsStore::InvalidDatabaseMarker);

bool isFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The first start of a user: the empty database an installer would ship.
bool createDefaultDatabase(const QString& path) {
    // The folder has to exist before the file can be created. When either step fails,
    // openDatabaseAtStart goes on to ask the user for a file.
    QString error;
    return !path.isEmpty() && privatefiles::makePrivatePath(QFileInfo(path).absolutePath()) &&
           schema::createDatabaseFile(path, error);
}

} // namespace

DatabaseOpening::DatabaseOpening(Database& db, SettingsStore& settings, const WorkingTexts& texts,
                                 DatabaseUserInterface& ui, QString defaultPath)
    : db_(db), settings_(settings), texts_(texts), ui_(ui), defaultPath_(std::move(defaultPath)) {}

// Empty when the platform names no data folder. As defaultPath_ that is refused by isFile and
// createDefaultDatabase alike, so the user is asked.
QString DatabaseOpening::defaultDatabasePath() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/DB/Myovera_V_1_0.db");
}

// After Failed nothing is open; after WrongVersion the database still is, and the caller has to
// close it. A TabIni without rows gives Failed, while a version that is NULL reads as 0 and is
// compared like any other number.
DatabaseOpening::Check DatabaseOpening::connectAndCheck(const QString& path) {
    if (!db_.connectTo(path))
        return Check::Failed;
    const std::optional<int> version = db_.readDatabaseVersion();
    if (!version) {
        db_.closeDatabase();
        return Check::Failed;
    }
    return *version == DatabaseVersion ? Check::Accepted : Check::WrongVersion;
}

// Closes first, so the database is already released while the alarm waits for the user. endProgram
// returns to here, and callers hand the result on at once.
DatabaseOpening::Result DatabaseOpening::endWith(msg::Id message, bool greyOut) {
    db_.closeDatabase();
    ui_.showMessageAndWait(texts_[message], MessageKind::Alarm, greyOut);
    ui_.endProgram();
    return Result::ProgramEnded;
}

// The server chosen in the options panel. Nothing when it cannot be used
// and the user works with the file this time.
std::optional<DatabaseOpening::Result>
DatabaseOpening::openServerAtStart(const QString& connection) {
    const serverconnection::ConnectOptions options = serverconnection::connectOptions(connection);
    // An empty problem means to go on. Options that are refused never reach the server, and a
    // failed probe keeps the program from connecting.
    QString problem = DatabaseServerChoice::refusalText(texts_, options);
    if (problem.isEmpty()) {
        const ServerProbeResult probe = probeServer(options.options);
        problem = DatabaseServerChoice::problemText(texts_, probe);
        if (problem.isEmpty()) {
            if (db_.connectToServer(options.options) &&
                db_.readDatabaseVersion() == DatabaseVersion) {
                // What the program's own connection negotiated.
                const ServerTransport transport = db_.serverTransport().value_or(probe.transport);
                // The probe did not use this connection, so the transport is judged once more. The
                // probe's finding serves only when the driver gives no handle to ask.
                if (!transport.refused()) {
                    // Without encryption the database is still used, but the user is told, unless
                    // the connection is local.
                    if (!transport.encrypted && !transport.local)
                        ui_.showNotice(DatabaseServerChoice::transportText(texts_, transport));
                    return Result::Opened;
                }
                // A probe result filled in by hand, so that problemText words this refusal like
                // one found by the probe.
                ServerProbeResult refused;
                refused.outcome = ServerProbeResult::Outcome::PlainRefused;
                refused.server = transport.host;
                problem = DatabaseServerChoice::problemText(texts_, refused);
            } else {
                problem = texts_[msg::ServerUnreachableMessage];
            }
            // Reached after a failed connection and after a refused transport; the file must start
            // with nothing open.
            db_.closeDatabase();
        }
    }
    ui_.showMessageAndWait(problem, MessageKind::Alarm, false);
    if (ui_.confirm(texts_[msg::ServerFileFallbackQuestion]))
        return std::nullopt;
    ui_.endProgram();
    return Result::ProgramEnded;
}

DatabaseOpening::Result DatabaseOpening::openDatabaseAtStart() {
    const QString server = settings_.readDatabaseServer();
    if (!server.isEmpty()) {
        // Nothing returned means the user takes the file this time. The server setting is not
        // touched, so the next start tries the server again.
        if (const std::optional<Result> onServer = openServerAtStart(server))
            return *onServer;
    }
    const QString stored = settings_.readDatabasePath();
    QString path;
    // Set for the default file and for one the user names; a stored path that works need not be
    // written again.
    bool remember = false;
    if (stored != InvalidPath && isFile(stored)) {
        path = stored;
    } else if (stored.isEmpty() && (isFile(defaultPath_) || createDefaultDatabase(defaultPath_))) {
        path = defaultPath_;
        remember = true;
    } else {
        // "XXX", a stale path or no usable default: the user names the file.
        ui_.showMessageAndWait(texts_[msg::DatabasePathMissingAlarm], MessageKind::Alarm, false);
        path = ui_.chooseDatabaseFile(QDir::homePath());
        if (!isFile(path))
            return endWith(msg::NoDatabaseChosenAlarm, false);
        remember = true;
    }

    switch (connectAndCheck(path)) {
    case Check::Failed:
        return endWith(msg::DatabaseOpenFailedAlarm, false);
    case Check::WrongVersion:
        // Asks for another file when start-up comes back here.
        settings_.writeDatabasePath(InvalidPath);
        ui_.showMessageAndWait(texts_[msg::DatabaseVersionAlarm], MessageKind::Alarm, false);
        db_.closeDatabase();
        // The caller is to run the start again. With the marker stored, that run asks for a file,
        // unless a server is set and opens first.
        return Result::RestartStartup;
    case Check::Accepted:
        break;
    }
    // Written only after the version was accepted, so a file that failed is not remembered.
    if (remember)
        settings_.writeDatabasePath(QFileInfo(path).absoluteFilePath());
    return Result::Opened;
}

// Up to the closing of the current database, every way out returns Unchanged and leaves it open.
// From there on, every path ends the program.
DatabaseOpening::Result DatabaseOpening::changeDatabaseFile() {
    ui_.showMessageAndWait(texts_[msg::DatabasePathNotice], MessageKind::Info, true);
    const QString chosen =
        ui_.chooseDatabaseFile(QFileInfo(settings_.readDatabasePath()).absolutePath());
    if (chosen.isEmpty()) {
        ui_.showMessageAndWait(texts_[msg::DatabasePathCancelledMessage], MessageKind::Info, true);
        return Result::Unchanged;
    }
    if (!isFile(chosen)) {
        ui_.showMessageAndWait(texts_[msg::NoDatabaseChosenAlarm], MessageKind::Info, true);
        return Result::Unchanged;
    }

    // connectTo would close as well but ignores the result. Closing here stops at an error before
    // the chosen file is opened or stored.
    if (!db_.closeDatabase())
        return endWith(msg::DatabaseCloseErrorAlarm, true);
    switch (connectAndCheck(chosen)) {
    // The settings keep their old values here, so the next start tries the former database.
    case Check::Failed:
        return endWith(msg::DatabaseOpenFailedAlarm, false);
    case Check::WrongVersion:
        settings_.writeDatabasePath(InvalidPath);
        return endWith(msg::DatabaseVersionAlarm, false);
    case Check::Accepted:
        break;
    }
    // Every window starts from the new file: the program ends here too.
    settings_.writeDatabasePath(QFileInfo(chosen).absoluteFilePath());
    // The start asks the server setting before the path, so a server left there would win over the
    // file just chosen.
    settings_.writeDatabaseServer(QString());
    db_.closeDatabase();
    ui_.showMessageAndWait(texts_[msg::DatabaseChangedMessage], MessageKind::Info, true);
    ui_.endProgram();
    return Result::ProgramEnded;
}

} // namespace myovera
