// Several workstations on one server database: what another one writes
// shows in this workstation's open lists, the examiner and patient grids, the
// measurement choice and the report list, without losing the user's current
// row, checks or an edit in progress.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/WorkstationDatabase.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/GridSources.h"
#include "db/MeasurementRows.h"
#include "db/PatientMeasurements.h"
#include "db/PatientStore.h"
#include "db/ReportRows.h"
#include "db/ui/ExaminerSelectionPanel.h"
#include "db/ui/PatientEditWindow.h"
#include "db/ui/PatientSelectionPanel.h"
#include "evaluation/ui/EvaluationPanels.h"
#include "evaluation/ui/MeasurementChoicePanel.h"
#include "reports/ui/ReportListPanel.h"
#include "reports/ui/ReportWindows.h"
#include "support/DatabaseRows.h"
#include "support/ListClicks.h"
#include "support/MainWindowDriver.h"
#include "support/ModalAnswer.h"
#include "support/OtherWorkstation.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "ui/grids/DataGrid.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/NoteEditWindow.h"
#include "ui/windows/QuestionWindow.h"
#include "workflow/StateIds.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace myovera;
using namespace myovera::test;
using namespace myovera::state::analysis;

namespace {

// The base date of the stored measurements and reports. 22.02.2010 is a Monday, so adding 1, 2 and
// 3 days gives 23.02., 24.02. and 25.02.2010, which the data tables spell out as text. Moving this
// date means changing those texts too.
const QDateTime Monday(QDate(2010, 2, 22), QTime(8, 0));

// This workstation, its examiner chosen, and another one on its database.
struct Rig {
    // The examiner is added before the main window is shown. Without one, the program opens with
    // an empty examiner choice and Next disabled, the starting point of the first examiner test
    // row.
    explicit Rig(bool withExaminer = true) : program(Edition::Workstation) {
        if (withExaminer)
            program.addExaminer(QStringLiteral("Berger"));
        program.show();
    }

    // A measurement of the current patient of a workstation, stored as a
    // read-out stores it.
    void storeMeasurement(Database& db, const CurrentSelection& selection, const QDateTime& start) {
        // The owner comes from the selection passed in, so the same code stores for either
        // workstation; a patient must be current in that selection. The note carries the start
        // date, which lets a test tell from the note alone which measurement it belongs to. A
        // failed QVERIFY leaves only this helper, not the calling test.
        MeasurementRecord record;
        record.Start = measurementstart::fromDateTime(start);
        record.Count = 20;
        MeasurementOwner owner = currentOwner(selection);
        owner.configuration.MeasMode = 1;
        owner.identity.Application = 1;
        const QString note =
            QStringLiteral("note of %1").arg(start.toString(QStringLiteral("dd.MM.yyyy")));
        QVERIFY(PatientMeasurements(db).append(record, note, owner, program->texts()));
    }
    void storeMeasurement(const QDateTime& start) { storeMeasurement(tables(), ours(), start); }

    // The other workstation, with the patient and examiner current that
    // this one has.
    OtherWorkstation& theirs() {
        // Created on the first call, and the current patient and examiner are copied at that
        // moment only. A test therefore calls this after choosing its patient; a later choice on
        // this workstation is not carried over.
        if (!other) {
            other.emplace(program.server->connection());
            if (const std::optional<Patient> patient = ours().currentPatient())
                other->selection.selectPatient(patient->id);
            if (const std::optional<Examiner> examiner = ours().currentExaminer())
                other->selection.selectExaminer(examiner->id);
        }
        return *other;
    }

    bool waitFor(const std::function<bool()>& arrived) {
        return waitForOtherWorkstation(program.clock, arrived);
    }

    // From the analysis task's first question to its patient grid.
    void toPatientGrid() {
        // Expects the examiner step to be already left with next(). A mismatch in the final
        // QCOMPARE records a failure but returns only from this helper, so the calling test goes
        // on.
        MainWindowDriver(main()).taskButton(3);
        answer(2); // a new report
        next();
        answer(2); // from the database
        next();
        answer(1); // one patient
        next();
        QCOMPARE(state(), int(ChooseAnalysisPatient));
    }

