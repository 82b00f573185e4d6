// The stores behind the patient and examiner windows: patients and
// examiners created, edited and deleted through them, and a read-out's
// measurements stored for the current patient.
#include "DbTestSupport.h"

#include "db/ExaminerStore.h"
#include "db/PatientCode.h"
#include "db/PatientStore.h"
#include "db/ReadOutStore.h"

#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Every member, so that a difference shows which one.
QStringList members(const Patient& p) {
    // The id is left out: an entered patient has none yet, while a stored one carries its key, so
    // the tests compare it separately. An invalid birthday becomes an empty string.
    return {p.surname,        p.forename,        p.birthday.toString(Qt::ISODate),
            p.gender,         p.companyDeptTask, p.notes,
            p.companyAddress, p.companyPhone,    p.privateAddress,
            p.privatePhone};
}

Patient completePatient() {
    // The values fill the members by position. The leading 0 is the id, as this patient is not
    // stored yet.
    return {0,
            QStringLiteral("Albers"),
            QStringLiteral("Anna"),
            QDate(1970, 1, 1),
            QStringLiteral("female"),
            QStringLiteral("Velmo GmbH / Lager"),
            QStringLiteral("left-handed"),
            QStringLiteral("Hafenstr. 1\n20457 Hamburg"),
            QStringLiteral("040 123"),
            QStringLiteral("Am Deich 7"),
            QStringLiteral("0170 456")};
}

QString connectOptions(const TempDatabase& t) {
    // Reads the server of the test database, so it is called only after testsUseServer() has been
    // checked.
    return serverconnection::connectOptions(t.server->connection()).options;
}

} // namespace

// Both types travel through QTest data columns, which hold their values as QVariant.
Q_DECLARE_METATYPE(Patient)
Q_DECLARE_METATYPE(SaveResult)

class PatientStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savedPatientReadsBackAsWritten_data();
    void savedPatientReadsBackAsWritten();
    void missingMandatoryFieldStoresNothing_data();
    void missingMandatoryFieldStoresNothing();
    void nothingIsCurrentWhilePendingOrEmpty();
    void discardKeepsTheStoredPatient();
    void anotherWorkstationsChangeIsReported_data();
    void anotherWorkstationsChangeIsReported();
    void examinerIsStoredByName_data();
    void examinerIsStoredByName();
    void readOutIsStoredForTheCurrentPatientOrNotAtAll();
};

void PatientStoreTest::savedPatientReadsBackAsWritten_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<Patient>("patient");

    const Patient complete = completePatient();
    // The optional fields stay empty. In the edited row this shows that emptied fields overwrite
    // the old contents and are not skipped as having no value.
    Patient mandatoryOnly;
    mandatoryOnly.surname = QStringLiteral("Berg");
    mandatoryOnly.forename = QStringLiteral("Bert");
    mandatoryOnly.birthday = QDate(1980, 5, 17);
    mandatoryOnly.gender = QStringLiteral("male");
    Patient special = complete;
    // Quotes and SQL in a name must arrive as plain text. If they reached a statement unescaped,
    // the insert would fail or the table would be gone.
    special.surname = QStringLiteral("Müller-Lüdenscheidt x'); DROP TABLE TabPatient; --");
    special.forename = QStringLiteral("Éloïse \"Lou\"");
    special.gender = QStringLiteral("männlich");

    QTest::newRow("new, every field") << false << complete;
    QTest::newRow("new, mandatory fields only") << false << mandatoryOnly;
    QTest::newRow("new, quotes and umlauts") << false << special;
    QTest::newRow("edited, every field") << true << complete;
    QTest::newRow("edited, optional fields emptied") << true << mandatoryOnly;
    QTest::newRow("edited, quotes and umlauts") << true << special;
}

