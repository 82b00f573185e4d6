// The message catalogue compiled into the program.
#include "i18n/MessageCatalogue.h"

#include <QTest>

using namespace myovera;

namespace {
constexpr LanguageIndex AllLanguages[] = {LanguageIndex::German, LanguageIndex::English,
                                          LanguageIndex::Dutch, LanguageIndex::French};
}

class MessageCatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyRowExistsInEveryLanguage();
    void givenTextsStandExactly_data();
    void givenTextsStandExactly();
    void closingQuestionHasAFormPerEdition();
    void indexAboveThreeIsGerman();
    void workingTextsFollowTheAppliedLanguage();
};

void MessageCatalogueTest::everyRowExistsInEveryLanguage() {
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    int rows = 0;
    for (int row = 0; row < MessageRowCount; ++row) {
        if (!catalogue.hasRow(row))
            continue;
        ++rows;
        for (LanguageIndex language : AllLanguages) {
            const QString& text = catalogue.text(row, language);
            QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("row %1, language %2")
                                                     .arg(row)
                                                     .arg(int(language))));
            QVERIFY2(!text.contains(QLatin1Char('\r')), qPrintable(QString::number(row)));
        }
    }
    // Rows the program reads everywhere must be there.
    for (int row : {0, 3, 8, 11, 12, 19, 21, 24, 25, 26, 31, 77, 257, 258, 290})
        QVERIFY2(catalogue.hasRow(row), qPrintable(QString::number(row)));
    QVERIFY(rows > 250);
}

void MessageCatalogueTest::givenTextsStandExactly_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts"); // German, English, Dutch, French
    auto row = [](int number, const char* de, const char* en, const char* nl, const char* fr) {
        QTest::addRow("%d", number)
            << number
            << QStringList{QString::fromUtf8(de), QString::fromUtf8(en), QString::fromUtf8(nl),
                           QString::fromUtf8(fr)};
    };
    row(3, "Messung vorbereiten/starten", "Prepare/start measurement", "Meting voorbereiden/starten",
        "préparer/lancer mesurage");
    row(11, "verbundenes Myovera: ", "connected Myovera: ", "verbonden Myovera: ",
        "Myovera connecté: ");
    row(19, "Weiter", "Next", "Verder", "continuer");
    row(242, "Schließen", "Close", "Sluiten", "fermer");
    row(284, "männlich", "male", "mannelijk", "masculin");
    row(0, "Myovera - Steuerfenster", "Myovera - Control Window", "Myovera  -  Besturingsscherm",
        "Myovera - fenêtre de commande");
    row(8, "Myovera Version V1.20", "Myovera Version V1.20", "Myovera Versie V1.20",
        "Myovera version V1.20");
}

void MessageCatalogueTest::givenTextsStandExactly() {
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    for (LanguageIndex language : AllLanguages)
        QCOMPARE(catalogue.text(row, language), texts[int(language)]);
}

void MessageCatalogueTest::closingQuestionHasAFormPerEdition() {
    const MessageCatalogue workstation(MessageCatalogue::Edition::Workstation);
    const MessageCatalogue compact(MessageCatalogue::Edition::Compact);
    QCOMPARE(compact.text(24, LanguageIndex::English),
             QStringLiteral("Closing the program clears all diagrams!\n"
                            "Do you really want to close the Myovera-Program?"));
    QVERIFY(workstation.text(24, LanguageIndex::English)
                .contains(QStringLiteral("(Measurement data and stored reports")));
    QCOMPARE(compact.text(25, LanguageIndex::French), workstation.text(25, LanguageIndex::French));
}

void MessageCatalogueTest::indexAboveThreeIsGerman() {
    QCOMPARE(MessageCatalogue::languageFromIndex(7), LanguageIndex::German);
    QCOMPARE(MessageCatalogue::languageFromIndex(-1), LanguageIndex::German);
    QCOMPARE(MessageCatalogue::languageFromIndex(3), LanguageIndex::French);
}

void MessageCatalogueTest::workingTextsFollowTheAppliedLanguage() {
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    QCOMPARE(texts[257], QString());
    texts.fill(catalogue, LanguageIndex::Dutch);
    QCOMPARE(texts[257], QStringLiteral("Ja"));
    QCOMPARE(texts[258], QStringLiteral("Nee"));
    QCOMPARE(texts[291], QString()); // beyond the catalogue
    texts.clear();
    QCOMPARE(texts[257], QString());
}

QTEST_GUILESS_MAIN(MessageCatalogueTest)
#include "test_message_catalogue.moc"
