/*
 * Checks that CurrentSelection reports the current examiner, patient and measurement of a
 * Database, moves between rows and signals each move. Most tests build a Practice on a temporary
 * database. Its selection follows the same Database the rows are added to, so a newly added row is
 * already the current one. The tests then select by id, code or start time, read the current
 * records back and count signals. The last one needs a server and a second workstation.
 */
#include "DbTestSupport.h"

#include "db/CurrentSelection.h"
#include "db/PatientMeasurements.h"
#include "support/OtherWorkstation.h"
#include "support/QuietPlatformWarnings.h"

#include <QSignalSpy>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// The measurements start 0, 1 and 2 days after this, so each start belongs to one measurement and
// Adler's can be looked for while Berg is current.
const QDateTime FirstStart(QDate(2011, 3, 7), QTime(8, 15));

// Two examiners and two patients, Berg with two measurements and Adler with
// one; Adler, the last added, is current.
struct Practice {
    // The order of the calls is the wiring: addMeasurement takes its owners from the selection, so
    // a patient's measurements must follow directly after that patient, and an examiner must exist
    // before the first of them. Otto, added last, therefore owns all three.
    explicit Practice(Database& database) : db(database), selection(database) {
        anna = addExaminer(db, QStringLiteral("Anna"));
        otto = addExaminer(db, QStringLiteral("Otto"));
        berg = addPatient(db, QStringLiteral("Berg"), QStringLiteral("Ida"), QDate(1961, 4, 9),
                          QStringLiteral("female"));
        bergFirst = addMeasurement(FirstStart, QStringLiteral("first\r\nsecond line"));
        bergSecond = addMeasurement(FirstStart.addDays(1), QString());
        adler = addPatient(db, QStringLiteral("Adler"), QStringLiteral("Udo"));
        adlerOnly = addMeasurement(FirstStart.addDays(2), QStringLiteral("Adler's"));
    }

    // A measurement of the current patient by the current examiner; its id.
    qint64 addMeasurement(const QDateTime& start, const QString& note) {
        MeasurementRecord record;
        record.Start = measurementstart::fromDateTime(start);
        record.Count = 3;
        record.Risk = {12, 34, 56};
        DeviceConfiguration configuration{1, 1, 1, 0, 5, {0x11, 0x22, 0x33}, 0};
        DeviceIdentity identity;
        identity.Application = 1;
        identity.SerialNumber = {0x0A, 0x1B, 0x2C};
        // Both optionals are dereferenced unchecked, so call this only with a current patient and
        // a current examiner.
        const MeasurementOwner owner{selection.currentPatient()->id,
                                     selection.currentExaminer()->id, configuration, identity};
        if (!measurements.append(record, note, owner, englishTexts()))
            return 0;
        // The id comes from the selection, which relies on the appended row having become the
        // current one.
        return selection.currentMeasurement().value_or(Measurement{}).id;
    }

    Database& db;
    CurrentSelection selection;
    // Initialised from the member db, so it must stay declared after it.
    PatientMeasurements measurements{db};
    qint64 anna = 0;
    qint64 otto = 0;
    qint64 berg = 0;
    qint64 adler = 0;
    qint64 bergFirst = 0;
    qint64 bergSecond = 0;
    qint64 adlerOnly = 0;
};

enum class Kind { Examiner, Patient, Measurement };

} // namespace

// Lets Qt Test carry a Kind in a data column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class CurrentSelectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void nothingIsCurrentInAnEmptyDatabase();
    void recordsOfTheCurrentRows();
    // Qt Test runs this first, then selectById once for each row it adds.
    void selectById_data();
    void selectById();
    void anotherPatientBringsHisFirstMeasurement();
    void selectByCodeAndByStart();
    void followsAnotherWorkstation();
};

void CurrentSelectionTest::nothingIsCurrentInAnEmptyDatabase() {
    TempDatabase t;
    CurrentSelection selection(t.db);
    QVERIFY(!selection.currentExaminer());
    QVERIFY(!selection.currentPatient());
    QVERIFY(!selection.currentMeasurement());
    MeasurementRecord record;
    DeviceConfiguration configuration;
    RiskSummary summary;
    DeviceIdentity identity;
    QVERIFY(!selection.loadCurrentMeasurementBlobs(record, configuration, summary, identity));
    QVERIFY(!selection.selectExaminer(1));
    QVERIFY(!selection.selectPatient(1));
    QVERIFY(!selection.selectMeasurement(1));
    QVERIFY(!selection.selectPatientByCode(PatientCode{1, 2, 3}));
    // The refused selections above must not have made anything current either.
    QVERIFY(!selection.currentPatient());
}

