/*
 * Opens and closes one connection, to a database file or to a server, together with five tables,
 * and keeps the measurement and report tables on the current patient. Both connect methods close
 * what was open, create a DbConnection for their backend and end in openTables, which leaves all
 * tables open or nothing. A move of the patient row reaches patientRowChanged, which sets the
 * filters and reads the dependent tables again. Reasons for failures are kept in error_. Given a
 * clock, a ChangeWatch is started after a server connection and stopped at each close.
 */
#include "Database.h"

#include "ChangeWatch.h"
#include "DbConnection.h"
#include "FieldNames.h"
#include "Schema.h"
#include "SqlBackend.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace myovera {

Database::Database(QObject* parent)
    : QObject(parent), ADOTable_Pat(new DbTable(tables::Patient, this)),
      ADOTable_Untersucher(new DbTable(tables::Examiner, this)),
      ADOTable_Messung(new DbTable(tables::Measurement, this)),
      ADOTable_Berichte(new DbTable(tables::Report, this)),
      ADOTable_Ini(new DbTable(tables::Ini, this)) {
    // Must be connected before the tables open: the patient table's first current row then already
    // sets the filters.
    connect(ADOTable_Pat, &DbTable::currentChanged, this, &Database::patientRowChanged);
}

Database::Database(Clock& clock, QObject* parent) : Database(parent) {
    // The delegated constructor has created the tables by now, so the list holds valid pointers;
    // ChangeWatch keeps that list for good.
    watch_ = new ChangeWatch(clock, allTables(), this);
}

// Closes while the tables still exist. They are child objects, deleted by QObject's destructor
// only after the member connection_ is gone.
Database::~Database() {
    closeDatabase();
}

// The patient table must stay first: opening and rereading both go through this list, and the
// filters of later tables come from the current patient.
QList<DbTable*> Database::allTables() const {
    return {ADOTable_Pat, ADOTable_Untersucher, ADOTable_Messung, ADOTable_Berichte, ADOTable_Ini};
}

bool Database::isOpen() const {
    return connection_ != nullptr;
}

QString Database::connectionName() const {
    return connection_ ? connection_->name() : QString();
}

bool Database::connectTo(const QString& path) {
    closeDatabase();
    error_.clear();
    connection_ = std::make_unique<DbConnection>(fileBackend());
    path_ = QFileInfo(path).absoluteFilePath();
    bool ok = connection_->open(path);
    if (!ok) {
        error_ = connection_->lastError();
    } else {
        QSqlDatabase db = connection_->database();
        // The lock is taken before any table is read. If it fails, ok is false and openTables
        // closes the connection again.
        ok = schema::lockExclusively(db, error_);
    }
    // Called after a failure too: openTables(false) opens no table but does the cleaning up.
    return openTables(ok);
}

bool Database::connectToServer(const QString& connectOptions) {
    closeDatabase();
    error_.clear();
    connection_ = std::make_unique<DbConnection>(serverBackend());
    const bool ok = connection_->openServer(connectOptions);
    if (!ok)
        error_ = connection_->lastError();
    // The watch needs the open connection, so a failure returns before it. A version that cannot
    // be read compares unequal to DatabaseVersion, so no triggers are added then either.
    if (!openTables(ok))
        return false;
    // A database of another version is left as it is.
    if (watch_)
        watch_->start(connection_->name(), readDatabaseVersion() == DatabaseVersion);
    return true;
}

// After connecting (connected tells whether that worked): the five tables,
// or nothing open at all.
bool Database::openTables(bool connected) {
    bool ok = connected;
    // Patients first: their current row sets the filter of the tables after.
    for (DbTable* table : allTables()) {
        if (!ok)
            break;
        ok = table->open(connection_->name());
        if (!ok)
            error_ = table->lastError();
    }
    if (!ok) {
        // closeDatabase may put an error of its own into error_; the first reason is saved and put
        // back.
        const QString error = error_;
        closeDatabase();
        error_ = error;
    }
    return ok;
}

bool Database::connectionLost() const {
    return connection_ && connection_->backend().isConnectionLost(connection_->database());
}

bool Database::isShared() const {
    return connection_ && connection_->backend().isShared();
}

// The order matters: listeners let go while the connection still works, the watch stops before the
// tables it would read are closed, and the connection goes last. Without a connection the result
// is true, so the connect methods can call this at any time.
bool Database::closeDatabase() {
    if (connection_)
        Q_EMIT aboutToClose();
    if (watch_)
        watch_->stop();
    for (DbTable* table : allTables())
        table->close();
    // A key remembered from the closed database says nothing about the patients of the next one.
    filteredPatient_ = QVariant();
    path_.clear();
    if (!connection_)
        return true;
    const bool closed = connection_->close();
    if (!closed)
        error_ = connection_->lastError();
    connection_.reset();
    return closed;
}

std::optional<ServerTransport> Database::serverTransport() const {
    if (!connection_ || !isShared())
        return std::nullopt;
    const QSqlDatabase db = connection_->database();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver names the type by libpq's struct.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return std::nullopt;
    // The variant holds the pointer itself, so constData points to a PGconn pointer. The type name
    // was compared first because this cast checks nothing.
    return transportOf(*static_cast<PGconn* const*>(handle.constData()));
}

std::optional<int> Database::readDatabaseVersion() {
    if (!connection_) {
        error_ = QStringLiteral("the database is not open");
        return std::nullopt;
    }
    // Also moves the current row of TabIni to its first. The version itself comes from the
    // separate query below, sorted by number: rows with 3 and 5 would give 3.
    ADOTable_Ini->first();
    QSqlQuery query(connection_->database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT DatabaseVers FROM TabIni ORDER BY DatabaseVers"))) {
        error_ = query.lastError().text();
        return std::nullopt;
    }
    if (!query.next()) {
        error_ = QStringLiteral("TabIni holds no row");
        return std::nullopt;
    }
    // NULL or anything that is no number reads as 0.
    return query.value(0).toInt();
}

bool Database::followOtherWorkstations() {
    // In the order of the tables: the current patient picks the rows of the
    // measurement and report tables.
    bool read = true;
    // followChanges stands before && so that a table that fails does not keep the later ones from
    // being read.
    for (DbTable* table : allTables())
        read = table->followChanges() && read;
    return read;
}

// The current patient moved: the measurement and report tables follow.
void Database::patientRowChanged() {
    const QVariant patient = ADOTable_Pat->currentKey();
    ADOTable_Messung->setFilter(fields::PatientId, patient);
    ADOTable_Berichte->setFilter(fields::PatientId, patient);
    // The filters are set at every call, but rows are read again only when the key differs. Going
    // from patient 12 to 15 shows the first measurement of 15; a reread that stays on 12 leaves
    // the current measurement alone. While the tables are being opened, the measurement table is
    // still closed and simply opens with the filter set above.
    const bool moved = patient != filteredPatient_;
    filteredPatient_ = patient;
    if (moved && ADOTable_Messung->isOpen()) {
        // Another patient's rows start at his first.
        ADOTable_Messung->refresh();
        ADOTable_Messung->first();
        ADOTable_Berichte->refresh();
        ADOTable_Berichte->first();
    }
}

} // namespace myovera
