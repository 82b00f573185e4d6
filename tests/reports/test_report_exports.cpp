// The report's files: RTF, read back by unrtf and compared with a golden file;
// HTML with its picture files; PDF on A4 with vector charts, ending with the
// page of its last line; what a failed export leaves behind (nothing); the
// file name the save dialogs propose.
//
// The golden file holds the exact RTF of a report without pictures (pictures
// are PNG drawn from SVG, whose bytes depend on the fonts at hand) in German
// under German settings. To refresh it after a deliberate change, run the test
// with MYOVERA_REFRESH_GOLDEN=1 set; it rewrites
// tests/reports/golden/report_de.rtf in the source tree. Review the diff.
#include "ReportFixtures.h"
#include "reports/ReportFiles.h"
#include "reports/ReportHtml.h"
#include "reports/ReportPdf.h"
#include "reports/ReportRtf.h"
#include "support/GoldenFile.h"
#include "support/QuietPlatformWarnings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace myovera;
using namespace myovera::test;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a program prints.
// What program prints; it runs in the folder of its last argument, where
// unrtf also leaves the pictures it finds.
QByteArray output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(QFileInfo(arguments.last()).absolutePath());
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

using Export = std::function<bool(const QString&, const QTextDocument&, QString&)>;
const QList<std::pair<QString, Export>> Exports{
    {QStringLiteral("rtf"), writeReportRtf},
    {QStringLiteral("html"), writeReportHtml},
    {QStringLiteral("pdf"), writeReportPdf},
};

// Texts every file of the sample report shows.
const QStringList SampleTexts{
    QStringLiteral("Velmo - relaxed muscles, healthy work"),
    QStringLiteral("24.02.2008 14:05:07"),
    QStringLiteral("Examiner Dr. Weber"),
    QStringLiteral("Jürgen Müller"),
    QStringLiteral("Birthday : 15.03.1970"),
    QStringLiteral("Back pain <since 2007>"),
    QStringLiteral("Hauptstraße 1"),
    QStringLiteral("The following diagram contains measurements with the configuration:"),
    QStringLiteral("Application on the forearm (RSI-Syndrome)"),
    QStringLiteral("with existing discomfort (higher sensitivity)"),
    QStringLiteral("06.03.2024 09:00:00"),
};

#ifdef Q_OS_LINUX
// Files this process writes cannot grow beyond the limit while it lives: a
// disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, SIG_IGN); // a write fails instead of ending the process
        const rlimit limit{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
};
#endif

} // namespace

class ReportExportsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rtfMatchesTheGoldenFile();
    void rtfReadsBackWithItsTextsAndPictures();
    void htmlPageRefersToItsPictureFiles_data();
    void htmlPageRefersToItsPictureFiles();
    void pdfIsAnA4DocumentWithVectorCharts();
    void pdfEndsWithThePageOfTheLastLine_data();
    void pdfEndsWithThePageOfTheLastLine();
    void failedExportLeavesNoFile_data();
    void failedExportLeavesNoFile();
    void proposedNameHoldsTheDate_data();
    void proposedNameHoldsTheDate();

private:
    QTextDocument sample_;
    QTemporaryDir dir_;
};

void ReportExportsTest::initTestCase() {
    quietPlatformWarnings();
    QVERIFY(dir_.isValid());
    QLocale::setDefault(GermanLocale);
    writeSampleReport(sample_);
}

void ReportExportsTest::rtfMatchesTheGoldenFile() {
    QTextDocument document;
    WorkingTexts german;
    german.fill(MessageCatalogue(MessageCatalogue::Edition::Workstation), LanguageIndex::German);
    QTextCursor cursor = startNewReport(document, german, ReportTime, QStringLiteral("Dr. Weber"));
    appendPatientHeader(cursor, german, samplePatient());
    appendOwnWriting(cursor);

    const QByteArray written = reportRtf(document);
    QCOMPARE(written,
             goldenFile(QStringLiteral(MYOVERA_REPORTS_GOLDEN_DIR "/report_de.rtf"), written));
}

