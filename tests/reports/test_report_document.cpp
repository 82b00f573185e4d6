// What the program writes into a report and in which order: the head, the
// patient's data, chart blocks, live diagrams and the quick report; rules and
// pictures as the objects the layout sizes and draws.
#include "ReportFixtures.h"
#include "reports/ReportStyle.h"
#include "support/QuietPlatformWarnings.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>

using namespace myovera;
using namespace myovera::test;

using ReportWriter = std::function<void(QTextDocument&)>;
// Qt Test keeps its table cells as QVariants, so the std::function has to be a registered metatype
// before addColumn and QFETCH can handle it. The macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(ReportWriter)

namespace {

// Expected paragraphs in the form outline() gives them: "<rule>" stands for a rule, an empty
// string for an empty paragraph. The last entry is the blank line below the head. The paragraph
// the cursor then stands in is not part of the list, so the rows below add it or the text that
// fills it.
const QStringList Head{
    QStringLiteral("Velmo - relaxed muscles, healthy work"),
    QStringLiteral("<rule>"),
    QStringLiteral("Shown are the results of a measurement with the Myovera"),
    QStringLiteral("Report created:  24.02.2008 14:05:07"),
    QStringLiteral("Examiner Dr. Weber"),
    QStringLiteral("<rule>"),
    QString(),
};

// Follows Head directly and again ends with a rule and a blank line. The angle brackets in the
// note have to arrive as plain text, not as markup. The personal address has one line where the
// company's has two, and no blank paragraph takes the place of the second.
const QStringList PatientLines{
    QStringLiteral("Jürgen Müller"),
    QStringLiteral("Birthday : 15.03.1970"),
    QStringLiteral("male"),
    QString(),
    QStringLiteral("Comp./Dept./Task"),
    QStringLiteral("Velmo GmbH / Assembly"),
    QString(),
    QStringLiteral("Notes"),
    QStringLiteral("Back pain <since 2007>"),
    QStringLiteral("Desk job"),
    QString(),
    QString(),
    QStringLiteral("Adress Company"),
    QStringLiteral("Hauptstraße 1"),
    QStringLiteral("12345 Berlin"),
    QString(),
    QStringLiteral("Phone Company :"),
    QStringLiteral("030 123456"),
    QString(),
    QStringLiteral("Adress Personal"),
    QStringLiteral("Nebenweg 2"),
    QString(),
    QStringLiteral("Phone Personal :"),
    QStringLiteral("030 654321"),
    QStringLiteral("<rule>"),
    QString(),
};

const QString ChartIntro =
    QStringLiteral("The following diagram contains measurements with the configuration:");
const QString Shoulder = QStringLiteral("Application on the shoulder muscles (hardening)");
const QString Forearm = QStringLiteral("Application on the forearm (RSI-Syndrome)");
const QString Normal = QStringLiteral("no existing discomfort (normal sensitivity)");
const QString Higher = QStringLiteral("with existing discomfort (higher sensitivity)");

// Clears the document, writes the head with the same time, examiner and locale that Head expects,
// and returns the cursor at which the next part is appended.
QTextCursor newReport(QTextDocument& document) {
    return startNewReport(document, englishTexts(), ReportTime, QStringLiteral("Dr. Weber"),
                          GermanLocale);
}

// The image of document laid out width pixels wide.
QImage drawn(QTextDocument& document, int width) {
    // The width comes first because the height read in the next line depends on how the text wraps
    // at that width.
    document.setTextWidth(width);
    QImage image(QSize(width, int(document.size().height())), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the colour searches in the test need a known
    // background.
    image.fill(Qt::white);
    QPainter painter(&image);
    document.documentLayout()->draw(&painter, {});
    return image;
}

} // namespace

// The tests share no state: each builds its own document, so they can run singly and in any order.
// Structure is compared through outline(), formats through their property maps, and the drawn
// result through pixel colours.
class ReportDocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    // Qt Test pairs the slots by name: it calls the one ending in _data first, then runs the test
    // once for each row of the table.
    void partsComeInTheirOrder_data();
    void partsComeInTheirOrder();
    void generatedTextIsInStyleZero();
    void ruleStandsInAParagraphOfItsOwn_data();
    void ruleStandsInAParagraphOfItsOwn();
    void textTypedAfterAPictureIsText();
    void rulesAndPicturesAreDrawnAtTheirSize();
};

