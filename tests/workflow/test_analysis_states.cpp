// The workstation edition's analysis task: reading the device's memory into
// the database, choosing one patient's measurements or comparing several
// patients', and the evaluation chart, driven through the main window.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/WorkstationDatabase.h"
#include "db/CurrentSelection.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/MeasurementRows.h"
#include "db/PatientCode.h"
#include "db/SampleRows.h"
#include "device/DeviceBrand.h"
#include "device/DevicePacketBuilder.h"
#include "evaluation/ui/ComparisonPanel.h"
#include "evaluation/ui/EvaluationChartPanel.h"
#include "evaluation/ui/EvaluationPanels.h"
#include "evaluation/ui/MeasurementChoicePanel.h"
#include "support/AccessibleNames.h"
#include "support/DatabaseRows.h"
#include "support/EdfReadBack.h"
#include "support/ListClicks.h"
#include "support/MainWindowDriver.h"
#include "support/MessageClosing.h"
#include "support/QuestionAnswering.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/NoteEditWindow.h"
#include "workflow/StateIds.h"
#include "workflow/WorkflowEngine.h"

#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;
using namespace myovera::test;
using namespace myovera::state::analysis;

namespace {

constexpr int Risk40 = 10;

// The defaults stand for an ordinary measurement in these tests. {1, 1} differs only in the
// complaints and {2, 0} only in the application, so each breaks one of the two rules for sharing a
// chart.
struct Modes {
    quint8 application = 1; // MeasMode
    quint8 sensitivity = 0; // SchmerzMode
};

// A workstation with an examiner and a simulated device, the examiner chosen.
struct AnalysisRig {
    AnalysisRig() : program(Edition::Workstation) {
        // device can only be set here, because addDevice() needs the finished program. The
        // examiner is stored before the window shows, so that the first state has one for next()
        // to accept.
        device = program.addDevice(QStringLiteral("rfcomm0"));
        program.addExaminer(QStringLiteral("Berger"));
        program.show();
        next(); // examiner chosen
    }

    qint64 addPatient(const QString& surname, const QString& forename) {
        // Qualified because the member of the same name hides the free function. The new patient
        // becomes the current one, so a storeMeasurement() that follows is stored for this
        // patient.
        return test::addPatient(tables(), surname, forename);
    }

    // A stored measurement of the current patient.
    void storeMeasurement(const QDateTime& start, int samples, Modes modes = {},
                          const QString& note = QString()) {
        MeasurementRecord record;
        // An invalid start is stored as 0, which the list and the chart notes show as xx.xx.xxxx
        // xx:xx. The sample count has to fit both a quint8 and the Risk array.
        record.Start = start.isValid() ? measurementstart::fromDateTime(start) : 0;
        record.Count = quint8(samples);
        // Rising values tell the samples apart in an export: 20 samples run from 20 to 39, three
        // from 20 to 22.
        for (int i = 0; i < samples; ++i)
            record.Risk[std::size_t(i)] = quint8(20 + i);
        DeviceConfiguration configuration;
        configuration.MeasMode = modes.application;
        configuration.SchmerzMode = modes.sensitivity;
        DeviceIdentity identity;
        identity.Application = modes.application;
        // QVERIFY leaves only this helper. The calling test is marked as failed but runs on, so
        // its later checks can fail for want of this measurement.
        QVERIFY(program.storeMeasurement(record, note, configuration, identity));
    }

    void start() {
        MainWindowDriver(main()).taskButton(3);
        QCOMPARE(state(), int(Start));
    }
    // From the first question to the current patient's measurement list.
    void toMeasurementChoice() {
        // The answers lead through ReportSource and ComparisonMode to the patient choice, where
        // next() takes the current patient, here the one added last. A check that fails in this
        // helper does not stop the calling test.
        start();
        answer(2); // a new report
        next();
        answer(2); // from the database
        next();
        answer(1); // one patient
        next();
        QCOMPARE(state(), int(ChooseAnalysisPatient));
        next();
        QCOMPARE(state(), int(ChooseMeasurements));
    }

