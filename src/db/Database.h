#pragma once

#include "DbTable.h"
#include "ServerProbe.h"

#include <QObject>
#include <memory>
#include <optional>

namespace myovera {

class ChangeWatch;
class Clock;
class DbConnection;

// The database connection and the five tables, open for the whole run. The
// measurement and report tables show the current patient's rows only.
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject* parent = nullptr);
    // On a server, the tables follow what other workstations write; clock
    // times the gathering of the server's notices (ChangeWatch).
    explicit Database(Clock& clock, QObject* parent = nullptr);
    ~Database() override;

    // Connects to the existing file at path, takes it for this program alone
    // and opens the five tables. On failure nothing stays open.
    bool connectTo(const QString& path);
    // Connects to the database server (connectOptions as made by
    // serverconnection::connectOptions) and opens the five tables. Other
    // workstations may use the same tables meanwhile.
    bool connectToServer(const QString& connectOptions);
    // Closes the five tables and the connection; false when the database
    // reported an error while closing (it is closed anyway).
    bool closeDatabase();
    bool isOpen() const;
    // Open on the server, where other workstations write too.
    bool isShared() const;
    // The server has dropped the connection; the next step connects again.
    bool connectionLost() const;
    // Reads every table again, as when other workstations' writes are
    // noticed: pending edits go on, current rows stay where they were. For a
    // database opened without a clock, which notices nothing itself.
    bool followOtherWorkstations();
    // How the open connection to the server travels, as libpq negotiated
    // it; nothing on the database file.
    std::optional<ServerTransport> serverTransport() const;

    // DatabaseVers of the first TabIni row (0 when empty or not a number);
    // nothing when it cannot be read.
    std::optional<int> readDatabaseVersion();

    // Empty on the server.
    const QString& filePath() const { return path_; }
    QString connectionName() const;
    const QString& lastError() const { return error_; }

    DbTable* const ADOTable_Pat;         // TabPatient; current row = current patient
    DbTable* const ADOTable_Untersucher; // TabUntersucher; current row = current examiner
    DbTable* const ADOTable_Messung;     // TabMessung of the current patient
    DbTable* const ADOTable_Berichte;    // Berichte of the current patient
    DbTable* const ADOTable_Ini;         // TabIni

Q_SIGNALS:
    // The connection is about to close: whoever works on it lets go now.
    void aboutToClose();

private:
    bool openTables(bool connected);
    void patientRowChanged();
    QList<DbTable*> allTables() const;

    ChangeWatch* watch_ = nullptr; // on a server, with a clock
    std::unique_ptr<DbConnection> connection_;
    QString path_;
    QString error_;
    QVariant filteredPatient_;
};

} // namespace myovera