void CurrentSelectionTest::recordsOfTheCurrentRows() {
    TempDatabase t;
    Practice p(t.db);
    QVERIFY(p.adlerOnly != 0);
    // Adler is current after the setup, so the records below must come from a real move and not
    // from the row added last.
    QVERIFY(p.selection.selectPatient(p.berg));

    const std::optional<Examiner> examiner = p.selection.currentExaminer();
    QVERIFY(examiner);
    QCOMPARE(examiner->id, p.otto);
    QCOMPARE(examiner->name, QStringLiteral("Otto"));

    const std::optional<Patient> patient = p.selection.currentPatient();
    QVERIFY(patient);
    QCOMPARE(patient->id, p.berg);
    QCOMPARE(patient->fullName(), QStringLiteral("Ida Berg"));
    QCOMPARE(patient->birthday, QDate(1961, 4, 9));
    QCOMPARE(patient->gender, QStringLiteral("female"));

    // The measurement as the patient's list shows it, with its owners,
    // notes and blobs.
    const std::optional<Measurement> measurement = p.selection.currentMeasurement();
    QVERIFY(measurement);
    QCOMPARE(measurement->id, p.bergFirst);
    QCOMPARE(measurement->patient, p.berg);
    QCOMPARE(measurement->examiner, p.otto);
    QCOMPARE(measurement->start, FirstStart);
    QCOMPARE(measurement->startText,
             measurementstart::text(measurementstart::fromDateTime(FirstStart)));
    QCOMPARE(measurement->notes, QStringLiteral("first\r\nsecond line"));
    // The list holds the current patient's measurements, so its first item is bergFirst. The texts
    // are compared with the list instead of literals, and the check for a non-empty application
    // keeps two empty texts from passing as equal.
    const PatientMeasurements::Item listed = p.measurements.items().value().first();
    QCOMPARE(measurement->application, listed.application);
    QCOMPARE(measurement->sensitivity, listed.sensitivity);
    QVERIFY(!measurement->application.isEmpty());

    MeasurementRecord record;
    DeviceConfiguration configuration;
    RiskSummary summary;
    DeviceIdentity identity;
    QVERIFY(p.selection.loadCurrentMeasurementBlobs(record, configuration, summary, identity));
    // These are the values addMeasurement stored. The elements of Risk and SerialNumber all
    // differ, so a shifted array would show: index 1 of {12, 34, 56} must be 34.
    QCOMPARE(record.Count, quint8(3));
    QCOMPARE(record.Risk[1], quint8(34));
    QCOMPARE(identity.SerialNumber[2], quint8(0x2C));

    // While the measurement is being edited it is no current one to show.
    QVERIFY(t.db.ADOTable_Messung->edit());
    QVERIFY(!p.selection.currentMeasurement());
    // Showing the measurement again after the cancel proves that the edit hid it, not a lost row.
    t.db.ADOTable_Messung->cancel();
    QVERIFY(p.selection.currentMeasurement());
}

void CurrentSelectionTest::selectById_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("known");

    QTest::newRow("examiner") << Kind::Examiner << true;
    QTest::newRow("unknown examiner") << Kind::Examiner << false;
    QTest::newRow("patient") << Kind::Patient << true;
    QTest::newRow("unknown patient") << Kind::Patient << false;
    QTest::newRow("measurement of the current patient") << Kind::Measurement << true;
    // This id does exist, but its row belongs to Adler while Berg is current.
    QTest::newRow("another patient's measurement") << Kind::Measurement << false;
}

// Choosing by id moves to the row and tells of it; an id without a row
// changes nothing and tells nothing.
void CurrentSelectionTest::selectById() {
    QFETCH(Kind, kind);
    QFETCH(bool, known);
    TempDatabase t;
    Practice p(t.db);
    // Berg and his second measurement are the starting point, so every known target differs from
    // the current row. The spies are created afterwards and don't count these two moves.
    QVERIFY(p.selection.selectPatient(p.berg));
    QVERIFY(p.selection.selectMeasurement(p.bergSecond));
    QSignalSpy examinerChanged(&p.selection, &CurrentSelection::examinerChanged);
    QSignalSpy patientChanged(&p.selection, &CurrentSelection::patientChanged);
    QSignalSpy measurementChanged(&p.selection, &CurrentSelection::measurementChanged);

    // value() throws when nothing is current, so a failed selection that cleared the row could not
    // pass as unchanged.
    const auto currentId = [&]() -> qint64 {
        switch (kind) {
        case Kind::Examiner:
            return p.selection.currentExaminer().value().id;
        case Kind::Patient:
            return p.selection.currentPatient().value().id;
        case Kind::Measurement:
            return p.selection.currentMeasurement().value().id;
        }
        return 0;
    };
    const qint64 before = currentId();
    qint64 wanted = 0;
    bool selected = false;
    switch (kind) {
    case Kind::Examiner:
        wanted = known ? p.anna : p.otto + 100;
        selected = p.selection.selectExaminer(wanted);
        break;
    case Kind::Patient:
        wanted = known ? p.adler : p.adler + 100;
        selected = p.selection.selectPatient(wanted);
        break;
    case Kind::Measurement:
        wanted = known ? p.bergFirst : p.adlerOnly;
        selected = p.selection.selectMeasurement(wanted);
        break;
    }
    QCOMPARE(selected, known);
    QCOMPARE(currentId(), known ? wanted : before);
    QSignalSpy& told = kind == Kind::Examiner  ? examinerChanged
                       : kind == Kind::Patient ? patientChanged
                                               : measurementChanged;
    QCOMPARE(told.count(), known ? 1 : 0);
    // Checked for the examiner alone, because a change of patient also brings a change of
    // measurement.
    if (kind == Kind::Examiner)
        QCOMPARE(patientChanged.count() + measurementChanged.count(), 0);
}