    MainWindow& main() { return program->mainWindow(); }
    Database& tables() { return program->database()->tables(); }
    CurrentSelection& ours() { return program->database()->selection(); }
    PatientSelectionPanel& patients() { return program->database()->patientPanel(); }
    MeasurementChoicePanel& choice() { return program->database()->evaluation().choicePanel(); }
    QListWidget* choiceList() { return choice().measurementChecks; }
    int state() { return program->engineState().CurrentState; }
    void next() { MainWindowDriver(main()).next(); }
    void answer(int number) { MainWindowDriver(main()).answer(number); }
    bool nextEnabled() { return MainWindowDriver(main()).nextButton()->isEnabled(); }
    // Empty while the message window is hidden, so comparing with an empty string checks that no
    // message is up.
    QString messageText() {
        MessageWindow& message = program->messageWindow();
        return message.isVisible() ? message.messageLabel->text() : QString();
    }

    // The grid's rows as shown, one text per row, and its selected row.
    static QStringList shownRows(const DataGrid* grid) {
        // Joins the first two columns with a space. The space stays when the second column has no
        // text, which is why examiners are expected as "Adler " with a trailing blank.
        QStringList rows;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            rows.append(grid->model()->index(row, 0).data().toString() + QLatin1Char(' ') +
                        grid->model()->index(row, 1).data().toString());
        return rows;
    }
    // Gives -1 both for no selected row and for several, so a comparison with a row number also
    // checks that the selection is a single row.
    static int selectedRow(const DataGrid* grid) {
        const QModelIndexList selected = grid->selectionModel()->selectedRows();
        return selected.size() == 1 ? selected.first().row() : -1;
    }
    // A real mouse click on the viewport, because visualRect() is in viewport coordinates. The row
    // has to be scrolled into view, or the click misses it.
    void clickGridRow(DataGrid* grid, int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Declared before the other workstation, which is built from this program's server connection.
    // Members are destroyed in reverse order, so the other workstation goes first, while the
    // program and its server still exist.
    TestProgram program;
    std::optional<OtherWorkstation> other;
};

// The start dates of the listed measurements, or of the checked ones.
QStringList listedDays(const QListWidget* list, bool checkedOnly) {
    // Takes the first dd.MM.yyyy date out of each item's text. An item without one adds an empty
    // string instead of being left out, so the list keeps one entry per row considered.
    static const QRegularExpression date(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4}"));
    QStringList days;
    for (int row = 0; row < list->count(); ++row) {
        if (!checkedOnly || list->item(row)->checkState() == Qt::Checked)
            days.append(date.match(list->item(row)->text()).captured());
    }
    return days;
}

} // namespace

// Each data row builds its own Rig on the stack, so no database content, selection or open window
// is carried from one row to the next.
class OtherWorkstationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test. The default locale is fixed here so that texts formatted
    // with it do not depend on the machine running the tests.
    void initTestCase() {
        quietPlatformWarnings();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void init() {
        // init() runs before each data row, and a skip here keeps the test function itself from
        // running, so no Rig is built when there is no server.
        if (!testsUseServer())
            QSKIP("other workstations need the server");
    }
    void examinerGridShowsOthersExaminers_data();
    void examinerGridShowsOthersExaminers();
    void patientGridFollowsOthersKeepingTheChoice_data();
    void patientGridFollowsOthersKeepingTheChoice();
    void editOfAPatientDeletedElsewhereKeepsTheEntries();
    void deleteQuestionForAPatientDeletedElsewhereDeletesNoOther();
    void measurementChoiceFollowsOthersKeepingTheChecks_data();
    void measurementChoiceFollowsOthersKeepingTheChecks();
    void stepOnAMeasurementDeletedElsewhereTouchesNoOther_data();
    void stepOnAMeasurementDeletedElsewhereTouchesNoOther();
    void reportListShowsOthersReports_data();
    void reportListShowsOthersReports();
};

// In the first row the grid starts empty, and the examiner added elsewhere becomes the selected
// row 0. In the second, Berger is chosen at row 0; Adler sorts before him, so keeping the choice
// means that the selection moves to row 1.
void OtherWorkstationsTest::examinerGridShowsOthersExaminers_data() {
    QTest::addColumn<bool>("withExaminer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("selected");
    QTest::newRow("the first examiner: Next goes with it") << false << QStringList{"Adler "} << 0;
    QTest::newRow("another examiner: the chosen one stays")
        << true << QStringList{"Adler ", "Berger "} << 1;
}

void OtherWorkstationsTest::examinerGridShowsOthersExaminers() {
    QFETCH(bool, withExaminer);
    QFETCH(QStringList, shown);
    QFETCH(int, selected);
    Rig rig(withExaminer);
    const DataGrid* grid = rig.program->database()->examinerPanel().examinerGrid;
    QVERIFY(grid->isVisible());
    // The state before the change: Next is enabled only if an examiner exists. For the row without
    // one, this shows that the check at the end sees an effect of the other workstation's entry.
    QCOMPARE(rig.nextEnabled(), withExaminer);

    QVERIFY(rig.theirs().addExaminer(QStringLiteral("Adler")));
    QVERIFY(rig.waitFor([&] { return Rig::shownRows(grid) == shown; }));
    QCOMPARE(Rig::selectedRow(grid), selected);
    QVERIFY(rig.nextEnabled());
}

void OtherWorkstationsTest::patientGridFollowsOthersKeepingTheChoice_data() {
    // The test clicks row 1, Claus, before the change. An added Adler pushes him to row 2. A new
    // forename leaves him at row 1. When he is deleted, row 1 stays selected but now holds Dorn,
    // so her notes are expected.
    QTest::addColumn<int>("change"); // 0 added, 1 changed, 2 deleted
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("notes");

    QTest::newRow("another adds a patient before the chosen one")
        << 0 << QStringList{"Adler Anna", "Berg Bert", "Claus Carl", "Dorn Dora"} << 2
        << "Claus's notes";
    QTest::newRow("another changes the chosen one")
        << 1 << QStringList{"Berg Bert", "Claus Carla", "Dorn Dora"} << 1 << "new notes";
    QTest::newRow("another deletes the chosen one")
        << 2 << QStringList{"Berg Bert", "Dorn Dora"} << 1 << "Dorn's notes";
}

void OtherWorkstationsTest::patientGridFollowsOthersKeepingTheChoice() {
    QFETCH(int, change);
    QFETCH(QStringList, shown);
    QFETCH(int, selected);
    QFETCH(QString, notes);
    Rig rig;
    // The patients get notes through a second step, as addPatient() takes only the names.
    // current() has to give the patient just added, and beginEdit() comes before save(). Distinct
    // notes per surname show later whose notes are on screen.
    for (const auto& [surname, forename] :
         {std::pair{"Berg", "Bert"}, std::pair{"Claus", "Carl"}, std::pair{"Dorn", "Dora"}}) {
        addPatient(rig.tables(), QLatin1String(surname), QLatin1String(forename));
        PatientStore patients(rig.tables());
        std::optional<Patient> patient = patients.current();
        QVERIFY(patient && patients.beginEdit());
        patient->notes = QStringLiteral("%1's notes").arg(QLatin1String(surname));
        QCOMPARE(patients.save(*patient), SaveResult::Saved);
    }
    rig.next(); // examiner chosen
    rig.toPatientGrid();
    DataGrid* grid = rig.patients().patientGrid;
    // Claus has to be current before theirs() is called below, because the other workstation
    // copies the current patient when it is created.
    rig.clickGridRow(grid, 1);
    QCOMPARE(rig.ours().currentPatient()->surname, QStringLiteral("Claus"));

    OtherWorkstation& theirs = rig.theirs();
    if (change == 0)
        QVERIFY(theirs.addPatient(QStringLiteral("Adler"), QStringLiteral("Anna")));
    if (change == 1)
        QVERIFY(theirs.changePatient(QStringLiteral("Claus"), [](Patient& patient) {
            patient.forename = QStringLiteral("Carla");
            patient.notes = QStringLiteral("new notes");
        }));
    if (change == 2)
        QVERIFY(theirs.deletePatient(QStringLiteral("Claus")));
    // Grid and notes are awaited together, so that the wait does not end on a refreshed grid
    // beside old notes. For the added patient the notes are right from the start, and the row list
    // alone decides.
    QVERIFY(rig.waitFor([&] {
        return Rig::shownRows(grid) == shown && rig.patients().notesEdit->toPlainText() == notes;
    }));
    QCOMPARE(Rig::selectedRow(grid), selected);
    // The selected row and the program's current patient are separate things. Reading the patient
    // again and comparing the name with the selected row's text proves that both moved together,
    // for example to "Dorn Dora" after the deletion.
    const std::optional<Patient> current = rig.ours().currentPatient();
    QVERIFY(current);
    QCOMPARE(current->surname + QLatin1Char(' ') + current->forename, shown[selected]);
    // The refresh must not move the workflow: the user is still at the patient choice and can go
    // on.
    QCOMPARE(rig.state(), int(ChooseAnalysisPatient));
    QVERIFY(rig.nextEnabled());
}

void OtherWorkstationsTest::editOfAPatientDeletedElsewhereKeepsTheEntries() {
    Rig rig;
    addPatient(rig.tables(), QStringLiteral("Berg"), QStringLiteral("Bert"));
    addPatient(rig.tables(), QStringLiteral("Claus"), QStringLiteral("Carl"));
    rig.next();
    rig.toPatientGrid();
    DataGrid* grid = rig.patients().patientGrid;
    rig.clickGridRow(grid, 1);
    OtherWorkstation& theirs = rig.theirs();

    // Collected inside the modal callback and compared after it, since a failed comparison within
    // the callback would only leave the callback and could let the window stay open.
    QStringList seen;
    // Set up before the edit button is pressed, because the checks following that click already
    // need the window to have been handled.
    whenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<PatientEditWindow*>(modal);
        QVERIFY(window);
        window->forenameEdit->setText(QStringLiteral("Carla"));
        QVERIFY(theirs.deletePatient(QStringLiteral("Claus")));
        // The grid behind the open window is refreshed while the user is still typing. Claus was
        // at row 1; with him gone, the selection falls to Berg at row 0, but the entry "Carla"
        // must stay in the window.
        QVERIFY(rig.waitFor([&] { return Rig::shownRows(grid) == QStringList{"Berg Bert"}; }));
        seen << QString::number(Rig::selectedRow(grid)) << window->forenameEdit->text();
        // The first acceptance finds the patient gone: the window stays open with its entries and
        // a message tells why.
        QTest::mouseClick(window->acceptButton, Qt::LeftButton);
        seen << (window->isVisible() ? QStringLiteral("open") : QStringLiteral("shut"))
             << rig.messageText();
        // Accepted again: stored as a new patient.
        QTest::mouseClick(window->acceptButton, Qt::LeftButton);
        // Closes the window if the second acceptance did not, so that the test ends with a failed
        // row comparison instead of waiting in the window.
        if (window->isVisible())
            QTest::mouseClick(window->cancelButton, Qt::LeftButton);
    });
    QTest::mouseClick(rig.patients().editButton, Qt::LeftButton);

