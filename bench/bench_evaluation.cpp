// The evaluation at practice scale: in the database of 100,000 patients and
// 1,000,000 measurements, a patient with 40 stored measurements. Prints the
// time of filling the measurement list, of loading and drawing a chart of
// ten measurements, and of adding a measurement to the comparison.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_evaluation [directory]
// (the directory of bench_database, whose database it reuses)
// Target: each under 50 ms.
#include "PracticeDatabase.h"
#include "db/CurrentSelection.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/GridSources.h"
#include "db/PatientMeasurements.h"
#include "db/SampleRows.h"
#include "evaluation/ui/ComparisonPanel.h"
#include "evaluation/ui/EvaluationChartPanel.h"
#include "evaluation/ui/EvaluationPanels.h"
#include "evaluation/ui/MeasurementChoicePanel.h"
#include "i18n/MessageCatalogue.h"
#include "settings/SettingsStore.h"
#include "ui/windows/GreyOut.h"
#include "workflow/UserDialogs.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

using namespace myovera;
using namespace myovera::bench;

namespace {

// Twenty runs go through showComparison() twice, at runs 0 and 10, so adding is timed over two
// rounds of ten.
constexpr int Runs = 20;
constexpr int StoredMeasurements = 40;
constexpr int ChartMeasurements = 10;
const QString BenchSurname = QStringLiteral("Vierzig");

// Answers at once instead of waiting for a user, so a dialog cannot halt the runs. The text goes
// to stderr, where it shows up beside the figures.
class PrintingDialogs final : public UserDialogs {
public:
    int askQuestion(const QString& question, const QString&, const QString&) override {
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(question));
        return 1;
    }
    void showMessage(const QString& text, int, bool, MessageKind, bool) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    }
    void closeMessage() override {}
};

// The patient with 40 measurements of eight hours, added once.
bool addFortyMeasurementPatient(Database& db, const WorkingTexts& texts) {
    // The surname alone tells whether the patient was added before. main() takes the current
    // patient as the bench patient right after this call, so both ways out have to leave that
    // patient current.
    if (samplerows::selectPatientBySurname(db, BenchSurname))
        return true;
    const qint64 patient = samplerows::addPatient(db, BenchSurname, QStringLiteral("Vera"),
                                                  QDate(1970, 5, 5), QStringLiteral("female"));
    if (patient == 0)
        return false;
    MeasurementOwner owner{patient, 1, {}, {}};
    owner.configuration.MeasMode = 1;
    owner.identity.Application = 1;
    for (int m = 0; m < StoredMeasurements; ++m) {
        MeasurementRecord record;
        // One measurement a day from 3 January 2011, which gives each its own start.
        record.Start =
            measurementstart::fromDateTime(QDateTime(QDate(2011, 1, 3), QTime(8, 0)).addDays(m));
        record.Count = 48;
        // The factor m + 3 gives the measurements different curves. The remainder keeps the values
        // from 10 to 99, within a quint8: sample 47 of measurement 39 is 10 + 1974 % 90 = 94.
        for (int i = 0; i < record.Count; ++i)
            record.Risk[std::size_t(i)] = quint8(10 + (i * (m + 3)) % 90);
        if (!PatientMeasurements(db).append(record, QStringLiteral("day %1").arg(m), owner, texts))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Holds the settings in every case, and the database too when no directory is given; that
    // database is then built anew and deleted at the end.
    QTemporaryDir temporary;
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QString path = practiceDatabase(directory);
    Database db;
    if (path.isEmpty() || !db.connectTo(path)) {
        std::fprintf(stderr, "the database did not open: %s\n", qPrintable(db.lastError()));
        return 1;
    }
    const WorkingTexts texts;
    if (!addFortyMeasurementPatient(db, texts)) {
        std::fprintf(stderr, "cannot store the measurements: %s\n",
                     qPrintable(PatientMeasurements(db).lastError()));
        return 1;
    }
    CurrentSelection selection(db);
    const qint64 benchPatient = selection.currentPatient().value_or(Patient{}).id;

    PrintingDialogs dialogs;
    GreyOut greyOut;
    QWidget window;
    QSettings settingsFile(temporary.filePath(QStringLiteral("settings.conf")),
                           QSettings::IniFormat);
    SettingsStore settings(settingsFile);
    // The window is declared before the panels and so destroyed after them.
    EvaluationPanels evaluation({db, selection, dialogs, texts, greyOut, settings, &window});
    window.resize(600, 800);
    window.show();

    Figures fill, chart, add;
    QListWidget* list = evaluation.choicePanel().measurementChecks;
    ComparisonPanel& comparison = evaluation.comparisonPanel();
    DbTable& patientGrid = patientRows(db).table;
    for (int run = 0; run < Runs; ++run) {
        // The end of each run moves the patient table to another row, so the bench patient has to
        // be selected again.
        selection.selectPatient(benchPatient);
        evaluation.choicePanel().show();
        QElapsedTimer timer;
        timer.start();
        evaluation.showMeasurementChoice();
        // grab() paints the panel at once, so the time covers the drawing and not just the filling
        // of the list.
        evaluation.choicePanel().grab();
        fill.add(msSince(timer));
        // Besides catching a wrong patient, this makes sure that the rows ticked below exist.
        if (list->count() != StoredMeasurements) {
            std::fprintf(stderr, "the list holds %d measurements\n", int(list->count()));
            return 1;
        }

        // Ticks every third row from the bottom: 39, 36 and so on down to 12. This lies between
        // the two timed steps and counts for neither. Ten ticks need at least 28 stored
        // measurements.
        for (int item = 0; item < ChartMeasurements; ++item)
            list->item(StoredMeasurements - 1 - item * 3)->setCheckState(Qt::Checked);
        evaluation.choicePanel().hide();
        evaluation.chartPanel().show();
        // Restarted after the panels are switched, so that only loading and drawing count.
        timer.restart();
        if (!evaluation.buildChart(true))
            return 1;
        evaluation.chartPanel().grab();
        chart.add(msSince(timer));
        evaluation.chartPanel().hide();

        // A measurement of a patient somewhere in the file, added to a list
        // that holds up to nine already.
        if (run % ChartMeasurements == 0)
            evaluation.showComparison();
        comparison.show();
        // Each run takes a patient far from the last: row 0, then 4999, up to 94,981 in run 19.
        // The remainder keeps the row inside a shorter table. The move itself is not timed.
        patientGrid.moveTo(run * 4999 % patientGrid.rowCount());
        timer.restart();
        // Goes through the button, so the time includes whatever its click handler does.
        comparison.addButton->click();
        comparison.grab();
        add.add(msSince(timer));
        comparison.hide();
    }

    fill.print("measurement list of 40 measurements", 50);
    chart.print("chart of ten measurements: load and draw", 50);
    add.print("comparison: add a measurement", 50);
    return 0;
}
