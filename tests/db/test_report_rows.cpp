// The rows of Berichte: a report saved new, saved again, loaded, and saves
// that fail without leaving anything behind.
#include "db/DbTestSupport.h"

#include "db/FieldValues.h"
#include "db/ReportRows.h"

#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Each test builds a fresh Rig, a temporary database with one patient and two examiners, and
// drives the free functions saveNewReport, saveReportAgain and loadCurrentReport against it. The
// patient and examiner that are current in their tables decide whom a report belongs to, so the
// tests prepare a case by moving, deleting or appending there before they save. Results are read
// twice over: through the open table, which shows what the program sees, and through plain SQL on
// the same connection, which shows what was really written.
const QDateTime FirstSave(QDate(2010, 2, 24), QTime(14, 30, 5, 250));
// The three times differ in their milliseconds as well, 250, 1 and 999, so a column that dropped
// or mispadded the fraction would fail the comparisons.
const QDateTime SecondSave(QDate(2010, 2, 25), QTime(9, 0, 0, 1));
const QDateTime ThirdSave(QDate(2010, 3, 1), QTime(17, 45, 59, 999));
// The length is given because the bytes hold a zero: 6 for "report", 1 for the zero, 8 for
// "document" and 1 for the last byte make 16. Without it the array would end after "report", and a
// save that cuts at a zero would go unnoticed.
const QByteArray Document("report\0document\xff", 16);

// Eva Berg with her examiner Anna current; Bernd is the other examiner.
struct Rig {
    // The members are initialized in this order, so the database must stay first. Anna is added
    // after Bernd, which leaves her as the current examiner.
    TempDatabase t;
    qint64 eva = addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Eva"));
    qint64 bernd = addExaminer(t.db, QStringLiteral("Bernd"));
    qint64 anna = addExaminer(t.db, QStringLiteral("Anna"));

    DbTable& reports() { return *t.db.ADOTable_Berichte; }

    // Through the program's connection: it holds the file alone.
    QSqlQuery run(const QString& sql, const QVariantList& values = {}) {
        // The false keeps Qt from opening the connection here if it is closed.
        QSqlQuery query(QSqlDatabase::database(t.db.connectionName(), false));
        query.prepare(sql);
        for (const QVariant& value : values)
            query.addBindValue(value);
        // A failed statement only warns. The query then has no row, so queried() returns an
        // invalid value and rowCount() gives 0, the same as for an empty table.
        if (!query.exec())
            qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        return query;
    }
    QVariant queried(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query = run(sql, values);
        return query.next() ? query.value(0) : QVariant();
    }
    int rowCount() { return queried(QStringLiteral("SELECT COUNT(*) FROM Berichte")).toInt(); }
    QVariant stored(qint64 report, const QString& field) {
        // A placeholder can stand for a value but not for a column, so the field name goes into
        // the text and only the key is bound.
        return queried(QStringLiteral("SELECT %1 FROM Berichte WHERE BerichtID = ?").arg(field),
                       {report});
    }
};

} // namespace

class ReportRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newReportBelongsToTheCurrentPatientAndExaminer() {
        Rig rig;
        const std::optional<qint64> report =
            saveNewReport(rig.t.db, QStringLiteral("Knie rechts"), Document, FirstSave);
        QVERIFY(report);

        DbTable& reports = rig.reports();
        QCOMPARE(reports.rowCount(), 1);
        QCOMPARE(reports.currentKey().toLongLong(), *report);
        QCOMPARE(reports.integer(QStringLiteral("PatID")).value_or(0), rig.eva);
        QCOMPARE(reports.integer(QStringLiteral("UntersucherID")).value_or(0), rig.anna);
        QCOMPARE(reports.text(QStringLiteral("Titel")), QStringLiteral("Knie rechts"));
        QCOMPARE(reports.dateTime(QStringLiteral("Erstellt")), FirstSave);
        QCOMPARE(reports.dateTime(QStringLiteral("Geaendert")), FirstSave);
        // Read by SQL, so the bytes come from the database and not from what the table holds in
        // memory.
        QCOMPARE(rig.stored(*report, QStringLiteral("Bericht")).toByteArray(), Document);

