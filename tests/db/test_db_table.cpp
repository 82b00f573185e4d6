/*
 * Runs the table layer against a temporary database that each test makes for itself: rows are
 * appended, edited, posted, cancelled, deleted and located, then read back through the tables,
 * plain SQL or the item model. The patient table steers the rest, because measurements and reports
 * show and receive rows for its current patient only. The order of calls therefore matters: a
 * patient has to be added or located before a measurement or report is added or read. Changes
 * follow the sequence of append or edit, setValue, then post or cancel.
 */
#include "DbTestSupport.h"

#include "db/DbTransaction.h"
#include "db/FieldValues.h"
#include "db/PatientStore.h"
#include "db/Patients.h"
#include "db/TableModel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Reads a single column over the whole row range, so the list shows the table's own order. Only
// one field is requested, which is why the surname stands at index 0 of each row.
QStringList surnamesInOrder(const DbTable& patients) {
    QStringList names;
    const int field = patients.definition().fieldIndex(u"Nachname");
    for (const QVariantList& row : patients.rowValues(0, patients.rowCount(), {field}))
        names.append(row.value(0).toString());
    return names;
}

// Gives the owner of each visible row, so a test can show whose rows they are and not merely how
// many there are.
QList<qint64> patientIdsOf(DbTable& table) {
    QList<qint64> ids;
    const int field = table.definition().fieldIndex(u"PatID");
    for (const QVariantList& row : table.rowValues(0, table.rowCount(), {field}))
        ids.append(row.value(0).toLongLong());
    return ids;
}

} // namespace

// QTest runs a slot once for each row that its _data partner has filled in, and the database is
// made anew in each of those runs.
class DbTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void patientsAreOrderedBySurnameIgnoringCase();
    void valuesRoundTripThroughTheFile_data();
    void valuesRoundTripThroughTheFile();
    void datesStayReadableByOtherTools();
    void measurementsAndReportsShowOnlyTheCurrentPatient();
    void appendThenCancelLeavesTheTableAsItWas();
    void cancelledEditKeepsStoredValues();
    void postedEditMovesTheRowToItsPlace();
    void deleteMakesTheNextRowCurrent();
    void deletingAPatientTakesItsMeasurementsAndReports();
    void locateFindsExactValues_data();
    void locateFindsExactValues();
    void examinerAtStartIsTheLastOneByExactName_data();
    void examinerAtStartIsTheLastOneByExactName();
    void uncommittedTransactionLeavesNoRows();
    void modelShowsTheRowsAndFollowsChanges();
};

void DbTableTest::patientsAreOrderedBySurnameIgnoringCase() {
    TempDatabase t;
    // The given name is the same throughout, so it cannot decide the order. The surnames mix cases
    // on purpose: a plain byte comparison would give Albers, Meier, Zander, albers, meier.
    for (const char* surname : {"meier", "Albers", "Zander", "Meier", "albers"})
        QVERIFY(addPatient(t.db, QString::fromUtf8(surname), QStringLiteral("X")));

    // Equal surnames (ignoring case) keep the order in which they came.
    QCOMPARE(surnamesInOrder(*t.db.ADOTable_Pat),
             QStringList({"Albers", "albers", "meier", "Meier", "Zander"}));
}

