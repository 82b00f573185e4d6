#include "DbTestSupport.h"

#include "db/DatabaseCopy.h"
#include "db/DatabaseOpening.h"
#include "db/DatabaseServerChoice.h"
#include "db/DbConnection.h"
#include "db/FieldValues.h"
#include "db/PatientCode.h"
#include "db/PatientStore.h"
#include "db/ServerProbe.h"
#include "db/SqlBackend.h"
#include "settings/SettingsStore.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

using Outcome = ServerProbeResult::Outcome;
using serverconnection::Refusal;

QString options(const QString& connection) {
    return serverconnection::connectOptions(connection).options;
}

// A second workstation on the same tables.
struct Workstation {
    Database db;
    explicit Workstation(const ServerTestSchema& schema) {
        if (!db.connectToServer(options(schema.connection())))
            qFatal("second workstation: %s", qPrintable(db.lastError()));
    }
};

bool runOnServer(const QString& sql) {
    DbConnection server(serverBackend());
    return server.openServer(options(ServerTestSchema::serverConnection())) &&
           QSqlQuery(server.database()).exec(sql);
}

// A schema without tables on the test server, dropped at the end.
struct EmptySchema {
    QString name = QStringLiteral("t_empty_%1").arg(QRandomGenerator::global()->generate());
    EmptySchema() {
        if (!runOnServer(QStringLiteral("CREATE SCHEMA ") + name))
            qFatal("cannot make an empty schema");
    }
    ~EmptySchema() { runOnServer(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(name)); }
    QString connection() const { return ServerTestSchema::emptySchemaConnection(name); }
};

// What the options panel works with: settings, a scripted user, and the
// database file when the test opens one.
struct Workplace {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Myovera_V_1_0.db"));
    QSettings settings{dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat};
    SettingsStore store{settings};
    ScriptedDatabaseUi ui;
    Database db;
    DatabaseServerChoice choice{db, store, englishTexts(), ui};

    bool openNewFile() {
        QString error;
        return schema::createDatabaseFile(path, error) && db.connectTo(path);
    }
};

// Rows of every table of a database file, in key order, as stored.
QList<QVariantList> fileRows(const QString& path) {
    QList<QVariantList> rows;
    DbConnection file;
    if (!file.open(path))
        return rows;
    for (const TableDefinition* table : tables::all()) {
        QSqlQuery query(file.database());
        query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                       .arg(QLatin1String(table->name), QLatin1String(table->key)));
        while (query.next()) {
            QVariantList row{QLatin1String(table->name)};
            for (int i = 0; i < int(table->fields.size()); ++i)
                row.append(query.value(i));
            rows.append(row);
        }
    }
    return rows;
}

// Texts that have broken databases before: quotes, backslashes, control
// characters, umlauts, very long.
QString awkwardText(int n) {
    static const QStringList texts{
        QStringLiteral("O'Brien \"; DROP TABLE TabPatient; --"),
        QStringLiteral("C:\\Temp\\ \\x00 E'\\'' $1 ?"),
        QStringLiteral("Müller-Lüdenscheidt Éloïse ß € \t\r\n\x01\x1f"),
        QStringLiteral("x").repeated(5000),
    };
    return texts[n % texts.size()] + QString::number(n);
}

