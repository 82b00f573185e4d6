// What leaves the evaluation chart: the plotted samples as a CSV file,
// written whole or not at all, through the chart's context menu, and the
// chart as an SVG picture for reports.
#include "evaluation/EvaluationFixtures.h"
#include "evaluation/MeasurementCsv.h"
#include "evaluation/SeriesStyle.h"
#include "evaluation/ui/EvaluationChart.h"
#include "support/ChartPictures.h"
#include "support/QuietPlatformWarnings.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QMenu>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace myovera;
using namespace myovera::test;

// Checks the two ways out of a chart, the CSV file and the SVG picture. The CSV text is compared
// byte by byte as measurementCsv returns it, then the chart's own action is triggered with
// callbacks in place of the file dialog and the error message, and the file on disk must equal
// that same text. Pictures are examined twice over: by the texts found in the SVG and by the
// pixels after painting it. The default locale is set once, before the first test, and holds for
// all of them.
Q_DECLARE_METATYPE(LanguageIndex)

namespace {

EvaluationEntry patientEntry(const QString& patient, double start,
                             const QList<std::pair<int, int>>& samples) {
    // entryOf is given no samples because it knows only risks; count, risks and levels are filled
    // in here as pairs. The summary was computed before that and stays the one of an empty record.
    EvaluationEntry entry = entryOf(patient, {}, 1, start);
    entry.patient = patient;
    entry.record.Count = quint8(samples.size());
    for (int i = 0; i < samples.size(); ++i) {
        entry.record.Risk[size_t(i)] = quint8(samples[i].first);
        entry.record.Level[size_t(i)] = quint8(samples[i].second);
    }
    return entry;
}

QByteArray fileContents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened looks like an empty one. The comparison still fails then, since
    // a CSV text has at least its header line.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ChartExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Spreadsheets must read the same numbers whatever the computer's language.
    void initTestCase() {
        quietPlatformWarnings();
        // German writes a comma in decimals and a dot between thousands, so a number formatted by
        // the default locale could differ from the expected text.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void csvHasARowPerSample();
    void csvQuotesOnlyWhatNeedsIt_data();
    void csvQuotesOnlyWhatNeedsIt();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();
    void rightClickOffersSavingTheValues();
    void contextMenuSavesThePlottedValues_data();
    void contextMenuSavesThePlottedValues();
    void semicolonStyleIsForSpreadsheetsWithADecimalComma();
    void proposedNameSaysWhoseValuesTheyAre_data();
    void proposedNameSaysWhoseValuesTheyAre();
    void pictureHasTheReportSizeAndTheChartsTexts();
    void pictureKeepsEveryTextWhole_data();
    void pictureKeepsEveryTextWhole();
    void pictureCutsRisksAboveTheScale();
};

void ChartExportTest::csvHasARowPerSample() {
    const double start = measurementstart::fromDateAndTime(QDate(2024, 3, 5), 8, 30);
    // The first name needs quoting for its comma and its quotes, the second entry has no start,
    // and the third has no samples.
    const QList<EvaluationEntry> entries{
        patientEntry(QStringLiteral("Erika \"Eri\" Muster, Jr."), start, {{20, 0}, {104, 7}}),
        patientEntry(QStringLiteral("Hans Meier"), 0, {{36, 3}}),
        patientEntry(QStringLiteral("Nobody"), start, {})};
    // The minute is ten times the sample's position, so the second sample of the first patient is
    // at 10. A start of 0 leaves its field empty, and an entry without samples adds no row.
    QCOMPARE(measurementCsv(entries),
             QByteArray("patient,start,minute,risk_percent,level\r\n"
                        "\"Erika \"\"Eri\"\" Muster, Jr.\",2024-03-05 08:30,0,20,0\r\n"
                        "\"Erika \"\"Eri\"\" Muster, Jr.\",2024-03-05 08:30,10,104,7\r\n"
                        "Hans Meier,,0,36,3\r\n"));
}

void ChartExportTest::csvQuotesOnlyWhatNeedsIt_data() {
    QTest::addColumn<QString>("patient");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << QStringLiteral("Jan de Vries") << QByteArray("Jan de Vries");
    QTest::newRow("UTF-8") << QStringLiteral("Chloé Müller")
                           << QByteArray("Chlo\xc3\xa9 M\xc3\xbcller");
    QTest::newRow("comma") << QStringLiteral("Meier, Hans") << QByteArray("\"Meier, Hans\"");
    // Quotes inside the name are doubled and the whole field is quoted once more, so the name ends
    // in three: two for its own quote and one that closes the field.
    QTest::newRow("quote") << QStringLiteral("Hans \"Hansi\"")
                           << QByteArray("\"Hans \"\"Hansi\"\"\"");
    // The line break stays in the field as it is; the quotes keep a reader from taking it for the
    // end of the row.
    QTest::newRow("line break") << QStringLiteral("Hans\r\nMeier")
                                << QByteArray("\"Hans\r\nMeier\"");
    // An empty name gives an empty field without quotes.
    QTest::newRow("empty") << QString() << QByteArray();
}

void ChartExportTest::csvQuotesOnlyWhatNeedsIt() {
    QFETCH(QString, patient);
    QFETCH(QByteArray, field);
    const QByteArray csv = measurementCsv({patientEntry(patient, 0, {{8, 1}})});
    // The field stands between the header and the fixed rest of the row, whose two commas enclose
    // the empty start.
    QCOMPARE(csv, QByteArray("patient,start,minute,risk_percent,level\r\n") + field +
                      QByteArray(",,0,8,1\r\n"));
}

void ChartExportTest::failedWriteLeavesNoFile_data() {
    QTest::addColumn<QString>("name"); // within an empty temporary folder
    QTest::newRow("folder missing") << QStringLiteral("missing/values.csv");
    // The dot stands for the temporary folder itself, which exists but cannot be written as a
    // file.
    QTest::newRow("name of a folder") << QStringLiteral(".");
}

void ChartExportTest::failedWriteLeavesNoFile() {
    QFETCH(QString, name);
    const QTemporaryDir dir;
    QString error;
    QVERIFY(!writeMeasurementCsv(dir.filePath(name),
                                 {patientEntry(QStringLiteral("A"), 0, {{8, 1}})}, CsvStyle::Comma,
                                 error));
    QVERIFY(!error.isEmpty());
    // Hidden entries and folders are listed too, so a leftover temporary file or a newly created
    // "missing" folder would also fail the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void ChartExportTest::rightClickOffersSavingTheValues() {
    EvaluationChart chart(englishTexts());
    chart.show();
    QStringList offered;
    // The timer has to be set before the click: the menu runs while sendEvent is still at work, so
    // the timer fires inside it. The texts are collected by the time sendEvent returns.
    QTimer::singleShot(0, [&offered] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions())
                offered.append(action->text());
            // The open menu holds up the test until it closes, so it is closed here once its texts
            // are read.
            menu->close();
        }
    });
    // In a scroll area such as the graphics view, the viewport is the widget under the mouse, so
    // the event is sent there and has to find its way to the chart.
    QWidget* plot = chart.findChild<QGraphicsView*>()->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100),
                            plot->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(plot, &click);
    // The whole list is compared, so a further action in the menu would fail the test as well as a
    // missing one.
    QCOMPARE(offered, QStringList{QStringLiteral("Save values as CSV file…")});
}