void DbTableTest::valuesRoundTripThroughTheFile_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");

    // Holds each byte value once, from 255 down to 0. The zero comes last, so storage that ends at
    // a zero byte would return 255 bytes instead of 256.
    QByteArray record(256, '\0');
    for (int i = 0; i < record.size(); ++i)
        record[i] = char(255 - i);
    QTest::newRow("quote and SQL in a memo")
        << "Memo" << QVariant(QStringLiteral("O'Brien\"; DROP TABLE TabMessung; --"));
    QTest::newRow("umlauts, accents, line breaks")
        << "Memo" << QVariant(QStringLiteral("Müller-Lüdenscheidt\nÉloïse Ærø ß €"));
    // Empty text is a value in its own right and has to stay distinct from a missing one, which
    // the "no start" row covers.
    QTest::newRow("empty text") << "Memo" << QVariant(QString(""));
    QTest::newRow("backslashes and escapes")
        << "Memo" << QVariant(QStringLiteral("C:\\Temp\\ \\x41 \\' E'\\n' $1 ? %1"));
    QString control;
    for (char16_t c = 1; c < 32; ++c)
        control.append(QChar(c));
    QTest::newRow("every control character but NUL") << "Memo" << QVariant(control);
    // 13 characters repeated 20000 times make 260000, enough to show a length limit that would cut
    // the text.
    QTest::newRow("very long text")
        << "DatumString" << QVariant(QStringLiteral("Lüdenscheidt ").repeated(20000));
    QTest::newRow("start with milliseconds")
        << "Datum" << QVariant(QDateTime(QDate(2010, 9, 3), QTime(14, 5, 7, 123)));
    QTest::newRow("start at midnight")
        << "Datum" << QVariant(QDateTime(QDate(2008, 2, 24), QTime(0, 0)));
    // An invalid QVariant stands for a field without a value.
    QTest::newRow("no start") << "Datum" << QVariant();
    QTest::newRow("measurement record, all byte values") << "MessDat" << QVariant(record);
    // Nine zero bytes have to come back as nine; taken as a terminated string they would be empty.
    QTest::newRow("blob with zero bytes only") << "Konfig" << QVariant(QByteArray(9, '\0'));
    QTest::newRow("integer") << "VersMessErgeb" << QVariant(qlonglong(10));
    // Above 2147483647, so the value would not survive a signed 32-bit column or conversion.
    QTest::newRow("large examiner id") << "UntersucherID" << QVariant(qlonglong(4000000000LL));
}

void DbTableTest::valuesRoundTripThroughTheFile() {
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    TempDatabase t;
    // The measurement appended below needs a current patient to belong to.
    const qint64 patient = addPatient(t.db, QStringLiteral("Kurz"), QStringLiteral("Anna"));
    QVERIFY(patient);
    DbTable& measurements = *t.db.ADOTable_Messung;
    QVERIFY(measurements.append());
    QVERIFY2(measurements.setValue(field, value), qPrintable(measurements.lastError()));
    QVERIFY2(measurements.post(), qPrintable(measurements.lastError()));

    // Read back through a new connection, not from anything cached.
    QVERIFY(t.reconnect());
    // The new connection needs its current patient set again before the measurement shows up. The
    // reference taken earlier is still used here, so reconnecting has to keep the same DbTable
    // object.
    QVERIFY(t.db.ADOTable_Pat->locate(QStringLiteral("PatID"), patient));
    QCOMPARE(measurements.rowCount(), 1);
    QCOMPARE(measurements.value(field), value.isValid() ? value : QVariant());
    if (value.typeId() == QMetaType::QString)
        QVERIFY(measurements.value(field).typeId() == QMetaType::QString);
    // Comparing milliseconds since the epoch checks the typed accessor as well, and would show a
    // shift between time zones or a lost fraction such as the 123 ms above.
    if (value.typeId() == QMetaType::QDateTime)
        QCOMPARE(measurements.dateTime(field).toMSecsSinceEpoch(),
                 value.toDateTime().toMSecsSinceEpoch());
    // The test sets no PatID itself; the table has filled it in from the current patient.
    QCOMPARE(measurements.integer(QStringLiteral("PatID")), patient);
}

void DbTableTest::datesStayReadableByOtherTools() {
    TempDatabase t;
    QVERIFY(addPatient(t.db, QStringLiteral("Kurz"), QStringLiteral("Anna"), QDate(1965, 3, 9)));
    QVERIFY(addMeasurement(t.db, QDateTime(QDate(2010, 9, 3), QTime(14, 5, 7, 123))));
    // With a server the queries use PostgreSQL's casts and to_char, otherwise SQLite's date and
    // strftime.
    const bool server = t.server.has_value();

    // Plain SQL goes around DbTable, so the database's own date functions have to understand what
    // was stored. SQLite's date() gives NULL for text it cannot read, which would fail here as an
    // empty string.
    QCOMPARE(t.value(server ? "SELECT Geburtstag::text FROM TabPatient"
                            : "SELECT date(Geburtstag) FROM TabPatient")
                 .toString(),
             QStringLiteral("1965-03-09"));
    QCOMPARE(t.value(server ? "SELECT to_char(Datum, 'YYYY-MM-DD HH24:MI:SS.MS') FROM TabMessung"
                            : "SELECT strftime('%Y-%m-%d %H:%M:%f', Datum) FROM TabMessung")
                 .toString(),
             QStringLiteral("2010-09-03 14:05:07.123"));
}