// A practice in a database file: patients, and measurements with blobs of
// every byte value, written directly for speed.
void fillPractice(const QString& path, int patients, int measurementsPerPatient) {
    DbConnection file;
    QVERIFY(file.open(path));
    QSqlDatabase db = file.database();
    QVERIFY(db.transaction());
    QSqlQuery patient(db);
    patient.prepare(QStringLiteral("INSERT INTO TabPatient (PatID, Nachname, Vorname, Geburtstag, "
                                   "Geschlecht, Memo) VALUES (?, ?, ?, ?, 'male', ?)"));
    QSqlQuery measurement(db);
    measurement.prepare(QStringLiteral(
        "INSERT INTO TabMessung (PatID, UntersucherID, Datum, DatumString, Memo, MessDat, Konfig, "
        "Info, MessErgeb, VersMessErgeb) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, 10)"));
    QRandomGenerator random(19650309);
    QByteArray blob(256, '\0');
    // Keys with gaps, as after deletions.
    for (int p = 0; p < patients; ++p) {
        const qlonglong key = 3 * p + 2;
        patient.addBindValue(key);
        patient.addBindValue(awkwardText(p).left(200));
        patient.addBindValue(QStringLiteral("Anna %1").arg(p));
        patient.addBindValue(fieldvalues::dateText(QDate(1940, 1, 1).addDays(p * 7)));
        patient.addBindValue(p % 3 ? QVariant(awkwardText(p)) : QVariant());
        QVERIFY2(patient.exec(), qPrintable(patient.lastError().text()));
        for (int m = 0; m < measurementsPerPatient; ++m) {
            for (char& byte : blob)
                byte = char(random.bounded(256));
            const QDateTime start = QDateTime(QDate(2010, 1, 1), QTime(8, 0, 0, p % 1000))
                                        .addSecs(qint64(p) * 86400 + m * 600);
            measurement.addBindValue(key);
            measurement.addBindValue(fieldvalues::dateTimeText(start));
            measurement.addBindValue(start.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
            measurement.addBindValue(m % 2 ? QVariant(awkwardText(m)) : QVariant());
            measurement.addBindValue(blob);
            measurement.addBindValue(blob.left(9));
            measurement.addBindValue(QByteArray(10, '\0'));
            measurement.addBindValue(blob.right(4));
            QVERIFY2(measurement.exec(), qPrintable(measurement.lastError().text()));
        }
    }
    QSqlQuery examiner(db);
    QVERIFY(
        examiner.exec(QStringLiteral("INSERT INTO TabUntersucher (Name) VALUES ('Dr. Ö''Neill')")));
    QSqlQuery report(db);
    report.prepare(QStringLiteral("INSERT INTO Berichte (PatID, UntersucherID, Titel, Erstellt, "
                                  "Geaendert, Bericht) VALUES (2, 1, ?, ?, NULL, ?)"));
    report.addBindValue(awkwardText(1));
    report.addBindValue(QStringLiteral("2026-12-14 09:30:00.250"));
    report.addBindValue(QByteArray("MVREPORT\0\x01\x02", 11));
    QVERIFY(report.exec());
    QVERIFY(db.commit());
}

} // namespace

class ServerDatabaseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void connectionTextsAreCheckedBeforeConnecting_data();
    void connectionTextsAreCheckedBeforeConnecting();
    void connectionTestTellsEachFailure_data();
    void connectionTestTellsEachFailure();
    void passwordComesFromThePasswordFile();
    void startUpOpensTheServerOrOffersTheFile_data();
    void startUpOpensTheServerOrOffersTheFile();
    void emptyServerGetsTablesWhenChosen();
    void patientChangedOrDeletedElsewhereKeepsTheEntries();
    void otherWorkstationsPatientsAreFoundByCode();
    void lostConnectionStoresNothingAndComesBack();
    void practiceMovesToTheServerAndBackUnchanged();
    void copyRefusesAServerThatHoldsTables();
    void cancelledCopyLeavesTheServerEmpty();
};

void ServerDatabaseTest::connectionTextsAreCheckedBeforeConnecting_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refusal"); // -1: accepted
    QTest::addColumn<QString>("optionsHold");

    QTest::newRow("service name") << "practice" << -1 << "service='practice'";
    QTest::newRow("key=value pairs")
        << "host=db.example port=5433 dbname=myovera user=anna sslmode=require" << -1
        << "host='db.example' port='5433' dbname='myovera' user='anna' sslmode='require'";
    QTest::newRow("address form") << "postgresql://anna@db.example:5433/myovera?sslmode=require"
                                  << -1 << "user='anna'";
    QTest::newRow("quote inside a value") << "dbname='it\\'s' user=anna" << -1 << "dbname='it\\'s'";
    QTest::newRow("connection timeout given")
        << "host=h connect_timeout=3" << -1 << "connect_timeout='3'";
    QTest::newRow("password") << "host=h password=secret" << int(Refusal::Password) << "";
    QTest::newRow("password in the address")
        << "postgresql://anna:secret@db.example/myovera" << int(Refusal::Password) << "";
    QTest::newRow("key password") << "host=h sslpassword=secret" << int(Refusal::Password) << "";
    QTest::newRow("unknown key") << "host=h nosuchkey=1" << int(Refusal::Unreadable) << "";
    QTest::newRow("faulty address with a password")
        << "postgresql://anna:secret@[]/myovera" << int(Refusal::Unreadable) << "";
    QTest::newRow("service name with more behind it")
        << "practice host=evil.example" << int(Refusal::Unreadable) << "";
    QTest::newRow("separator of the driver") << "dbname=a;b" << int(Refusal::Unreadable) << "";
    QTest::newRow("nothing") << "   " << int(Refusal::Unreadable) << "";
}

