/*
 * Tests a connection to a database server and switches the program between its file and a server.
 * test, useServer and copyToServer pass the same two gates: connectOptions may refuse the
 * connection text, then probeServer tells what the server holds. endWith stores the choice, closes
 * the database and ends the program, while refuse shows the reason and leaves the settings alone.
 * The static text functions need no object, and DatabaseOpening words its start-up problems with
 * them.
 */
#include "DatabaseServerChoice.h"

#include "Database.h"
#include "DatabaseTransfer.h"
#include "DatabaseUserInterface.h"
#include "DbConnection.h"
#include "SqlBackend.h"
#include "i18n/MessageCatalogue.h"
#include "settings/SettingsStore.h"

namespace myovera {

using Outcome = ServerProbeResult::Outcome;

DatabaseServerChoice::DatabaseServerChoice(Database& db, SettingsStore& settings,
                                           const WorkingTexts& texts, DatabaseUserInterface& ui)
    : db_(db), settings_(settings), texts_(texts), ui_(ui) {}

QString DatabaseServerChoice::storedConnection() const {
    return settings_.readDatabaseServer();
}

// Empty when nothing was refused, so a caller may test the text instead of options.refusal.
QString DatabaseServerChoice::refusalText(const WorkingTexts& texts,
                                          const serverconnection::ConnectOptions& options) {
    if (!options.refusal)
        return QString();
    if (*options.refusal == serverconnection::Refusal::Password)
        return texts[msg::ServerPasswordRefusedMessage];
    // Trimming removes the blank left at the end when there is no detail to fill in.
    return texts[msg::ServerUnreadableMessage].arg(options.detail).trimmed();
}

QString DatabaseServerChoice::problemText(const WorkingTexts& texts,
                                          const ServerProbeResult& probe) {
    // There is no default, so a compiler can warn about an outcome added without a text. Such an
    // outcome would get the unreachable text below.
    switch (probe.outcome) {
    case Outcome::Ready:
        return QString();
    case Outcome::Empty:
        return texts[msg::ServerEmptyMessage];
    case Outcome::OtherVersion:
        return texts[msg::ServerOtherVersionMessage];
    case Outcome::LoginRefused:
        return texts[msg::ServerLoginRefusedMessage];
    case Outcome::DatabaseMissing:
        return texts[msg::ServerDatabaseMissingMessage];
    case Outcome::PlainRefused:
        return texts[msg::ServerPlainRefusedMessage].arg(probe.server);
    case Outcome::CertificateRefused:
        return texts[msg::ServerCertificateRefusedMessage].arg(probe.detail);
    case Outcome::Unreachable:
        break;
    }
    return texts[msg::ServerUnreachableMessage];
}

QString DatabaseServerChoice::transportText(const WorkingTexts& texts,
                                            const ServerTransport& transport) {
    // Encryption is judged before locality: an encrypted but unverified local connection gets the
    // unverified text, not the local one. The host is named only when the certificate was
    // verified.
    if (transport.encrypted && transport.verified)
        return texts[msg::ServerEncryptedVerifiedText].arg(transport.protocol, transport.host);
    if (transport.encrypted)
        return texts[msg::ServerEncryptedUnverifiedText].arg(transport.protocol);
    if (transport.local)
        return texts[msg::ServerLocalConnectionText];
    return texts[msg::ServerNotEncryptedText];
}

DatabaseServerChoice::TestReport DatabaseServerChoice::test(const QString& connection) const {
    // Starts as an alarm with canUse and canCopy false; the refusal and the failed outcomes change
    // just the text.
    TestReport report;
    const serverconnection::ConnectOptions options = serverconnection::connectOptions(connection);
    if (options.refusal) {
        report.text = refusalText(texts_, options);
        return report;
    }
    const ServerProbeResult probe = probeServer(options.options);
    // Put together before the outcome is known, but shown only for the three outcomes where the
    // database was reached. The arg call with three values replaces them in one pass, so a % sign
    // in a name is not taken for a placeholder.
    const QString connected =
        texts_[msg::ServerConnectedMessage].arg(probe.database, probe.server, probe.user) +
        QLatin1Char('\n') + transportText(texts_, probe.transport);
    switch (probe.outcome) {
    case Outcome::Ready:
        report = {connected, MessageKind::Info, true, false};
        break;
    case Outcome::Empty:
        // Using the server is possible because useServer creates the missing tables. Copying also
        // needs a database file to copy from, the condition copyToServer checks again.
        report = {connected + QLatin1Char('\n') + problemText(texts_, probe), MessageKind::Info,
                  true, !db_.filePath().isEmpty()};
        break;
    // The server was reached, yet kind stays Alarm and both flags false, as neither useServer nor
    // copyToServer accepts this outcome.
    case Outcome::OtherVersion:
        report.text = connected + QLatin1Char('\n') + problemText(texts_, probe);
        break;
    default:
        report.text = problemText(texts_, probe);
        break;
    }
    return report;
}

// The constant false lets callers tell the user and leave in one statement.
bool DatabaseServerChoice::refuse(const QString& text) {
    ui_.showMessageAndWait(text, MessageKind::Alarm, true);
    return false;
}

// An empty connection stands for the file. The setting is written before the program ends, since
// the next start reads it.
bool DatabaseServerChoice::endWith(const QString& connection, const QString& message) {
    settings_.writeDatabaseServer(connection);
    db_.closeDatabase();
    ui_.showMessageAndWait(message, MessageKind::Info, true);
    ui_.endProgram();
    return true;
}

bool DatabaseServerChoice::useServer(const QString& connection) {
    const serverconnection::ConnectOptions options = serverconnection::connectOptions(connection);
    if (options.refusal)
        return refuse(refusalText(texts_, options));
    // Probes afresh instead of relying on an earlier test, as the server may have changed since.
    // Ready needs no further step, Empty gets the tables first, and the rest is refused.
    const ServerProbeResult probe = probeServer(options.options);
    if (probe.outcome == Outcome::Empty) {
        DbConnection server(serverBackend());
        QString error;
        QSqlDatabase db = server.database();
        if (!server.openServer(options.options) || !serverBackend().createTables(db, error))
            return refuse(texts_[msg::ServerUnreachableMessage]);
    } else if (probe.outcome != Outcome::Ready) {
        return refuse(problemText(texts_, probe));
    }
    return endWith(connection.trimmed(), texts_[msg::ServerChosenMessage]);
}

bool DatabaseServerChoice::copyToServer(const QString& connection) {
    const serverconnection::ConnectOptions options = serverconnection::connectOptions(connection);
    if (options.refusal)
        return refuse(refusalText(texts_, options));
    if (!db_.isOpen() || db_.filePath().isEmpty())
        return false;
    const ServerProbeResult probe = probeServer(options.options);
    // Both outcomes mean that the program's tables are there already, and rows must not be mixed
    // into them. They need this text of their own, since problemText is empty for Ready.
    if (probe.outcome == Outcome::Ready || probe.outcome == Outcome::OtherVersion)
        return refuse(texts_[msg::ServerNotEmptyMessage]);
    if (probe.outcome != Outcome::Empty)
        return refuse(problemText(texts_, probe));

    DbConnection server(serverBackend());
    if (!server.openServer(options.options))
        return refuse(texts_[msg::ServerCopyFailedMessage].arg(server.lastError()));
    // The second argument false returns the program's existing connection without trying to open
    // it; isOpen() was checked above.
    QSqlDatabase source = QSqlDatabase::database(db_.connectionName(), false);
    QSqlDatabase target = server.database();
    const QString progressText = texts_[msg::ServerCopyProgress];
    // progressText is held by reference and must outlive transfer, so it is declared before it.
    DatabaseTransfer transfer(source, target, [this, &progressText](qint64 done, qint64 total) {
        return ui_.showProgress(progressText, done, total);
    });
    // With true the tables are created in the same transaction as the rows, so a failed or
    // cancelled copy rolls both back.
    const bool copied = transfer.copyRows(true);
    ui_.hideProgress();
    if (!copied)
        return refuse(texts_[msg::ServerCopyFailedMessage].arg(transfer.lastError()));
    return endWith(connection.trimmed(), texts_[msg::ServerCopiedMessage]);
}

// The stored file path is not touched, so the next start goes on from it.
void DatabaseServerChoice::useFile() {
    endWith(QString(), texts_[msg::FileChosenMessage]);
}

} // namespace myovera
