// The reports of both editions driven through the main window: charts copied
// into a report, the live diagrams, the editor's bottom bar, storing a new
// report with its title (and patient), opening a stored one and storing it
// again, and the compact edition's quick report.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/WorkstationDatabase.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/GridSources.h"
#include "db/MeasurementRows.h"
#include "db/ReportRows.h"
#include "evaluation/ui/EvaluationPanels.h"
#include "evaluation/ui/MeasurementChoicePanel.h"
#include "reports/ui/ReportEditor.h"
#include "reports/ui/ReportEditorPanel.h"
#include "reports/ui/ReportTitlePanel.h"
#include "reports/ui/ReportWindows.h"
#include "support/DatabaseRows.h"
#include "support/ListClicks.h"
#include "support/MainWindowDriver.h"
#include "support/QuestionAnswering.h"
#include "support/QuietPlatformWarnings.h"
#include "support/TestProgram.h"
#include "workflow/StateIds.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace myovera;
using namespace myovera::test;
using namespace myovera::state::analysis;

namespace {

// Base start for the rig's measurements. The rig adds 0 and 1 days to it, so they begin on 22 and
// 23 February 2010 at 08:00 and can be told apart by their start.
const QDateTime Monday(QDate(2010, 2, 22), QTime(8, 0));

// A workstation with an examiner and a patient with two stored
// measurements, the examiner chosen.
struct ReportRig {
    // Order matters for the workstation edition: the examiner, the patient and the measurements
    // are stored before the window is shown, and next() then confirms the examiner. The compact
    // edition gets none of these rows and stays at its first screen.
    explicit ReportRig(Edition::Kind edition = Edition::Workstation) : program(edition) {
        if (edition == Edition::Workstation) {
            program.addExaminer(QStringLiteral("Berger"));
            addPatient(tables(), QStringLiteral("Berg"), QStringLiteral("Ida"));
            for (int day = 0; day < 2; ++day)
                storeMeasurement(Monday.addDays(day));
        }
        program.show();
        if (edition == Edition::Workstation)
            next(); // examiner chosen
        // Stands in for the file dialog: the proposed name is kept but placed in the rig's
        // temporary directory. The lambda holds this, so the rig has to stay where it was
        // constructed.
        editor().setFileChooser([this](const QString&, const QString& proposed, const QString&) {
            return files.filePath(proposed);
        });
    }

    // Stores one measurement with the given start for the examiner and patient added before. A
    // failing QVERIFY returns from this helper only, so the calling test runs on and fails as
    // well.
    void storeMeasurement(const QDateTime& start) {
        MeasurementRecord record;
        record.Start = measurementstart::fromDateTime(start);
        // Only the number of samples is set; the samples themselves keep the record's defaults,
        // because these tests look at report texts and not at measured values.
        record.Count = 24;
        DeviceConfiguration configuration;
        configuration.MeasMode = 1;
        DeviceIdentity identity;
        identity.Application = 1;
        QVERIFY(program.storeMeasurement(record, QStringLiteral("desk"), configuration, identity));
    }

    // From the first question to the chart of the patient's first
    // measurement.
    void toChart() {
        // Needs the state the constructor leaves behind, with the examiner already chosen. Each
        // answer is confirmed by next() before the following question can be answered.
        MainWindowDriver(main()).taskButton(3);
        answer(2); // a new report
        next();
        answer(2); // of stored measurements
        next();
        answer(1); // one patient
        next();
        next(); // the patient
        // Row 0 is clicked on its check box, not on its text, since a click on the text would only
        // select the item. Row 1 stays free for the test that adds a second chart.
        clickListItem(program->database()->evaluation().choicePanel().measurementChecks, 0, true);
        next();
        QCOMPARE(state(), int(ChartOfMeasurements));
    }

    MainWindow& main() { return program->mainWindow(); }
    Database& tables() { return program->database()->tables(); }
    ReportEditorPanel& editor() { return program->reports().editorPanel(); }
    // Plain text only, so comparisons between two reports ignore formatting and do not compare
    // images.
    QString reportText() { return editor().document().toPlainText(); }
    const WorkingTexts& texts() { return program->texts(); }
    int state() { return program->engineState().CurrentState; }
    void next() { MainWindowDriver(main()).next(); }
    void back() { MainWindowDriver(main()).back(); }
    void answer(int number) { MainWindowDriver(main()).answer(number); }
    QPushButton* bottom(const char* name) { return child<QPushButton>(main(), name); }
    // Counts the stored reports. The table is refreshed first so that the count reflects the rows
    // in the database now and not those loaded by an earlier call.
    int storedReports() {
        DbTable& reports = reportRows(tables()).table;
        reports.refresh();
        return reports.rowCount();
    }

