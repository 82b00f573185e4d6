// Several workstations on one server database: what one writes reaches the
// open tables of the others, which keep their current row and any pending
// edit, while their own writes and other practices' are not read again.
#include "DbTestSupport.h"

#include "db/DbConnection.h"
#include "db/ReportRows.h"
#include "db/ServerSchema.h"
#include "db/SqlBackend.h"
#include "support/OtherWorkstation.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/grids/DataGrid.h"

#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// The part of a connection text that openServer and connectToServer take, so that every helper
// here reaches the server by the same parsing.
QString options(const QString& connection) {
    return serverconnection::connectOptions(connection).options;
}

// The first column of the first row of sql; invalid when it failed.
QVariant runOn(const QString& connection, const QString& sql) {
    // A connection of its own for each call, closed on return: the statement runs in a session
    // apart from the workstations under test and leaves nothing open in theirs.
    DbConnection server(serverBackend());
    if (!server.openServer(options(connection))) {
        qWarning("%s", qPrintable(server.lastError()));
        return QVariant();
    }
    QSqlQuery query(server.database());
    if (!query.exec(sql)) {
        qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return QVariant();
    }
    // A statement that gives no rows, such as CREATE ROLE or GRANT, returns true, so callers can
    // tell success from failure by isValid() alone.
    return query.next() ? query.value(0) : QVariant(true);
}

// This workstation, following the others on virtual time, and another one.
struct Practice {
    // The order of the members matters: theirs needs the connection of schema, and mine needs
    // clock, so both must be made first. They are destroyed the other way round, the two
    // workstations before the clock and the schema.
    ServerTestSchema schema;
    VirtualClock clock;
    Database mine{clock};
    OtherWorkstation theirs{schema.connection()};

    Practice() {
        // A QVERIFY in here would only leave the constructor and let the test go on without a
        // connection; qFatal ends the run instead.
        if (!mine.connectToServer(options(schema.connection())))
            qFatal("this workstation: %s", qPrintable(mine.lastError()));
    }

    // Waits on this practice's own clock. Changes are gathered for a time on that clock before
    // they are read, so waiting in real time alone would not bring them in.
    bool waitFor(const std::function<bool()>& arrived) {
        return waitForOtherWorkstation(clock, arrived);
    }
};

// The surnames in the order the table holds its rows, so comparing them with an expected list
// checks the sorting as well as the content. The table is taken as const, and the list can be
// asked for again and again while waiting.
QStringList surnames(const DbTable& patients) {
    QStringList names;
    const int surname = patients.definition().fieldIndex(u"Nachname");
    for (const QVariantList& row : patients.rowValues(0, patients.rowCount(), {surname}))
        names.append(row[0].toString());
    return names;
}

// What another workstation does to a patient.
enum class Action { Add, ChangeForename, ChangeSurname, Delete };

// Does one action at the other workstation. For a change or a deletion, surname finds the patient;
// value is the new forename or surname. Add takes value as the surname of the new patient and
// ignores surname, Delete ignores value.
bool act(OtherWorkstation& other, Action action, const QString& surname, const QString& value) {
    switch (action) {
    case Action::Add:
        return other.addPatient(value, QStringLiteral("Anna"));
    case Action::ChangeForename:
        return other.changePatient(surname, [&](Patient& patient) { patient.forename = value; });
    case Action::ChangeSurname:
        return other.changePatient(surname, [&](Patient& patient) { patient.surname = value; });
    case Action::Delete:
        // Deletion is done after the switch, so the function returns a value on every path.
        break;
    }
    return other.deletePatient(surname);
}

// A role that may read and write the program's tables, but neither owns
// them nor may create anything in their schema.
struct TableUserRole {
    // Roles belong to the whole server, not to one schema, so a random number keeps runs that
    // share a server from meeting each other's role. The name must stay declared before
    // connection, which is built from it.
    QString name = QStringLiteral("myovera_user_%1").arg(QRandomGenerator::global()->generate());
    QString connection;

