// The analysis task's evaluation and reports: one patient's measurement list
// with a few ticked, the chart of one and of ten measurements, the comparison
// of several patients' measurements, a report in the editor, its title and
// the list of stored reports; the compact edition's quick report.
#include "ScreenshotSession.h"
#include "app/MainWindow.h"
#include "app/WorkstationDatabase.h"
#include "db/CurrentSelection.h"
#include "db/DbTable.h"
#include "db/GridSources.h"
#include "db/MeasurementRows.h"
#include "db/PatientMeasurements.h"
#include "db/SampleRows.h"
#include "evaluation/ui/ComparisonPanel.h"
#include "evaluation/ui/EvaluationChart.h"
#include "evaluation/ui/EvaluationChartPanel.h"
#include "evaluation/ui/EvaluationPanels.h"
#include "evaluation/ui/MeasurementChoicePanel.h"
#include "reports/ui/ReportEditor.h"
#include "reports/ui/ReportEditorPanel.h"
#include "reports/ui/ReportTitlePanel.h"
#include "reports/ui/ReportWindows.h"
#include "support/MainWindowDriver.h"
#include "ui/grids/DropDownGrid.h"
#include "workflow/StateIds.h"
#include "workflow/WorkflowEngine.h"

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace myovera::screenshots {

namespace {

using test::MainWindowDriver;

constexpr int ChartMeasurements = 10;

// A working day's risk: rising from start by slope per sample, with a dip
// at the lunch break; samples of ten minutes.
MeasurementRecord workingDay(const QDateTime& start, int samples, double first, double slope) {
    MeasurementRecord record;
    record.Start = measurementstart::fromDateTime(start);
    record.Count = quint8(samples);
    for (int i = 0; i < samples; ++i) {
        const double lunch = i >= 24 && i < 30 ? -12 : 0;
        const double risk = first + slope * i + lunch + 3 * std::sin(i * 0.7);
        record.Risk[std::size_t(i)] = quint8(std::clamp(std::lround(risk), 0L, 100L));
    }
    return record;
}

void storeMeasurement(Program& program, const MeasurementRecord& record, const QString& note) {
    const CurrentSelection& selection = program.database()->selection();
    const std::optional<Patient> patient = selection.currentPatient();
    const std::optional<Examiner> examiner = selection.currentExaminer();
    MeasurementOwner owner{patient ? QVariant(patient->id) : QVariant(),
                           examiner ? QVariant(examiner->id) : QVariant(),
                           {},
                           {}};
    owner.configuration.MeasMode = 1;
    owner.identity.Application = 1;
    PatientMeasurements(program.database()->tables()).append(record, note, owner, program.texts());
}

// Ten working days of the patient on display; the fourth lost its start,
// the last one ended after two hours.
void storeTenDays(Program& program) {
    const QDateTime monday(QDate(2010, 3, 1), QTime(7, 45));
    for (int day = 0; day < ChartMeasurements; ++day) {
        MeasurementRecord record =
            workingDay(monday.addDays(day + day / 5 * 2), day == 9 ? 12 : 48 - day * 2,
                       12 + day * 3, 0.45 + day * 0.08);
        if (day == 3)
            record.Start = 0;
        storeMeasurement(program, record,
                         day == 0 ? QStringLiteral("Keyboard replaced by a split keyboard.")
                                  : QString());
    }
}

// From the examiner's choice to the question of one or several patients.
void toComparisonMode(const MainWindowDriver& driver) {
    driver.next(); // examiner chosen
    driver.taskButton(3);
    driver.answer(2); // a new report
    driver.next();
    driver.answer(2); // of stored measurements
    driver.next();
}

void checkItems(QListWidget* list, int count) {
    for (int row = 0; row < count; ++row) {
        list->item(row)->setCheckState(Qt::Checked);
        list->setCurrentRow(row);
        Q_EMIT list->itemClicked(list->item(row));
    }
}

// The report as a PDF file beside the pictures, and the print preview after
// the page set-up dialog; each dialog is saved and accepted once its modal
// loop runs.
void shootReportOnPaper(Shooter& shooter, ReportEditorPanel& editor, const QString& suffix) {
    const QString pdf = shooter.filePath(QStringLiteral("report_two_charts") + suffix + ".pdf");
    editor.setFileChooser([&](const QString&, const QString&, const QString&) { return pdf; });
    editor.pdfButton->click();

    const QStringList names{QStringLiteral("print_page_setup"), QStringLiteral("print_preview")};
    qsizetype shot = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("shot").toBool() || shot >= names.size())
            return;
        dialog->setProperty("shot", true);
        if (dialog->isMaximized()) { // the preview fills the screen
            dialog->setWindowState(Qt::WindowNoState);
            dialog->resize(1000, 800);
        }
        QTimer::singleShot(500, dialog, [&shooter, dialog, name = names[shot++] + suffix] {
            shooter.save(*dialog, name);
            dialog->accept();
        });
    });
    poll.start(20);
    editor.printPreviewButton->click();
}

// The save dialog of the chart's values, shot and cancelled once it shows.
void shootCsvSaveDialog(Shooter& shooter, EvaluationChart& chart, const QString& suffix) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->property("shot").toBool())
            return;
        dialog->setProperty("shot", true);
        QTimer::singleShot(500, dialog, [&shooter, dialog, suffix] {
            shooter.save(*dialog, QStringLiteral("csv_save_dialog") + suffix);
            dialog->reject();
        });
    });
    poll.start(20);
    chart.saveValuesAction->trigger();
}

