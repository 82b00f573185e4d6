// The language chooser on its own: the box lists French before Dutch, so an
// entry's place is not its language's number; what is applied is the
// language of the entry chosen, and only on the tick.
#include "i18n/MessageCatalogue.h"
#include "i18n/ui/LanguageChooser.h"
#include "support/QuietPlatformWarnings.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>

using namespace myovera;
using namespace myovera::test;

Q_DECLARE_METATYPE(LanguageIndex)

class LanguageChooserTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void tickAppliesTheChosenLanguage_data();
    void tickAppliesTheChosenLanguage();
    void crossAppliesNothing();
};

void LanguageChooserTest::tickAppliesTheChosenLanguage_data() {
    QTest::addColumn<int>("entry"); // place in the box; -1: nothing chosen
    QTest::addColumn<QString>("shown");
    QTest::addColumn<LanguageIndex>("language");
    QTest::newRow("first entry") << 0 << "deutsch" << LanguageIndex::German;
    QTest::newRow("second entry") << 1 << "english" << LanguageIndex::English;
    QTest::newRow("third entry") << 2 << QString::fromUtf8("français") << LanguageIndex::French;
    QTest::newRow("fourth entry") << 3 << "nederlands" << LanguageIndex::Dutch;
    QTest::newRow("nothing chosen") << -1 << "" << LanguageIndex::German;
}

void LanguageChooserTest::tickAppliesTheChosenLanguage() {
    QFETCH(int, entry);
    QFETCH(QString, shown);
    QFETCH(LanguageIndex, language);
    QList<int> applied;
    LanguageChooser chooser([&applied](int index) { applied.append(index); });
    chooser.show();
    QCOMPARE(chooser.languageBox->currentIndex(), -1); // nobody's choice made for him
    chooser.languageBox->setCurrentIndex(entry);
    QCOMPARE(chooser.languageBox->currentText(), shown);
    QTest::mouseClick(chooser.applyButton, Qt::LeftButton);
    QCOMPARE(applied, QList<int>{int(language)});
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QVERIFY(!chooser.isVisible());
}

void LanguageChooserTest::crossAppliesNothing() {
    QList<int> applied;
    LanguageChooser chooser([&applied](int index) { applied.append(index); });
    chooser.show();
    chooser.languageBox->setCurrentIndex(1);
    QTest::mouseClick(chooser.cancelButton, Qt::LeftButton);
    QCOMPARE(applied, QList<int>());
    QCOMPARE(chooser.result(), int(QDialog::Rejected));
    QVERIFY(!chooser.isVisible());
}

QTEST_MAIN(LanguageChooserTest)
#include "test_language_chooser.moc"