    explicit TableUserRole(const ServerTestSchema& schema)
        : connection(schema.connection() + QStringLiteral(" user=") + name) {
        const QString server = ServerTestSchema::serverConnection();
        const QString& schemaName = schema.name();
        // The role has to exist before anything is granted to it. ON ALL TABLES and ON ALL
        // SEQUENCES cover only what exists at that moment, so the schema must have its tables
        // already. The sequences are needed to draw keys for new rows. CREATE on the schema and
        // TRIGGER on the tables are left out on purpose of the test: without them the role cannot
        // add triggers.
        const QStringList statements{
            QStringLiteral("CREATE ROLE %1 LOGIN").arg(name),
            QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schemaName, name),
            QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %1 TO %2")
                .arg(schemaName, name),
            QStringLiteral("GRANT USAGE ON ALL SEQUENCES IN SCHEMA %1 TO %2")
                .arg(schemaName, name)};
        for (const QString& statement : statements) {
            if (!runOn(server, statement).isValid())
                qFatal("cannot make the role %s", qPrintable(name));
        }
    }
    ~TableUserRole() {
        const QString server = ServerTestSchema::serverConnection();
        // PostgreSQL refuses to drop a role that still holds privileges; DROP OWNED takes the
        // grants back first. The schema must still exist here and the role's sessions should be
        // closed, which the order of the variables in the test sees to.
        runOn(server, QStringLiteral("DROP OWNED BY %1").arg(name));
        runOn(server, QStringLiteral("DROP ROLE %1").arg(name));
    }
};

// Counts the change triggers on the five tables the program follows, one for each when all are in
// place. pg_trigger lists the triggers of every schema in the database, so the names are resolved
// by to_regclass along this connection's search path. It gives null for a table that does not
// exist, where a cast to regclass would be an error.
int changeTriggers(const QString& connection) {
    return runOn(connection,
                 QStringLiteral("SELECT count(*) FROM pg_trigger WHERE tgname = 'myovera_changed'"
                                " AND tgrelid = ANY (ARRAY[to_regclass('tabpatient'),"
                                " to_regclass('tabmessung'), to_regclass('tabuntersucher'),"
                                " to_regclass('berichte'), to_regclass('tabini')])"))
        .toInt();
}

} // namespace

// Each test makes its own schema, so no test sees rows of another. Time for gathering changes
// passes only on a virtual clock, which lets a test hold the moment before the tables are read
// again.
class ServerChangesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test and skips it when the tests do not use the server.
    void init() {
        if (!testsUseServer())
            QSKIP("other workstations need the server");
    }
    void initTestCase() { quietPlatformWarnings(); }
    void patientsFollowOthersKeepingTheCurrentRow_data();
    void patientsFollowOthersKeepingTheCurrentRow();
    void othersNewRowsReachEveryTable_data();
    void othersNewRowsReachEveryTable();
    void pendingEditGoesOn_data();
    void pendingEditGoesOn();
    void noticesOfNoOtherWorkstationReadNothing_data();
    void noticesOfNoOtherWorkstationReadNothing();
    void burstOfChangesIsReadOnce();
    void previousReleaseDatabaseTellsChangesToo_data();
    void previousReleaseDatabaseTellsChangesToo();
    void lostConnectionListensAgain();
    void gridKeepsTheCurrentRowInPlace_data();
    void gridKeepsTheCurrentRowInPlace();
};