void ReportDocumentTest::partsComeInTheirOrder_data() {
    QTest::addColumn<ReportWriter>("write");
    QTest::addColumn<QStringList>("paragraphs");

    // The first chart has a note, the second has not. After "felt fine" come three empty
    // paragraphs, and the next chart's introduction takes the fourth. After the second chart's
    // time come the same three and the open one at the end, so an empty note adds no paragraph of
    // its own.
    QTest::newRow("one patient, two charts")
        << ReportWriter(writeSampleReport)
        << Head + PatientLines +
               QStringList{ChartIntro,
                           Shoulder,
                           Normal,
                           QStringLiteral("<picture: Shoulder chart>"),
                           QString(),
                           QStringLiteral("Notes"),
                           QStringLiteral("05.03.2024 08:30:00"),
                           QStringLiteral("felt fine"),
                           QString(),
                           QString(),
                           QString(),
                           ChartIntro,
                           Forearm,
                           Higher,
                           QStringLiteral("<picture: Forearm chart>"),
                           QString(),
                           QStringLiteral("Notes"),
                           QStringLiteral("06.03.2024 09:00:00"),
                           QString(),
                           QString(),
                           QString(),
                           QString()};

    // Neither 0 nor 7 yields a text here, yet both paragraphs stay, empty, between introduction
    // and picture. With empty notes the heading and the time are left out as well, which leaves
    // one blank line and the open paragraph after the picture.
    QTest::newRow("comparison, configuration unknown, no notes")
        << ReportWriter([](QTextDocument& document) {
               QTextCursor cursor = newReport(document);
               appendChartBlock(cursor, englishTexts(),
                                chartBlock(0, 7, QStringLiteral("Comparison"), QString()));
           })
        << Head + QStringList{ChartIntro, QString(),
                              QString(),  QStringLiteral("<picture: Comparison>"),
                              QString(),  QString()};

    // A live diagram fills the open paragraph and opens a new one behind it, without introduction
    // or blank line. That is why the second picture follows the first directly.
    QTest::newRow("live diagrams")
        << ReportWriter([](QTextDocument& document) {
               QTextCursor cursor = newReport(document);
               appendLiveDiagram(cursor, chartPicture(QStringLiteral("Activation")));
               appendLiveDiagram(cursor, chartPicture(QStringLiteral("Risk")));
           })
        << Head + QStringList{QStringLiteral("<picture: Activation>"),
                              QStringLiteral("<picture: Risk>"), QString()};

    // Starting again in a used document must leave nothing of the patient or the charts: the head
    // and one open paragraph are all that remains.
    QTest::newRow("a new report replaces the old one") << ReportWriter([](QTextDocument& document) {
        writeSampleReport(document);
        newReport(document);
    }) << Head + QStringList{QString()};

    // Like Head but without the examiner, whom startQuickReport is not given. The rest has to stay
    // in step with Head.
    const QStringList quickHead{
        QStringLiteral("Velmo - relaxed muscles, healthy work"),
        QStringLiteral("<rule>"),
        QStringLiteral("Shown are the results of a measurement with the Myovera"),
        QStringLiteral("Report created:  24.02.2008 14:05:07"),
        QStringLiteral("<rule>"),
        QString(),
    };
    QTest::newRow("quick report, both diagrams")
        << ReportWriter([](QTextDocument& document) {
               startQuickReport(document, englishTexts(), ReportTime,
                                chartPicture(QStringLiteral("dynamic")),
                                chartPicture(QStringLiteral("static")), GermanLocale);
           })
        << quickHead + QStringList{QStringLiteral("<picture: dynamic>"),
                                   QStringLiteral("<picture: static>"), QString()};
    // An empty first picture is skipped altogether: the static diagram moves up into its place and
    // no blank paragraph marks the gap.
    QTest::newRow("quick report, static diagram") << ReportWriter([](QTextDocument& document) {
        startQuickReport(document, englishTexts(), ReportTime, {},
                         chartPicture(QStringLiteral("static")), GermanLocale);
    }) << quickHead + QStringList{QStringLiteral("<picture: static>"), QString()};
}

void ReportDocumentTest::partsComeInTheirOrder() {
    QFETCH(ReportWriter, write);
    QFETCH(QStringList, paragraphs);
    QTextDocument document;
    write(document);
    QCOMPARE(outline(document), paragraphs);
}