void DbTableTest::measurementsAndReportsShowOnlyTheCurrentPatient() {
    TempDatabase t;
    DbTable& patients = *t.db.ADOTable_Pat;
    const qint64 anna = addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna"));
    // Three measurements, on 1, 2 and 3 January 2010, go to Anna because adding her made her
    // current.
    for (int i = 0; i < 3; ++i)
        QVERIFY(addMeasurement(t.db, QDateTime(QDate(2010, 1, 1 + i), QTime(8, 0))));
    QVERIFY(t.db.ADOTable_Berichte->append() && t.db.ADOTable_Berichte->post());
    const qint64 bert = addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert"));
    QVERIFY(addMeasurement(t.db, QDateTime(QDate(2011, 5, 5), QTime(9, 0))));

    // Anna comes twice, so the visible rows have to change on the way back to her too, not just on
    // the first move.
    const QList<QPair<qint64, int>> expected{{anna, 3}, {bert, 1}, {anna, 3}};
    for (const auto& [patient, count] : expected) {
        QVERIFY(patients.locate(QStringLiteral("PatID"), patient));
        QCOMPARE(t.db.ADOTable_Messung->rowCount(), count);
        // For Anna this expects her id three times, so the right number of rows with a wrong owner
        // would still fail.
        QCOMPARE(patientIdsOf(*t.db.ADOTable_Messung), QList<qint64>(count, patient));
        QCOMPARE(patientIdsOf(*t.db.ADOTable_Berichte),
                 QList<qint64>(patient == anna ? 1 : 0, patient));
        QCOMPARE(t.db.ADOTable_Messung->currentRow(), 0);
        QCOMPARE(t.db.ADOTable_Messung->integer(QStringLiteral("PatID")), patient);
        // Wherever the user was among this patient's rows, the next starts at his first.
        t.db.ADOTable_Messung->last();
    }

    // Behind the last patient there is no current patient, no rows, and no
    // row that would belong to nobody.
    patients.moveTo(patients.rowCount());
    QCOMPARE(t.db.ADOTable_Messung->rowCount(), 0);
    QCOMPARE(t.db.ADOTable_Berichte->rowCount(), 0);
    QVERIFY(!t.db.ADOTable_Messung->append());
}

