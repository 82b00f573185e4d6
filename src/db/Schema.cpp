#include "Schema.h"

#include "DbConnection.h"
#include "SqlBackend.h"
#include "TableDefinitions.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace myovera::schema {

namespace {

// Text columns that give a row order compare without regard to case, as the
// surname and examiner lists should.
const char* const Tables[] = {
    "CREATE TABLE TabPatient ("
    " PatID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " Nachname VARCHAR(255) COLLATE NOCASE,"
    " Vorname VARCHAR(255),"
    " Geburtstag DATE,"
    " Geschlecht VARCHAR(255),"
    " Betr_Abt_Taet TEXT,"
    " Memo TEXT,"
    " betr_Anschrift TEXT,"
    " betr_Telefon TEXT,"
    " priv_Anschrift TEXT,"
    " priv_Telefon TEXT)",
    // The surname order; it also holds what the search by patient code
    // reads, so that search never leaves the index.
    "CREATE INDEX Nachname ON TabPatient (Nachname, PatID, Vorname, Geburtstag)",

    "CREATE TABLE TabUntersucher ("
    " UntersucherID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " Name VARCHAR(255) COLLATE NOCASE)",
    "CREATE INDEX Name ON TabUntersucher (Name)",

    "CREATE TABLE TabMessung ("
    " MessungsID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " PatID INTEGER,"
    " UntersucherID INTEGER,"
    " Datum DATETIME,"
    " DatumString VARCHAR(255),"
    " MeasMode VARCHAR(255),"
    " SchmerzMode VARCHAR(255),"
    " Memo TEXT,"
    " MessDat BLOB,"
    " Konfig BLOB,"
    " Info BLOB,"
    " MessErgeb BLOB,"
    " VersMessErgeb SMALLINT)",
    // the current-patient filter and the search by start time
    "CREATE INDEX TabMessung_PatID_Datum ON TabMessung (PatID, Datum)",

    "CREATE TABLE Berichte ("
    " BerichtID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " PatID INTEGER,"
    " UntersucherID INTEGER,"
    " Titel VARCHAR(255),"
    " Erstellt DATETIME,"
    " Geaendert DATETIME,"
    " Bericht BLOB)",
    "CREATE INDEX Berichte_PatID ON Berichte (PatID)",

    "CREATE TABLE TabIni (DatabaseVers SMALLINT)",
    "CREATE INDEX DatabasVers ON TabIni (DatabaseVers)",
};

// The database file: one program has it at a time.
class FileBackend final : public SqlBackend {
public:
    const char* driverName() const override { return DriverName; }
    bool isShared() const override { return false; }
    QString rowVersionExpression() const override { return QString(); }
    // The columns themselves compare without regard to case.
    QString caseInsensitiveOrder(const QString& field) const override { return field; }
    bool readsNestedQueries() const override { return true; }
    std::span<const char* const> tableStatements() const override { return Tables; }
    // Nobody else writes the file.
    bool createChangeNotices(QSqlDatabase&, QString&) const override { return true; }
    // AUTOINCREMENT keeps the highest key given.
    bool continueKeysAfterCopy(QSqlDatabase&, QString&) const override { return true; }
    bool isConnectionLost(const QSqlDatabase&) const override { return false; }
};

} // namespace

const SqlBackend& backend() {
    static const FileBackend file;
    return file;
}

void configure(QSqlDatabase& db, const QString& path) {
    // mode=rw: a missing file is an error instead of a new empty database.
    const QString uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?mode=rw");
    db.setDatabaseName(uri);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=0"));
}

bool lockExclusively(QSqlDatabase& db, QString& error) {
    if (!runSql(db, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), error) ||
        !runSql(db, QStringLiteral("BEGIN EXCLUSIVE"), error))
        return false;
    // A write that is rolled back: it needs the journal beside the file, so
    // it fails unless both file and directory are writable. In exclusive
    // mode the lock outlives the transaction.
    QSqlQuery version(db);
    bool ok = version.exec(QStringLiteral("PRAGMA user_version")) && version.next();
    if (ok) {
        const int value = version.value(0).toInt();
        version.finish();
        ok = runSql(db, QStringLiteral("PRAGMA user_version = %1").arg(value), error);
    } else {
        error = version.lastError().text();
    }
    QString rollbackError;
    const bool rolledBack = runSql(db, QStringLiteral("ROLLBACK"), rollbackError);
    if (ok && !rolledBack)
        error = rollbackError;
    return ok && rolledBack;
}

bool createDatabaseFile(const QString& path, QString& error) {
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            error = file.errorString();
            return false;
        }
    }
    bool created = false;
    {
        DbConnection connection;
        if (connection.open(path)) {
            QSqlDatabase db = connection.database();
            created = backend().createTables(db, error);
        } else {
            error = connection.lastError();
        }
    }
    if (!created)
        QFile::remove(path);
    return created;
}

bool copyInto(QSqlDatabase& db, const QString& path, QString& error) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(path);
    if (query.exec())
        return true;
    error = query.lastError().text();
    return false;
}

} // namespace myovera::schema