    // The dot reaches the test wrapper with its helpers such as addExaminer(), the arrow reaches
    // the program under test.
    TestProgram program;
    // Each rig has its own directory, so a test that counts exported files sees only what it wrote
    // itself.
    QTemporaryDir files;
};

} // namespace

// Every test builds its own ReportRig and so starts from freshly stored rows; only the locale and
// the warning filter from initTestCase() are shared.
class ReportStatesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        quietPlatformWarnings();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void chartAnswersLeadWhereTheySay_data();
    void chartAnswersLeadWhereTheySay();
    void secondChartOfOnePatientAddsNoPatientData();
    void doneShowsOnceTheReportIsExported();
    void reportOfOnePatientIsStoredWithItsTitle();
    void liveDiagramReportAsksForTitleAndPatient();
    void storedReportIsOpenedAndStoredAgain();
    void comparisonReportOffersNoDatabaseButton();
    void quickReportHoldsTheChosenDiagrams();
};

// One row per answer to the question after a chart: the state that must follow, and whether the
// chart has to be in the report by then. Answer 2 copies too, but goes back to the measurement
// choice instead of the editor.
void ReportStatesTest::chartAnswersLeadWhereTheySay_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("copied");
    QTest::newRow("copy and show") << 1 << int(EditReport) << true;
    QTest::newRow("copy, new chart") << 2 << int(ChooseMeasurements) << true;
    QTest::newRow("show without copy") << 3 << int(EditReport) << false;
}

void ReportStatesTest::chartAnswersLeadWhereTheySay() {
    QFETCH(int, answer);
    QFETCH(int, shown);
    QFETCH(bool, copied);
    ReportRig rig;
    rig.toChart();
    QVERIFY(rig.bottom("PDJXPButt_BottomRight")->isEnabled());
    rig.next();
    QCOMPARE(rig.state(), int(ReportNextStep));
    rig.answer(answer);
    rig.next();
    QCOMPARE(rig.state(), shown);
    const QString text = rig.reportText();
    // The tagline opens the report whether or not a chart was copied, so it is checked apart from
    // the two lines that depend on copying.
    QVERIFY(text.startsWith(rig.texts()[msg::BrandTagline]));
    QCOMPARE(text.contains(rig.texts()[msg::DiagramConfigurationLine]), copied);
    QCOMPARE(text.contains(QStringLiteral("Ida Berg")), copied);
    if (shown == int(ChooseMeasurements))
        QVERIFY(!rig.bottom("PDJXPButt_BottomLeft")->isVisible()); // the report holds a chart
}

// Copies two charts of the same patient into one report. The patient's name may appear once, while
// the diagram configuration line comes with each chart and so appears twice.
void ReportStatesTest::secondChartOfOnePatientAddsNoPatientData() {
    ReportRig rig;
    rig.toChart();
    rig.next();
    rig.answer(2); // copy, new chart
    rig.next();
    clickListItem(rig.program->database()->evaluation().choicePanel().measurementChecks, 1, true);
    rig.next();
    // The first next() shows the chart of the second measurement, this one leads on to the
    // question what to do with it.
    rig.next();
    rig.answer(1);
    rig.next();
    QCOMPARE(rig.state(), int(EditReport));
    const QString text = rig.reportText();
    QCOMPARE(text.count(QStringLiteral("Ida Berg")), 1);
    QCOMPARE(text.count(rig.texts()[msg::DiagramConfigurationLine]), 2);
    // indexOf() finds the first occurrence, so this demands that the patient data stand before the
    // first of the two charts.
    QVERIFY(text.indexOf(QStringLiteral("Ida Berg")) <
            text.indexOf(rig.texts()[msg::DiagramConfigurationLine]));
}

