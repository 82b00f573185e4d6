// The report list: the current patient's reports, the Delete button and
// its question, and how the list reads in every language.
#include "db/DbTestSupport.h"

#include "db/FieldValues.h"
#include "db/ReportRows.h"
#include "reports/ui/ReportListPanel.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/grids/DataGrid.h"
#include "workflow/UserDialogs.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Answers every question with the same button and keeps what was asked.
class AnsweringDialogs final : public UserDialogs {
public:
    // Counts the buttons from the left: 1 is the left one (No in the delete question), 2 the right
    // one (Yes). By default nothing is deleted.
    int answer = 1;
    QStringList asked; // question, left and right caption of each

    // Returns at once instead of waiting for a user, so a click that leads to a question has run
    // to its end when mouseClick() returns.
    int askQuestion(const QString& question, const QString& left, const QString& right) override {
        asked << question << left << right;
        return answer;
    }
    void showMessage(const QString&, int, bool, MessageKind, bool) override {}
    void closeMessage() override {}
};

// Late in the day, in the year's last month: the widest dates and times.
const QDateTime KneeSaved(QDate(2010, 12, 28), QTime(22, 58, 58));
const QDateTime UntitledSaved(QDate(2010, 12, 29), QTime(23, 48, 38));
const QDateTime ShoulderSaved(QDate(2011, 1, 3), QTime(8, 5, 0));

WorkingTexts textsIn(LanguageIndex language) {
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, language);
    return texts;
}

// Eva Berg, current, with a report on her knee and an untitled one; Paul
// Adam with a report on his shoulder.
struct Rig {
    // Members are built in this order and destroyed in reverse. The panel is given the database
    // and the dialogs, so it has to come after both.
    TempDatabase t;
    AnsweringDialogs dialogs;
    ReportListPanel panel{t.db, dialogs, englishTexts()};

    // saveNewReport() names no patient: each report goes to the patient added just before it.
    // Adding Eva last therefore also leaves her current.
    Rig() {
        addExaminer(t.db, QStringLiteral("Anna"));
        addPatient(t.db, QStringLiteral("Adam"), QStringLiteral("Paul"));
        saveNewReport(t.db, QStringLiteral("Schulter"), "shoulder", ShoulderSaved);
        addPatient(t.db, QStringLiteral("Berg"), QStringLiteral("Eva"));
        saveNewReport(t.db, QStringLiteral("Knie"), "knee", KneeSaved);
        saveNewReport(t.db, QString(), "untitled", UntitledSaved);
        // The panel was built before this body ran, when the database held none of these rows, so
        // it has to load them now.
        panel.showReports();
        panel.show();
    }

    // Changes the current patient in the database first, then has the panel read it again. A
    // failing QVERIFY leaves only this helper; the calling test runs on, already marked as failed.
    void choosePatient(const QString& surname) {
        QVERIFY(samplerows::selectPatientBySurname(t.db, surname));
        panel.showReports();
    }
    // The text as the grid's model gives it. Column 0 is the title, 1 the time of creation, 2 that
    // of the last change.
    QString cell(int row, int column) const {
        const QAbstractItemModel* model = panel.reportGrid->model();
        return model->index(row, column).data().toString();
    }
    // In the order of the rows. An untitled report counts as an empty string, so the size is still
    // the number of reports.
    QStringList titles() const {
        QStringList shown;
        for (int row = 0; row < panel.reportGrid->model()->rowCount(); ++row)
            shown << cell(row, 0);
        return shown;
    }
};

} // namespace