void ChartExportTest::contextMenuSavesThePlottedValues_data() {
    QTest::addColumn<QString>("chosen"); // within an empty temporary folder; empty: cancelled
    QTest::addColumn<int>("style");      // CsvStyle chosen in the dialog
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("failed");
    const int comma = int(CsvStyle::Comma);
    const int semicolon = int(CsvStyle::Semicolon);
    QTest::newRow("written") << QStringLiteral("values.csv") << comma << true << false;
    QTest::newRow("written for spreadsheets")
        << QStringLiteral("values.csv") << semicolon << true << false;
    QTest::newRow("cancelled") << QString() << comma << false << false;
    QTest::newRow("folder missing")
        << QStringLiteral("missing/values.csv") << comma << false << true;
}

void ChartExportTest::contextMenuSavesThePlottedValues() {
    QFETCH(QString, chosen);
    QFETCH(int, style);
    QFETCH(bool, written);
    QFETCH(bool, failed);
    const QTemporaryDir dir;
    const QString path = chosen.isEmpty() ? QString() : dir.filePath(chosen);
    QStringList errors;
    QString proposed;
    // The two functions stand in for the file dialog and the error message. They refer to local
    // variables, which are declared before the chart and so outlive it.
    EvaluationChart chart(englishTexts(),
                          {[&](const QString& proposedName, CsvStyle) {
                               proposed = proposedName;
                               // For the cancelled row the path is empty, which is how the
                               // dialog's answer says that no file was chosen.
                               return CsvFileChoice{path, CsvStyle(style)};
                           },
                           [&errors](const QString& text) { errors.append(text); }});
    QVERIFY(!chart.saveValuesAction->isEnabled()); // nothing plotted yet
    // The entries are listed in the order the file should have, not in the order in which they are
    // plotted below.
    const QList<EvaluationEntry> entries{
        patientEntry(QStringLiteral("Erika Muster"), 0, {{20, 0}, {24, 1}}),
        patientEntry(QStringLiteral("Hans Meier"), 0, {{36, 3}})};
    // Series 4 is plotted before series 0, so a file written in the order of plotting would have
    // Hans Meier first and differ from the expected one.
    chart.plot(entries[1], 4);
    chart.plot(entries[0], 0);
    QVERIFY(chart.saveValuesAction->isEnabled());

    // Triggering runs the whole save at once, so the proposed name, the file and the errors can be
    // read right after it.
    chart.saveValuesAction->trigger();
    QCOMPARE(proposed, chart.proposedCsvFileName(QDate::currentDate()));
    QCOMPARE(QFile::exists(path), written);
    if (written)
        QCOMPARE(fileContents(path), measurementCsv(entries, CsvStyle(style))); // in series order
    // Cancelling is no failure: it leaves neither a file nor a message.
    QCOMPARE(errors.size(), failed ? 1 : 0);
    if (failed) {
        // The message names the file with the platform's own separators, then the reason follows
        // on a new line.
        QVERIFY2(errors[0].startsWith(QStringLiteral("The values could not be saved in the file ") +
                                      QDir::toNativeSeparators(path) + QStringLiteral(".\n")),
                 qPrintable(errors[0]));
        QVERIFY(errors[0].length() >
                englishTexts()[msg::CsvSaveFailedMessage].length()); // the reason
    }
}