    // In order: the selected row after the deletion, the forename still in the window, the
    // window's state after the first acceptance, and the message shown then.
    QCOMPARE(seen, QStringList({"0", "Carla", "open",
                                rig.program->texts()[msg::PatientDeletedElsewhereMessage]}));
    // Berg, who was selected when the entries were accepted, keeps his name; Claus is back as a
    // row of his own and is the selected one.
    QCOMPARE(Rig::shownRows(grid), QStringList({"Berg Bert", "Claus Carla"}));
    QCOMPARE(Rig::selectedRow(grid), 1);
}

void OtherWorkstationsTest::deleteQuestionForAPatientDeletedElsewhereDeletesNoOther() {
    Rig rig;
    addPatient(rig.tables(), QStringLiteral("Berg"), QStringLiteral("Bert"));
    addPatient(rig.tables(), QStringLiteral("Claus"), QStringLiteral("Carl"));
    addPatient(rig.tables(), QStringLiteral("Dorn"), QStringLiteral("Dora"));
    rig.next();
    rig.toPatientGrid();
    DataGrid* grid = rig.patients().patientGrid;
    rig.clickGridRow(grid, 1);
    OtherWorkstation& theirs = rig.theirs();

    // The question is about Claus at row 1. By the time it is answered, Dorn has moved into row 1,
    // so a deletion that went by the selected row would remove her.
    whenModalOpens([&](QWidget* modal) {
        auto* question = qobject_cast<QuestionWindow*>(modal);
        QVERIFY(question);
        QVERIFY(theirs.deletePatient(QStringLiteral("Claus")));
        // Waiting for two rows makes sure that the grid has already closed the gap before "Yes" is
        // pressed; an earlier answer would not test this case.
        QVERIFY(rig.waitFor([&] { return Rig::shownRows(grid).size() == 2; }));
        question->rightAnswerButton->click(); // "Yes", to delete Claus
    });
    QTest::mouseClick(rig.patients().deleteButton, Qt::LeftButton);

    QCOMPARE(Rig::shownRows(grid), QStringList({"Berg Bert", "Dorn Dora"}));
    // The grid alone could hide a wrong deletion, so the rows of the patient table are counted as
    // well, after taking in the other workstation's changes. Two are left, Berg and Dorn.
    QVERIFY(rig.tables().followOtherWorkstations());
    QCOMPARE(patientRows(rig.tables()).table.rowCount(), 2);
}

