// The report title field: a title longer than a stored title may be is cut,
// and the field says so instead of dropping the rest silently.
#include "db/ReportRows.h"
#include "i18n/MessageCatalogue.h"
#include "reports/ui/ReportTitlePanel.h"
#include "support/QuietPlatformWarnings.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace myovera;

// Drives a shown ReportTitlePanel with simulated typing and pasting and checks that the title
// field keeps at most ReportTitleLength characters. A data row gives how many characters are
// typed, how many are then pasted, and whether a cut must be noted. The note has to appear both as
// a visible label and as the field's accessible description, and both have to go once the title is
// shortened.
class ReportTitleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { test::quietPlatformWarnings(); }
    void longTitleIsCutAndSaysSo_data();
    void longTitleIsCutAndSaysSo();
};

void ReportTitleTest::longTitleIsCutAndSaysSo_data() {
    QTest::addColumn<int>("typed");  // characters typed one by one
    QTest::addColumn<int>("pasted"); // then characters pasted at once
    QTest::addColumn<bool>("noted");
    const int most = int(ReportTitleLength);
    QTest::newRow("short title") << 10 << 0 << false;
    QTest::newRow("typed up to the limit") << most << 0 << false;
    QTest::newRow("typed one more") << most + 1 << 0 << true;
    QTest::newRow("pasted up to the limit") << 0 << most << false;
    QTest::newRow("pasted 300 characters") << 0 << 300 << true;
    // Typed and pasted characters count together, 200 + 100 = 300, so this row expects a cut just
    // as 300 pasted at once does.
    QTest::newRow("pasted after typing") << 200 << 100 << true;
}

void ReportTitleTest::longTitleIsCutAndSaysSo() {
    QFETCH(int, typed);
    QFETCH(int, pasted);
    QFETCH(bool, noted);
    MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    texts.fill(catalogue, LanguageIndex::English);
    ReportTitlePanel panel(texts);
    // A child widget counts as visible only once its window is shown, so without this the note
    // would read as hidden in every row.
    panel.show();
    QLineEdit* title = panel.titleEdit;

    QTest::keyClicks(title, QString(typed, QLatin1Char('a')));
    if (pasted > 0) {
        QApplication::clipboard()->setText(QString(pasted, QLatin1Char('b')));
        QTest::keySequence(title, QKeySequence::Paste);
    }
    const int most = int(ReportTitleLength);
    QCOMPARE(title->text().size(), std::min(typed + pasted, most));
    QCOMPARE(panel.titleCutNote->isVisible(), noted);
    QCOMPARE(title->accessibleDescription().isEmpty(), !noted);
    if (!noted)
        return;
    QCOMPARE(panel.titleCutNote->text(), texts[msg::ReportTitleCutNote]);

    // Shorter again, the note goes.
    QTest::keyClick(title, Qt::Key_Backspace);
    QVERIFY(!panel.titleCutNote->isVisible());
    QVERIFY(title->accessibleDescription().isEmpty());
}

QTEST_MAIN(ReportTitleTest)
#include "test_report_title.moc"
