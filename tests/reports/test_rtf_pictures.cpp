// The RTF's pictures are drawn ahead while the report is edited. Whenever the
// user exports, in the middle of the drawing or after changing the charts,
// the file must be the one drawn from the document as it is then.
#include "ReportFixtures.h"
#include "reports/ReportRtf.h"
#include "reports/RtfPictures.h"
#include "support/QuietPlatformWarnings.h"

#include <QTest>

using namespace myovera;
using namespace myovera::test;

namespace {

enum class Ahead {
    Nothing,      // exported while the pictures are being drawn
    WhileEditing, // the event loop ran until they were drawn
    Waited,       // waitUntilReady()
};

enum class Change {
    None,
    ChartAdded,    // after the drawing
    ChartDeleted,  // the first picture
    ChartRepeated, // a second copy of the first chart
};

void deleteFirstPicture(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (isPicture(it.fragment().charFormat())) {
                QTextCursor cursor(&document);
                cursor.setPosition(it.fragment().position());
                cursor.deleteChar();
                return;
            }
        }
    }
}

} // namespace

class RtfPicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void exportShowsTheDocumentAsItIs_data();
    void exportShowsTheDocumentAsItIs();
};

void RtfPicturesTest::exportShowsTheDocumentAsItIs_data() {
    QTest::addColumn<Ahead>("ahead");
    QTest::addColumn<Change>("change");
    QTest::newRow("exported at once") << Ahead::Nothing << Change::None;
    QTest::newRow("drawn while editing") << Ahead::WhileEditing << Change::None;
    QTest::newRow("chart added after the drawing") << Ahead::Waited << Change::ChartAdded;
    QTest::newRow("chart added, exported at once") << Ahead::Nothing << Change::ChartAdded;
    QTest::newRow("chart deleted after the drawing") << Ahead::Waited << Change::ChartDeleted;
    QTest::newRow("chart deleted while drawing") << Ahead::Nothing << Change::ChartDeleted;
    QTest::newRow("chart repeated") << Ahead::Waited << Change::ChartRepeated;
}

void RtfPicturesTest::exportShowsTheDocumentAsItIs() {
    QFETCH(Ahead, ahead);
    QFETCH(Change, change);
    QTextDocument document;
    writeSampleReport(document);
    RtfPictures pictures(document);
    if (ahead == Ahead::WhileEditing)
        QTRY_VERIFY_WITH_TIMEOUT(pictures.isReady(), 60'000);
    else if (ahead == Ahead::Waited)
        pictures.waitUntilReady();

    QTextCursor end(&document);
    end.movePosition(QTextCursor::End);
    switch (change) {
    case Change::None:
        break;
    case Change::ChartAdded:
        appendChartBlock(end, englishTexts(),
                         chartBlock(1, 1, QStringLiteral("Third chart"), QString()));
        break;
    case Change::ChartDeleted:
        deleteFirstPicture(document);
        break;
    case Change::ChartRepeated:
        insertPicture(end, pictureSvg(picturesOf(document).front()));
        break;
    }

    const QByteArray expected = reportRtf(document);
    QCOMPARE(expected.count("\\pngblip"), picturesOf(document).size());
    QCOMPARE(reportRtf(pictures), expected);
    QVERIFY(pictures.isReady());
}

QTEST_MAIN(RtfPicturesTest)
#include "test_rtf_pictures.moc"