// Semicolons between the fields, and the byte order mark by which those
// spreadsheets know the text is UTF-8.
void ChartExportTest::semicolonStyleIsForSpreadsheetsWithADecimalComma() {
    const double start = measurementstart::fromDateAndTime(QDate(2024, 3, 5), 8, 30);
    const QList<EvaluationEntry> entries{
        patientEntry(QStringLiteral("Müller; Anna"), start, {{20, 0}, {104, 7}}),
        patientEntry(QStringLiteral("Meier, Hans"), 0, {{36, 3}})};
    // The semicolon in the first name calls for quotes now that it separates the fields. The name
    // with a comma is quoted in this style too.
    QCOMPARE(measurementCsv(entries, CsvStyle::Semicolon),
             QByteArray("\xEF\xBB\xBFpatient;start;minute;risk_percent;level\r\n"
                        "\"M\xC3\xBCller; Anna\";2024-03-05 08:30;0;20;0\r\n"
                        "\"M\xC3\xBCller; Anna\";2024-03-05 08:30;10;104;7\r\n"
                        "\"Meier, Hans\";;0;36;3\r\n"));
}

void ChartExportTest::proposedNameSaysWhoseValuesTheyAre_data() {
    QTest::addColumn<QStringList>("patients"); // of the plotted curves
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    // The column holds the language as a number, and the test casts it back.
    const int german = int(LanguageIndex::German);
    QTest::newRow("one patient") << QStringList{QStringLiteral("Eva Huber")} << german
                                 << QStringLiteral("Myovera_Eva Huber_24.02.2026.csv");
    // Two curves of the same name count as one patient, so the name is used and not the word for a
    // comparison.
    QTest::newRow("one patient, two curves")
        << QStringList{QStringLiteral("Eva Huber"), QStringLiteral("Eva Huber")} << german
        << QStringLiteral("Myovera_Eva Huber_24.02.2026.csv");
    // As soon as the names differ, neither is used; a word in the chart's language takes their
    // place.
    QTest::newRow("a comparison") << QStringList{QStringLiteral("Eva Huber"),
                                                 QStringLiteral("Jan Smit")}
                                  << german << QStringLiteral("Myovera_Vergleich_24.02.2026.csv");
    QTest::newRow("a comparison in French")
        << QStringList{QStringLiteral("Eva Huber"), QStringLiteral("Jan Smit")}
        << int(LanguageIndex::French) << QStringLiteral("Myovera_comparaison_24.02.2026.csv");
    // The slash and both quotes each become a hyphen while the spaces stay, so A/B "C" turns into
    // A-B -C-.
    QTest::newRow("a name no file name holds") << QStringList{QStringLiteral("A/B \"C\"")} << german
                                               << QStringLiteral("Myovera_A-B -C-_24.02.2026.csv");
}