// The user's own formatting is to be the sole deviation from the normal style, so whatever the
// program writes by itself must carry exactly the normal properties.
void ReportDocumentTest::generatedTextIsInStyleZero() {
    QTextDocument document;
    writeSampleReport(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Comparing whole property maps also catches a property that was set explicitly to its
        // default and would not show on screen.
        QCOMPARE(block.blockFormat().properties(),
                 paragraphStyle(ParagraphStyle::Normal).properties());
        // An empty paragraph has no fragments, so for it the check of the paragraph format is all
        // that happens.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Rules and pictures are characters too, but their formats carry the object's type and
            // data and so cannot equal a text style.
            if (!isRule(format) && !isPicture(format))
                QCOMPARE(format.properties(), textStyle(TextStyle::Normal).properties());
        }
    }
    QVERIFY(document.defaultFont().family() == QStringLiteral("Arial"));
}

// At the start no empty paragraph appears before the rule, but at the end one appears after it, so
// there is a place to go on writing.
void ReportDocumentTest::ruleStandsInAParagraphOfItsOwn_data() {
    QTest::addColumn<int>("position"); // in "abcd"
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("start") << 0 << QStringList{QStringLiteral("<rule>"), QStringLiteral("abcd")};
    QTest::newRow("middle") << 2
                            << QStringList{QStringLiteral("ab"), QStringLiteral("<rule>"),
                                           QStringLiteral("cd")};
    QTest::newRow("end") << 4
                         << QStringList{QStringLiteral("abcd"), QStringLiteral("<rule>"),
                                        QString()};
}

void ReportDocumentTest::ruleStandsInAParagraphOfItsOwn() {
    QFETCH(int, position);
    QFETCH(QStringList, paragraphs);
    QTextDocument document(QStringLiteral("abcd"));
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    insertRule(cursor);
    QCOMPARE(outline(document), paragraphs);
    // Text typed next must land behind the rule, not in its paragraph. For "middle" the outline is
    // ab, rule, cd: the rule has index 1, so the cursor has to be in block 2, at the start of
    // "cd".
    QVERIFY(cursor.atBlockStart());
    QCOMPARE(cursor.blockNumber(), int(paragraphs.indexOf(QStringLiteral("<rule>"))) + 1);
}

void ReportDocumentTest::textTypedAfterAPictureIsText() {
    QTextDocument document;
    QTextCursor cursor(&document);
    // A style other than Normal is used on purpose: if the picture reset the cursor to the normal
    // style, the last comparison would show it.
    cursor.insertText(QStringLiteral("a"), textStyle(TextStyle::Keywords));
    insertPicture(cursor, chartPicture(QStringLiteral("P")));
    // Without a format argument insertText takes the format at the cursor, so anything left there
    // by the picture would pass to the "b". Unlike a rule, the picture stays inside the paragraph.
    cursor.insertText(QStringLiteral("b"));
    QCOMPARE(outline(document), QStringList{QStringLiteral("a<picture: P>b")});
    QCOMPARE(cursor.charFormat().properties(), textStyle(TextStyle::Keywords).properties());
}

void ReportDocumentTest::rulesAndPicturesAreDrawnAtTheirSize() {
    QTextDocument document;
    startQuickReport(document, englishTexts(), ReportTime, {},
                     chartPicture(QStringLiteral("static")), GermanLocale);
    const int width = 700;
    const QImage image = drawn(document, width);

    // Two rules, 5 pixels each, across the width inside the document's margin.
    int ruleRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        // A pixel row counts as part of a rule when its middle pixel has exactly the rule's
        // colour.
        if (image.pixelColor(width / 2, y) != RuleColour)
            continue;
        ++ruleRows;
        const int margin = int(document.documentMargin());
        // The pixels inside the margins run from margin to width - margin - 1. Testing one pixel
        // in from the left end and two from the right proves the rule's full width without
        // depending on its outermost pixels.
        QCOMPARE(image.pixelColor(margin + 1, y), RuleColour);
        QCOMPARE(image.pixelColor(width - margin - 3, y), RuleColour);
    }
    // The count also guards the comparisons in the loop, which would not run at all if no rule
    // were drawn.
    QCOMPARE(ruleRows, 10);

    const QRect plot = extentOf(image, PlotColour);
    // Pixels at the edge may be blended with their surroundings and miss the colour, hence the
    // leeway: a plot area 500 wide passes with 498 to 502.
    QVERIFY2(std::abs(plot.width() - PlotArea.width()) <= 2,
             qPrintable(QString::number(plot.width())));
    QVERIFY2(std::abs(plot.height() - PlotArea.height()) <= 2,
             qPrintable(QString::number(plot.height())));
}

// Provides the application object that fonts and drawing need. The class is declared in a source
// file, so moc's output is included below it.
QTEST_MAIN(ReportDocumentTest)
#include "test_report_document.moc"