// The button that ends the report stays hidden until the report has been saved somewhere. Here an
// RTF export is enough; the report is not stored in the database.
void ReportStatesTest::doneShowsOnceTheReportIsExported() {
    ReportRig rig;
    rig.toChart();
    rig.next();
    rig.answer(3);
    rig.next();
    QCOMPARE(rig.bottom("PDJXPButt_BottomLeft")->text(), rig.texts()[msg::CreateNewDiagramButton]);
    QVERIFY(!rig.bottom("PDJXPButt_BottomRight")->isVisible());
    QVERIFY(rig.editor().saveToDatabaseButton->isVisible());
    // Runs through the file chooser set by the rig, so the file lands in the temporary directory
    // without a dialog.
    rig.editor().rtfButton->click();
    const QStringList written = QDir(rig.files.path()).entryList(QDir::Files);
    // Exactly one file may appear. Only the beginning and the extension of its name are checked,
    // the part between them is left open.
    QCOMPARE(written.size(), 1);
    QVERIFY(written[0].startsWith(QStringLiteral("Myovera_")));
    QVERIFY(written[0].endsWith(QStringLiteral(".rtf")));
    QVERIFY(rig.bottom("PDJXPButt_BottomRight")->isVisible());
    QCOMPARE(rig.bottom("PDJXPButt_BottomRight")->text(), rig.texts()[msg::DoneButton]);
    rig.next();
    QVERIFY(!rig.editor().isVisible());
    QVERIFY(!rig.bottom("PDJXPButt_BottomRight")->isVisible());
}

void ReportStatesTest::reportOfOnePatientIsStoredWithItsTitle() {
    ReportRig rig;
    rig.toChart();
    rig.next();
    rig.answer(1);
    rig.next();
    rig.editor().saveToDatabaseButton->click();
    QCOMPARE(rig.state(), int(ReportTitle));
    auto* title = child<QLineEdit>(rig.main(), "PDJXPEdit_BerichtTitel");
    QCOMPARE(title->text(), QString());
    QTest::keyClicks(title, QStringLiteral("Week 8"));
    // The chart already ties the report to one patient, so confirming the title stores it and
    // returns to the editor without asking for an owner.
    rig.next();
    QCOMPARE(rig.state(), int(EditReport));
    QCOMPARE(rig.storedReports(), 1);
    QCOMPARE(loadCurrentReport(rig.tables()).value().title, QStringLiteral("Week 8"));
    QVERIFY(rig.bottom("PDJXPButt_BottomRight")->isVisible());
    QVERIFY(rig.program->engineState().TaskSettled);

    // Stored once, the report is updated by every further save.
    rig.editor().reportEditor->append(QStringLiteral("Follow-up in four weeks."));
    // Leads straight back to the editor this time, without the title question, and the count of
    // one shows that no second row was added.
    rig.editor().saveToDatabaseButton->click();
    QCOMPARE(rig.state(), int(EditReport));
    QCOMPARE(rig.storedReports(), 1);
}

// Live diagrams belong to no stored patient, so saving takes two questions, first the title and
// then the owner. The report is stored only after the second.
void ReportStatesTest::liveDiagramReportAsksForTitleAndPatient() {
    ReportRig rig;
    MainWindowDriver(rig.main()).taskButton(3);
    rig.answer(2);
    rig.next();
    rig.answer(1); // the live diagrams
    rig.next();
    QCOMPARE(rig.state(), int(LiveDiagramChoice));
    // At least one diagram has to be ticked before the choice can be confirmed.
    QVERIFY(!rig.bottom("PDJXPButt_BottomRight")->isEnabled());
    clickIndicator(child<QCheckBox>(rig.main(), "PDJXPCheckBox_3CB_Antw2"));
    rig.next();
    QCOMPARE(rig.state(), int(EditReport));
    QCOMPARE(rig.bottom("PDJXPButt_BottomLeft")->text(), rig.texts()[msg::BackButton]);
    rig.editor().saveToDatabaseButton->click();
    QCOMPARE(rig.state(), int(ReportTitle));
    rig.next(); // no title
    QCOMPARE(rig.state(), int(ReportOwner));
    // Confirming the title alone must not write a row yet, because the patient is still unknown.
    QCOMPARE(rig.storedReports(), 0);
    rig.next();
    QCOMPARE(rig.state(), int(EditReport));
    QCOMPARE(rig.storedReports(), 1);
    QCOMPARE(loadCurrentReport(rig.tables()).value().title, QString());
    rig.back();
    QCOMPARE(rig.state(), int(Start));
}

