// Reports at their largest: ten chart blocks of ten measurements each.
// Prints the time of building the report, of storing it in the database and
// loading it back, and of each export, and the stored size per chart block.
//
// The RTF export is measured twice. Once with nothing drawn before the
// click: all ten pictures are drawn then, side by side. Once as the report
// editor does it: the report is opened in the editor (a shown ReportEditor)
// and the user types, a key every 30 ms, while the editor draws the RTF
// pictures ahead on its worker thread; the bench prints how long that takes
// and the slowest keystroke meanwhile (a key's handling and the repaint after
// it), then the export's click on the pictures drawn ahead.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_reports
// Targets: each step under 300 ms; the pictures drawn ahead within a second
// of the report's opening (sooner than a user reaches the export's file
// dialog), no keystroke meanwhile over 50 ms; under 100 KB stored per chart
// block.
#include "PracticeDatabase.h"
#include "Targets.h"
#include "db/Database.h"
#include "db/ReportRows.h"
#include "db/SampleRows.h"
#include "db/Schema.h"
#include "evaluation/ui/EvaluationChart.h"
#include "i18n/MessageCatalogue.h"
#include "reports/ReportBuilder.h"
#include "reports/ReportHtml.h"
#include "reports/ReportPdf.h"
#include "reports/ReportRtf.h"
#include "reports/ReportStorage.h"
#include "reports/RtfPictures.h"
#include "reports/ui/ReportEditor.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>

using namespace myovera;
using namespace myovera::bench;