// The columns surname and value go to act(); shown, current and forename are what this workstation
// must show afterwards: all surnames in order, and the surname and forename of the current row.
void ServerChangesTest::patientsFollowOthersKeepingTheCurrentRow_data() {
    QTest::addColumn<QString>("currentBefore");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("forename");

    // Adler sorts before Berg, so Claus moves from row 1 to row 2 and must stay current: the row
    // is kept by its identity, not by its number.
    QTest::newRow("new patient before the current one")
        << "Claus" << int(Action::Add) << ""
        << "Adler" << QStringList{"Adler", "Berg", "Claus", "Dorn"} << "Claus"
        << "Carl";
    QTest::newRow("current patient changed")
        << "Claus" << int(Action::ChangeForename) << "Claus"
        << "Carla" << QStringList{"Berg", "Claus", "Dorn"} << "Claus"
        << "Carla";
    // The current row follows the patient to the new place in the order, from row 1 to row 2,
    // although the surname it was found by is gone.
    QTest::newRow("current patient moved by a new surname")
        << "Claus" << int(Action::ChangeSurname) << "Claus"
        << "Zeller" << QStringList{"Berg", "Dorn", "Zeller"} << "Zeller"
        << "Carl";
    // With the current row gone, the one that moves up into its place becomes current: Dorn, now
    // at row 1.
    QTest::newRow("current patient deleted") << "Claus" << int(Action::Delete) << "Claus"
                                             << "" << QStringList{"Berg", "Dorn"} << "Dorn"
                                             << "Dora";
    // No row follows the deleted one, so the new last row becomes current.
    QTest::newRow("last patient deleted while current")
        << "Dorn" << int(Action::Delete) << "Dorn"
        << "" << QStringList{"Berg", "Claus"} << "Claus"
        << "Carl";
    QTest::newRow("another patient deleted") << "Dorn" << int(Action::Delete) << "Berg"
                                             << "" << QStringList{"Claus", "Dorn"} << "Dorn"
                                             << "Dora";
}

void ServerChangesTest::patientsFollowOthersKeepingTheCurrentRow() {
    QFETCH(QString, currentBefore);
    QFETCH(int, action);
    QFETCH(QString, surname);
    QFETCH(QString, value);
    QFETCH(QStringList, shown);
    QFETCH(QString, current);
    QFETCH(QString, forename);
    Practice p;
    DbTable& patients = *p.mine.ADOTable_Pat;
    QVERIFY(addPatient(p.mine, QStringLiteral("Berg"), QStringLiteral("Bert")));
    QVERIFY(addPatient(p.mine, QStringLiteral("Claus"), QStringLiteral("Carl")));
    QVERIFY(addPatient(p.mine, QStringLiteral("Dorn"), QStringLiteral("Dora")));
    QVERIFY(patients.locate(QStringLiteral("Nachname"), currentBefore));

    QVERIFY(act(p.theirs, Action(action), surname, value));
    // Waits for the whole expected list, not for a number of rows, since a changed forename or
    // surname leaves the number as it was.
    QVERIFY(p.waitFor([&] { return surnames(patients) == shown; }));
    // Following the others must not leave the table in an edit or on a new row.
    QCOMPARE(patients.state(), DbTable::State::Browse);
    QCOMPARE(patients.text(QStringLiteral("Nachname")), current);
    QCOMPARE(patients.text(QStringLiteral("Vorname")), forename);
    QCOMPARE(patients.currentRow(), int(shown.indexOf(current)));
}

void ServerChangesTest::othersNewRowsReachEveryTable_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("examiners") << "TabUntersucher";
    QTest::newRow("measurements of the current patient") << "TabMessung";
    QTest::newRow("reports of the current patient") << "Berichte";
}

