// The stored form of reports (Berichte.Bericht): it reads back exactly, and a
// stored report that is empty, cut short, damaged or of another version is
// refused without touching the editor's document.
#include "ReportFixtures.h"
#include "reports/ReportStorage.h"
#include "support/QuietPlatformWarnings.h"

#include <QAbstractTextDocumentLayout>
#include <QDataStream>
#include <QRandomGenerator>
#include <QTest>
#include <limits>

using namespace myovera;
using namespace myovera::test;

namespace {

// Pieces of a stored report, as the format lays them out.
template <typename T> QByteArray raw(T value) {
    QByteArray bytes;
    // QDataStream writes big-endian and takes the width from the type of the value, so callers
    // cast their numbers: raw(quint32(2)) gives the bytes 00 00 00 02, raw(quint16(2)) just 00 02.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}
QByteArray text(const QByteArray& utf8) {
    // The length counts UTF-8 bytes, not characters. "Hi" becomes 00 00 00 02 48 69.
    return raw(quint32(utf8.size())) + utf8;
}
// Hand-built reports are written in version 1, whose body is not deflated.
QByteArray header(quint16 version = 1) {
    // Eight bytes of magic without a terminating zero, then two of version: ten bytes, which the
    // helpers below cut off again with header().size().
    return "MVREPORT" + raw(version);
}
// The same body as the program stores it now: deflated, in version 2.
QByteArray deflated(const QByteArray& plainReport) {
    // qCompress puts the unpacked length, four bytes big-endian, before the zlib stream. Those
    // four bytes belong to the stored form.
    return header(2) + qCompress(plainReport.mid(header().size()));
}
// A format with one property of the given kind and value bytes.
QByteArray format(qint32 type, qint32 property, quint8 kind, const QByteArray& value) {
    // The order is format type, number of properties, property number, kind, value. A char format
    // with a point size takes 4 + 4 + 4 + 1 + 8 = 21 bytes.
    return raw(type) + raw(quint32(1)) + raw(property) + raw(kind) + value;
}
// The kind byte tells the reader how to take the value: here DoubleKind goes with eight bytes and
// IntKind with four. The numbers are part of the stored form and must match the reader's.
constexpr quint8 DoubleKind = 2;
constexpr quint8 IntKind = 1;
// A type and a property count of zero, eight bytes in all. The constants from here to SmallReport
// build on one another and are initialised in the order they stand, so that order has to be kept.
const QByteArray BlockFormat = raw(qint32(QTextFormat::BlockFormat)) + raw(quint32(0));
QByteArray charFormat(double points) {
    return format(QTextFormat::CharFormat, QTextFormat::FontPointSize, DoubleKind, raw(points));
}
// Two formats: 0 a block format, 1 a char format of 10 points.
const QByteArray Formats = raw(quint32(2)) + BlockFormat + charFormat(10);
// Formats are referred to by their position in the table before the paragraphs, counted from 0.
// The arguments are not checked, which lets the rows below name a format of the wrong type or one
// beyond the table.
QByteArray paragraph(quint32 blockFormat, quint32 fragmentFormat, const QByteArray& utf8) {
    return raw(blockFormat) + raw(quint32(1)) + raw(quint32(1)) + raw(fragmentFormat) + text(utf8);
}
// One paragraph "Hi" in 10 points.
const QByteArray Paragraphs = raw(quint32(1)) + paragraph(0, 1, "Hi");
// 69 bytes: 10 of header, 33 of formats and 26 of paragraphs. Most damaged rows change one part of
// it.
const QByteArray SmallReport = header() + Formats + Paragraphs;

// The properties of each paragraph's formats and of its fragments' formats.
// (Formats compare their properties in the order they were set.)
QList<QList<QMap<int, QVariant>>> formatsOf(const QTextDocument& document) {
    QList<QList<QMap<int, QVariant>>> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The paragraph's own char format is included because an empty paragraph has no fragment
        // that would show it.
        QList<QMap<int, QVariant>> paragraph{block.blockFormat().properties(),
                                             block.charFormat().properties()};
        for (auto it = block.begin(); !it.atEnd(); ++it)
            paragraph << it.fragment().charFormat().properties();
        formats << paragraph;
    }
    return formats;
}

// The sample report with some of the user's own writing.
void writeEditedReport(QTextDocument& document) {
    writeSampleReport(document);
    QTextCursor cursor(&document);
    // A new cursor stands at the start of the document, and without this step the writing would go
    // before the head.
    cursor.movePosition(QTextCursor::End);
    appendOwnWriting(cursor);
}

} // namespace