void ChartExportTest::proposedNameSaysWhoseValuesTheyAre() {
    QFETCH(QStringList, patients);
    QFETCH(int, language);
    QFETCH(QString, name);
    const WorkingTexts texts = textsIn(LanguageIndex(language));
    EvaluationChart chart(texts);
    for (int k = 0; k < patients.size(); ++k)
        chart.plot(patientEntry(patients[k], 0, {{20, 0}}), k);
    // A fixed date keeps the expected names independent of the day the test runs.
    QCOMPARE(chart.proposedCsvFileName(QDate(2026, 2, 24)), name);
}

void ChartExportTest::pictureHasTheReportSizeAndTheChartsTexts() {
    EvaluationChart chart(englishTexts());
    chart.plot(entryOf(QStringLiteral("05.03.2024 08:30:00"), risingRisks(30), 1), 0);
    // A measurement without samples draws no curve, but its label is still expected among the
    // picture's texts.
    chart.plot(entryOf(QStringLiteral("xx.xx.xxxx xx:xx"), {}, 1), 5);
    chart.show();
    // The layout requests are handled before the first grab. Otherwise the layout could change
    // between the two grabs and look like an effect of drawing the picture.
    QCoreApplication::sendPostedEvents(); // the chart lays itself out
    const QImage before = chart.grab().toImage();

    const QByteArray svg = chart.renderSvg();
    const QSvgRenderer picture(svg);
    QVERIFY(picture.isValid());
    // The size belongs to the report and has to hold whatever size the chart has on screen.
    QCOMPARE(picture.viewBox(), QRect(0, 0, 550, 250));
    const QStringList texts = pictureTexts(svg);
    for (const QString& text :
         {englishTexts()[msg::ShoulderRiskChartTitle], QStringLiteral("05.03.2024 08:30:00"),
          QStringLiteral("xx.xx.xxxx xx:xx"), QStringLiteral("[min]"), QStringLiteral("[%]")})
        QVERIFY2(texts.contains(text), qPrintable(text));

    // Drawing the picture leaves the chart on screen as it was.
    QCOMPARE(chart.grab().toImage(), before);
}