void ServerChangesTest::othersNewRowsReachEveryTable() {
    QFETCH(QString, table);
    Practice p;
    const QDateTime monday(QDate(2026, 12, 14), QTime(9, 0));
    // Adds row n to the table under test, at either workstation. The numbers keep the rows apart:
    // this workstation adds 1 and 2, the other one 3.
    auto addRow = [&](Database& db, int n) {
        if (table == QLatin1String("TabUntersucher"))
            return addExaminer(db, QStringLiteral("Examiner %1").arg(n)) != 0;
        if (table == QLatin1String("TabMessung"))
            return addMeasurement(db, monday.addDays(n));
        return saveNewReport(db, QStringLiteral("Report %1").arg(n), "document", monday)
            .has_value();
    };
    QVERIFY(addPatient(p.mine, QStringLiteral("Berg"), QStringLiteral("Bert")));
    // Added for every table, so the examiners start with three rows, the measurements and reports
    // with two; the count is therefore taken from the table below.
    QVERIFY(addExaminer(p.mine, QStringLiteral("Examiner 0")));
    QVERIFY(addRow(p.mine, 1));
    QVERIFY(addRow(p.mine, 2));
    DbTable* mine = nullptr;
    for (DbTable* candidate :
         {p.mine.ADOTable_Untersucher, p.mine.ADOTable_Messung, p.mine.ADOTable_Berichte}) {
        if (QLatin1String(candidate->definition().name) == table)
            mine = candidate;
    }
    // Away from the last row, so that a current row which jumped to the newly arrived one would be
    // noticed.
    QVERIFY(mine->first());
    const QVariant currentKey = mine->currentKey();
    const int before = mine->rowCount();

    // The other workstation has been there since before the patient and the examiner were added.
    // It reads both in first, as its new measurement or report belongs to the current patient.
    QVERIFY(p.theirs.db.ADOTable_Pat->refresh());
    QVERIFY(p.theirs.db.ADOTable_Untersucher->refresh());
    QVERIFY(addRow(p.theirs.db, 3));
    QVERIFY(p.waitFor([&] { return mine->rowCount() == before + 1; }));
    // The key is compared, not the row number, because the new row may sort before the current
    // one.
    QCOMPARE(mine->currentKey(), currentKey);
}

void ServerChangesTest::pendingEditGoesOn_data() {
    QTest::addColumn<bool>("newRow"); // else Claus is being edited
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("surname");
    // The grid's current row meanwhile; for a new row, the one that Discard
    // goes back to.
    QTest::addColumn<QString>("current");
    // What the first post() must report. A new row is discarded instead of posted, so there the
    // column is not looked at.
    QTest::addColumn<int>("conflict");

    QTest::newRow("edit: patient added elsewhere") << false << int(Action::Add) << "Adler"
                                                   << "Claus" << int(DbTable::Conflict::None);
    QTest::newRow("edit: the patient changed elsewhere")
        << false << int(Action::ChangeForename) << "Claus"
        << "Claus" << int(DbTable::Conflict::Changed);
    // The edit goes on although its patient is gone. Behind it the grid's current row is already
    // Dorn, the row that followed Claus.
    QTest::newRow("edit: the patient deleted elsewhere")
        << false << int(Action::Delete) << "Claus"
        << "Dorn" << int(DbTable::Conflict::Deleted);
    QTest::newRow("new row: patient added elsewhere") << true << int(Action::Add) << "Adler"
                                                      << "Claus" << int(DbTable::Conflict::None);
    QTest::newRow("new row: the patient current before deleted elsewhere")
        << true << int(Action::Delete) << "Claus"
        << "Dorn" << int(DbTable::Conflict::None);
}