namespace {

// Measures a report's way from chart pictures to exported files. The charts are drawn before the
// timer starts; then each run times building the document, storing it, loading it back and three
// exports, and the exports work on the loaded document rather than on the one just built. Every
// step adds one time per run to its Figures, which are printed against 300 after the last run. A
// step that fails ends the program with 1, while main returns 0 however long the steps took.
constexpr int Runs = 20;
constexpr int ChartBlocks = 10;

// An evaluation chart of ten measurements of eight hours, as SVG; each
// variant plots other values, so that no two blocks share a picture.
QByteArray tenSeriesChart(const WorkingTexts& texts, int variant) {
    EvaluationChart chart(texts);
    for (int k = 0; k < MaxEvaluationEntries; ++k) {
        EvaluationEntry entry;
        entry.identity.Application = 1;
        // The day is padded to two digits: k = 0 gives 01.03.2010 and k = 9 gives 10.03.2010.
        entry.label = QStringLiteral("%1.03.2010 08:00:00").arg(k + 1, 2, 10, QLatin1Char('0'));
        entry.record.Count = 48;
        // The remainder keeps the values from 10 to 89, and k + 2 gives each series its own step.
        // With k = 2, variant = 5 and i = 30 the value is 10 + 125 % 80 = 55.
        for (int i = 0; i < 48; ++i)
            entry.record.Risk[std::size_t(i)] = quint8(10 + (i * (k + 2) + variant) % 80);
        chart.plot(entry, k);
    }
    chart.show();
    // No event loop runs here, so the events that show() posted must be delivered by hand before
    // the chart is rendered.
    QCoreApplication::sendPostedEvents();
    return chart.renderSvg();
}

// One cursor passes through the start, the patient header and the chart blocks, so the order of
// the calls is the order in the document. Each block gets the same notes, with one entry for every
// measurement of its chart.
void buildReport(QTextDocument& document, const WorkingTexts& texts,
                 const QList<QByteArray>& charts) {
    QTextCursor cursor =
        startNewReport(document, texts, QDateTime(QDate(2010, 3, 12), QTime(9, 0)), "Dr. Amann");
    Patient patient;
    patient.forename = QStringLiteral("Vera");
    patient.surname = QStringLiteral("Vierzig");
    patient.birthday = QDate(1970, 5, 5);
    patient.gender = QStringLiteral("female");
    appendPatientHeader(cursor, texts, patient);
    QString notes = texts[msg::NotesLabel] + QLatin1Char('\n');
    for (int k = 0; k < MaxEvaluationEntries; ++k)
        notes += QStringLiteral("%1.03.2010 08:00:00\nAt the desk all day.\n\n").arg(k + 1);
    for (const QByteArray& chart : charts)
        appendChartBlock(cursor, texts, {{1, 0}, chart, notes});
}

// The user's pause between two keys.
void pauseForKey() {
    QEventLoop pause;
    QTimer::singleShot(30, &pause, &QEventLoop::quit);
    pause.exec();
}

// One key typed into the editor and the repaint it causes, in ms.
double typeKey(QWidget& editor) {
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&editor, &press);
    QCoreApplication::sendEvent(&editor, &release);
    QCoreApplication::processEvents();
    return msSince(timer);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("Myovera_V_1_0.db"));
    QString error;
    Database db;
    if (!schema::createDatabaseFile(path, error) || !db.connectTo(path)) {
        std::fprintf(stderr, "the database did not open: %s %s\n", qPrintable(error),
                     qPrintable(db.lastError()));
        return 1;
    }
    samplerows::addPatient(db, QStringLiteral("Vierzig"), QStringLiteral("Vera"), QDate(),
                           QString());

    const WorkingTexts texts;
    Figures build, save, load, rtf, html, pdf, drawAhead, keystroke, rtfAhead;
    qsizetype stored = 0;
    for (int run = 0; run < Runs; ++run) {
        // Pictures new to every run, so that no export finds one prepared.
        QList<QByteArray> charts;
        for (int block = 0; block < ChartBlocks; ++block)
            charts.append(tenSeriesChart(texts, run * ChartBlocks + block));
        QTextDocument document;
        QElapsedTimer timer;
        timer.start();
        buildReport(document, texts, charts);
        build.add(msSince(timer));

        timer.restart();
        const QByteArray blob = serializeReport(document);
        const std::optional<qint64> id = saveNewReport(db, QStringLiteral("Run %1").arg(run), blob,
                                                       QDateTime::currentDateTime());
        save.add(msSince(timer));
        stored = blob.size();
        if (!id) {
            std::fprintf(stderr, "the report was not stored\n");
            return 1;
        }

        timer.restart();
        const std::optional<StoredReport> read = loadCurrentReport(db);
        QTextDocument loaded;
        if (!read || !deserializeReport(read->document, loaded, error)) {
            std::fprintf(stderr, "the report did not load: %s\n", qPrintable(error));
            return 1;
        }
        load.add(msSince(timer));

        const QString base = directory.filePath(QStringLiteral("report%1").arg(run));
        timer.restart();
        bool written = writeReportRtf(base + QStringLiteral(".rtf"), loaded, error);
        rtf.add(msSince(timer));
        timer.restart();
        written = written && writeReportHtml(base + QStringLiteral(".html"), loaded, error);
        html.add(msSince(timer));
        timer.restart();
        written = written && writeReportPdf(base + QStringLiteral(".pdf"), loaded, error);
        pdf.add(msSince(timer));

        // The stored report opened in the editor, which follows its pictures
        // from the start, as the report editor panel does.
        ReportEditor editor;
        editor.resize(766, 353);
        editor.show();
        RtfPictures pictures(*editor.document());
        timer.restart();
        written = written && deserializeReport(read->document, *editor.document(), error);
        double slowestKey = 0;
        editor.moveCursor(QTextCursor::End);
        while (!pictures.isReady()) {
            slowestKey = std::max(slowestKey, typeKey(editor));
            pauseForKey();
        }
        drawAhead.add(msSince(timer));
        keystroke.add(slowestKey);
        timer.restart();
        written = written &&
                  writeReportRtfDrawnAhead(base + QStringLiteral("-edited.rtf"), pictures, error);
        rtfAhead.add(msSince(timer));
        if (!written) {
            std::fprintf(stderr, "an export failed: %s\n", qPrintable(error));
            return 1;
        }
    }

    build.print("build a report of ten chart blocks", 300);
    save.print("store it in the database", 300);
    load.print("load it back", 300);
    rtf.print("export RTF, nothing drawn before the click", 300);
    drawAhead.print("RTF pictures drawn ahead in the editor", 1000);
    keystroke.print("slowest keystroke meanwhile", 50);
    rtfAhead.print("export RTF, pictures drawn ahead", 300);
    html.print("export HTML", 300);
    pdf.print("export PDF", 300);
    const double perBlock = double(stored) / 1024 / ChartBlocks;
    std::printf("stored report %.1f KB, %.1f KB per chart block %s\n", double(stored) / 1024,
                perBlock, underTarget(perBlock, 100, "KB").c_str());
    return 0;
}