void OtherWorkstationsTest::measurementChoiceFollowsOthersKeepingTheChecks_data() {
    // deletedDay counts from Monday. With 0, Monday goes and Tuesday moves from row 1 to row 0,
    // still checked and selected. With 1, the selected Tuesday goes; row 1 is then 24.02., which
    // is selected but must not inherit the check, so only Monday stays checked.
    QTest::addColumn<int>("deletedDay"); // -1: another measurement stored instead
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<int>("selected");

    // Monday and Tuesday checked, Tuesday selected.
    QTest::newRow("stored elsewhere")
        << -1 << QStringList{"22.02.2010", "23.02.2010", "24.02.2010", "25.02.2010"}
        << QStringList{"22.02.2010", "23.02.2010"} << 1;
    QTest::newRow("a checked one deleted elsewhere")
        << 0 << QStringList{"23.02.2010", "24.02.2010"} << QStringList{"23.02.2010"} << 0;
    QTest::newRow("the selected one deleted elsewhere")
        << 1 << QStringList{"22.02.2010", "24.02.2010"} << QStringList{"22.02.2010"} << 1;
}

void OtherWorkstationsTest::measurementChoiceFollowsOthersKeepingTheChecks() {
    QFETCH(int, deletedDay);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, checked);
    QFETCH(int, selected);
    Rig rig;
    addPatient(rig.tables(), QStringLiteral("Berg"), QStringLiteral("Ida"));
    // Needs the patient added above, since the owner of each measurement is taken from the current
    // selection.
    for (int day = 0; day < 3; ++day)
        rig.storeMeasurement(Monday.addDays(day));
    rig.next();
    rig.toPatientGrid();
    rig.next();
    QCOMPARE(rig.state(), int(ChooseMeasurements));
    // The order matters: the second click leaves Tuesday, row 1, as the current item, which the
    // expected rows build on.
    clickListItem(rig.choiceList(), 0, true);
    clickListItem(rig.choiceList(), 1, true);
    QVERIFY(rig.nextEnabled());

    OtherWorkstation& theirs = rig.theirs();
    // The fourth measurement is stored through the other workstation's database and selection, for
    // the same patient, and starts on 25.02.2010.
    if (deletedDay < 0)
        rig.storeMeasurement(theirs.db, theirs.selection, Monday.addDays(3));
    else
        QVERIFY(theirs.deleteMeasurementStartedAt(Monday.addDays(deletedDay)));
    QVERIFY(rig.waitFor([&] { return listedDays(rig.choiceList(), false) == listed; }));
    QCOMPARE(listedDays(rig.choiceList(), true), checked);
    QCOMPARE(rig.choiceList()->currentRow(), selected);
    // The note shown is the selected measurement's.
    QCOMPARE(rig.choice().notesView->toPlainText(),
             QStringLiteral("note of %1").arg(listed[selected]));
    // At least one check survives in every data row, so Next has to stay enabled.
    QVERIFY(rig.nextEnabled());
}