// Stored as written and current afterwards; an edited patient keeps its key,
// and the patient code of the record finds it again.
void PatientStoreTest::savedPatientReadsBackAsWritten() {
    QFETCH(bool, edit);
    QFETCH(Patient, patient);
    TempDatabase t;
    PatientStore store(t.db);
    // A second row in the table makes the key and row count checks below meaningful: a save that
    // hit the wrong row would show.
    const qint64 earlier = addPatient(t.db, QStringLiteral("Zeller"), QStringLiteral("Zoe"));
    QVERIFY(earlier);
    if (edit) {
        // The patient to be edited first gets every field filled, so that each one has an old
        // value to be replaced.
        Patient before = completePatient();
        before.surname = QStringLiteral("Claus");
        QVERIFY(store.beginNew());
        QCOMPARE(store.save(before), SaveResult::Saved);
        QVERIFY(store.beginEdit());
        QCOMPARE(members(store.pending()), members(before));
    } else {
        QVERIFY(store.beginNew());
        // A new row starts blank and takes nothing over from Zeller, who was current before.
        QCOMPARE(members(store.pending()), members(Patient{}));
    }

    QCOMPARE(store.save(patient), SaveResult::Saved);

    const std::optional<Patient> current = store.current();
    QVERIFY(current);
    QVERIFY(current->id != earlier);
    QCOMPARE(members(*current), members(patient));
    // Reconnecting makes the remaining checks rest on what the database holds. Two rows then mean
    // that the edit added no third one.
    QVERIFY(t.reconnect());
    QCOMPARE(t.db.ADOTable_Pat->rowCount(), 2);
    const std::optional<PatientCode> code =
        patientCode(patient.surname, patient.forename, patient.birthday);
    // The search makes the patient current again after the reconnect. Testing the optional first
    // keeps an absent code from being dereferenced.
    QVERIFY(code && findPatientByCode(*t.db.ADOTable_Pat, *code));
    // A new store sees the row that the search moved to, because the current row belongs to the
    // table and not to a store.
    const std::optional<Patient> stored = PatientStore(t.db).current();
    QVERIFY(stored);
    QCOMPARE(stored->id, current->id);
    QCOMPARE(members(*stored), members(patient));
}

void PatientStoreTest::missingMandatoryFieldStoresNothing_data() {
    QTest::addColumn<bool>("edit");
    QTest::addColumn<Patient>("patient");
    // Two kinds times four mandatory fields make eight rows. Each starts again from a complete
    // patient, so that exactly one field is missing and no other can be the cause of the refusal.
    for (const bool edit : {false, true}) {
        const char* kind = edit ? "edited" : "new";
        Patient p = completePatient();
        p.surname.clear();
        QTest::addRow("%s, surname", kind) << edit << p;
        p = completePatient();
        p.forename.clear();
        QTest::addRow("%s, forename", kind) << edit << p;
        p = completePatient();
        p.birthday = QDate();
        QTest::addRow("%s, birthday", kind) << edit << p;
        p = completePatient();
        p.gender.clear();
        QTest::addRow("%s, gender", kind) << edit << p;
    }
}

