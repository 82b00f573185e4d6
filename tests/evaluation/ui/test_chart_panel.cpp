// The evaluation chart panel showing stored measurements as the analysis
// task loads them: labels and notes from the rows, the patient row for a
// single patient, and the risk summaries under the chart.
#include "evaluation/EvaluationFixtures.h"

#include "db/CurrentSelection.h"
#include "db/PatientMeasurements.h"
#include "evaluation/EntryLoading.h"
#include "evaluation/ui/EvaluationChartPanel.h"
#include "evaluation/ui/RiskSummaryTable.h"
#include "support/QuietPlatformWarnings.h"
#include "ui/grids/DataGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// A patient with stored measurements, loaded for the chart as the analysis
// task loads them: labelled with their start.
struct StoredMeasurements {
    // The order of the members matters: selection and measurements are built from temp.db, so temp
    // must be built before them and is destroyed after them.
    TempDatabase temp;
    CurrentSelection selection{temp.db};
    PatientMeasurements measurements{temp.db};
    MeasurementOwner owner;

    // The owner is the same for every measurement stored here. Patient and examiner must be in the
    // database first, because their ids go into it.
    StoredMeasurements() {
        owner.patientId =
            addPatient(temp.db, QStringLiteral("Mustermann"), QStringLiteral("Erika"));
        owner.examinerId = addExaminer(temp.db, QStringLiteral("Dr. Weber"));
        owner.configuration.MeasMode = 1;
        owner.identity.Application = 1;
    }

    // Sends a measurement through the database and back: append() stores the record with its note,
    // and loadCurrentEntry() fills a new entry from what is stored. Labels, notes and summaries in
    // the tests are therefore the loaded ones.
    EvaluationEntry store(const QList<int>& risks, double start, const QString& note) {
        EvaluationEntry entry;
        // entryOf() serves only to shape the record. Its label, notes and summary are dropped.
        const MeasurementRecord record = entryOf(QString(), risks, 1, start).record;
        // The order of the two calls matters, as loading reads the current measurement, which is
        // the one append() has just stored. A failure ends the whole program through qFatal(),
        // because QVERIFY returns without a value and cannot be used in a function that returns an
        // entry.
        if (!measurements.append(record, note, owner, englishTexts()) ||
            !loadCurrentEntry(selection, measurementstart::text(start), entry))
            qFatal("cannot store a measurement");
        return entry;
    }
};

double knownStart() {
    return measurementstart::fromDateAndTime(QDate(2024, 3, 5), 8, 30);
}

// Five samples of 40, then a rise from 40 + 0 at index 5 to 40 + 13 = 53 at index 18. The 19
// samples are just enough for a summary; 18 count as shorter than 3 h.
QList<int> risingExample() { // summary 53, 53, 47, 83
    QList<int> risks;
    for (int i = 0; i < 19; ++i)
        risks.append(i < 5 ? 40 : 40 + (i - 5));
    return risks;
}

