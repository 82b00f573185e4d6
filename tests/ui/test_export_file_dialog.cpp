// The save dialog of the exports: the chosen file type decides the suffix of
// the file that is written.
#include "ui/ExportFileDialog.h"

#include <QTest>

using namespace myovera;

class ExportFileDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenTypeDecidesTheSuffix_data();
    void chosenTypeDecidesTheSuffix();
};

// chosen is the index into the test's filter list: 0 is EDF, 1 and 2 are the two CSV types. A
// suffix that belongs to one of the filters is replaced in either case of letters, while a foreign
// one such as .txt is kept.
void ExportFileDialogTest::chosenTypeDecidesTheSuffix_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("proposed name, proposed type") << "/d/Eva.edf" << 0 << "/d/Eva.edf";
    QTest::newRow("proposed name, other type") << "/d/Eva.edf" << 1 << "/d/Eva.csv";
    QTest::newRow("upper case suffix") << "/d/Eva.EDF" << 2 << "/d/Eva.csv";
    QTest::newRow("two types, one suffix") << "/d/Eva.csv" << 2 << "/d/Eva.csv";
    QTest::newRow("a suffix of the user's") << "/d/Eva.txt" << 1 << "/d/Eva.txt";
    // Only the part after the last dot counts as the suffix: .edf goes, and the dots of 05.03.2024
    // stay.
    QTest::newRow("dotted name") << "/d/Myovera_05.03.2024.edf" << 1 << "/d/Myovera_05.03.2024.csv";
}

void ExportFileDialogTest::chosenTypeDecidesTheSuffix() {
    QFETCH(QString, path);
    QFETCH(int, chosen);
    QFETCH(QString, written);
    const QStringList filters{QStringLiteral("EDF+ file (*.edf)"),
                              QStringLiteral("CSV, comma-separated (*.csv)"),
                              QStringLiteral("CSV, semicolon-separated (*.csv)")};
    QCOMPARE(withChosenSuffix(path, filters, chosen), written);
}

// The function under test works on strings alone, so no GUI application is needed.
QTEST_GUILESS_MAIN(ExportFileDialogTest)
#include "test_export_file_dialog.moc"