    MainWindow& main() { return program->mainWindow(); }
    Database& tables() { return program->database()->tables(); }
    EvaluationPanels& evaluation() { return program->database()->evaluation(); }
    MeasurementChoicePanel& choice() { return evaluation().choicePanel(); }
    QListWidget* choiceList() { return choice().measurementChecks; }
    const WorkingTexts& texts() { return program->texts(); }
    int state() { return program->engineState().CurrentState; }
    void next() { MainWindowDriver(main()).next(); }
    void back() { MainWindowDriver(main()).back(); }
    void answer(int number) { MainWindowDriver(main()).answer(number); }
    QPushButton* bottom(const char* name) { return child<QPushButton>(main(), name); }
    bool nextEnabled() { return bottom("PDJXPButt_BottomRight")->isEnabled(); }
    bool backVisible() { return bottom("PDJXPButt_BottomLeft")->isVisible(); }

    QStringList choiceItems() {
        QStringList items;
        for (int row = 0; row < choiceList()->count(); ++row)
            items << choiceList()->item(row)->text();
        return items;
    }
    QList<bool> choiceChecks() {
        QList<bool> checks;
        for (int row = 0; row < choiceList()->count(); ++row)
            checks << (choiceList()->item(row)->checkState() == Qt::Checked);
        return checks;
    }
    // Empty when no message is open, so comparing with QString() checks that nothing was reported.
    QString messageText() {
        MessageWindow& message = program->messageWindow();
        return message.isVisible() ? message.messageLabel->text() : QString();
    }
    QStringList chartNoteLines() {
        return evaluation().chartPanel().chartNotes().split(QLatin1Char('\n'));
    }