// The tests share no rows: each builds its own Rig, so a report deleted in one is still there for
// the next.
class ReportListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }

    void listsTheCurrentPatientsReports() {
        Rig rig;
        QCOMPARE(rig.titles(), QStringList({QStringLiteral("Knie"), QString()}));
        QCOMPARE(rig.cell(0, 1), fieldvalues::displayText(FieldKind::DateTime, KneeSaved));
        QCOMPARE(rig.cell(1, 2), fieldvalues::displayText(FieldKind::DateTime, UntitledSaved));
        // Loading the list selects its first row, and that report is also the current one in the
        // database.
        const QModelIndexList selected = rig.panel.reportGrid->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0].row(), 0);
        QCOMPARE(loadCurrentReport(rig.t.db).value().title, QStringLiteral("Knie"));

        // The one-row grid shows her, though Paul comes first.
        const DataGrid* patient = rig.panel.patientGrid;
        // indexAt() takes a point in the viewport, so this reads the row that is scrolled into
        // view, not the model's first row.
        QCOMPARE(patient->indexAt(QPoint(5, 5)).data().toString(), QStringLiteral("Berg"));

        rig.choosePatient(QStringLiteral("Adam"));
        QCOMPARE(rig.titles(), QStringList{QStringLiteral("Schulter")});
        QCOMPARE(patient->indexAt(QPoint(5, 5)).data().toString(), QStringLiteral("Adam"));
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("No") << 1 << QStringList({QStringLiteral("Knie"), QString()});
        QTest::newRow("Yes") << 2 << QStringList{QStringLiteral("Knie")};
    }

    void deleteAsksFirst() {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        Rig rig;
        // Created after the Rig, so signals from the first loading are not counted.
        QSignalSpy rowsChanged(&rig.panel, &SelectionPanel::hasRowsChanged);
        rig.dialogs.answer = answer;
        // Row 1 is the untitled report; Yes must remove this one and leave "Knie", the row
        // selected at the start.
        rig.panel.reportGrid->selectRow(1);

        QTest::mouseClick(rig.panel.deleteButton, Qt::LeftButton);

        const WorkingTexts& texts = englishTexts();
        // Three entries in all also prove that the question came just once.
        QCOMPARE(rig.dialogs.asked, QStringList({texts[msg::DeleteRecordQuestion],
                                                 texts[msg::NoButton], texts[msg::YesButton]}));
        QCOMPARE(rig.titles(), left);
        QVERIFY(rig.panel.deleteButton->isEnabled());
        // The signal tells of a change between some rows and none. Here two reports become one or
        // stay two, so it must keep silent.
        QCOMPARE(rowsChanged.count(), 0);
    }

    void deletingTheLastReportDisablesDelete() {
        Rig rig;
        rig.choosePatient(QStringLiteral("Adam"));
        QSignalSpy rowsChanged(&rig.panel, &SelectionPanel::hasRowsChanged);
        rig.dialogs.answer = 2;

        QTest::mouseClick(rig.panel.deleteButton, Qt::LeftButton);

        QVERIFY(rig.titles().isEmpty());
        QVERIFY(!rig.panel.hasRows());
        QVERIFY(!rig.panel.deleteButton->isEnabled());
        // One row became none: a single signal, carrying false. Going back to Eva below brings the
        // second, carrying true.
        QCOMPARE(rowsChanged.count(), 1);
        QCOMPARE(rowsChanged[0][0].toBool(), false);

        // Eva's reports are still there.
        rig.choosePatient(QStringLiteral("Berg"));
        QCOMPARE(rig.titles().size(), 2);
        QVERIFY(rig.panel.deleteButton->isEnabled());
        QCOMPARE(rowsChanged.count(), 2);
        QCOMPARE(rowsChanged[1][0].toBool(), true);
    }

    void keysChooseAReport() {
        Rig rig;
        // Only an active window has a focus widget, so the focus checks below need this and the
        // wait.
        QApplication::setActiveWindow(&rig.panel);
        QVERIFY(QTest::qWaitForWindowActive(&rig.panel));
        DataGrid* reports = rig.panel.reportGrid;
        QCOMPARE(QApplication::focusWidget(), reports);

        // Moving the selection is enough to make the untitled report current; no further key is
        // needed.
        QTest::keyClick(reports, Qt::Key_Down);
        QCOMPARE(loadCurrentReport(rig.t.db).value().title, QString());
        // Tab must leave the grid for the button and not step to the next cell.
        QTest::keyClick(reports, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rig.panel.deleteButton);

        const WorkingTexts& texts = englishTexts();
        QCOMPARE(reports->accessibleName(), texts[msg::ChooseReportPrompt]);
        QCOMPARE(rig.panel.patientGrid->accessibleName(), texts[msg::ShowReportsPatientPrompt]);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(rig.panel.deleteButton)->text(QAccessible::Name),
            texts[msg::DeleteReportButton]);
    }

    void titlesAndDatesFitTheirColumns_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("German") << int(LanguageIndex::German) << QStringLiteral("de_DE");
        QTest::newRow("English") << int(LanguageIndex::English) << QStringLiteral("en_US");
        QTest::newRow("French") << int(LanguageIndex::French) << QStringLiteral("fr_FR");
        QTest::newRow("Dutch") << int(LanguageIndex::Dutch) << QStringLiteral("nl_NL");
    }

    // Each title stands over its column; no title and no date is cut.
    void titlesAndDatesFitTheirColumns() {
        QFETCH(int, language);
        QFETCH(QString, locale);
        const QLocale before;
        // Set before the Rig, so that the panel is built and filled under this locale.
        QLocale::setDefault(QLocale(locale));
        Rig rig;
        const WorkingTexts texts = textsIn(LanguageIndex(language));
        // The Rig starts with English texts; this changes the language of a panel that is already
        // showing.
        rig.panel.retranslate(texts);
        // Lets pending layout and resize events run before positions and widths are measured.
        QApplication::processEvents();

        const DataGrid* grid = rig.panel.reportGrid;
        const QList<QLabel*> titles{rig.panel.titleLabel, rig.panel.createdLabel,
                                    rig.panel.changedLabel};
        for (int column = 0; column < titles.size(); ++column) {
            const QLabel* title = titles[column];
            // columnViewportPosition() counts from the viewport's edge, so the grid's own position
            // and its frame are added. With a grid at 10, a frame of 1 and a first column 200
            // wide, the second title must start at 211.
            QCOMPARE(title->x(),
                     grid->x() + grid->frameWidth() + grid->columnViewportPosition(column));
            QCOMPARE(title->width(), grid->columnWidth(column));
            QVERIFY2(title->sizeHint().width() <= title->width(), qPrintable(title->text()));
        }
        // Only the two date columns: their widths can be foreseen, while a report's title may be
        // of any length.
        for (int column : {1, 2}) {
            // Qt's item views with columns make sizeHintForColumn() protected, but it is public in
            // QAbstractItemView. The call is virtual, so the cast still reaches the grid's own
            // calculation.
            QVERIFY2(static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(column) <=
                         grid->columnWidth(column),
                     qPrintable(rig.cell(0, column)));
        }
        // The default locale belongs to the whole process, so it is put back for whatever runs
        // next.
        QLocale::setDefault(before);
    }
};

QTEST_MAIN(ReportListTest)
#include "test_report_list.moc"