// The measurements follow the patient: his first becomes current, and the
// change is told.
void CurrentSelectionTest::anotherPatientBringsHisFirstMeasurement() {
    TempDatabase t;
    Practice p(t.db);
    QSignalSpy patientChanged(&p.selection, &CurrentSelection::patientChanged);
    QSignalSpy measurementChanged(&p.selection, &CurrentSelection::measurementChanged);
    QVERIFY(p.selection.selectPatient(p.berg));
    QCOMPARE(patientChanged.count(), 1);
    // Only a minimum is asked for here, while the patient's change must be told exactly once.
    QVERIFY(measurementChanged.count() >= 1);
    QCOMPARE(p.selection.currentMeasurement().value().id, p.bergFirst);
}

void CurrentSelectionTest::selectByCodeAndByStart() {
    TempDatabase t;
    Practice p(t.db);
    // Built from the same name, forename and birthday that Practice gave Berg.
    const PatientCode bergCode =
        patientCode(QStringLiteral("Berg"), QStringLiteral("Ida"), QDate(1961, 4, 9)).value();
    QVERIFY(p.selection.selectPatientByCode(bergCode));
    QCOMPARE(p.selection.currentPatient().value().id, p.berg);

    QVERIFY(p.selection.selectMeasurementStartedAt(FirstStart.addDays(1)));
    QCOMPARE(p.selection.currentMeasurement().value().id, p.bergSecond);
    // Adler's measurement is not among Berg's.
    QVERIFY(!p.selection.selectMeasurementStartedAt(FirstStart.addDays(2)));
    QCOMPARE(p.selection.currentMeasurement().value().id, p.bergSecond);

    // Without a match there is no current patient.
    QVERIFY(!p.selection.selectPatientByCode(
        PatientCode{bergCode.nameSum1, bergCode.nameSum2, quint8(bergCode.birthSum + 1)}));
    // An unknown id or start keeps the old row, but a code without a match clears the patient and
    // his measurement with him. The cast to quint8 wraps 255 + 1 to 0, which still differs from
    // birthSum.
    QVERIFY(!p.selection.currentPatient());
    QVERIFY(!p.selection.currentMeasurement());
}

// Another workstation changes the current patient: this one's record shows
// it, and the change is told.
void CurrentSelectionTest::followsAnotherWorkstation() {
    if (!testsUseServer())
        QSKIP("other workstations need the server");
    ServerTestSchema schema;
    // Shared by the database and the waits below, so waiting happens on the time the database runs
    // by.
    VirtualClock clock;
    Database mine(clock);
    QVERIFY(mine.connectToServer(serverconnection::connectOptions(schema.connection()).options));
    CurrentSelection selection(mine);
    QVERIFY(addPatient(mine, QStringLiteral("Berg"), QStringLiteral("Ida")) != 0);
    // Created after Berg was added, so his insertion is not counted as the change.
    QSignalSpy patientChanged(&selection, &CurrentSelection::patientChanged);

    OtherWorkstation theirs(schema.connection());
    QVERIFY(theirs.changePatient(QStringLiteral("Berg"), [](Patient& patient) {
        patient.forename = QStringLiteral("Irma");
    }));
    QVERIFY(waitForOtherWorkstation(clock, [&] {
        // value_or keeps the condition usable while no patient is current; value() would throw
        // there.
        return selection.currentPatient().value_or(Patient{}).forename == QStringLiteral("Irma");
    }));
    QVERIFY(patientChanged.count() >= 1);

    QVERIFY(theirs.deletePatient(QStringLiteral("Berg")));
    // Berg was the only patient, so no other row can take his place.
    QVERIFY(waitForOtherWorkstation(clock, [&] { return !selection.currentPatient(); }));
}

// Supplies main with an application object. The moc file is included below because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(CurrentSelectionTest)
#include "test_current_selection.moc"