    TestProgram program;
    DeviceSimulator* device;
};

// Chooses path and the file type in the next save dialog, after any
// question before it.
void saveAs(const QString& path, int filter) {
    // whenModalOpens() serves a single window. When that is a question, which an Answering object
    // deals with, the function arms itself again and so waits on until the file dialog comes up.
    whenModalOpens([path, filter](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            saveAs(path, filter);
            return;
        }
        // filter is a position in the dialog's list: 0 for EDF+, 1 for CSV with commas, 2 for CSV
        // with semicolons.
        dialog->selectNameFilter(dialog->nameFilters().value(filter));
        dialog->selectFile(path);
        // accept() is protected in QFileDialog, but as a slot it can be called by name. It runs at
        // once, inside the dialog's own event loop.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

QByteArray fileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QDateTime Monday(QDate(2010, 2, 22), QTime(8, 0));
const QDateTime Tuesday(QDate(2010, 2, 23), QTime(7, 30));

} // namespace

class AnalysisStatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        quietPlatformWarnings();
        // Fixes the default locale, so that texts formatted with it do not vary with the machine
        // the tests run on.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void readOutRoadEndsInTheChartOfOnePatient();
    void measuringDeviceIsReadOnlyWhenTheUserStopsIt();
    void deviceOfAnotherBrandKeepsThePortChooser();
    void backLeadsWhereItShould_data();
    void backLeadsWhereItShould();
    void statesWithoutBack_data();
    void statesWithoutBack();
    void patientWithoutMeasurementsHasNothingToChoose();
    void choiceKeepsWhatOneChartCanShow();
    void screenReaderNamesTheChoiceAndTheChart();
    void notesChangeOnlyWhenAccepted_data();
    void notesChangeOnlyWhenAccepted();
    void deletingAMeasurementRebuildsTheList_data();
    void deletingAMeasurementRebuildsTheList();
    void measurementGoneWhileChosenLeavesTheList();
    void comparisonOfTwoPatientsIsCharted();
    void checkedMeasurementsAreExported_data();
    void checkedMeasurementsAreExported();
    void exportAsksBeforeReplacingFiles_data();
    void exportAsksBeforeReplacingFiles();
};

void AnalysisStatesTest::readOutRoadEndsInTheChartOfOnePatient() {
    AnalysisRig rig;
    const qint64 patient = rig.addPatient(QString::fromUtf8("Müller"), QStringLiteral("Anna"));
    const PatientCode code =
        patientCode(rig.program->database()->selection().currentPatient().value()).value();
    // The device carries the patient's number and the code sums of her name and birth date, so the
    // program can recognise her among its patients.
    rig.device->setConfiguration(
        {1, 0, 1, 0, quint8(patient), {code.nameSum1, code.nameSum2, code.birthSum}, 0});
    // Made this year: the device keeps only the year modulo 16.
    const QDateTime first(QDate::currentDate().addDays(-30), QTime(8, 0));
    // The starts follow today's date because of that remainder: 2010 and 2026 both leave 10, so a
    // fixed year could come back from the device as another one.
    const QDateTime second(first.date().addDays(1), QTime(7, 30));
    // Two measurements lie one after the other, each a header followed by its samples: nineteen,
    // then three. They become the two rows of the read-out list.
    rig.device->setStoredImage(
        devicepackets::storedImage({devicepackets::storedHeader(first) + QList<int>(19, Risk40),
                                    devicepackets::storedHeader(second) + QList<int>{5, 6, 7}}));

    rig.start();
    QVERIFY(!rig.backVisible());
    QVERIFY(!rig.nextEnabled());
    rig.answer(1);
    rig.next();
    QCOMPARE(rig.state(), int(ChoosePort)); // nothing connected yet
    QVERIFY(!rig.backVisible());
    MainWindowDriver(rig.main()).automaticSearch();
    rig.next();
    QCOMPARE(rig.state(), int(StoredDataPatient));
    QVERIFY(rig.nextEnabled()); // her code is on the device
    rig.next();
    QCOMPARE(rig.state(), int(StoredDataAssignment));
    auto* readOut = child<QListWidget>(rig.main(), "PDJXPCheckListBox_MessungZuord");
    QCOMPARE(readOut->count(), 2);
    // Goes back and forward once before checking anything. The list found above is used again
    // afterwards, so the panel must keep the same widget.
    rig.back();
    QCOMPARE(rig.state(), int(StoredDataPatient));
    rig.next();
    // With true the click toggles the item's check box; with false it only makes the item the
    // current one, as the tests on notes and deleting use it.
    clickListItem(readOut, 0, true);
    clickListItem(readOut, 1, true);
    rig.next();
    QCOMPARE(rig.state(), int(StoredDataStored));
    // Without Back the user cannot return to the assignment and store the same read-out a second
    // time.
    QVERIFY(!rig.backVisible());
    QCOMPARE(storedMeasurementCount(rig.tables()), 2);

    rig.next();
    QCOMPARE(rig.state(), int(ComparisonMode));
    QVERIFY(child<QLabel>(rig.main(), "PDJXPRadioButt_3RB_Antw1_Caption")->isEnabled());
    rig.answer(1);
    rig.next();
    QCOMPARE(rig.state(), int(ChooseAnalysisPatient));
    // The button for a new patient is hidden when choosing whom to analyse, but visible when
    // choosing whom stored data belongs to, which the next test checks.
    QVERIFY(!child<QPushButton>(rig.main(), "PDJXPButt_PatAuswahlNeu")->isVisible());
    rig.next();
    QCOMPARE(rig.state(), int(ChooseMeasurements));
    const QString prefix = rig.texts()[msg::StoredMeasurementItemPrefix];
    const QString modes = QLatin1Char(' ') + rig.texts()[msg::ShoulderShortName] +
                          QLatin1Char(' ') + rig.texts()[msg::WithoutComplaintsShortText];
    const auto listed = [](const QDateTime& start) {
        return start.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    };
    // Each item joins the prefix, the start, the application and the complaints, separated by
    // single spaces, in the order the device held the measurements.
    QCOMPARE(rig.choiceItems(), QStringList({prefix + QLatin1Char(' ') + listed(first) + modes,
                                             prefix + QLatin1Char(' ') + listed(second) + modes}));
    QVERIFY(!rig.nextEnabled());
    clickListItem(rig.choiceList(), 1, true);
    QVERIFY(rig.nextEnabled());
    rig.next();

    QCOMPARE(rig.state(), int(ChartOfMeasurements));
    QVERIFY(rig.evaluation().chartPanel().isVisible());
    QVERIFY(child<QWidget>(rig.main(), "PDJXPDBGrid_AuswertChart_Pat")->isVisible());
    // Only the checked second measurement is noted: heading, start and the blank line after it.
    // There is no name in the title, since the chart of one patient shows her in the grid checked
    // just before.
    QCOMPARE(rig.chartNoteLines().mid(0, 3),
             QStringList({rig.texts()[msg::NotesLabel], listed(second), QString()}));
    QVERIFY(rig.backVisible());
    rig.back();
    QCOMPARE(rig.state(), int(ChooseMeasurements));
}

void AnalysisStatesTest::measuringDeviceIsReadOnlyWhenTheUserStopsIt() {
    AnalysisRig rig;
    rig.device->setMeasuring(true);
    rig.start();
    rig.answer(1);
    rig.next();
    MainWindowDriver(rig.main()).automaticSearch();
    {
        // true presses the left button, which here refuses to stop the measurement. The block ends
        // this object before the next one starts; two at once would both try to answer the same
        // question.
        Answering no(true);
        rig.next();
        QCOMPARE(no.asked, QStringList{rig.texts()[msg::StopMeasurementQuestion]});
    }
    QCOMPARE(rig.state(), int(Start));

    // Still connected: the task offers the device it has.
    rig.answer(1);
    rig.next();
    QCOMPARE(rig.state(), int(ConnectedDeviceQuestion));
    rig.back();
    QCOMPARE(rig.state(), int(Start));
    rig.answer(1);
    rig.next();
    rig.answer(1);
    Answering yes(false);
    rig.next();
    QCOMPARE(yes.asked, QStringList{rig.texts()[msg::StopMeasurementQuestion]});
    QCOMPARE(rig.state(), int(StoredDataPatient));
    // No patient was added to this rig, so nobody matches the device's code. The first answer is
    // therefore off, and the second leads to choosing or entering a patient.
    QCOMPARE(child<QLabel>(rig.main(), "PDJLabel_3RB_Frage")->text(),
             rig.texts()[msg::StoredDataPatientMissingQuestion]);
    QVERIFY(!child<QRadioButton>(rig.main(), "PDJXPRadioButt_3RB_Antw1")->isEnabled());
    QVERIFY(!child<QLabel>(rig.main(), "PDJXPRadioButt_3RB_Antw1_Caption")->isEnabled());
    rig.answer(2);
    rig.next();
    QCOMPARE(rig.state(), int(ChooseStoredDataPatient));
    QVERIFY(child<QPushButton>(rig.main(), "PDJXPButt_PatAuswahlNeu")->isVisible());
}

void AnalysisStatesTest::deviceOfAnotherBrandKeepsThePortChooser() {
    AnalysisRig rig;
    rig.device->setBrand(BrandByteKorvant);
    rig.start();
    rig.answer(1);
    rig.next();
    MainWindowDriver(rig.main()).automaticSearch();
    QString warning;
    // Armed before next(), because the alarm comes up during that step. The text is compared right
    // after it, so the alarm must have been copied and closed by then.
    closeNextAlarm(*rig.program, &warning);
    rig.next();
    QCOMPARE(warning, rig.texts()[msg::ForeignDeviceAlarm]);
    QCOMPARE(rig.state(), int(ChoosePort));
    QVERIFY(child<QWidget>(rig.main(), "Panel_BTComChooseType")->isVisible());
}

void AnalysisStatesTest::backLeadsWhereItShould_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("analysis patient") << int(ChooseAnalysisPatient) << int(ComparisonMode);
    QTest::newRow("connected device") << int(ConnectedDeviceQuestion) << int(Start);
    QTest::newRow("stored data's patient") << int(StoredDataPatient) << int(ChoosePort);
    QTest::newRow("patient for stored data")
        << int(ChooseStoredDataPatient) << int(StoredDataPatient);
    QTest::newRow("measurement list") << int(ChooseMeasurements) << int(ChooseAnalysisPatient);
    QTest::newRow("report source") << int(ReportSource) << int(Start);
    QTest::newRow("one or several") << int(ComparisonMode) << int(ReportSource);
    QTest::newRow("comparison") << int(Comparison) << int(ComparisonMode);
}