void DbTableTest::appendThenCancelLeavesTheTableAsItWas() {
    TempDatabase t;
    DbTable& patients = *t.db.ADOTable_Pat;
    QVERIFY(addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna")));
    QVERIFY(addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert")));
    // Makes Albers current, so that the cancel below has a row to return to that is not the one
    // added last.
    patients.first();

    QVERIFY(patients.append());
    QVERIFY(patients.setValue(QStringLiteral("Nachname"), QStringLiteral("Christ")));
    QCOMPARE(patients.state(), DbTable::State::Insert);
    QVERIFY(patients.cancel());

    QCOMPARE(patients.state(), DbTable::State::Browse);
    QCOMPARE(patients.text(QStringLiteral("Nachname")), QStringLiteral("Albers"));
    // Reading the table again shows whether the cancelled row had reached the database after all.
    QVERIFY(patients.refresh());
    QCOMPARE(surnamesInOrder(patients), QStringList({"Albers", "Berg"}));
}

void DbTableTest::cancelledEditKeepsStoredValues() {
    TempDatabase t;
    DbTable& patients = *t.db.ADOTable_Pat;
    QVERIFY(addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna")));
    QVERIFY(patients.edit());
    QVERIFY(patients.setValue(QStringLiteral("Vorname"), QStringLiteral("Anke")));
    // Before the post, reading the field already gives the pending value; cancel then has to bring
    // back the stored one.
    QCOMPARE(patients.text(QStringLiteral("Vorname")), QStringLiteral("Anke"));
    QVERIFY(patients.cancel());
    QCOMPARE(patients.text(QStringLiteral("Vorname")), QStringLiteral("Anna"));
}

void DbTableTest::postedEditMovesTheRowToItsPlace() {
    TempDatabase t;
    DbTable& patients = *t.db.ADOTable_Pat;
    const qint64 anna = addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna"));
    QVERIFY(addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert")));
    QVERIFY(patients.locate(QStringLiteral("PatID"), anna));

    QVERIFY(patients.edit());
    QVERIFY(patients.setValue(QStringLiteral("Nachname"), QStringLiteral("Zorn")));
    QVERIFY(patients.post());

    // The new surname moves the row from place 0 to place 1, behind Berg. The current row follows
    // the record, not the old position, so the id read below is still Anna's.
    QCOMPARE(surnamesInOrder(patients), QStringList({"Berg", "Zorn"}));
    QCOMPARE(patients.currentRow(), 1);
    QCOMPARE(patients.integer(QStringLiteral("PatID")), anna);
}

void DbTableTest::deleteMakesTheNextRowCurrent() {
    TempDatabase t;
    DbTable& examiners = *t.db.ADOTable_Untersucher;
    for (const char* name : {"Amann", "Brandt", "Claus"})
        QVERIFY(addExaminer(t.db, QLatin1String(name)));

    // Row 1 is Brandt. Deleting it moves Claus up into its place; deleting Claus leaves no next
    // row, so the one before, Amann, becomes current. After the last delete the table is empty,
    // and a further delete reports false.
    examiners.moveTo(1);
    QVERIFY(examiners.deleteCurrent());
    QCOMPARE(examiners.text(QStringLiteral("Name")), QStringLiteral("Claus"));
    QVERIFY(examiners.deleteCurrent());
    QCOMPARE(examiners.text(QStringLiteral("Name")), QStringLiteral("Amann"));
    QVERIFY(examiners.deleteCurrent());
    QVERIFY(examiners.isEmpty());
    QVERIFY(examiners.atEnd());
    QVERIFY(!examiners.deleteCurrent());
}

void DbTableTest::deletingAPatientTakesItsMeasurementsAndReports() {
    TempDatabase t;
    DbTable& patients = *t.db.ADOTable_Pat;
    const qint64 anna = addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna"));
    QVERIFY(addMeasurement(t.db, QDateTime(QDate(2010, 1, 1), QTime(8, 0))));
    QVERIFY(t.db.ADOTable_Berichte->append() && t.db.ADOTable_Berichte->post());
    // Bert and his measurement are there to show that the removal takes only what belongs to Anna.
    const qint64 bert = addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert"));
    QVERIFY(addMeasurement(t.db, QDateTime(QDate(2011, 1, 1), QTime(8, 0))));

    QVERIFY(patients.locate(QStringLiteral("PatID"), anna));
    QVERIFY(PatientStore(t.db).removeCurrent());

    QCOMPARE(patients.integer(QStringLiteral("PatID")), bert);
    QCOMPARE(t.db.ADOTable_Messung->rowCount(), 1);
    // These counts run over whole tables. The table objects show only the current patient's rows,
    // so anything left behind by Anna would not be seen through them.
    QCOMPARE(t.value("SELECT COUNT(*) FROM TabPatient").toInt(), 1);
    QCOMPARE(
        t.value("SELECT COUNT(*) FROM TabMessung WHERE PatID = " + QString::number(anna)).toInt(),
        0);
    QCOMPARE(t.value("SELECT COUNT(*) FROM Berichte").toInt(), 0);
    QCOMPARE(t.value("SELECT COUNT(*) FROM TabMessung").toInt(), 1);
}

void DbTableTest::locateFindsExactValues_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expectedName"); // empty: not found, stays put

    QTest::newRow("exact name") << "Name" << QVariant("anna") << "anna";
    // Neither "Anna" nor "anna" may match, so locate has to compare case even though the patient
    // list sorts without regard to it.
    QTest::newRow("other case is another name") << "Name" << QVariant("ANNA") << "";
    QTest::newRow("quote in the name") << "Name" << QVariant("d'Arc") << "d'Arc";
    // Pasted unquoted into a statement, this text would make the condition true for each row; as a
    // plain value it matches no name.
    QTest::newRow("SQL in the value") << "Name" << QVariant("x' OR '1'='1") << "";
    QTest::newRow("empty name") << "Name" << QVariant(QString()) << "";
}

void DbTableTest::locateFindsExactValues() {
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, expectedName);
    TempDatabase t;
    DbTable& examiners = *t.db.ADOTable_Untersucher;
    for (const char* name : {"Anna", "anna", "d'Arc", "Zeller"})
        QVERIFY(addExaminer(t.db, QLatin1String(name)));
    // Starting on Zeller makes both outcomes visible: a hit moves away from it, a miss has to
    // leave it current.
    examiners.last();

    QCOMPARE(examiners.locate(field, value), !expectedName.isEmpty());
    QCOMPARE(examiners.text(QStringLiteral("Name")),
             expectedName.isEmpty() ? QStringLiteral("Zeller") : expectedName);
}

void DbTableTest::examinerAtStartIsTheLastOneByExactName_data() {
    QTest::addColumn<QString>("lastUser");
    QTest::addColumn<QString>("current");
    QTest::newRow("remembered") << "Brandt"
                                << "Brandt";
    // Names must match exactly, so "brandt" does not find Brandt and the first examiner in the
    // list is chosen, as for a name that is gone.
    QTest::newRow("other case") << "brandt"
                                << "Amann";
    QTest::newRow("nobody remembered") << ""
                                       << "Amann";
    QTest::newRow("deleted meanwhile") << "Zeller"
                                       << "Amann";
}

void DbTableTest::examinerAtStartIsTheLastOneByExactName() {
    QFETCH(QString, lastUser);
    QFETCH(QString, current);
    TempDatabase t;
    // Added in reverse alphabetical order, so that falling back to Amann shows the first by name
    // and not the first one entered.
    for (const char* name : {"Claus", "Brandt", "Amann"})
        QVERIFY(addExaminer(t.db, QLatin1String(name)));

    selectExaminerAtStart(*t.db.ADOTable_Untersucher, lastUser);
    QCOMPARE(t.db.ADOTable_Untersucher->text(QStringLiteral("Name")), current);
}

void DbTableTest::uncommittedTransactionLeavesNoRows() {
    TempDatabase t;
    {
        // The block ends without a commit, so the transaction's destructor has to undo both posts.
        // The tables work on the same connection, which is why their rows fall under it.
        DbTransaction transaction(t.db.connectionName());
        QVERIFY(transaction.isActive());
        QVERIFY(addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna")));
        QVERIFY(addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert")));
    }
    // The table is read again, so the count reflects the database and not rows held from before
    // the rollback.
    QVERIFY(t.db.ADOTable_Pat->refresh());
    QCOMPARE(t.db.ADOTable_Pat->rowCount(), 0);

    {
        DbTransaction transaction(t.db.connectionName());
        QVERIFY(addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna")));
        QVERIFY(transaction.commit());
    }
    QVERIFY(t.db.ADOTable_Pat->refresh());
    QCOMPARE(t.db.ADOTable_Pat->rowCount(), 1);
}

void DbTableTest::modelShowsTheRowsAndFollowsChanges() {
    // Puts the default locale back when the test ends, also when a failed check returns early. A
    // default-constructed QLocale copies the current default, so the guard has to exist before
    // setDefault is called.
    struct LocaleGuard {
        QLocale before;
        ~LocaleGuard() { QLocale::setDefault(before); }
    } guard;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TempDatabase t;
    TableModel model(*t.db.ADOTable_Pat, {"Nachname", "Vorname", "Geburtstag", "Geschlecht"});
    // Connected before the first patient is added, so that the resets caused by both posts are
    // counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QVERIFY(addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert"), QDate(2008, 2, 24)));
    QVERIFY(addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna"), QDate(1970, 1, 1),
                       QStringLiteral("female")));

    // At least one reset for each added patient; a post may cause more than one, so the exact
    // number is left open.
    QVERIFY(resets.count() >= 2);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Albers"));
    QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("female"));
    // Berg was added first but sorts behind Albers, hence row 1. Column 2 is the birthday, shown
    // in the German form set above.
    QCOMPARE(model.index(1, 2).data().toString(), QStringLiteral("24.02.2008"));

    t.db.ADOTable_Pat->moveTo(1);
    // Removing through the store rather than the model shows that the model follows changes made
    // elsewhere.
    QVERIFY(PatientStore(t.db).removeCurrent());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Albers"));
}

// The item model needs only Qt's core classes, so the tests run without a display.
QTEST_GUILESS_MAIN(DbTableTest)
#include "test_db_table.moc"