// Whole documents pass through serializeReport and deserializeReport, selections through
// serializeSelection and insertStoredReport. Many tests take equal bytes to mean equal documents,
// which sameDocumentGivesTheSameBytes backs up. No state is shared between the tests.
class ReportStorageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void storedReportReadsBackTheSame();
    void sameDocumentGivesTheSameBytes_data();
    void sameDocumentGivesTheSameBytes();
    void listsAndTablesKeepTheirParagraphs();
    void handBuiltReportIsRead();
    void damagedReportIsRefused_data();
    void damagedReportIsRefused();
    void randomDamageIsRefusedOrReadWhole_data();
    void randomDamageIsRefusedOrReadWhole();
    void selectionSurvivesCopyAndPaste();
};

void ReportStorageTest::storedReportReadsBackTheSame() {
    QTextDocument original;
    writeEditedReport(original);
    const QByteArray stored = serializeReport(original);
    QVERIFY(stored.startsWith("MVREPORT"));

    QTextDocument copy;
    // Content in the target shows that reading replaces the document instead of adding to it.
    copy.setPlainText(QStringLiteral("whatever the editor held"));
    QString error;
    QVERIFY2(deserializeReport(stored, copy, error), qPrintable(error));
    // Equal bytes alone would not reveal something the writer drops both times, so the text, the
    // outline and the formats are compared as well.
    QCOMPARE(serializeReport(copy), stored);
    QCOMPARE(copy.toPlainText(), original.toPlainText());
    QCOMPARE(outline(copy), outline(original));
    QCOMPARE(formatsOf(copy), formatsOf(original));
    QCOMPARE(copy.defaultFont().family(), QStringLiteral("Arial"));
    QVERIFY(!copy.isModified());
    QVERIFY(!copy.isUndoAvailable()); // the old content cannot come back

    // The pictures are drawn at their size.
    QVERIFY(copy.documentLayout()->handlerForObject(PictureObject));
    // The outline has one entry per paragraph, so an index in it is also a block number.
    const QTextBlock picture = copy.findBlockByNumber(
        int(outline(copy).indexOf(QStringLiteral("<picture: Shoulder chart>"))));
    copy.setTextWidth(700);
    QVERIFY(copy.documentLayout()->blockBoundingRect(picture).height() >= 250);
}

void ReportStorageTest::sameDocumentGivesTheSameBytes_data() {
    QTest::addColumn<bool>("inPieces");
    QTest::addColumn<bool>("formattingRemoved");
    QTest::newRow("typed in pieces") << true << false;
    QTest::newRow("formatting used and removed") << false << true;
}

void ReportStorageTest::sameDocumentGivesTheSameBytes() {
    QFETCH(bool, inPieces);
    QFETCH(bool, formattingRemoved);
    QTextDocument reference;
    QTextCursor(&reference).insertText(QStringLiteral("abcd"), textStyle(TextStyle::Normal));

    QTextDocument document;
    QTextCursor cursor(&document);
    // The deleted "x" leaves its heading format behind in the document's internal format table.
    // The stored form must not depend on such remains, so it has to go by the formats the text
    // uses.
    if (formattingRemoved) {
        cursor.insertText(QStringLiteral("x"), textStyle(TextStyle::Heading));
        cursor.deletePreviousChar();
    }
    if (inPieces) {
        cursor.insertText(QStringLiteral("ab"), textStyle(TextStyle::Normal));
        cursor.insertText(QStringLiteral("cd"), textStyle(TextStyle::Normal));
    } else {
        // The format is given explicitly, since the cursor may still hold the heading style of the
        // deleted character.
        cursor.insertText(QStringLiteral("abcd"), textStyle(TextStyle::Normal));
    }
    QCOMPARE(serializeReport(document), serializeReport(reference));
}

// Lists and tables themselves are not kept, but the text of their items and cells comes back as
// plain paragraphs in the same order.
void ReportStorageTest::listsAndTablesKeepTheirParagraphs() {
    QTextDocument pasted;
    pasted.setHtml(QStringLiteral("<p>before</p><ul><li>one</li><li>two</li></ul>"
                                  "<table><tr><td>a</td><td>b</td></tr></table><p>after</p>"));
    const QByteArray stored = serializeReport(pasted);
    QTextDocument copy;
    QString error;
    QVERIFY2(deserializeReport(stored, copy, error), qPrintable(error));
    // Qt puts empty paragraphs around a table. Skipping them leaves their number out of the
    // comparison.
    QCOMPARE(copy.toPlainText().split(u'\n', Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("before"), QStringLiteral("one"), QStringLiteral("two"),
                          QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("after")}));
    // The first writing already dropped the ties to list and table, so a second one finds nothing
    // more to drop.
    QCOMPARE(serializeReport(copy), stored);
}

void ReportStorageTest::handBuiltReportIsRead() {
    QTextDocument document;
    QString error;
    QVERIFY2(deserializeReport(SmallReport, document, error), qPrintable(error));
    QCOMPARE(document.toPlainText(), QStringLiteral("Hi"));
    QCOMPARE(document.begin().begin().fragment().charFormat().fontPointSize(), 10.0);
    // An old report is written back in version 2. The bytes match because the writer numbers the
    // formats as they are numbered here, the paragraph's before the text's.
    QCOMPARE(serializeReport(document), deflated(SmallReport));
}