void ServerDatabaseTest::connectionTextsAreCheckedBeforeConnecting() {
    QFETCH(QString, text);
    QFETCH(int, refusal);
    QFETCH(QString, optionsHold);
    const serverconnection::ConnectOptions result = serverconnection::connectOptions(text);
    QCOMPARE(result.refusal ? int(*result.refusal) : -1, refusal);
    QVERIFY(!result.options.contains(QLatin1String("secret")));
    QVERIFY(!result.detail.contains(QLatin1String("secret")));
    if (refusal >= 0) {
        QVERIFY(result.options.isEmpty());
        return;
    }
    // Each pair, in whatever order.
    for (const QString& pair : optionsHold.split(QLatin1Char(' ')))
        QVERIFY2(result.options.contains(pair), qPrintable(result.options));
    // A connection that cannot get through does not keep the user long.
    QVERIFY(result.options.contains(QLatin1String("connect_timeout=")));
}

void ServerDatabaseTest::connectionTestTellsEachFailure_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("message");

    QTest::newRow("ready") << "" << int(Outcome::Ready) << int(msg::ServerConnectedMessage);
    QTest::newRow("empty database")
        << "empty" << int(Outcome::Empty) << int(msg::ServerEmptyMessage);
    QTest::newRow("tables of another version")
        << "version 11" << int(Outcome::OtherVersion) << int(msg::ServerOtherVersionMessage);
    QTest::newRow("foreign tables")
        << "foreign" << int(Outcome::OtherVersion) << int(msg::ServerOtherVersionMessage);
    QTest::newRow("user needs a password") << " user=myovera_locked" << int(Outcome::LoginRefused)
                                           << int(msg::ServerLoginRefusedMessage);
    QTest::newRow("no such user") << " user=nobody_here" << int(Outcome::LoginRefused)
                                  << int(msg::ServerLoginRefusedMessage);
    QTest::newRow("no such database") << " dbname=no_such_database" << int(Outcome::DatabaseMissing)
                                      << int(msg::ServerDatabaseMissingMessage);
    QTest::newRow("no server there") << " host=/nonexistent-folder" << int(Outcome::Unreachable)
                                     << int(msg::ServerUnreachableMessage);
}

void ServerDatabaseTest::connectionTestTellsEachFailure() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    QFETCH(QString, change);
    QFETCH(int, outcome);
    QFETCH(int, message);
    ServerTestSchema schema;
    QString connection = schema.connection();
    if (change == QLatin1String("empty")) {
        // A search path naming no schema at all: nothing to be seen.
        connection = ServerTestSchema::emptySchemaConnection(QStringLiteral("no_tables_here"));
    } else if (change == QLatin1String("version 11")) {
        Workstation other(schema);
        QSqlQuery(QSqlDatabase::database(other.db.connectionName()))
            .exec(QStringLiteral("UPDATE TabIni SET DatabaseVers = 11"));
    } else if (change == QLatin1String("foreign")) {
        Workstation other(schema);
        QSqlQuery(QSqlDatabase::database(other.db.connectionName()))
            .exec(QStringLiteral("DROP TABLE TabIni"));
    } else {
        connection += change;
    }

    const ServerProbeResult probe = probeServer(options(connection));
    QCOMPARE(int(probe.outcome), outcome);

    Workplace w;
    const DatabaseServerChoice::TestReport report = w.choice.test(connection);
    const QString expected = englishTexts()[msg::Id(message)];
    const QString shown = message == msg::ServerConnectedMessage
                              ? expected.left(expected.indexOf(QLatin1Char('"')))
                              : expected;
    QVERIFY2(report.text.contains(shown), qPrintable(report.text));
    QCOMPARE(report.canUse, outcome == int(Outcome::Ready) || outcome == int(Outcome::Empty));
    // Without an open database file there is nothing to copy.
    QVERIFY(!report.canCopy);
}

