// The texts that go with an evaluation chart: the notes of its measurements
// and each measurement's stored risk summary.
#include "EvaluationFixtures.h"
#include "evaluation/ChartNotes.h"

#include <QTest>

using namespace myovera;
using namespace myovera::test;

// Compares the two texts beside a chart with whole expected strings, so line breaks and the order
// of the lines count as much as the words. Both tests build entries with entryOf and then
// overwrite the part their row describes: the note lines before chartNotes reads them, or the four
// summary bytes before summaryText does. The texts are the English ones throughout.
class ChartTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notesCollectEveryEntrysLines_data();
    void notesCollectEveryEntrysLines();
    void summaryListsTheFourValuesOrSaysTooShort_data();
    void summaryListsTheFourValuesOrSaysTooShort();
};

void ChartTextsTest::notesCollectEveryEntrysLines_data() {
    QTest::addColumn<QList<QStringList>>("notes"); // of each entry
    QTest::addColumn<QString>("text");
    QTest::newRow("no entries") << QList<QStringList>{} << QStringLiteral("Notes\n");
    // An empty note line still takes a line of its own, and each entry ends with a blank line.
    // "desk work", the empty line and the closing blank line therefore give three line breaks in a
    // row, while the second entry ends with two.
    QTest::newRow("two entries") << QList<QStringList>{{"Erika Muster 05.03.2024 08:30:00",
                                                        "desk work", ""},
                                                       {"Hans Meier xx.xx.xxxx xx:xx"}}
                                 << QStringLiteral(
                                        "Notes\nErika Muster 05.03.2024 08:30:00\ndesk work\n\n\n"
                                        "Hans Meier xx.xx.xxxx xx:xx\n\n");
}

void ChartTextsTest::notesCollectEveryEntrysLines() {
    QFETCH(QList<QStringList>, notes);
    QFETCH(QString, text);
    QList<EvaluationEntry> entries;
    for (const QStringList& lines : notes) {
        // entryOf sets the label as the only note, so the row's lines must replace the notes
        // afterwards. lines.first() needs at least one line in each entry of a row.
        entries.append(entryOf(lines.first(), {}));
        entries.last().notes = lines;
    }
    QCOMPARE(chartNotes(entries, textsIn(LanguageIndex::English)), text);
}

void ChartTextsTest::summaryListsTheFourValuesOrSaysTooShort_data() {
    QTest::addColumn<QList<int>>("summary");
    QTest::addColumn<QString>("text");
    QTest::newRow("computed") << QList<int>{53, 53, 47, 83}
                              << QStringLiteral("05.03.2024 08:30:00\n"
                                                "Maximum of the occured risk: 53 %\n"
                                                "Risk at the end of the measurement: 53 %\n"
                                                "mean risk (weighted) within the measurement "
                                                "time: 47 %\n"
                                                "predicted risk of 8-hour activity: 83 %\n\n");
    // The values give way to the sentence about the short time when all four bytes are 255.
    QTest::newRow("too short") << QList<int>{255, 255, 255, 255}
                               << QStringLiteral("05.03.2024 08:30:00\n"
                                                 "Measurement time is too short (< 3 h).\n\n");
    QTest::newRow("one 255 is a value")
        << QList<int>{255, 0, 0, 0}
        << QStringLiteral("05.03.2024 08:30:00\n"
                          "Maximum of the occured risk: 255 %\n"
                          "Risk at the end of the measurement: 0 %\n"
                          "mean risk (weighted) within the measurement time: 0 %\n"
                          "predicted risk of 8-hour activity: 0 %\n\n");
}

void ChartTextsTest::summaryListsTheFourValuesOrSaysTooShort() {
    QFETCH(QList<int>, summary);
    QFETCH(QString, text);
    // The start is 0 here, so the date that heads the expected text comes from the entry's texts
    // and not from its record.
    EvaluationEntry entry = entryOf(QStringLiteral("05.03.2024 08:30:00"), {});
    // entryOf has already computed a summary from the empty record; all four bytes are overwritten
    // so that only the row decides the text.
    for (int i = 0; i < 4; ++i)
        entry.summary.bytes[size_t(i)] = quint8(summary[i]);
    QCOMPARE(summaryText(entry, textsIn(LanguageIndex::English)), text);
}

QTEST_GUILESS_MAIN(ChartTextsTest)
#include "test_chart_texts.moc"