void ReportStorageTest::damagedReportIsRefused_data() {
    QTest::addColumn<QByteArray>("stored");
    const qint32 charType = QTextFormat::CharFormat;
    const QByteArray twoParagraphFormats = raw(quint32(2)) + BlockFormat + BlockFormat;

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("magic only") << QByteArray("MVREPORT");
    QTest::newRow("another format") << QByteArray("{\\rtf1\\ansi Hi\\par}");
    QTest::newRow("unknown version") << header(3) + Formats + Paragraphs;
    // A zlib stream ends in a four-byte checksum. Without two of them the text may unpack whole
    // and must still be refused.
    QTest::newRow("deflated body cut short") << deflated(SmallReport).chopped(2);
    // The format count, 2, is taken for the unpacked length, and what follows is no zlib stream.
    QTest::newRow("deflated body not deflated") << header(2) + Formats + Paragraphs;
    // The length before the stream is replaced: 59 bytes of body claim to unpack to almost 4 GiB.
    // The claim must not be believed.
    QTest::newRow("deflated body of absurd size")
        << header(2) + raw(quint32(0xffffffff)) + qCompress(Formats + Paragraphs).mid(4);
    // The stream itself is intact here. The fault lies in the body, which names format 7 of two,
    // so unpacked data needs the same checks as plain data.
    QTest::newRow("deflated body damaged")
        << deflated(header() + Formats + raw(quint32(1)) + paragraph(0, 7, "Hi"));
    QTest::newRow("cut short") << SmallReport.chopped(1);
    QTest::newRow("bytes after the end") << SmallReport + "x";
    // A QTextDocument has at least one paragraph, so a report with none cannot be represented.
    QTest::newRow("no paragraphs") << header() + Formats + raw(quint32(0));
    // The length is the largest positive 32-bit int, so a test for negative values does not catch
    // it. It has to be compared with the two bytes left.
    QTest::newRow("text longer than the rest")
        << header() + Formats + raw(quint32(1)) + raw(quint32(0)) + raw(quint32(1)) +
               raw(quint32(1)) + raw(quint32(1)) + raw(quint32(0x7fffffff)) + "Hi";
    QTest::newRow("more formats than bytes") << header() + raw(quint32(0xffffffff)) + BlockFormat;
    QTest::newRow("more paragraphs than bytes")
        << header() + Formats + raw(quint32(0xffffffff)) + paragraph(0, 1, "Hi");
    QTest::newRow("format number out of range")
        << header() + Formats + raw(quint32(1)) + paragraph(0, 7, "Hi");
    // Format 1 exists, so a range check is not enough: its type has to suit the place where it is
    // used. The next row tries the reverse.
    QTest::newRow("paragraph format for text")
        << header() + twoParagraphFormats + raw(quint32(1)) + paragraph(0, 1, "Hi");
    QTest::newRow("text format for a paragraph")
        << header() + Formats + raw(quint32(1)) + paragraph(1, 1, "Hi");
    QTest::newRow("frame format") << header() + raw(quint32(1)) +
                                         raw(qint32(QTextFormat::FrameFormat)) + raw(quint32(0)) +
                                         raw(quint32(1)) + paragraph(0, 0, "Hi");
    // An unknown kind leaves the length of its value unknown, so the reader cannot find where the
    // next item starts.
    QTest::newRow("unknown kind of value")
        << header() + raw(quint32(2)) + BlockFormat +
               format(charType, QTextFormat::FontPointSize, 42, raw(10.0)) + Paragraphs;
    // NaN compares false with any limit, so a test for "too large" alone would let it through.
    QTest::newRow("not a number") << header() + raw(quint32(2)) + BlockFormat +
                                         charFormat(std::numeric_limits<double>::quiet_NaN()) +
                                         Paragraphs;
    QTest::newRow("font of absurd size")
        << header() + raw(quint32(2)) + BlockFormat + charFormat(1e5) + Paragraphs;
    // An object index refers to a list or table within its own document. In another document the
    // same number would point at something else or at nothing.
    QTest::newRow("list of another document")
        << header() + raw(quint32(2)) + BlockFormat +
               format(charType, QTextFormat::ObjectIndex, IntKind, raw(qint32(0))) + Paragraphs;
    // Inserting this text would start a second paragraph where the report counts one.
    QTest::newRow("line break in a text")
        << header() + Formats + raw(quint32(1)) + paragraph(0, 1, "a\nb");
    // A document holds no empty fragments, so this one would be gone when the report is written
    // again.
    QTest::newRow("empty text") << header() + Formats + raw(quint32(1)) + paragraph(0, 1, "");
    // Found by fuzzing: a length of an unknown type was kept although refused.
    QTest::newRow("length of unknown type") << QByteArray::fromBase64(
        "TVZSRVBPUlQAAQAABAAAAAAB1dXV1QICCUICAgICAgIB1dXV1QICCUICAgICAgICAgIC"
        "AgMCAgICAgICAgIAAAABAgICAgICAgICAgLVc25C");
}

