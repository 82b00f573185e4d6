/*
 * Checks the three-byte code that stands for a patient, from the text conversion beneath it to the
 * search that uses it. The surname and forename are joined and taken as Windows-1252 bytes, whose
 * values and positions go into two sums; the birthday gives the third byte. computePatientCode
 * works on the table's current row, and findPatientByCode moves the table to a matching row or to
 * its end. The table tests each start from a TempDatabase of their own and rely on addPatient
 * leaving the new row current.
 */
#include "DbTestSupport.h"

#include "db/PatientCode.h"
#include "db/Windows1252.h"

#include <QtTest>

using namespace myovera;
using namespace myovera::test;

// Lets QTest keep a PatientCode in a data column and QFETCH take it out again.
Q_DECLARE_METATYPE(PatientCode)

class PatientCodeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windows1252Codes_data();
    void windows1252Codes();
    void codeOfNameAndBirthday_data();
    void codeOfNameAndBirthday();
    void currentPatientsCode();
    void findTakesTheFirstPatientInSurnameOrder();
    void findWithoutMatchLeavesTheTableAtItsEnd();
};

void PatientCodeTest::windows1252Codes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII") << "Abc 1" << QByteArray("Abc 1");
    QTest::newRow("German") << "ÄÖÜäöüß" << QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF");
    QTest::newRow("French") << "éèçœŒ" << QByteArray("\xE9\xE8\xE7\x9C\x8C");
    QTest::newRow("0x80-0x9F characters")
        << QString::fromUtf16(u"€‚ƒ„…†‡ˆ‰Š‹ŽŸ‘’“”•–—˜™š›žž")
        << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8E\x9F\x91\x92\x93\x94\x95"
                      "\x96\x97\x98\x99\x9A\x9B\x9E\x9E");
    // 0x81 and 0x9D stand for no character in Windows-1252, so the control characters with these
    // numbers pass through unchanged.
    QTest::newRow("unassigned codes keep their control")
        << QString::fromUtf16(u"\u0081\u009D") << QByteArray("\x81\x9D");
    // The bytes 0x80 and 0x99 already mean € and ™. Passing these controls through would turn them
    // into those characters, so each becomes '?'.
    QTest::newRow("other C1 controls") << QString::fromUtf16(u"\u0080\u0099") << QByteArray("??");
    // Only ó and d exist in the code page. The expected bytes are split after \xF3 because a hex
    // escape takes in every hex digit that follows, and d is one.
    QTest::newRow("outside the code page") << QString::fromUtf16(u"Łódź Ωμέγα")
                                           << QByteArray("?\xF3"
                                                         "d? ?????");
    QTest::newRow("a character beyond 16 bits is one '?'")
        << QString::fromUtf8("a\xF0\x9F\x98\x80z") << QByteArray("a?z");
}

void PatientCodeTest::windows1252Codes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1252(text), bytes);
}

void PatientCodeTest::codeOfNameAndBirthday_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("forename");
    QTest::addColumn<QDate>("birthday");
    QTest::addColumn<PatientCode>("code");

    // sum1 = sum(c_i + i), sum2 = sum(c_i + L - i), birth = y + m + d, each mod 256
    QTest::newRow("abc, 1 January 1970") << "ab"
                                         << "c" << QDate(1970, 1, 1) << PatientCode{44, 41, 180};
    // The surname is empty here, yet the code equals the row above: 97 + 98 + 99 = 294, plus
    // positions 1 + 2 + 3 gives 300, and 300 mod 256 = 44.
    QTest::newRow("split anywhere") << ""
                                    << "abc" << QDate(1970, 1, 1) << PatientCode{44, 41, 180};
    // Müller (M=77 ü=252 l=108 l=108 e=101 r=114) + Jörg (J=74 ö=246 r=114 g=103): 1297
    QTest::newRow("umlauts as Windows-1252")
        << "Müller"
        << "Jörg" << QDate(1965, 12, 31)
        << PatientCode{quint8((1297 + 55) % 256), quint8((1297 + 45) % 256), quint8(2008 % 256)};
    // € is 0x80 = 128, not its Unicode value
    QTest::newRow("euro sign") << "€"
                               << "" << QDate(2000, 2, 29)
                               << PatientCode{129, 128, quint8(2031 % 256)};
    // Without letters both sums stay 0, but the birthday still counts: 1999 + 9 + 9 = 2017, and
    // 2017 mod 256 = 225.
    QTest::newRow("no name") << ""
                             << "" << QDate(1999, 9, 9) << PatientCode{0, 0, 225};
}