void ReportExportsTest::rtfReadsBackWithItsTextsAndPictures() {
    const QString path = dir_.filePath(QStringLiteral("report.rtf"));
    QString error;
    QVERIFY2(writeReportRtf(path, sample_, error), qPrintable(error));
    const QByteArray rtf = readAll(path);
    QCOMPARE(rtf.count("\\pngblip"), 2);
    QCOMPARE(rtf.count("\\brdrb\\brdrs\\brdrw75\\brdrcf"), 3);

    // unrtf prints the Windows-1252 stand-ins of characters beyond ASCII.
    const QString text =
        QString::fromLatin1(output(QStringLiteral("unrtf"), {QStringLiteral("--text"), path}));
    for (const QString& line : SampleTexts)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in:\n") + text));

    // The first chart: a PNG at 300 dpi, shown at 550 x 250 pixels (in twips).
    static const QRegularExpression picture(QStringLiteral(
        "\\\\picw(\\d+)\\\\pich(\\d+)\\\\picwgoal(\\d+)\\\\pichgoal(\\d+)([0-9a-f\\n]+)\\}"));
    const QRegularExpressionMatch match = picture.match(QString::fromLatin1(rtf));
    QVERIFY(match.hasMatch());
    QCOMPARE(match.captured(3), QStringLiteral("8250"));
    QCOMPARE(match.captured(4), QStringLiteral("3750"));
    const QImage png =
        QImage::fromData(QByteArray::fromHex(match.captured(5).remove(u'\n').toLatin1()), "PNG");
    QCOMPARE(png.size(), QSize(match.captured(1).toInt(), match.captured(2).toInt()));
    QCOMPARE(png.size(), QSize(1719, 781));
    const double scale = 300.0 / 96;
    const QRect plot = extentOf(png, PlotColour, 12);
    QVERIFY(std::abs(plot.width() - PlotArea.width() * scale) <= 4);
    QVERIFY(std::abs(plot.left() - PlotArea.left() * scale) <= 4);
}

void ReportExportsTest::htmlPageRefersToItsPictureFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reference"); // of the folder, in the page
    QTest::newRow("plain") << QStringLiteral("report.html") << QStringLiteral("report_files")
                           << QStringLiteral("report_files");
    QTest::newRow("spaces and dots") << QStringLiteral("Bericht vom 24.02.2008.html")
                                     << QStringLiteral("Bericht vom 24.02.2008_files")
                                     << QStringLiteral("Bericht%20vom%2024.02.2008_files");
}

void ReportExportsTest::htmlPageRefersToItsPictureFiles() {
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, reference);
    const QTemporaryDir dir;
    QString error;
    QVERIFY2(writeReportHtml(dir.filePath(name), sample_, error), qPrintable(error));
    QCOMPARE(entries(dir.path()), (QStringList{name, folder}));
    QCOMPARE(entries(dir.filePath(folder)),
             (QStringList{QStringLiteral("img1.svg"), QStringLiteral("img2.svg")}));
    const QList<QTextCharFormat> pictures = picturesOf(sample_);
    QCOMPARE(readAll(dir.filePath(folder + QStringLiteral("/img1.svg"))), pictureSvg(pictures[0]));
    QCOMPARE(readAll(dir.filePath(folder + QStringLiteral("/img2.svg"))), pictureSvg(pictures[1]));

    const QString page = QString::fromUtf8(readAll(dir.filePath(name)));
    for (int i : {1, 2}) {
        const QString img = QStringLiteral("<img src=\"%1/img%2.svg\" width=\"550\" height=\"250\"")
                                .arg(reference)
                                .arg(i);
        QVERIFY2(page.contains(img), qPrintable(img));
    }
    QCOMPARE(page.count(QStringLiteral("<hr>")), 3);
    QVERIFY(page.contains(QStringLiteral("Back pain &lt;since 2007&gt;")));

    // A browser shows the texts as in the report.
    QTextDocument shown;
    shown.setHtml(page);
    for (const QString& line : SampleTexts)
        QVERIFY2(shown.toPlainText().contains(line), qPrintable(line));
    QVERIFY(shown.toPlainText().contains(QStringLiteral("Report created:  24.02.2008")));
}