void ReportStorageTest::damagedReportIsRefused() {
    QFETCH(QByteArray, stored);
    QTextDocument document;
    // A filled document lets the comparison below show that a refused report changes nothing, not
    // even in part.
    writeSampleReport(document);
    const QByteArray before = serializeReport(document);

    QString error;
    QVERIFY(!deserializeReport(stored, document, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(serializeReport(document), before);
    // The tag is a plain C string. Wrapping the other side in a QByteArray compares the characters
    // instead of the pointers.
    if (QTest::currentDataTag() == QByteArray("unknown version"))
        QVERIFY2(error.contains(QStringLiteral("version 3")), qPrintable(error));
}

// Damage to the deflated form mostly fails zlib's check; the plain form of
// version 1 lets the damage reach the parser of the body.
void ReportStorageTest::randomDamageIsRefusedOrReadWhole_data() {
    QTest::addColumn<QByteArray>("stored");
    QTextDocument original;
    writeEditedReport(original);
    const QByteArray stored = serializeReport(original);
    QTest::newRow("deflated") << stored;
    // The reverse of deflated(): the body is unpacked and put behind a version 1 header.
    QTest::newRow("plain") << header() + qUncompress(stored.mid(header().size()));
}

void ReportStorageTest::randomDamageIsRefusedOrReadWhole() {
    QFETCH(QByteArray, stored);
    QRandomGenerator random(2008); // the same damages every run
    QTextDocument document;
    QString error;
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = stored;
        if (round % 2 == 0) {
            // The bound is exclusive, so at least one byte is lost, and the result may be empty.
            damaged.truncate(random.bounded(int(stored.size())));
        } else {
            for (int flips = 1 + random.bounded(3); flips > 0; --flips) {
                // Bits are numbered through the whole report: bit 19 is bit 3 of byte 2. One to
                // three are flipped, and a bit drawn twice is restored, so damage may cancel out.
                // Reading such a report successfully is allowed.
                const int bit = random.bounded(int(stored.size()) * 8);
                damaged[bit / 8] = char(damaged[bit / 8] ^ (1 << (bit % 8)));
            }
        }
        // A report accepted in an earlier round has replaced the content, so the intact one is
        // loaded again before each try.
        QVERIFY(deserializeReport(stored, document, error));
        const QByteArray before = serializeReport(document);
        if (!deserializeReport(damaged, document, error)) {
            QCOMPARE(serializeReport(document), before);
            continue;
        }
        // What was read is a report of its own that reads back the same.
        const QByteArray reread = serializeReport(document);
        QTextDocument copy;
        QVERIFY(deserializeReport(reread, copy, error));
        QCOMPARE(serializeReport(copy), reread);
    }
}

void ReportStorageTest::selectionSurvivesCopyAndPaste() {
    QTextDocument original;
    writeSampleReport(original);
    const QTextBlock first = original.findBlockByNumber(
        int(outline(original).indexOf(QStringLiteral("<picture: Shoulder chart>"))));
    QTextCursor selection(first);
    // Three steps lead from the picture over the empty paragraph and "Notes" to the time. The move
    // to the end of that block completes four paragraphs without the break after the last.
    selection.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, 3);
    selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    const QByteArray copied = serializeSelection(selection);

    QTextDocument editor;
    QTextCursor cursor(&editor);
    cursor.insertText(QStringLiteral("before "));
    QVERIFY(insertStoredReport(cursor, copied));
    // The first copied paragraph joins the one the cursor is in, so "before " and the picture
    // share a paragraph and four result, not five.
    QCOMPARE(outline(editor),
             (QStringList{QStringLiteral("before <picture: Shoulder chart>"), QString(),
                          QStringLiteral("Notes"), QStringLiteral("05.03.2024 08:30:00")}));
    QCOMPARE(picturesOf(editor).size(), 1);
    QCOMPARE(pictureSvg(picturesOf(editor)[0]), pictureSvg(picturesOf(original)[0]));
    QCOMPARE(pictureSize(picturesOf(editor)[0]), ReportPictureSize);

    // Refused data must leave the editor as it was, with the four paragraphs of the paste before.
    QVERIFY(!insertStoredReport(cursor, QByteArray("not a report")));
    QCOMPARE(editor.blockCount(), 4);
}

QTEST_MAIN(ReportStorageTest)
#include "test_report_storage.moc"