void AnalysisStatesTest::backLeadsWhereItShould() {
    QFETCH(int, from);
    QFETCH(int, to);
    AnalysisRig rig;
    rig.addPatient(QStringLiteral("Berg"), QStringLiteral("Ida"));
    rig.start();
    // Shows the state directly instead of walking there, so the target of Back has to follow from
    // the state alone and not from the way taken to it.
    rig.program->engine().showState(quint8(from));
    QCOMPARE(rig.state(), from);
    QVERIFY(rig.backVisible());
    rig.back();
    QCOMPARE(rig.state(), to);
}

void AnalysisStatesTest::statesWithoutBack_data() {
    QTest::addColumn<int>("shown");
    QTest::newRow("first question") << int(Start);
    QTest::newRow("port chooser") << int(ChoosePort);
    QTest::newRow("stored") << int(StoredDataStored);
}

void AnalysisStatesTest::statesWithoutBack() {
    QFETCH(int, shown);
    AnalysisRig rig;
    rig.start();
    rig.program->engine().showState(quint8(shown));
    QCOMPARE(rig.state(), shown);
    QVERIFY(!rig.backVisible());
    QVERIFY(rig.bottom("PDJXPButt_BottomRight")->isVisible());
}

void AnalysisStatesTest::patientWithoutMeasurementsHasNothingToChoose() {
    AnalysisRig rig;
    rig.addPatient(QStringLiteral("Berg"), QStringLiteral("Ida"));
    rig.toMeasurementChoice();
    QCOMPARE(rig.choiceList()->count(), 0);
    QVERIFY(!rig.nextEnabled());
    QVERIFY(rig.backVisible());
    QVERIFY(!rig.choice().editNotesButton->isEnabled());
    QVERIFY(!rig.choice().deleteButton->isEnabled());
    QCOMPARE(rig.choice().notesView->toPlainText(), QString());
}