void shootSinglePatient(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    Session session(Edition::Workstation, language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();
    addExaminerAndPatient(program);
    storeTenDays(program);
    MainWindowDriver driver(main);
    toComparisonMode(driver);
    driver.answer(1); // one patient
    driver.next();
    driver.next(); // the patient shown

    QListWidget* list = program.database()->evaluation().choicePanel().measurementChecks;
    checkItems(list, 3);
    shooter.save(main, QStringLiteral("workstation_measurement_choice") + suffix);

    for (int row = 0; row < 3; ++row)
        list->item(row)->setCheckState(Qt::Unchecked);
    list->item(4)->setCheckState(Qt::Checked);
    Q_EMIT list->itemClicked(list->item(4));
    driver.next();
    shooter.save(main, QStringLiteral("workstation_chart_one") + suffix);
    shootCsvSaveDialog(shooter, *program.database()->evaluation().chartPanel().evaluationChart,
                       suffix);

    driver.back();
    checkItems(list, ChartMeasurements);
    driver.next();
    shooter.save(main, QStringLiteral("workstation_chart_ten") + suffix);

    // The chart into a new report with a second chart, the last day alone;
    // the report as PDF and in the print preview; stored under a title, then
    // listed.
    driver.next();
    driver.answer(2); // copy, then another chart
    driver.next();
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(Qt::Unchecked);
    checkItems(list, 1);
    driver.next();
    driver.next();
    driver.answer(1); // copy and show the report
    driver.next();
    ReportEditorPanel& editor = program.reports().editorPanel();
    editor.reportEditor->append(QStringLiteral("Breaks every 90 minutes help."));
    editor.reportEditor->moveCursor(QTextCursor::Start);
    shooter.save(main, QStringLiteral("workstation_report_editor") + suffix);
    shootReportOnPaper(shooter, editor, suffix);
    editor.saveToDatabaseButton->click();
    QLineEdit* title = program.reports().titlePanel().titleEdit;
    title->insert(QString(300, QLatin1Char('x'))); // pasted, too long
    shooter.save(main, QStringLiteral("workstation_report_title_cut") + suffix);
    title->setText(QStringLiteral("March 2010"));
    shooter.save(main, QStringLiteral("workstation_report_title") + suffix);
    driver.next();
    driver.taskButton(3);
    driver.answer(3); // an existing report
    driver.next();
    driver.next(); // the patient
    shooter.save(main, QStringLiteral("workstation_report_list") + suffix);
}

// The compact edition's quick report of both live diagrams.
void shootQuickReport(Shooter& shooter, int language) {
    Session session(Edition::Compact, language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();
    MainWindowDriver driver(main);
    program.engine().enterTask(GuidedTaskBase);
    program.engine().settleTask();
    driver.taskButton(3);
    for (const char* box : {"PDJXPCheckBox_3CB_Antw1", "PDJXPCheckBox_3CB_Antw2"})
        test::child<QAbstractButton>(main, box)->click();
    driver.next();
    shooter.save(main, QStringLiteral("compact_quick_report") + languageSuffix(language));
}

void shootComparison(Shooter& shooter, int language) {
    const QString suffix = languageSuffix(language);
    Session session(Edition::Workstation, language);
    Program& program = *session.program;
    MainWindow& main = program.mainWindow();
    addExaminerAndPatient(program);
    storeTenDays(program);
    Database& tables = program.database()->tables();
    samplerows::addPatient(tables, QStringLiteral("Dubois"), QStringLiteral("Claire"),
                           QDate(1970, 1, 1), QStringLiteral("female"));
    storeMeasurement(program, workingDay(QDateTime(QDate(2010, 3, 2), QTime(8, 0)), 44, 20, 0.9),
                     QStringLiteral("Assembly line, left shoulder."));
    samplerows::addPatient(tables, QString::fromUtf8("Özdemir"), QStringLiteral("Selin"),
                           QDate(1970, 1, 1), QStringLiteral("female"));
    storeMeasurement(program, workingDay(QDateTime(QDate(2010, 3, 3), QTime(9, 15)), 40, 8, 0.3),
                     QString());

    MainWindowDriver driver(main);
    toComparisonMode(driver);
    driver.answer(2); // several patients
    driver.next();

    ComparisonPanel& panel = program.database()->evaluation().comparisonPanel();
    // Each patient in the grid's order, with his first measurement.
    DbTable& patientGrid = patientRows(tables).table;
    CurrentSelection& selection = program.database()->selection();
    PatientMeasurements measurements(tables);
    for (int patient = 0; patient < 3; ++patient) {
        patientGrid.moveTo(patient);
        selection.selectMeasurement(measurements.items().value().first().id);
        panel.addButton->click();
    }
    shooter.save(main, QStringLiteral("workstation_comparison") + suffix);
    panel.patientDropDown->expand();
    shooter.save(main, QStringLiteral("workstation_comparison_expanded") + suffix);
    panel.patientDropDown->collapse();
    driver.next();
    shooter.save(main, QStringLiteral("workstation_chart_comparison") + suffix);
}

} // namespace

void shootEvaluation(Shooter& shooter, int language) {
    shootSinglePatient(shooter, language);
    shootComparison(shooter, language);
    shootQuickReport(shooter, language);
}

} // namespace myovera::screenshots