        const std::optional<StoredReport> loaded = loadCurrentReport(rig.t.db);
        QVERIFY(loaded);
        QCOMPARE(loaded->id, *report);
        QCOMPARE(loaded->document, Document);
    }

    void savingAgainUpdatesTheOneRow() {
        Rig rig;
        const std::optional<qint64> report =
            saveNewReport(rig.t.db, QStringLiteral("Knie"), Document, FirstSave);
        QVERIFY(report);
        // Another report of hers stands between, and is current when saving again.
        QVERIFY(
            saveNewReport(rig.t.db, QStringLiteral("Schulter"), QByteArray("other"), FirstSave));
        // Bernd becomes current after the first save by Anna, so the check of UntersucherID below
        // shows that saving again also records who saved last.
        QVERIFY(rig.t.db.ADOTable_Untersucher->locate(QStringLiteral("Name"), "Bernd"));

        QVERIFY(saveReportAgain(rig.t.db, *report, "second", SecondSave));
        QVERIFY(saveReportAgain(rig.t.db, *report, "third", ThirdSave));

        QCOMPARE(rig.rowCount(), 2);
        DbTable& reports = rig.reports();
        // The save went by the key it was given and not by the current row, which was "Schulter",
        // and it left the saved report current.
        QCOMPARE(reports.currentKey().toLongLong(), *report);
        QCOMPARE(reports.text(QStringLiteral("Titel")), QStringLiteral("Knie"));
        QCOMPARE(reports.dateTime(QStringLiteral("Erstellt")), FirstSave);
        QCOMPARE(reports.dateTime(QStringLiteral("Geaendert")), ThirdSave);
        QCOMPARE(reports.integer(QStringLiteral("UntersucherID")).value_or(0), rig.bernd);
        QCOMPARE(loadCurrentReport(rig.t.db)->document, QByteArray("third"));
        QVERIFY(reports.next());
        QCOMPARE(loadCurrentReport(rig.t.db)->document, QByteArray("other"));
    }

    void titleIsStoredAsTheFieldHoldsIt_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stored");
        // ReportTitleLength counts UTF-16 code units, as QString does, and the smiley takes two of
        // them.
        const QString full(ReportTitleLength, QLatin1Char('t'));
        const QString smiley = QStringLiteral("\U0001F600");
        QTest::newRow("typed") << QStringLiteral("Knie rechts") << QStringLiteral("Knie rechts");
        QTest::newRow("none typed") << QString() << QStringLiteral("");
        QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("");
        QTest::newRow("as long as the field") << full << full;
        QTest::newRow("10000 characters")
            << full + QString(10000 - ReportTitleLength, QLatin1Char('x')) << full;
        // A character of two code units is not cut in half.
        QTest::newRow("two-unit character at the end")
            << full.left(ReportTitleLength - 1) + smiley << full.left(ReportTitleLength - 1);
        // With L for ReportTitleLength, L - 2 letters and the smiley fill exactly L units and stay
        // whole, while "rest" is dropped. In the row before, L - 1 letters and the smiley need L +
        // 1, so the whole smiley goes and L - 1 units remain.
        QTest::newRow("two-unit character fits")
            << full.left(ReportTitleLength - 2) + smiley + QStringLiteral("rest")
            << full.left(ReportTitleLength - 2) + smiley;
    }

    void titleIsStoredAsTheFieldHoldsIt() {
        QFETCH(QString, title);
        QFETCH(QString, stored);
        Rig rig;
        const std::optional<qint64> report = saveNewReport(rig.t.db, title, Document, FirstSave);
        QVERIFY(report);
        const QVariant field = rig.stored(*report, QStringLiteral("Titel"));
        // A null field would also compare equal to the empty title once turned into a string, so
        // null has to be ruled out first.
        QVERIFY(!field.isNull());
        QCOMPARE(field.toString(), stored);
        QCOMPARE(rig.reports().text(QStringLiteral("Titel")), stored);
    }

    void failedSaveLeavesNoRow_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("no current patient") << QStringLiteral("no patient");
        QTest::newRow("a new patient being entered") << QStringLiteral("new patient");
        QTest::newRow("table closed") << QStringLiteral("closed");
        QTest::newRow("table gone") << QStringLiteral("dropped");
    }

    void failedSaveLeavesNoRow() {
        QFETCH(QString, failure);
        Rig rig;
        DbTable& patients = *rig.t.db.ADOTable_Pat;
        // Eva is the only patient, so deleting her leaves no current one. The last branch renames
        // the table under the open connection, so the failure comes from the database itself.
        if (failure == QLatin1String("no patient"))
            QVERIFY(patients.deleteCurrent());
        else if (failure == QLatin1String("new patient"))
            QVERIFY(patients.append());
        else if (failure == QLatin1String("closed"))
            rig.reports().close();
        else
            rig.run(QStringLiteral("ALTER TABLE Berichte RENAME TO BerichteAlt"));

        QVERIFY(!saveNewReport(rig.t.db, QStringLiteral("Knie"), Document, FirstSave));
        QVERIFY(!loadCurrentReport(rig.t.db));
        // The table has to be back under its name before counting, because a count that fails
        // would give 0 too and prove nothing.
        if (failure == QLatin1String("dropped"))
            rig.run(QStringLiteral("ALTER TABLE BerichteAlt RENAME TO Berichte"));
        QCOMPARE(rig.rowCount(), 0);
        // A row appended but never posted would not show in the count, so the table's state is
        // checked as well.
        QVERIFY(rig.reports().state() != DbTable::State::Insert);
    }

    void savingAgainFailsWithoutTheRow_data() {
        QTest::addColumn<bool>("ofAnotherPatient");
        QTest::newRow("another patient's") << true;
        QTest::newRow("deleted") << false;
    }

    // A report that is not the current patient's, or no more, is neither
    // changed nor made anew.
    void savingAgainFailsWithoutTheRow() {
        QFETCH(bool, ofAnotherPatient);
        Rig rig;
        const std::optional<qint64> report =
            saveNewReport(rig.t.db, QStringLiteral("Knie"), Document, FirstSave);
        QVERIFY(report);
        if (ofAnotherPatient)
            QVERIFY(addPatient(rig.t.db, QStringLiteral("Adam"), QStringLiteral("Paul")));
        else
            QVERIFY(rig.reports().deleteCurrent());

        // Adding Paul made him the current patient, so Eva's report still exists in the first case
        // but is not his. Only the second case has no row left.
        QVERIFY(!saveReportAgain(rig.t.db, *report, "changed", SecondSave));
        QCOMPARE(rig.rowCount(), ofAnotherPatient ? 1 : 0);
        if (ofAnotherPatient) {
            QCOMPARE(rig.stored(*report, QStringLiteral("Bericht")).toByteArray(), Document);
            // Compared as the stored text, so the time must be unchanged to the last character.
            QCOMPARE(rig.stored(*report, QStringLiteral("Geaendert")).toString(),
                     fieldvalues::dateTimeText(FirstSave));
        }
    }
};

QTEST_GUILESS_MAIN(ReportRowsTest)
#include "test_report_rows.moc"