void AnalysisStatesTest::choiceKeepsWhatOneChartCanShow() {
    AnalysisRig rig;
    rig.addPatient(QStringLiteral("Berg"), QStringLiteral("Ida"));
    for (int day = 0; day < 11; ++day)
        rig.storeMeasurement(Monday.addDays(day), 20);
    // The rows follow the order of storing, not the start: this one from 23.02. is row 11, behind
    // measurements up to 04.03., and the one without a start is row 12.
    rig.storeMeasurement(Tuesday, 20, {1, 1});     // with complaints
    rig.storeMeasurement(QDateTime(), 20, {2, 0}); // forearm, no start
    rig.toMeasurementChoice();
    QCOMPARE(rig.choiceItems().last(), rig.texts()[msg::StoredMeasurementItemPrefix] +
                                           QStringLiteral(" xx.xx.xxxx xx:xx ") +
                                           rig.texts()[msg::ForearmShortName] + QLatin1Char(' ') +
                                           rig.texts()[msg::WithoutComplaintsShortText]);

    for (int row = 0; row < 10; ++row)
        clickListItem(rig.choiceList(), row, true);
    QCOMPARE(rig.messageText(), QString());
    // Rows 0 to 9 filled the chart without a message. The eleventh is refused: a message names the
    // limit of ten and the check box ends up clear.
    clickListItem(rig.choiceList(), 10, true);
    QCOMPARE(rig.messageText(), rig.texts()[msg::MeasurementLimitPrefix] + QStringLiteral("10") +
                                    rig.texts()[msg::MeasurementLimitSuffix]);
    QCOMPARE(rig.choiceChecks().count(true), 10);
    QVERIFY(!rig.choiceChecks()[10]);

    clickListItem(rig.choiceList(), 0, true); // nine now
    // One place had to be freed first. With ten still checked, the limit could be what refuses
    // these rows, and the rules on modes would go untested.
    clickListItem(rig.choiceList(), 11, true);
    QCOMPARE(rig.messageText(), rig.texts()[msg::MixedSensitivitiesNotice]);
    QVERIFY(!rig.choiceChecks()[11]);
    clickListItem(rig.choiceList(), 12, true);
    QCOMPARE(rig.messageText(), rig.texts()[msg::MixedApplicationsNotice]);
    QVERIFY(!rig.choiceChecks()[12]);
    QVERIFY(rig.nextEnabled());

    // Once nothing is checked, the next checked measurement sets the modes.
    for (int row = 1; row < 10; ++row)
        clickListItem(rig.choiceList(), row, true);
    QVERIFY(!rig.nextEnabled());
    clickListItem(rig.choiceList(), 12, true);
    QVERIFY(rig.choiceChecks()[12]);
    // The roles are reversed: the forearm measurement was checked first, so now the measurement in
    // row 0, which set the modes before, is the one turned down.
    clickListItem(rig.choiceList(), 0, true);
    QVERIFY(!rig.choiceChecks()[0]);
    QCOMPARE(rig.messageText(), rig.texts()[msg::MixedApplicationsNotice]);
    rig.next();
    QCOMPARE(rig.state(), int(ChartOfMeasurements));
    QCOMPARE(rig.chartNoteLines()[1], QStringLiteral("xx.xx.xxxx xx:xx"));
}

void AnalysisStatesTest::screenReaderNamesTheChoiceAndTheChart() {
    AnalysisRig rig;
    rig.addPatient(QStringLiteral("Berg"), QStringLiteral("Ida"));
    rig.storeMeasurement(Monday, 20);
    rig.storeMeasurement(Tuesday, 20);
    rig.toMeasurementChoice();
    QVERIFY2(unnamedControls(rig.main()).isEmpty(),
             qPrintable(unnamedControls(rig.main()).join(u'\n')));
    clickListItem(rig.choiceList(), 1, true);
    // Each list item is an accessible child of the list. Only row 1 was checked, so the state must
    // differ between the two children and not just exist.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rig.choiceList());
    QCOMPARE(list->childCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const QAccessible::State item = list->child(row)->state();
        QVERIFY(item.checkable);
        // checked is a bit field, and the cast makes it a plain bool that QCOMPARE can take.
        QCOMPARE(bool(item.checked), row == 1);
    }
    rig.next();
    QCOMPARE(rig.state(), int(ChartOfMeasurements));
    QVERIFY2(unnamedControls(rig.main()).isEmpty(),
             qPrintable(unnamedControls(rig.main()).join(u'\n')));
}