void ServerDatabaseTest::passwordComesFromThePasswordFile() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    QTemporaryDir dir;
    const QString passwordFile = dir.filePath(QStringLiteral("pgpass"));
    {
        QFile file(passwordFile);
        QVERIFY(file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        file.write("*:*:*:myovera_locked:locked-role-secret\n");
    }
    const QString connection =
        ServerTestSchema::emptySchemaConnection(QStringLiteral("no_tables_here")) +
        QStringLiteral(" user=myovera_locked passfile=") + passwordFile;
    const ServerProbeResult probe = probeServer(options(connection));
    // Logged in: the role sees no tables of its own.
    QCOMPARE(int(probe.outcome), int(Outcome::Empty));
    QCOMPARE(probe.user, QStringLiteral("myovera_locked"));
    QVERIFY(!probe.detail.contains(QLatin1String("locked-role-secret")));
}

void ServerDatabaseTest::startUpOpensTheServerOrOffersTheFile_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<bool>("onServer");

    QTest::newRow("server ready") << "" << true << int(DatabaseOpening::Result::Opened)
                                  << QList<int>{} << true;
    QTest::newRow("login refused, file instead")
        << " user=myovera_locked" << true << int(DatabaseOpening::Result::Opened)
        << QList<int>{msg::ServerLoginRefusedMessage} << false;
    QTest::newRow("unreachable, program ends")
        << " host=/nonexistent-folder" << false << int(DatabaseOpening::Result::ProgramEnded)
        << QList<int>{msg::ServerUnreachableMessage} << false;
    QTest::newRow("newer version, nothing written")
        << "version 11" << false << int(DatabaseOpening::Result::ProgramEnded)
        << QList<int>{msg::ServerOtherVersionMessage} << false;
    QTest::newRow("password in the settings")
        << " password=x" << false << int(DatabaseOpening::Result::ProgramEnded)
        << QList<int>{msg::ServerPasswordRefusedMessage} << false;
}

void ServerDatabaseTest::startUpOpensTheServerOrOffersTheFile() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    QFETCH(QString, change);
    QFETCH(bool, answer);
    QFETCH(int, result);
    QFETCH(QList<int>, messages);
    QFETCH(bool, onServer);
    ServerTestSchema schema;
    QString connection = schema.connection();
    if (change == QLatin1String("version 11")) {
        Workstation other(schema);
        QSqlQuery(QSqlDatabase::database(other.db.connectionName()))
            .exec(QStringLiteral("UPDATE TabIni SET DatabaseVers = 11"));
    } else {
        connection += change;
    }

    Workplace w;
    w.store.writeDatabaseServer(connection);
    w.ui.confirmAnswer = answer;
    DatabaseOpening opening(w.db, w.store, englishTexts(), w.ui,
                            w.dir.filePath(QStringLiteral("DB/Myovera_V_1_0.db")));
    QCOMPARE(int(opening.openDatabaseAtStart()), result);
    QCOMPARE(w.ui.shownMessages(), messages);
    QCOMPARE(w.db.isOpen() && w.db.isShared(), onServer);
    QCOMPARE(w.db.isOpen(), result == int(DatabaseOpening::Result::Opened));
    QCOMPARE(w.ui.ended, result == int(DatabaseOpening::Result::ProgramEnded) ? 1 : 0);
    // The choice stays for the next start.
    QCOMPARE(w.store.readDatabaseServer(), connection);
    if (change == QLatin1String("version 11")) {
        Workstation other(schema);
        QCOMPARE(other.db.readDatabaseVersion(), std::optional<int>(11));
        QCOMPARE(other.db.ADOTable_Pat->rowCount(), 0);
    }
}

void ServerDatabaseTest::emptyServerGetsTablesWhenChosen() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    EmptySchema empty;
    Workplace w;
    QVERIFY(w.choice.useServer(empty.connection()));
    QCOMPARE(w.ui.shownMessages(), QList<int>{msg::ServerChosenMessage});
    QCOMPARE(w.ui.ended, 1);
    QCOMPARE(w.store.readDatabaseServer(), empty.connection());
    QCOMPARE(int(probeServer(options(empty.connection())).outcome), int(Outcome::Ready));
}