void ServerChangesTest::pendingEditGoesOn() {
    QFETCH(bool, newRow);
    QFETCH(int, action);
    QFETCH(QString, surname);
    QFETCH(QString, current);
    QFETCH(int, conflict);
    Practice p;
    DbTable& patients = *p.mine.ADOTable_Pat;
    QVERIFY(addPatient(p.mine, QStringLiteral("Berg"), QStringLiteral("Bert")));
    QVERIFY(addPatient(p.mine, QStringLiteral("Claus"), QStringLiteral("Carl")));
    QVERIFY(addPatient(p.mine, QStringLiteral("Dorn"), QStringLiteral("Dora")));
    QVERIFY(patients.locate(QStringLiteral("Nachname"), QStringLiteral("Claus")));
    QVERIFY(newRow ? patients.append() : patients.edit());
    QVERIFY(patients.setValue(QStringLiteral("Vorname"), QStringLiteral("typed")));
    const DbTable::State pending = patients.state();

    // Made after the edit has begun, so only the other workstation's change can fill it. The
    // signal is waited for because a changed forename alters neither the number nor the order of
    // the rows.
    QSignalSpy followed(&patients, &DbTable::rowsChanged);
    QVERIFY(act(p.theirs, Action(action), surname, QStringLiteral("theirs")));
    QVERIFY(p.waitFor([&] { return !followed.isEmpty(); }));
    QCOMPARE(patients.state(), pending);
    // The typed text stands, even where the other workstation wrote "theirs" into the same field.
    QCOMPARE(patients.text(QStringLiteral("Vorname")), QStringLiteral("typed"));

    if (newRow) {
        QVERIFY(patients.cancel());
        QCOMPARE(patients.text(QStringLiteral("Nachname")), current);
        return;
    }
    const int surnameField = patients.definition().fieldIndex(u"Nachname");
    // Reads the row as the grid holds it, whereas text() gives the pending edit. For the deleted
    // patient the two differ: Dorn in the grid, Claus in the edit. value(0) gives an empty value,
    // not a crash, when no row is there.
    QCOMPARE(patients.rowValues(patients.currentRow(), 1, {surnameField}).value(0).value(0),
             QVariant(current));
    // The first post() is refused when the patient was changed or deleted meanwhile, and
    // lastConflict() says which. The edit stays pending, so a second post() can store it all the
    // same: after that Claus is there with the typed forename, even if he had been deleted.
    QCOMPARE(patients.post(), conflict == int(DbTable::Conflict::None));
    QCOMPARE(int(patients.lastConflict()), conflict);
    if (conflict != int(DbTable::Conflict::None))
        QVERIFY2(patients.post(), qPrintable(patients.lastError())); // accepted again
    QCOMPARE(patients.state(), DbTable::State::Browse);
    QCOMPARE(patients.text(QStringLiteral("Nachname")), QStringLiteral("Claus"));
    QCOMPARE(patients.text(QStringLiteral("Vorname")), QStringLiteral("typed"));
}

void ServerChangesTest::noticesOfNoOtherWorkstationReadNothing_data() {
    QTest::addColumn<bool>("ownWrite"); // else a write in another practice's schema
    QTest::newRow("this workstation's own write") << true;
    QTest::newRow("another practice on the same server") << false;
}

void ServerChangesTest::noticesOfNoOtherWorkstationReadNothing() {
    QFETCH(bool, ownWrite);
    Practice p;
    DbTable& patients = *p.mine.ADOTable_Pat;
    // Made only for the case that needs it, and kept to the end of the test, after its workstation
    // has gone.
    std::optional<ServerTestSchema> otherPractice;
    QSignalSpy readAgain(&patients, &DbTable::rowsAboutToChange);
    if (ownWrite) {
        QVERIFY(addPatient(p.mine, QStringLiteral("Berg"), QStringLiteral("Bert")));
        readAgain.clear(); // what posting reads
    } else {
        otherPractice.emplace();
        OtherWorkstation there(otherPractice->connection());
        QVERIFY(there.addPatient(QStringLiteral("Berg"), QStringLiteral("Bert")));
    }
    // The server tells of changes in the order they were committed: once
    // this one has arrived, so has the one before.
    QVERIFY(addExaminer(p.theirs.db, QStringLiteral("Weber")));
    // That nothing was read cannot be waited for directly. The examiner's arrival proves that
    // notices get through and that the gathering time has passed, so a reading of the patients
    // would have happened by now.
    QVERIFY(p.waitFor([&] { return p.mine.ADOTable_Untersucher->rowCount() == 1; }));
    QCOMPARE(readAgain.count(), 0);
}