void AnalysisStatesTest::notesChangeOnlyWhenAccepted_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("Accept") << true;
    QTest::newRow("Discard") << false;
}

void AnalysisStatesTest::notesChangeOnlyWhenAccepted() {
    QFETCH(bool, accept);
    AnalysisRig rig;
    rig.addPatient(QStringLiteral("Berg"), QStringLiteral("Ida"));
    // Stored with carriage return and line feed, shown with a line feed alone, because the text
    // widget uses its own line ends. The database must still hold both characters at the end,
    // since this note is never edited.
    rig.storeMeasurement(Monday, 20, {}, QStringLiteral("first\r\nsecond"));
    rig.storeMeasurement(Tuesday, 20, {}, QStringLiteral("other"));
    rig.toMeasurementChoice();
    QCOMPARE(rig.choice().notesView->toPlainText(), QStringLiteral("first\nsecond"));
    clickListItem(rig.choiceList(), 1, false);
    QCOMPARE(rig.choice().notesView->toPlainText(), QStringLiteral("other"));

    NoteEditWindow& window = rig.evaluation().noteWindow();
    QString shown;
    // Set up before the click on the edit button, which returns only when the note window has
    // closed. That is also why shown can be read right after the click.
    whenModalOpens([&](QWidget* modal) {
        QCOMPARE(modal, &window);
        shown = window.noteEdit->toPlainText();
        window.noteEdit->setPlainText(QStringLiteral("changed"));
        (accept ? window.acceptButton : window.cancelButton)->click();
    });
    rig.choice().editNotesButton->click();
    QCOMPARE(shown, QStringLiteral("other"));
    const QString expected = accept ? QStringLiteral("changed") : QStringLiteral("other");
    QCOMPARE(rig.choice().notesView->toPlainText(), expected);
    QVERIFY(rig.program->database()->selection().currentMeasurement()); // no edit left open
    QCOMPARE(storedNotes(rig.tables()), QStringList({QStringLiteral("first\r\nsecond"), expected}));
}

void AnalysisStatesTest::deletingAMeasurementRebuildsTheList_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void AnalysisStatesTest::deletingAMeasurementRebuildsTheList() {
    QFETCH(bool, yes);
    AnalysisRig rig;
    rig.addPatient(QStringLiteral("Berg"), QStringLiteral("Ida"));
    rig.storeMeasurement(Monday, 20);
    rig.storeMeasurement(Tuesday, 20);
    rig.toMeasurementChoice();
    clickListItem(rig.choiceList(), 0, true);
    // The first row is checked and the second one current, so the test tells the two apart: Delete
    // must act on the current row.
    clickListItem(rig.choiceList(), 1, false);
    QVERIFY(rig.nextEnabled());
    {
        Answering answer(!yes); // "No" is the left button
        rig.choice().deleteButton->click();
        QCOMPARE(answer.asked, QStringList{rig.texts()[msg::DeleteRecordQuestion]});
    }
    QCOMPARE(storedMeasurementCount(rig.tables()), yes ? 1 : 2);
    QCOMPARE(rig.choiceList()->count(), yes ? 1 : 2);
    QVERIFY(rig.choiceItems()[0].contains(QStringLiteral("22.02.2010")));
    // A rebuilt list starts with nothing checked.
    QCOMPARE(rig.nextEnabled(), !yes);
    QCOMPARE(rig.state(), int(ChooseMeasurements));
}

void AnalysisStatesTest::measurementGoneWhileChosenLeavesTheList() {
    AnalysisRig rig;
    rig.addPatient(QStringLiteral("Berg"), QStringLiteral("Ida"));
    rig.storeMeasurement(Monday, 20);
    rig.toMeasurementChoice();
    clickListItem(rig.choiceList(), 0, true);
    // Another program removed the row behind the list's back.
    QSqlQuery remove(QSqlDatabase::database(rig.tables().connectionName()));
    // Plain SQL on the program's own connection goes past its table classes, so nothing tells the
    // list before next() looks the measurement up.
    QVERIFY(remove.exec(QStringLiteral("DELETE FROM TabMessung")));
    rig.next();
    QCOMPARE(rig.state(), int(ChooseMeasurements));
    QCOMPARE(rig.messageText(), rig.texts()[msg::DatabaseErrorAlarm]);
    QVERIFY(!rig.evaluation().chartPanel().isVisible());
}