void PatientCodeTest::codeOfNameAndBirthday() {
    QFETCH(QString, surname);
    QFETCH(QString, forename);
    QFETCH(QDate, birthday);
    QFETCH(PatientCode, code);
    // Compared as an optional, so that a missing code fails the comparison and is not
    // dereferenced.
    QCOMPARE(patientCode(surname, forename, birthday), std::optional<PatientCode>(code));
}

void PatientCodeTest::currentPatientsCode() {
    TempDatabase t;
    DbTable& patients = *t.db.ADOTable_Pat;
    PatientCode code{1, 2, 3};
    QVERIFY(!computePatientCode(patients, code)); // no patient at all
    QVERIFY(addPatient(t.db, QStringLiteral("ab"), QStringLiteral("c")));
    QVERIFY(computePatientCode(patients, code));
    QCOMPARE(code, (PatientCode{44, 41, 180}));

    // A patient without birthday has no code; the bytes stay as they were.
    QVERIFY(addPatient(t.db, QStringLiteral("Zorn"), QStringLiteral("Zoe"), QDate()));
    QVERIFY(!computePatientCode(patients, code));
    QCOMPARE(code, (PatientCode{44, 41, 180}));
}

void PatientCodeTest::findTakesTheFirstPatientInSurnameOrder() {
    TempDatabase t;
    DbTable& patients = *t.db.ADOTable_Pat;
    // The same letters in another split give the same code.
    const qint64 later = addPatient(t.db, QStringLiteral("Meier"), QStringLiteral("Anna"));
    const qint64 first = addPatient(t.db, QStringLiteral("Anna"), QStringLiteral("Meier"));
    QVERIFY(addPatient(t.db, QStringLiteral("Jörg"), QStringLiteral("Müller-Lüdenscheidt"),
                       QDate(1965, 12, 31)));
    QVERIFY(addPatient(t.db, QStringLiteral("O'Brien"), QStringLiteral("Éloïse")));
    const PatientCode meier =
        *patientCode(QStringLiteral("Meier"), QStringLiteral("Anna"), QDate(1970, 1, 1));
    // Starts from the last row, so that a search going only forward from the current row would
    // miss the match.
    patients.last();

    QVERIFY(findPatientByCode(patients, meier));
    QCOMPARE(patients.integer(QStringLiteral("PatID")), first);
    // With equal keys the comparison above would pass whichever row was found.
    QVERIFY(later != first);

    const PatientCode obrien =
        *patientCode(QStringLiteral("O'Brien"), QStringLiteral("Éloïse"), QDate(1970, 1, 1));
    QVERIFY(findPatientByCode(patients, obrien));
    QCOMPARE(patients.text(QStringLiteral("Vorname")), QStringLiteral("Éloïse"));
}

void PatientCodeTest::findWithoutMatchLeavesTheTableAtItsEnd() {
    TempDatabase t;
    DbTable& patients = *t.db.ADOTable_Pat;
    QVERIFY(addPatient(t.db, QStringLiteral("Albers"), QStringLiteral("Anna")));
    QVERIFY(addMeasurement(t.db, QDateTime(QDate(2010, 1, 1), QTime(8, 0))));
    QVERIFY(addPatient(t.db, QStringLiteral("Zorn"), QStringLiteral("Zoe"), QDate()));
    patients.first();

    // The search also has to pass Zorn, who has no birthday and so no code to compare.
    QVERIFY(!findPatientByCode(patients, PatientCode{1, 2, 3}));
    QVERIFY(patients.atEnd());
    // Albers has a measurement, so a row count of 0 shows that the measurement table follows the
    // patient table to its end, where no patient is current.
    QCOMPARE(t.db.ADOTable_Messung->rowCount(), 0);
}

QTEST_GUILESS_MAIN(PatientCodeTest)
#include "test_patient_code.moc"