void ReportStatesTest::storedReportIsOpenedAndStoredAgain() {
    ReportRig rig;
    rig.toChart();
    rig.next();
    rig.answer(1);
    rig.next();
    rig.editor().saveToDatabaseButton->click();
    rig.next(); // stored without a title
    // Kept for comparison with the text loaded from the database later on.
    const QString stored = rig.reportText();

    MainWindowDriver(rig.main()).taskButton(3);
    rig.answer(3); // an existing report
    rig.next();
    QCOMPARE(rig.state(), int(ChooseReportPatient));
    QVERIFY(rig.reportText() != stored); // a new, empty report meanwhile
    rig.next();
    QCOMPARE(rig.state(), int(ReportList));
    // Enabled without a click in the list, so the only stored report can be opened directly.
    QVERIFY(rig.bottom("PDJXPButt_BottomRight")->isEnabled());
    rig.next();
    QCOMPARE(rig.state(), int(OpenedReport));
    QCOMPARE(rig.reportText(), stored);
    QVERIFY(!rig.bottom("PDJXPButt_BottomRight")->isVisible());
    rig.editor().reportEditor->append(QStringLiteral("Seen again."));
    rig.editor().saveToDatabaseButton->click();
    QCOMPARE(rig.state(), int(OpenedReport));
    QCOMPARE(rig.storedReports(), 1);
    // Leaving for the list and opening the report again reads it back from the database. The
    // appended line at its end shows that the save changed the stored row and not just the
    // editor's text.
    rig.back();
    QCOMPARE(rig.state(), int(ReportList));
    rig.next();
    QVERIFY(rig.reportText().endsWith(QStringLiteral("Seen again.")));
}

// A report on several patients has no single owner, so the editor must not offer to store it in
// the database.
void ReportStatesTest::comparisonReportOffersNoDatabaseButton() {
    ReportRig rig;
    MainWindowDriver(rig.main()).taskButton(3);
    rig.answer(2);
    rig.next();
    rig.answer(2);
    rig.next();
    rig.answer(2); // several patients
    rig.next();
    child<QPushButton>(rig.main(), "PDJXPButt_MultPatMeas_Hinzu")->click();
    rig.next();
    rig.next();
    rig.answer(1);
    rig.next();
    QCOMPARE(rig.state(), int(EditReport));
    QVERIFY(!rig.editor().saveToDatabaseButton->isVisible());
    // The line break is part of the search: only the name standing at the end of a line is ruled
    // out, the form without it is not tested.
    QVERIFY(!rig.reportText().contains(QStringLiteral("Ida Berg\n")));
    // Goes back to the comparison chart itself, not to the question that came between it and the
    // editor.
    rig.back();
    QCOMPARE(rig.state(), int(Comparison));
}

void ReportStatesTest::quickReportHoldsTheChosenDiagrams() {
    ReportRig rig(Edition::Compact);
    // Has to exist before the task button is clicked, as the question comes up during that click.
    // The flag picks the button and not the wording: true means "Yes" here.
    Answering leave(true); // "Yes", leave the welcome
    MainWindowDriver(rig.main()).taskButton(3);
    QCOMPARE(rig.state(), 61);
    QVERIFY(!rig.bottom("PDJXPButt_BottomLeft")->isVisible());
    clickIndicator(child<QCheckBox>(rig.main(), "PDJXPCheckBox_3CB_Antw1"));
    clickIndicator(child<QCheckBox>(rig.main(), "PDJXPCheckBox_3CB_Antw2"));
    rig.next();
    QVERIFY(rig.editor().isVisible());
    QVERIFY(!rig.editor().saveToDatabaseButton->isVisible());
    // Nothing has been exported yet, so the button that ends the report is still hidden, as in the
    // workstation edition.
    QVERIFY(!rig.bottom("PDJXPButt_BottomRight")->isVisible());
    QVERIFY(rig.reportText().startsWith(rig.texts()[msg::BrandTagline]));
}

// The test class with its Q_OBJECT is declared in this source file, so the moc output has to be
// included after it.
QTEST_MAIN(ReportStatesTest)
#include "test_report_states.moc"