void OtherWorkstationsTest::stepOnAMeasurementDeletedElsewhereTouchesNoOther_data() {
    QTest::addColumn<bool>("editNotes"); // else delete it
    // -1 stands for no message, as confirming the deletion of a measurement that is already gone
    // is expected to pass silently, while accepted notes that can no longer be stored raise a
    // message.
    QTest::addColumn<int>("message");    // -1: none
    QTest::newRow("notes accepted") << true << int(msg::DatabaseErrorAlarm);
    QTest::newRow("deletion confirmed") << false << -1;
}

void OtherWorkstationsTest::stepOnAMeasurementDeletedElsewhereTouchesNoOther() {
    QFETCH(bool, editNotes);
    QFETCH(int, message);
    Rig rig;
    addPatient(rig.tables(), QStringLiteral("Berg"), QStringLiteral("Ida"));
    for (int day = 0; day < 3; ++day)
        rig.storeMeasurement(Monday.addDays(day));
    rig.next();
    rig.toPatientGrid();
    rig.next();
    // Selects the row without checking it; the notes and delete buttons are used on the selected
    // measurement.
    clickListItem(rig.choiceList(), 1, false); // Tuesday
    OtherWorkstation& theirs = rig.theirs();

    // One callback serves both data rows. Tuesday is deleted while the window is open, and once
    // the list is down to two items, row 1 is the measurement of 24.02., the one a step going by
    // row number would hit.
    whenModalOpens([&](QWidget* modal) {
        QVERIFY(theirs.deleteMeasurementStartedAt(Monday.addDays(1)));
        QVERIFY(rig.waitFor([&] { return rig.choiceList()->count() == 2; }));
        // The cast gives null for any other window type, so the question about the deletion ends
        // up in the else branch.
        if (auto* notes = qobject_cast<NoteEditWindow*>(modal)) {
            notes->noteEdit->setPlainText(QStringLiteral("changed"));
            notes->acceptButton->click();
        } else {
            qobject_cast<QuestionWindow*>(modal)->rightAnswerButton->click(); // "Yes"
        }
    });
    (editNotes ? rig.choice().editNotesButton : rig.choice().deleteButton)->click();

    QCOMPARE(rig.messageText(), message < 0 ? QString() : rig.program->texts()[msg::Id(message)]);
    QVERIFY(rig.tables().followOtherWorkstations());
    // Both remaining notes are unchanged: "changed" was not written to a neighbour, and the
    // confirmed deletion took no second measurement.
    QCOMPARE(storedNotes(rig.tables()), QStringList({"note of 22.02.2010", "note of 24.02.2010"}));
}