void ReportExportsTest::pdfIsAnA4DocumentWithVectorCharts() {
    const QString path = dir_.filePath(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(path, sample_, error), qPrintable(error));
    const QByteArray pdf = readAll(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QVERIFY(!pdf.contains("/Subtype /Image")); // the charts are drawn, not pasted as bitmaps

    const QByteArray info = output(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains("(A4)"), info.constData());
    // The compatibility form spells out ligatures ("fi").
    const QString text =
        QString::fromUtf8(output(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}))
            .normalized(QString::NormalizationForm_KC);
    for (const QString& line : SampleTexts)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" in:\n") + text));
    // The charts' own labels are text too, not outlines.
    for (const QString& label : {QStringLiteral("Shoulder chart"), QStringLiteral("Forearm chart")})
        QVERIFY2(text.contains(label), qPrintable(label));

    // The first page at 50 dpi: 20 mm margins are 39 pixels; the rules run from
    // margin to margin; the chart's plot area is 500 x 200 of its 550 x 250
    // pixels (at 96 per inch).
    const QString prefix = dir_.filePath(QStringLiteral("page"));
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                QStringLiteral("1"), path, prefix}),
             0);
    const QStringList pages = QDir(dir_.path()).entryList({QStringLiteral("page*.png")});
    QCOMPARE(pages.size(), 1);
    const QImage page(dir_.filePath(pages[0]));
    QCOMPARE(page.size(), QSize(414, 585)); // 210 x 297 mm, rounded up
    const double scale = 50.0 / 96;
    const QRect rules = extentOf(page, RuleColour, 12);
    QVERIFY2(std::abs(rules.left() - 39) <= 2 && std::abs(rules.right() - (414 - 39)) <= 3,
             qPrintable(QStringLiteral("%1 .. %2").arg(rules.left()).arg(rules.right())));
    const QRect plot = extentOf(page, PlotColour, 12);
    QVERIFY2(
        std::abs(plot.left() - (39 + PlotArea.left() * scale)) <= 2 &&
            std::abs(plot.width() - PlotArea.width() * scale) <= 3 &&
            std::abs(plot.height() - PlotArea.height() * scale) <= 3,
        qPrintable(
            QStringLiteral("%1, %2 x %3").arg(plot.left()).arg(plot.width()).arg(plot.height())));
}

void ReportExportsTest::pdfEndsWithThePageOfTheLastLine_data() {
    QTest::addColumn<int>("noteLines");
    // A report ends in empty lines. For one of these lengths they cross the
    // end of a page, whatever the fonts' sizes.
    for (int lines = 0; lines <= 30; ++lines)
        QTest::addRow("%d note lines", lines) << lines;
}