// The row stays pending with what it held, so that the user can go on.
void PatientStoreTest::missingMandatoryFieldStoresNothing() {
    QFETCH(bool, edit);
    QFETCH(Patient, patient);
    TempDatabase t;
    PatientStore store(t.db);
    // beginEdit needs a current row, while beginNew is tried on an empty table.
    if (edit)
        QVERIFY(addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert")));
    QVERIFY(edit ? store.beginEdit() : store.beginNew());
    // Taken before the save, to show that a refused save leaves none of the offered values in the
    // pending row.
    const Patient before = store.pending();

    QCOMPARE(store.save(patient), SaveResult::MandatoryFieldsMissing);

    QCOMPARE(t.db.ADOTable_Pat->state(), edit ? DbTable::State::Edit : DbTable::State::Insert);
    QCOMPARE(members(store.pending()), members(before));
    // Discarding ends the pending state; the counts then come straight from the database. A new
    // patient leaves 0 rows, an edited one leaves the one row, still with the forename Bert and
    // not Anna.
    QVERIFY(store.discard());
    QCOMPARE(t.value("SELECT COUNT(*) FROM TabPatient").toInt(), edit ? 1 : 0);
    QCOMPARE(t.value("SELECT COUNT(*) FROM TabPatient WHERE Vorname = 'Bert'").toInt(),
             edit ? 1 : 0);
}

void PatientStoreTest::nothingIsCurrentWhilePendingOrEmpty() {
    TempDatabase t;
    PatientStore store(t.db);
    // An empty table has no current patient, and a delete then reports failure.
    QVERIFY(!store.current());
    QVERIFY(!store.removeCurrent());

    QVERIFY(addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert")));
    QVERIFY(store.current());
    QVERIFY(store.beginEdit());
    // A row being edited or inserted does not count as current, so callers cannot take
    // half-entered data for a stored patient. Discarding brings Berg back both times.
    QVERIFY(!store.current());
    QVERIFY(store.discard());
    QVERIFY(store.beginNew());
    QVERIFY(!store.current());
    QVERIFY(store.discard());
    QCOMPARE(store.current()->surname, QStringLiteral("Berg"));
}

void PatientStoreTest::discardKeepsTheStoredPatient() {
    TempDatabase t;
    PatientStore store(t.db);
    const qint64 berg = addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert"));
    QVERIFY(store.beginEdit());
    // Changes the pending row directly in the table, without the store, so that the discard has
    // something to undo.
    QVERIFY(t.db.ADOTable_Pat->setValue(QStringLiteral("Vorname"), QStringLiteral("Berta")));

    QVERIFY(store.discard());

    QCOMPARE(t.db.ADOTable_Pat->state(), DbTable::State::Browse);
    QCOMPARE(store.current()->id, berg);
    QCOMPARE(store.current()->forename, QStringLiteral("Bert"));
    // Asks the database itself, since the table could show the old forename while the new one had
    // been written.
    QCOMPARE(t.value("SELECT Vorname FROM TabPatient").toString(), QStringLiteral("Bert"));
}

void PatientStoreTest::anotherWorkstationsChangeIsReported_data() {
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<SaveResult>("refused");
    QTest::newRow("changed") << false << SaveResult::ChangedElsewhere;
    QTest::newRow("deleted") << true << SaveResult::DeletedElsewhere;
}

// Refused once with the reason; saved again, the patient is stored as
// written: over the other change, or as a new patient.
void PatientStoreTest::anotherWorkstationsChangeIsReported() {
    if (!testsUseServer())
        QSKIP("another workstation needs the server");
    QFETCH(bool, deleted);
    QFETCH(SaveResult, refused);
    TempDatabase t;
    PatientStore store(t.db);
    const qint64 berg = addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert"));
    Database other;
    // A second connection plays the other workstation. It is opened after Berg was added, so that
    // its table can locate him.
    QVERIFY(other.connectToServer(connectOptions(t)));
    // The edit begins before the other side writes. Only then is the row this store started from
    // out of date when it saves.
    QVERIFY(store.beginEdit());
    Patient patient = store.pending();
    patient.forename = QStringLiteral("Berta");

    PatientStore theirs(other);
    QVERIFY(other.ADOTable_Pat->locate(QStringLiteral("PatID"), berg));
    if (deleted) {
        QVERIFY(theirs.removeCurrent());
    } else {
        QVERIFY(theirs.beginEdit());
        Patient changed = theirs.pending();
        changed.surname = QStringLiteral("Berg-Adler");
        QCOMPARE(theirs.save(changed), SaveResult::Saved);
    }

    // The first save only reports the conflict and keeps the entries pending. The second one, with
    // the same values, is taken as the user's decision to go ahead.
    QCOMPARE(store.save(patient), refused);
    QCOMPARE(store.save(patient), SaveResult::Saved);

    QVERIFY(other.ADOTable_Pat->refresh() && other.ADOTable_Pat->first());
    // One row in both cases: the changed patient was overwritten, the deleted one inserted again.
    QCOMPARE(other.ADOTable_Pat->rowCount(), 1);
    const std::optional<Patient> stored = theirs.current();
    QVERIFY(stored);
    // Only the reinserted patient has a new key. After a change elsewhere the old key stays, and
    // the surname is Berg again, because the save writes every field and not just the edited
    // forename.
    QCOMPARE(stored->id != berg, deleted);
    QCOMPARE(members(*stored), members(patient));
}

void PatientStoreTest::examinerIsStoredByName_data() {
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("name");
    QTest::newRow("new") << false << QStringLiteral("Dr. Ärztin O'Neil");
    QTest::newRow("renamed") << true << QStringLiteral("Amann-Zeller");
    QTest::newRow("renamed, SQL") << true << QStringLiteral("x'); DROP TABLE TabUntersucher; --");
}

// A renamed examiner keeps its key; deleting takes the current one only.
void PatientStoreTest::examinerIsStoredByName() {
    QFETCH(bool, rename);
    QFETCH(QString, name);
    TempDatabase t;
    ExaminerStore store(t.db);
    DbTable& examiners = *t.db.ADOTable_Untersucher;
    const qint64 amann = addExaminer(t.db, QStringLiteral("Amann"));
    QVERIFY(addExaminer(t.db, QStringLiteral("Brandt")));
    // Editing works on the current row, so the table has to go back from Brandt to Amann first.
    QVERIFY(examiners.locate(QStringLiteral("UntersucherID"), amann));
    QVERIFY(rename ? store.beginEdit() : store.beginNew());
    QCOMPARE(store.pendingName(), rename ? QStringLiteral("Amann") : QString());

    QCOMPARE(store.save(name), SaveResult::Saved);

    QVERIFY(t.reconnect());
    // Two examiners existed before: a rename keeps the count at 2, a new one makes it 3.
    QCOMPARE(examiners.rowCount(), rename ? 2 : 3);
    QVERIFY(examiners.locate(QStringLiteral("Name"), name));
    // The found row has Amann's key exactly when it was renamed; a new examiner must have another.
    QCOMPARE(examiners.integer(QStringLiteral("UntersucherID")) == amann, rename);
    QCOMPARE(t.value("SELECT COUNT(*) FROM TabUntersucher WHERE Name = 'Amann'").toInt(),
             rename ? 0 : 1);
    // Brandt is made current before the delete. One examiner less than before then remains, 1
    // after a rename and 2 after a new one.
    QVERIFY(examiners.locate(QStringLiteral("Name"), QStringLiteral("Brandt")));
    QVERIFY(ExaminerStore(t.db).removeCurrent());
    QCOMPARE(t.value("SELECT COUNT(*) FROM TabUntersucher").toInt(), rename ? 1 : 2);
}

void PatientStoreTest::readOutIsStoredForTheCurrentPatientOrNotAtAll() {
    TempDatabase t;
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::English);
    MeasurementRecord first;
    first.Start = measurementstart::fromDateTime(QDateTime(QDate(2010, 2, 24), QTime(14, 30)));
    MeasurementRecord second;
    // The list holds pointers to the two records, which therefore have to live until the last
    // storeReadOut call.
    const QList<ChosenMeasurement> chosen{{&first, QStringLiteral("left")},
                                          {&second, QStringLiteral("right")}};
    const DeviceConfiguration configuration{1, 0, 1, 0, 5, {0x11, 0x22, 0x33}, 0};

    // Without a current patient a row belongs to nobody.
    QCOMPARE(storeReadOut(t.db, chosen, configuration, {}, texts), ReadOutResult::Failed);
    QCOMPARE(t.value("SELECT COUNT(*) FROM TabMessung").toInt(), 0);

    const qint64 examiner = addExaminer(t.db, QStringLiteral("Amann"));
    const qint64 patient = addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Bert"));
    // Both keys come from the current rows of the patient and examiner tables, which the two
    // inserts above have just set.
    QCOMPARE(storeReadOut(t.db, chosen, configuration, {}, texts), ReadOutResult::Stored);
    QCOMPARE(t.db.ADOTable_Messung->rowCount(), 2);
    QCOMPARE(t.value("SELECT COUNT(*) FROM TabMessung WHERE PatID = " + QString::number(patient) +
                     " AND UntersucherID = " + QString::number(examiner))
                 .toInt(),
             2);
    // The query returns several rows and value() gives one field, so the order by key makes it the
    // row stored first, with the text of the first chosen measurement.
    QCOMPARE(t.value("SELECT Memo FROM TabMessung ORDER BY MessungsID").toString(),
             QStringLiteral("left"));
}

QTEST_MAIN(PatientStoreTest)
#include "test_patient_store.moc"