void ServerChangesTest::burstOfChangesIsReadOnce() {
    Practice p;
    DbTable& patients = *p.mine.ADOTable_Pat;
    // The connection this workstation already uses; false keeps Qt from opening it if it is
    // closed.
    QSqlDatabase connection = QSqlDatabase::database(p.mine.connectionName(), false);
    const QString patientsChanged = serverschema::changeSource(connection, tables::Patient);
    QSignalSpy notices(connection.driver(), &QSqlDriver::notification);
    auto noticesOfPatients = [&] {
        return std::count_if(notices.cbegin(), notices.cend(), [&](const QVariantList& notice) {
            // The third argument of the signal is the payload of the notice, here compared with
            // the text that stands for the patients' table in this schema. Notices about other
            // tables are not counted.
            return notice.value(2).toString() == patientsChanged;
        });
    };
    constexpr int Burst = 20;
    for (int n = 0; n < Burst; ++n)
        QVERIFY(p.theirs.addPatient(QStringLiteral("Patient %1").arg(n), QStringLiteral("A")));
    // Every notice is in; the gathering time has not passed on the clock.
    QTRY_COMPARE_WITH_TIMEOUT(noticesOfPatients(), qsizetype(Burst), 10000);
    // The notices came in real time while the virtual clock stood still, so nothing has been read
    // yet.
    QCOMPARE(patients.rowCount(), 0);

    QSignalSpy readAgain(&patients, &DbTable::rowsAboutToChange);
    // One gathering time covers all 20 notices: the table is read once, not 20 times, and then has
    // all 20 rows.
    p.clock.advance(ChangeWatch::GatherMs);
    QCOMPARE(readAgain.count(), 1);
    QCOMPARE(patients.rowCount(), Burst);
}

void ServerChangesTest::previousReleaseDatabaseTellsChangesToo_data() {
    QTest::addColumn<bool>("owner"); // else a role that may not add triggers
    QTest::newRow("opened by the tables' owner: triggers added") << true;
    QTest::newRow("opened by a role that may not: the program tells") << false;
}

void ServerChangesTest::previousReleaseDatabaseTellsChangesToo() {
    QFETCH(bool, owner);
    ServerTestSchema schema;
    // CASCADE takes the triggers along with the function they call, which leaves the tables
    // without any means of telling changes; the count of 0 below confirms it.
    QVERIFY(
        runOn(schema.connection(), QStringLiteral("DROP FUNCTION myovera_table_changed() CASCADE"))
            .isValid());
    QCOMPARE(changeTriggers(schema.connection()), 0);
    // Declared after schema and before the two databases. At the end these close first, then the
    // role is dropped, then the schema.
    std::optional<TableUserRole> role;
    if (!owner)
        role.emplace(schema);
    const QString connection = owner ? schema.connection() : role->connection;

    VirtualClock clock;
    Database here(clock);
    Database there(clock);
    QVERIFY2(here.connectToServer(options(connection)), qPrintable(here.lastError()));
    QVERIFY2(there.connectToServer(options(connection)), qPrintable(there.lastError()));
    // Connecting as the owner has put a trigger on each of the five tables; the role without the
    // right connects all the same and leaves them as they are.
    QCOMPARE(changeTriggers(schema.connection()), owner ? 5 : 0);

    // Both directions are tried, on two tables, since each workstation has to tell as well as to
    // listen.
    QVERIFY(addPatient(there, QStringLiteral("Berg"), QStringLiteral("Bert")));
    QVERIFY(waitForOtherWorkstation(clock, [&] { return here.ADOTable_Pat->rowCount() == 1; }));
    QVERIFY(addExaminer(here, QStringLiteral("Weber")));
    QVERIFY(waitForOtherWorkstation(clock,
                                    [&] { return there.ADOTable_Untersucher->rowCount() == 1; }));
    // A plain INSERT passes the program by, so only a trigger can tell of it. Without triggers, as
    // with the restricted role, such a write is not told, and the test asks for it only here.
    if (owner) {
        // Other programs' writes too.
        QVERIFY(runOn(schema.connection(),
                      QStringLiteral("INSERT INTO TabPatient (Nachname) VALUES ('Claus')"))
                    .isValid());
        QVERIFY(waitForOtherWorkstation(clock, [&] { return here.ADOTable_Pat->rowCount() == 2; }));
    }
}