void ServerDatabaseTest::patientChangedOrDeletedElsewhereKeepsTheEntries() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    TempDatabase t;
    const qint64 anna = addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna"));
    Workstation other(*t.server);
    DbTable& mine = *t.db.ADOTable_Pat;
    DbTable& theirs = *other.db.ADOTable_Pat;

    // Both edit; the other workstation stores first.
    QVERIFY(mine.edit());
    QVERIFY(mine.setValue(QStringLiteral("Vorname"), QStringLiteral("Annette")));
    QVERIFY(theirs.locate(QStringLiteral("PatID"), anna) && theirs.edit());
    QVERIFY(theirs.setValue(QStringLiteral("Memo"), QStringLiteral("allergic to gel")));
    QVERIFY(theirs.post());

    QVERIFY(!mine.post());
    QCOMPARE(mine.lastConflict(), DbTable::Conflict::Changed);
    QCOMPARE(mine.state(), DbTable::State::Edit);
    QCOMPARE(mine.text(QStringLiteral("Vorname")), QStringLiteral("Annette"));
    // Accepted again: stored over the other change, which it did not touch.
    QVERIFY2(mine.post(), qPrintable(mine.lastError()));
    QCOMPARE(mine.lastConflict(), DbTable::Conflict::None);
    QVERIFY(theirs.refresh());
    QCOMPARE(theirs.text(QStringLiteral("Vorname")), QStringLiteral("Annette"));
    QCOMPARE(theirs.text(QStringLiteral("Memo")), QStringLiteral("allergic to gel"));

    // Deleted elsewhere while edited here: the entries become a new patient.
    QVERIFY(mine.edit());
    QVERIFY(mine.setValue(QStringLiteral("Nachname"), QStringLiteral("Albers-Berg")));
    QVERIFY(theirs.locate(QStringLiteral("PatID"), anna) && theirs.deleteCurrent());
    QVERIFY(!mine.post());
    QCOMPARE(mine.lastConflict(), DbTable::Conflict::Deleted);
    QCOMPARE(mine.state(), DbTable::State::Insert);
    QVERIFY2(mine.post(), qPrintable(mine.lastError()));
    QVERIFY(mine.integer(QStringLiteral("PatID")) != anna);
    QCOMPARE(mine.text(QStringLiteral("Nachname")), QStringLiteral("Albers-Berg"));
    QCOMPARE(mine.text(QStringLiteral("Vorname")), QStringLiteral("Annette"));
    QCOMPARE(mine.text(QStringLiteral("Memo")), QStringLiteral("allergic to gel"));
    QCOMPARE(t.value(QStringLiteral("SELECT COUNT(*) FROM TabPatient")).toInt(), 1);
}

void ServerDatabaseTest::otherWorkstationsPatientsAreFoundByCode() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    TempDatabase t;
    QVERIFY(addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna")));
    Workstation other(*t.server);
    const QDate birthday(1971, 5, 6);
    QVERIFY(addPatient(other.db, QStringLiteral("Zander"), QStringLiteral("Zoe"), birthday));

    const std::optional<PatientCode> code =
        patientCode(QStringLiteral("Zander"), QStringLiteral("Zoe"), birthday);
    QVERIFY(code);
    QVERIFY(findPatientByCode(*t.db.ADOTable_Pat, *code));
    QCOMPARE(t.db.ADOTable_Pat->text(QStringLiteral("Vorname")), QStringLiteral("Zoe"));
}

void ServerDatabaseTest::lostConnectionStoresNothingAndComesBack() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    TempDatabase t;
    QVERIFY(addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna")));
    const QVariant pid = t.value(QStringLiteral("SELECT pg_backend_pid()"));
    {
        // The server ends this workstation's session, as when it restarts.
        Workstation admin(*t.server);
        QSqlQuery end(QSqlDatabase::database(admin.db.connectionName()));
        end.prepare(QStringLiteral("SELECT pg_terminate_backend(?)"));
        end.addBindValue(pid);
        QVERIFY(end.exec());
    }
    QVERIFY(!addMeasurement(t.db, QDateTime(QDate(2026, 12, 14), QTime(9, 0))));
    QVERIFY(t.db.connectionLost());
    t.db.ADOTable_Messung->cancel();

    // The next step connects again.
    QVERIFY2(addMeasurement(t.db, QDateTime(QDate(2026, 12, 14), QTime(9, 10))),
             qPrintable(t.db.ADOTable_Messung->lastError()));
    QVERIFY(!t.db.connectionLost());
    QCOMPARE(t.value(QStringLiteral("SELECT COUNT(*) FROM TabMessung")).toInt(), 1);
    QCOMPARE(t.db.ADOTable_Messung->rowCount(), 1);
}