// A cell without an item gives an empty text, so the list has one text for each column. The row of
// a short measurement needs this, as its message covers several cells.
QStringList rowTexts(const QTableWidget& table, int row) {
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts.append(table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

} // namespace

class ChartPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. Only QLocale objects made afterwards take the new default, so it
    // has to be set before the first panel is built; the results then do not hang on the machine's
    // own locale.
    void initTestCase() {
        quietPlatformWarnings();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void entriesShowWithTheirLabelsAndNotes();
    void patientRowShowsForASinglePatientOnly_data();
    void patientRowShowsForASinglePatientOnly();
    void summaryTableShowsEachStoredSummary();
    void summaryTitlesFitTheirColumns_data();
    void summaryTitlesFitTheirColumns();
    void moreThanTenEntriesShowTheFirstTen();
};

void ChartPanelTest::entriesShowWithTheirLabelsAndNotes() {
    StoredMeasurements stored;
    // The list is evaluated from left to right, so the measurements are stored in this order. The
    // second has no samples, no start and no note; the third lacks only the start.
    const QList<EvaluationEntry> entries{
        stored.store({30, 40}, knownStart(), QStringLiteral("Sitting\r\nat the desk\r\n")),
        stored.store({}, 0, QString()), stored.store({50}, 0, QStringLiteral("Standing"))};
    EvaluationChartPanel panel(stored.temp.db, englishTexts());
    panel.showEntries(entries, true);

    QCOMPARE(panel.chart().legendLabels(),
             (QStringList{QStringLiteral("05.03.2024 08:30:00"), QStringLiteral("xx.xx.xxxx xx:xx"),
                          QStringLiteral("xx.xx.xxxx xx:xx")}));
    // A point is the minute and the percentage, with samples 10 minutes apart.
    QCOMPARE(panel.chart().seriesPoints(0), (QList<QPointF>{QPointF(0, 30), QPointF(10, 40)}));
    // The entry without samples still takes a series and a legend line, so the third entry keeps
    // index 2.
    QCOMPARE(panel.chart().seriesPoints(2), (QList<QPointF>{QPointF(0, 50)}));
    // Each entry gives its label, its note lines and an empty line. The stored \r\n becomes \n,
    // and the line break that ends the first note adds no further line.
    QCOMPARE(panel.chartNotes(), QStringLiteral("Notes\n"
                                                "05.03.2024 08:30:00\nSitting\nat the desk\n\n"
                                                "xx.xx.xxxx xx:xx\n\n"
                                                "xx.xx.xxxx xx:xx\nStanding\n\n"));

    // The next chart starts afresh.
    panel.showEntries({entries[2]}, false);
    QCOMPARE(panel.chart().legendLabels(), QStringList{QStringLiteral("xx.xx.xxxx xx:xx")});
    QVERIFY(panel.chart().seriesPoints(1).isEmpty());
    QCOMPARE(panel.chartNotes(), QStringLiteral("Notes\nxx.xx.xxxx xx:xx\nStanding\n\n"));
}

void ChartPanelTest::patientRowShowsForASinglePatientOnly_data() {
    QTest::addColumn<bool>("singlePatient");
    QTest::newRow("single patient") << true;
    QTest::newRow("several patients") << false;
}

void ChartPanelTest::patientRowShowsForASinglePatientOnly() {
    QFETCH(bool, singlePatient);
    StoredMeasurements stored;
    EvaluationChartPanel panel(stored.temp.db, englishTexts());
    QCOMPARE(panel.objectName(), QStringLiteral("Panel_ContainerDataAuswertChart"));
    QCOMPARE(panel.width(), 561);
    // Put in beforehand so that the empty text checked below proves that showEntries() clears the
    // label.
    panel.chartLeadLabel->setText(QStringLiteral("left from before"));
    // isVisible() is true only if the parents are shown too. Without this the grid would count as
    // hidden in both rows of the table.
    panel.show();
    panel.showEntries({stored.store({30}, knownStart(), QString())}, singlePatient);

    DataGrid* grid = panel.patientGrid;
    QCOMPARE(grid->objectName(), QStringLiteral("PDJXPDBGrid_AuswertChart_Pat"));
    QCOMPARE(grid->isVisible(), singlePatient);
    const QModelIndex current = grid->currentIndex();
    // A new CurrentSelection over the same database names the patient the grid must stand on. This
    // is expected for several patients as well, where the grid is hidden.
    QCOMPARE(current.siblingAtColumn(0).data().toString(),
             CurrentSelection(stored.temp.db).currentPatient().value().surname);
    QCOMPARE(current.siblingAtColumn(0).data().toString(), QStringLiteral("Mustermann"));
    QCOMPARE(current.siblingAtColumn(1).data().toString(), QStringLiteral("Erika"));
    QVERIFY(panel.chartLeadLabel->text().isEmpty());
    QCOMPARE(panel.chart().objectName(), QStringLiteral("Chart_DataAuswertChart"));
}

void ChartPanelTest::summaryTableShowsEachStoredSummary() {
    StoredMeasurements stored;
    EvaluationChartPanel panel(stored.temp.db, englishTexts());
    // The first entry has 19 samples and gets its figures, the second has 18 and gets the message
    // instead.
    panel.showEntries({stored.store(risingExample(), knownStart(), QString()),
                       stored.store(risingRisks(18), 0, QString())},
                      true);
    const RiskSummaryTable& table = *panel.summaryTable;
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(rowTexts(table, 0),
             (QStringList{QStringLiteral("05.03.2024 08:30:00"), QStringLiteral("53 %"),
                          QStringLiteral("53 %"), QStringLiteral("47 %"), QStringLiteral("83 %")}));
    QCOMPARE(rowTexts(table, 1),
             (QStringList{QStringLiteral("xx.xx.xxxx xx:xx"),
                          QStringLiteral("Measurement time is too short (< 3 h)."), QString(),
                          QString(), QString()}));
    // The message begins in column 1 and spans the four columns of figures, which is why the other
    // three read as empty above.
    QCOMPARE(table.columnSpan(1, 1), 4);
    for (int column : {0, 1})
        QCOMPARE(table.item(1, column)->foreground().color(), QColor(0, 128, 0)); // series 1
    // Figures stay black, whereas the message for the short measurement takes the colour of its
    // series.
    QCOMPARE(table.item(0, 4)->foreground().color(), QColor(Qt::black));
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Maximum of the occured risk"));
    QCOMPARE(table.model()->headerData(4, Qt::Horizontal).toString(),
             QStringLiteral("predicted risk of 8-hour activity"));
    QCOMPARE(table.accessibleName(), englishTexts()[msg::RiskSummaryTableName]);
    // Every row shows, under titles that wrap into their columns.
    QCOMPARE(table.height(), table.horizontalHeader()->height() + 2 * 20 + 2 * table.frameWidth());
    // Titles on a single line would not need more than twice the height of the table's text.
    QVERIFY(table.horizontalHeader()->height() > 2 * table.fontMetrics().height());

    const WorkingTexts german = textsIn(LanguageIndex::German);
    // The entries are not handed over again: the panel has to renew titles, message and notes from
    // what it already shows.
    panel.retranslate(german);
    QCOMPARE(table.item(1, 1)->text(), german[msg::MeasurementTooShortText]);
    QCOMPARE(table.model()->headerData(1, Qt::Horizontal).toString(),
             german[msg::MaximumRiskLabel]);
    QCOMPARE(table.accessibleName(), german[msg::RiskSummaryTableName]);
    QCOMPARE(panel.chartNotes(), QStringLiteral("Bemerkungen\n05.03.2024 08:30:00\n\n"
                                                "xx.xx.xxxx xx:xx\n\n"));
}

void ChartPanelTest::summaryTitlesFitTheirColumns_data() {
    QTest::addColumn<int>("language");
    // The language passes through the table as an int, which needs no metatype declaration of its
    // own.
    QTest::newRow("German") << int(LanguageIndex::German);
    QTest::newRow("English") << int(LanguageIndex::English);
    QTest::newRow("Dutch") << int(LanguageIndex::Dutch);
    QTest::newRow("French") << int(LanguageIndex::French);
}

void ChartPanelTest::summaryTitlesFitTheirColumns() {
    QFETCH(int, language);
    StoredMeasurements stored;
    const WorkingTexts texts = textsIn(LanguageIndex(language));
    EvaluationChartPanel panel(stored.temp.db, texts);
    panel.showEntries({stored.store(risingExample(), knownStart(), QString())}, true);
    // The widths are measured only after the panel is shown and the events posted by then are
    // delivered. Measured earlier, they could be those of an unfinished layout.
    panel.show();
    QCoreApplication::sendPostedEvents();

    // No word of a title is cut, and the label column keeps room for a
    // start.
    const RiskSummaryTable& table = *panel.summaryTable;
    // Title words are measured in the header's font, the label further down in the table's own,
    // since the two may differ.
    const QFontMetrics metrics(table.horizontalHeader()->font());
    // Starts at 1 because column 0 holds the labels and has its own check below.
    for (int column = 1; column < table.columnCount(); ++column) {
        const QString title = table.model()->headerData(column, Qt::Horizontal).toString();
        // A title can wrap only between words, so its longest word decides how wide the column
        // must be.
        for (const QString& word : title.split(QLatin1Char(' ')))
            QVERIFY2(metrics.horizontalAdvance(word) < table.columnWidth(column), qPrintable(word));
    }
    // The label stands beside an icon, so the icon's width is added to that of the text.
    QVERIFY(table.columnWidth(0) >=
            table.iconSize().width() +
                table.fontMetrics().horizontalAdvance(QStringLiteral("05.03.2024 08:30:00")));
    // right() is left + width - 1, the last pixel column of the table. Below the panel's width it
    // still lies inside.
    QVERIFY(table.geometry().right() < panel.width());
}

void ChartPanelTest::moreThanTenEntriesShowTheFirstTen() {
    StoredMeasurements stored;
    QList<EvaluationEntry> entries;
    // Labels run from m0 to m10, one entry more than the chart takes. These entries are never
    // stored, as the panel shows them from memory.
    for (int k = 0; k < 11; ++k)
        entries.append(entryOf(QStringLiteral("m%1").arg(k), {k}));
    EvaluationChartPanel panel(stored.temp.db, englishTexts());
    panel.showEntries(entries, false);
    QCOMPARE(panel.chart().legendLabels().size(), 10);
    QCOMPARE(panel.chart().legendLabels().last(), QStringLiteral("m9"));
    QCOMPARE(panel.summaryTable->rowCount(), 10);
    // m10 is not contained in any of the labels m0 to m9, so a hit could only come from the
    // eleventh entry.
    QVERIFY(!panel.chartNotes().contains(QStringLiteral("m10")));
}

QTEST_MAIN(ChartPanelTest)
#include "test_chart_panel.moc"