void ReportExportsTest::pdfEndsWithThePageOfTheLastLine() {
    QFETCH(int, noteLines);
    QTextDocument document;
    QTextCursor cursor = startNewReport(document, englishTexts(), ReportTime,
                                        QStringLiteral("Dr. Weber"), GermanLocale);
    appendPatientHeader(cursor, englishTexts(), samplePatient(), GermanLocale);
    QString notes;
    for (int line = 1; line <= noteLines; ++line)
        notes += QStringLiteral("Note %1\n").arg(line);
    appendChartBlock(cursor, englishTexts(),
                     chartBlock(1, 0, QStringLiteral("Shoulder chart"), notes));

    const QString path = dir_.filePath(QStringLiteral("notes.pdf"));
    QString error;
    QVERIFY2(writeReportPdf(path, document, error), qPrintable(error));
    static const QRegularExpression pagesLine(QStringLiteral("Pages:\\s*(\\d+)"));
    const QString pages =
        pagesLine.match(QString::fromLatin1(output(QStringLiteral("pdfinfo"), {path}))).captured(1);
    QVERIFY(!pages.isEmpty());
    const QString lastPage = QString::fromUtf8(
        output(QStringLiteral("pdftotext"), {QStringLiteral("-f"), pages, QStringLiteral("-l"),
                                             pages, path, QStringLiteral("-")}));
    // The last note, or without notes the chart's own title.
    const QString lastLine =
        noteLines > 0 ? QStringLiteral("Note %1").arg(noteLines) : QStringLiteral("Shoulder chart");
    QVERIFY2(lastPage.contains(lastLine),
             qPrintable(QStringLiteral("page %1 shows: %2").arg(pages, lastPage)));
}

void ReportExportsTest::failedExportLeavesNoFile_data() {
    QTest::addColumn<int>("exporter"); // in Exports
    QTest::addColumn<QString>("place");
    for (int exporter = 0; exporter < Exports.size(); ++exporter) {
        for (const char* place : {"missing folder", "name of a folder", "device", "full disk"}) {
            QTest::addRow("%s, %s", qPrintable(Exports[exporter].first), place)
                << exporter << QString::fromLatin1(place);
        }
    }
}

void ReportExportsTest::failedExportLeavesNoFile() {
    QFETCH(int, exporter);
    QFETCH(QString, place);
    const auto& [suffix, write] = Exports[exporter];
    const QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("report.") + suffix);
    if (place == QStringLiteral("missing folder")) {
        path = dir.filePath(QStringLiteral("missing/report.") + suffix);
    } else if (place == QStringLiteral("name of a folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("report.") + suffix));
    } else if (place == QStringLiteral("device")) {
        path = QStringLiteral("/dev/full");
        if (!QFileInfo::exists(path))
            QSKIP("no /dev/full here");
    }
    const QStringList before = entries(dir.path());

    QString error;
    bool written = false;
    if (place == QStringLiteral("full disk")) {
#ifdef Q_OS_LINUX
        const FileSizeLimit full(2048);
        written = write(path, sample_, error);
#else
        QSKIP("needs a file size limit");
#endif
    } else {
        written = write(path, sample_, error);
    }
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(entries(dir.path()), before);
    if (place == QStringLiteral("device")) {
        QVERIFY(!QFileInfo(path).isFile()); // still the device
        QVERIFY(!QFileInfo::exists(htmlPictureFolder(path)));
    }
}

void ReportExportsTest::proposedNameHoldsTheDate_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("subject"); // whose values or report
    QTest::addColumn<QString>("name");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << GermanLocale << QString() << QStringLiteral("Myovera_24.02.2008");
    QTest::newRow("English") << english << QString() << QStringLiteral("Myovera_2-24-2008");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QString()
                            << QStringLiteral("Myovera_24-02-2008");
    QTest::newRow("a patient") << GermanLocale << QStringLiteral("Chloé Müller")
                               << QStringLiteral("Myovera_Chloé Müller_24.02.2008");
    QTest::newRow("characters no file name holds")
        << english << QStringLiteral("A/B:\t\"C\" *?<>|\\")
        << QStringLiteral("Myovera_A-B---C- ------_2-24-2008");
    QTest::newRow("only spaces") << GermanLocale << QStringLiteral("   ")
                                 << QStringLiteral("Myovera_24.02.2008");
}

void ReportExportsTest::proposedNameHoldsTheDate() {
    QFETCH(QLocale, locale);
    QFETCH(QString, subject);
    QFETCH(QString, name);
    QCOMPARE(proposedExportFileName(QDate(2008, 2, 24), subject, locale), name);
}

QTEST_MAIN(ReportExportsTest)
#include "test_report_exports.moc"