void ChartExportTest::pictureKeepsEveryTextWhole_data() {
    QTest::addColumn<LanguageIndex>("language");
    QTest::newRow("German") << LanguageIndex::German;
    QTest::newRow("English") << LanguageIndex::English;
    QTest::newRow("Dutch") << LanguageIndex::Dutch;
    QTest::newRow("French") << LanguageIndex::French;
}

void ChartExportTest::pictureKeepsEveryTextWhole() {
    QFETCH(LanguageIndex, language);
    const WorkingTexts texts = textsIn(language);
    EvaluationChart chart(texts);
    // Application 2 brings up the forearm title, which is looked for below; the test before this
    // one covers the shoulder. The 48 samples span eight hours.
    chart.plot(entryOf(QStringLiteral("05.03.2024 08:30:00"), risingRisks(48), 2), 0);
    chart.plot(entryOf(QStringLiteral("06.03.2024 08:30:00"), risingRisks(40), 2), 1);
    // The chart is never shown here, so the picture has to be complete without the layout that
    // showing brings.
    const QStringList shown = pictureTexts(chart.renderSvg());
    // A text shortened to fit its place ends in three dots, so none may contain them. The failure
    // message lists all texts to show which language ran out of room.
    for (const QString& text : shown)
        QVERIFY2(!text.contains(QStringLiteral("...")), qPrintable(shown.join(u'|')));
    // Absence of dots alone would also hold for a picture that leaves texts out, so the title, the
    // units, both ends of the risk scale and a legend label are looked for by name.
    for (const QString& text :
         {texts[msg::ForearmRiskChartTitle], QStringLiteral("[%]"), QStringLiteral("[min]"),
          QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("05.03.2024 08:30:00")})
        QVERIFY2(shown.contains(text),
                 qPrintable(text + QStringLiteral(" in ") + shown.join(u'|')));
}

// The stored risks reach 124 %, beyond the axis' 101: the picture cuts the
// curve at the plot's top, as the screen does, instead of drawing it through
// the title.
void ChartExportTest::pictureCutsRisksAboveTheScale() {
    EvaluationChart chart(englishTexts());
    QList<int> risks;
    // The curve climbs from 20 by 4 a sample, reaches 100 at i = 20, is above the axis with 104 at
    // i = 21, and stays at 124 from i = 26 on. A long stretch thus lies above the scale.
    for (int i = 0; i < 40; ++i)
        risks.append(std::min(124, 20 + 4 * i));
    chart.plot(entryOf(QStringLiteral("05.03.2024 08:30:00"), risks), 2);
    const QImage picture = paintedPicture(chart.renderSvg());

    const QRect plot = plotFrame(picture);
    // Series 2 was plotted, so this is the colour to look for. The match is exact, which leaves
    // out pixels blended with the background at the curve's edges.
    const QRgb orange = seriesColour(2).rgb();
    // The curve, and its legend entry under the plot.
    const QRect curve =
        extentWhere(picture, [orange](const QColor& colour) { return colour.rgb() == orange; });
    // Without a pixel of that colour there is no extent to judge, so a missing curve fails here
    // and not in the comparison of rows.
    QVERIFY(curve.isValid());
    // Rows count downwards, so a curve drawn too high has a smaller top than the plot; one row is
    // allowed for the line on the frame. The legend lies below the plot and cannot affect the top
    // of the extent.
    QVERIFY2(curve.top() >= plot.top() - 1,
             qPrintable(QStringLiteral("curve from row %1, plot from row %2")
                            .arg(curve.top())
                            .arg(plot.top())));
}

// The chart is a widget and needs a full application object, unlike the tests that run without a
// user interface.
QTEST_MAIN(ChartExportTest)
#include "test_chart_export.moc"