void ServerChangesTest::lostConnectionListensAgain() {
    Practice p;
    DbTable& patients = *p.mine.ADOTable_Pat;
    QVERIFY(addPatient(p.mine, QStringLiteral("Berg"), QStringLiteral("Bert")));
    QSqlQuery pid(QSqlDatabase::database(p.mine.connectionName(), false));
    QVERIFY(pid.exec(QStringLiteral("SELECT pg_backend_pid()")) && pid.next());
    // The server ends this workstation's session, as when it restarts.
    QSqlQuery end(QSqlDatabase::database(p.theirs.db.connectionName(), false));
    // Sent through the other workstation's connection, to the process number that this
    // workstation's session gave for itself.
    end.prepare(QStringLiteral("SELECT pg_terminate_backend(?)"));
    end.addBindValue(pid.value(0));
    QVERIFY(end.exec());
    // Told while nobody listened at this workstation.
    QVERIFY(addExaminer(p.theirs.db, QStringLiteral("Weber")));

    // This workstation's next step connects again; the first may fail.
    if (!patients.refresh())
        QVERIFY2(patients.refresh(), qPrintable(patients.lastError()));
    // PostgreSQL keeps no notices for a session that is not listening, so the examiner can come in
    // only if the tables are read again after reconnecting. The patient added next then shows that
    // notices arrive once more.
    QVERIFY(p.waitFor([&] { return p.mine.ADOTable_Untersucher->rowCount() == 1; }));
    QVERIFY(p.theirs.addPatient(QStringLiteral("Adler"), QStringLiteral("Anna")));
    QVERIFY(p.waitFor([&] { return patients.rowCount() == 2; }));
}

void ServerChangesTest::gridKeepsTheCurrentRowInPlace_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("topRow");
    QTest::addColumn<int>("topRowAfter");

    // Ten rows in sight. The current row keeps its line; the grid does not
    // jump to a current row the user has scrolled away from.
    QTest::newRow("current row in sight") << 20 << 17 << 18;
    // Rows 20 to 29 are in sight and the current row 5 is not. It becomes row 6, and the view
    // stays at 20.
    QTest::newRow("current row scrolled out of sight") << 5 << 20 << 20;
}

void ServerChangesTest::gridKeepsTheCurrentRowInPlace() {
    QFETCH(int, current);
    QFETCH(int, topRow);
    QFETCH(int, topRowAfter);
    Practice p;
    DbTable& patients = *p.mine.ADOTable_Pat;
    // 40 patients, P10 to P49. With two digits throughout, the order of the text is that of the
    // numbers: row 20 is P30.
    for (int n = 10; n < 50; ++n)
        QVERIFY(addPatient(p.mine, QStringLiteral("P%1").arg(n), QStringLiteral("A")));
    DataGrid grid(patients, {"Nachname", "Vorname"}, {100, 100});
    grid.setFixedSize(220, 10 * DataGrid::RowHeight + 2);
    grid.show();
    // The scroll bar has its range only once the grid is laid out; before that, setValue() would
    // be cut down to the range it has.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QVERIFY(patients.moveTo(current));
    // Set after moveTo(), which may itself scroll to the current row. The scroll bar's value is
    // taken as the number of the top row.
    grid.verticalScrollBar()->setValue(topRow);
    const QString shown = patients.text(QStringLiteral("Nachname"));

    QVERIFY(p.theirs.addPatient(QStringLiteral("A"), QStringLiteral("A")));
    QVERIFY(p.waitFor([&] { return patients.rowCount() == 41; }));
    QCOMPARE(patients.text(QStringLiteral("Nachname")), shown);
    // The selection must move along with the current row, or the grid would mark a different
    // patient from the one the table has.
    QCOMPARE(grid.selectionModel()->selectedRows().value(0).row(), current + 1);
    QCOMPARE(grid.verticalScrollBar()->value(), topRowAfter);
}

// The grid is a widget and needs a full application, not the one without a GUI.
QTEST_MAIN(ServerChangesTest)
#include "test_server_changes.moc"