// Without an own report the list starts empty, and the one saved elsewhere is selected at row 0.
// With "Knie" present, "Schulter" is listed after it, so the choice stays at row 0.
void OtherWorkstationsTest::reportListShowsOthersReports_data() {
    QTest::addColumn<bool>("ownReport");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("selected");
    QTest::newRow("the patient's first report: Next goes with it")
        << false << QStringList{"Schulter"} << 0;
    QTest::newRow("another report: the chosen one stays")
        << true << QStringList{"Knie", "Schulter"} << 0;
}

void OtherWorkstationsTest::reportListShowsOthersReports() {
    QFETCH(bool, ownReport);
    QFETCH(QStringList, shown);
    QFETCH(int, selected);
    Rig rig;
    addPatient(rig.tables(), QStringLiteral("Berg"), QStringLiteral("Ida"));
    if (ownReport)
        QVERIFY(saveNewReport(rig.tables(), QStringLiteral("Knie"), "knee", Monday));
    rig.next();
    MainWindowDriver(rig.main()).taskButton(3);
    rig.answer(3); // an existing report
    rig.next();
    QCOMPARE(rig.state(), int(ChooseReportPatient));
    // No click on the grid is needed, because the only patient is already the current one.
    rig.next();
    QCOMPARE(rig.state(), int(ReportList));
    // Next depends on a chosen report, so it starts disabled exactly when the patient has none.
    QCOMPARE(rig.nextEnabled(), ownReport);
    const DataGrid* grid = rig.program->reports().listPanel()->reportGrid;

    // theirs() is first called here, so Berg is selected on the other workstation before its
    // report is saved.
    QVERIFY(saveNewReport(rig.theirs().db, QStringLiteral("Schulter"), "shoulder", Monday));
    // Keeps the text before the first space and so drops the second column. This works only for
    // titles of one word, such as the two used here.
    auto titles = [&] {
        QStringList rows = Rig::shownRows(grid);
        for (QString& row : rows)
            row = row.section(QLatin1Char(' '), 0, 0);
        return rows;
    };
    QVERIFY(rig.waitFor([&] { return titles() == shown; }));
    QCOMPARE(Rig::selectedRow(grid), selected);
    QVERIFY(rig.nextEnabled());
}

// The moc file is included below because the test class with Q_OBJECT is declared in a source
// file, not in a header.
QTEST_MAIN(OtherWorkstationsTest)
#include "test_other_workstations.moc"