void AnalysisStatesTest::comparisonOfTwoPatientsIsCharted() {
    AnalysisRig rig;
    rig.addPatient(QStringLiteral("Berg"), QStringLiteral("Ida"));
    rig.storeMeasurement(Monday, 20, {}, QStringLiteral("desk"));
    rig.addPatient(QStringLiteral("Dubois"), QStringLiteral("Claire"));
    rig.storeMeasurement(QDateTime(), 30);
    rig.start();
    rig.answer(2);
    rig.next();
    rig.answer(2);
    rig.next();
    rig.answer(2); // several patients
    rig.next();
    QCOMPARE(rig.state(), int(Comparison));
    QVERIFY(rig.backVisible());
    QVERIFY(!rig.nextEnabled());

    ComparisonPanel& panel = rig.evaluation().comparisonPanel();
    // Add takes the patient that is current in the database, together with the current
    // measurement, so the test moves the selection and then clicks.
    QVERIFY(samplerows::selectPatientBySurname(rig.tables(), QStringLiteral("Dubois")));
    panel.addButton->click();
    QVERIFY(rig.nextEnabled());
    panel.chosenList->setCurrentRow(0);
    panel.removeButton->click();
    QVERIFY(!rig.nextEnabled());
    panel.addButton->click();
    QVERIFY(samplerows::selectPatientBySurname(rig.tables(), QStringLiteral("Berg")));
    panel.addButton->click();
    rig.next();

    QCOMPARE(rig.state(), int(ChartOfMeasurements));
    QVERIFY(!child<QWidget>(rig.main(), "PDJXPDBGrid_AuswertChart_Pat")->isVisible());
    // Entries come in the order they were added, Dubois before Berg. A measurement without a note
    // gets only its title and a blank line. The text ends in two line feeds, one closing the line
    // desk and one for the blank line, hence two empty entries last.
    QCOMPARE(
        rig.chartNoteLines(),
        QStringList({rig.texts()[msg::NotesLabel], QStringLiteral("Claire Dubois xx.xx.xxxx xx:xx"),
                     QString(), QStringLiteral("Ida Berg 22.02.2010 08:00:00"),
                     QStringLiteral("desk"), QString(), QString()}));
    rig.back();
    QCOMPARE(rig.state(), int(Comparison));
    QCOMPARE(panel.chosenList->count(), 0); // a new comparison
}

void AnalysisStatesTest::checkedMeasurementsAreExported_data() {
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("oneFile"); // the answer to the question for several
    QTest::addColumn<int>("filter");   // EDF+, CSV with commas, with semicolons
    QTest::addColumn<QStringList>("written");
    // A single measurement raises no question, so oneFile has no effect in this row.
    QTest::newRow("one, EDF+") << 1 << true << 0 << QStringList{"Berg.edf"};
    QTest::newRow("two in one EDF+") << 2 << true << 0 << QStringList{"Berg.edf"};
    QTest::newRow("two EDF+ files") << 2 << false << 0 << QStringList{"Berg_1.edf", "Berg_2.edf"};
    // The dialog is given Berg.edf, but the chosen type turns it into .csv, and a number for each
    // measurement goes before the suffix.
    QTest::newRow("two CSV files") << 2 << false << 2 << QStringList{"Berg_1.csv", "Berg_2.csv"};
}