void ServerDatabaseTest::practiceMovesToTheServerAndBackUnchanged() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    Workplace w;
    QString error;
    QVERIFY2(schema::createDatabaseFile(w.path, error), qPrintable(error));
    fillPractice(w.path, 1000, 10);
    const QList<QVariantList> original = fileRows(w.path);
    QCOMPARE(original.size(), 1000 + 10000 + 1 + 1 + 1);

    // The move, as from the options panel, into an empty database.
    EmptySchema empty;
    QVERIFY(w.db.connectTo(w.path));
    QVERIFY(w.choice.test(empty.connection()).canCopy);
    QVERIFY(w.choice.copyToServer(empty.connection()));
    QCOMPARE(w.ui.shownMessages(), QList<int>{msg::ServerCopiedMessage});
    QCOMPARE(w.store.readDatabaseServer(), empty.connection());
    QVERIFY(w.ui.progress.size() > 10);
    QCOMPARE(w.ui.progress.last().done, w.ui.progress.last().total);
    QCOMPARE(w.ui.progress.last().total, 11002);

    // On the server: the keys are kept, and new rows get keys above them.
    Database onServer;
    QVERIFY(onServer.connectToServer(options(empty.connection())));
    QCOMPARE(onServer.ADOTable_Pat->rowCount(), 1000);
    QVERIFY(onServer.ADOTable_Pat->locate(QStringLiteral("PatID"), 2999));
    QCOMPARE(onServer.ADOTable_Messung->rowCount(), 10);
    QVERIFY(addPatient(onServer, QStringLiteral("Neu"), QStringLiteral("Nina")) > 2999);

    // The backup back into a file holds the same rows, blobs byte for byte.
    QVERIFY(onServer.ADOTable_Pat->locate(QStringLiteral("Nachname"), QStringLiteral("Neu")));
    QVERIFY(PatientStore(onServer).removeCurrent());
    const QString backup = w.dir.filePath(QStringLiteral("backup.db"));
    QVERIFY(DatabaseCopy::copyServerDatabase(options(empty.connection()), backup));
    const QList<QVariantList> copied = fileRows(backup);
    QCOMPARE(copied.size(), original.size());
    for (qsizetype i = 0; i < original.size(); ++i)
        QCOMPARE(copied[i], original[i]);
    QCOMPARE(QFile::permissions(backup) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
}

void ServerDatabaseTest::copyRefusesAServerThatHoldsTables() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    ServerTestSchema schema;
    Workplace w;
    QVERIFY(w.openNewFile());
    QVERIFY(addPatient(w.db, QStringLiteral("Albers"), QStringLiteral("Anna")));
    QVERIFY(!w.choice.test(schema.connection()).canCopy);
    QVERIFY(!w.choice.copyToServer(schema.connection()));
    QCOMPARE(w.ui.shownMessages(), QList<int>{msg::ServerNotEmptyMessage});
    QCOMPARE(w.ui.ended, 0);
    QVERIFY(w.store.readDatabaseServer().isEmpty());
    Workstation other(schema);
    QCOMPARE(other.db.ADOTable_Pat->rowCount(), 0);
}

void ServerDatabaseTest::cancelledCopyLeavesTheServerEmpty() {
    if (!testsUseServer())
        QSKIP("needs the test server");
    Workplace w;
    QString error;
    QVERIFY(schema::createDatabaseFile(w.path, error));
    fillPractice(w.path, 100, 5);
    QVERIFY(w.db.connectTo(w.path));
    EmptySchema empty;
    w.ui.cancelProgressAt = 400;
    QVERIFY(!w.choice.copyToServer(empty.connection()));
    QCOMPARE(w.ui.ended, 0);
    QVERIFY(w.store.readDatabaseServer().isEmpty());
    QCOMPARE(w.ui.progressHidden, 1);
    // Not even the tables: the server database can be copied into again.
    QCOMPARE(int(probeServer(options(empty.connection())).outcome), int(Outcome::Empty));
}

QTEST_MAIN(ServerDatabaseTest)
#include "test_server_database.moc"