// The measurement list of one patient exports what is checked; the file
// type chosen in the save dialog decides the suffix.
void AnalysisStatesTest::checkedMeasurementsAreExported() {
    QFETCH(int, checked);
    QFETCH(bool, oneFile);
    QFETCH(int, filter);
    QFETCH(QStringList, written);
    AnalysisRig rig;
    const qint64 patient =
        test::addPatient(rig.tables(), QStringLiteral("Berg"), QStringLiteral("Ida"),
                         QDate(1958, 11, 3), QStringLiteral("female"));
    rig.storeMeasurement(Monday, 20);
    rig.storeMeasurement(Tuesday, 3);
    rig.toMeasurementChoice();
    QPushButton* exportButton = rig.choice().exportButton;
    QCOMPARE(exportButton->objectName(), QStringLiteral("Button_ExportCheckedMeasurements"));
    QVERIFY(!exportButton->isEnabled());
    for (int item = 0; item < checked; ++item)
        clickListItem(rig.choiceList(), item, true);
    QVERIFY(exportButton->isEnabled());

    QTemporaryDir folder;
    // Armed before the click, because click() returns only after the dialogs. With two
    // measurements the question about one file comes first; saveAs() lets it pass and takes the
    // file dialog after it.
    saveAs(folder.filePath(QStringLiteral("Berg.edf")), filter);
    {
        Answering answer(oneFile);
        exportButton->click();
        const QStringList expected =
            checked > 1 ? QStringList{rig.texts()[msg::ExportOneFileQuestion].arg(checked)}
                        : QStringList{};
        QCOMPARE(answer.asked, expected);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), written);
    // Only an export into several files ends with a message, giving their number and the folder;
    // for a single file none is expected.
    const QString shown = written.size() > 1 ? rig.texts()[msg::MeasurementsExportedMessage]
                                                   .arg(written.size())
                                                   .arg(QDir::toNativeSeparators(folder.path()))
                                             : QString();
    QCOMPARE(rig.messageText(), shown);
    if (filter != 0) {
        // The last file holds Tuesday's three samples, and the 22 in the row is the last of them,
        // 20 + 2. The checks after this block apply to EDF+ only.
        const QByteArray csv = fileContents(folder.filePath(written.last()));
        QVERIFY(csv.contains("Ida Berg;2010-02-23 07:30;20;22;0"));
        return;
    }
    const QJsonObject read = readEdfBack(folder.filePath(written.first()));
    QVERIFY2(!read.isEmpty(), "MNE could not read the file");
    const QJsonObject subject = read[QStringLiteral("subject")].toObject();
    QCOMPARE(subject[QStringLiteral("id")].toString(), QString::number(patient));
    // The first 19 characters are the date and time down to the second; whatever follows them is
    // left out of the comparison.
    QCOMPARE(read[QStringLiteral("start")].toString().left(19),
             QStringLiteral("2010-02-22T08:00:00"));
    // One file holds a signal for each checked measurement; with two files, the first holds one.
    QCOMPARE(read[QStringLiteral("names")].toArray().size(), written.size() == 1 ? checked : 1);
    const QJsonArray first =
        read[QStringLiteral("signals")][read[QStringLiteral("names")][0].toString()].toArray();
    QCOMPARE(first.size(), 200); // 20 samples of ten minutes, one value a minute
    // Monday's last sample is 20 + 19 = 39, and its value fills the final ten minutes, so the last
    // of the 200 values is 39.
    QCOMPARE(first.last().toDouble(), 39.0);
}

void AnalysisStatesTest::exportAsksBeforeReplacingFiles_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// The save dialog asks about the chosen name; files named after it are
// asked about before they are replaced.
void AnalysisStatesTest::exportAsksBeforeReplacingFiles() {
    QFETCH(bool, replace);
    AnalysisRig rig;
    rig.addPatient(QStringLiteral("Berg"), QStringLiteral("Ida"));
    rig.storeMeasurement(Monday, 20);
    rig.storeMeasurement(Tuesday, 3);
    rig.toMeasurementChoice();
    clickListItem(rig.choiceList(), 0, true);
    clickListItem(rig.choiceList(), 1, true);
    QTemporaryDir folder;
    // Only the second of the two files to be written exists, so the question must name that one.
    // Berg.csv, the name given to the dialog, does not exist, and the dialog itself has nothing to
    // ask.
    const QString older = folder.filePath(QStringLiteral("Berg_2.csv"));
    QFile file(older);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("older") == 5);
    file.close();

    saveAs(folder.filePath(QStringLiteral("Berg.csv")), 1);
    {
        Answering answer({false, !replace}); // one file each; "No" is the left button
        rig.choice().exportButton->click();
        QCOMPARE(answer.asked.size(), 2);
        QCOMPARE(answer.asked[1],
                 rig.texts()[msg::ReplaceFilesQuestion].arg(QDir::toNativeSeparators(older)));
    }
    // No cancels the whole export: Berg_1.csv is not written either, although it would have
    // replaced nothing.
    QCOMPARE(QFileInfo::exists(folder.filePath(QStringLiteral("Berg_1.csv"))), replace);
    QCOMPARE(fileContents(older) == "older", !replace);
}

QTEST_MAIN(AnalysisStatesTest)
#include "test_analysis_states.moc"
