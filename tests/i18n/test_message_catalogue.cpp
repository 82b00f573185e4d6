// The message catalogue compiled into the program.
#include "i18n/MessageCatalogue.h"

#include <QTest>

using namespace myovera;

namespace {
// Checks the catalogue's texts by row number and language. Some tests sweep through the rows for
// gaps and forgotten translations, others compare chosen texts letter by letter, and the last two
// cover the conversion of a number to a language and the set of texts in use. Tests that read
// texts build their own catalogue, so they can run in any order. A language added to the
// enumeration is swept for gaps only once it is listed here too.
constexpr LanguageIndex AllLanguages[] = {LanguageIndex::German, LanguageIndex::English,
                                          LanguageIndex::Dutch, LanguageIndex::French};
}

class MessageCatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyRowExistsInEveryLanguage();
    void givenTextsStandExactly_data();
    void givenTextsStandExactly();
    void closingQuestionHasAFormPerEdition_data();
    void closingQuestionHasAFormPerEdition();
    void translationsAreNotMerelyTheEnglishText();
    void indexAboveThreeIsGerman();
    void workingTextsFollowTheAppliedLanguage();
};

void MessageCatalogueTest::everyRowExistsInEveryLanguage() {
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    int rows = 0;
    // Row numbers may have gaps, so absent rows are passed over here; the checks after the loop
    // limit how much may be absent.
    for (int row = 0; row < MessageRowCount; ++row) {
        if (!catalogue.hasRow(row))
            continue;
        ++rows;
        for (LanguageIndex language : AllLanguages) {
            const QString& text = catalogue.text(row, language);
            // A failed QVERIFY2 leaves the function at once, so the message has to name the row
            // and language where the sweep stopped.
            QVERIFY2(!text.isEmpty(),
                     qPrintable(QStringLiteral("row %1, language %2").arg(row).arg(int(language))));
            // Line breaks inside a text are a plain line feed, as in the closing question below.
            QVERIFY2(!text.contains(QLatin1Char('\r')), qPrintable(QString::number(row)));
        }
    }
    // Rows the program reads everywhere must be there.
    for (int row : {0, 3, 8, 11, 12, 19, 21, 24, 25, 26, 31, 77, 257, 258, 290, 291})
        QVERIFY2(catalogue.hasRow(row), qPrintable(QString::number(row)));
    // An empty catalogue would pass the loop above, since each row would be skipped; the count
    // rules out one that is largely empty.
    QVERIFY(rows > 250);
}

void MessageCatalogueTest::givenTextsStandExactly_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts"); // German, English, Dutch, French
    // The row number doubles as the name of the test row in the output. The literals hold umlauts
    // and accents, so each is decoded as UTF-8 before it is compared.
    auto row = [](int number, const char* de, const char* en, const char* nl, const char* fr) {
        QTest::addRow("%d", number) << number
                                    << QStringList{QString::fromUtf8(de), QString::fromUtf8(en),
                                                   QString::fromUtf8(nl), QString::fromUtf8(fr)};
    };
    // The rows whose texts are fixed in all four languages.
    row(0, "Myovera - Steuerfenster", "Myovera - Control Window", "Myovera  -  Besturingsscherm",
        "Myovera - fenêtre de commande");
    row(3, "Messung vorbereiten/starten", "Prepare/start measurement",
        "Meting voorbereiden/starten", "préparer/lancer mesurage");
    row(4, "Messwerte aus laufender Messung anzeigen", "Show data of current measurement",
        "Meetwaarden van de lopende meting bekijken", "montrer valeurs mesurées actuelles");
    row(5, "Messwerte auswerten und Berichte erstellen", "Analyse data and create report",
        "Meetwaarden beoordelen en rapportages opstellen",
        "analyser valeurs mesurées et créer rapport");
    row(7, "Optionen / Hilfe", "Options / Help", "Opties / Help", "options / support");
    // German and English read the same here, which is why translationsAreNotMerelyTheEnglishText
    // exempts row 8 for German.
    row(8, "Myovera Version V1.20", "Myovera Version V1.20", "Myovera Versie V1.20",
        "Myovera version V1.20");
    // The blank after the colon belongs to the text in all four languages and is compared too.
    row(11, "verbundenes Myovera: ", "connected Myovera: ", "verbonden Myovera: ",
        "Myovera connecté: ");
    row(12, "kein Gerät", "no device", "geen apparaat aangesloten", "aucun appareil");
    row(18, "Abbruch", "Cancel", "Annuleer", "arrêter");
    row(19, "Weiter", "Next", "Verder", "continuer");
    row(20, "Starte Kalibrierung", "Start Calibration", "Start kalibreren", "lancer étalonnage");
    row(21, "Zurück", "Back", "Terug", "retourner");
    row(23, "Fertig", "Done", "Klaar", "complet");
    row(59, "RSI", "RSI", "RSI", "RSI");
    row(60, "Versp.", "Hard.", "Verkr.", "contr.");
    row(61, "ohne Beschw.", "w/o Compl.", "geen last", "sans prob.");
    row(62, "mit Beschw.", "with Compl.", "wel last", "avec prob.");
    row(184, "Sprachauswahl", "Language", "Taal keuze", "sélection de langues");
    row(242, "Schließen", "Close", "Sluiten", "fermer");
    row(257, "Ja", "Yes", "Ja", "oui");
    row(258, "Nein", "No", "Nee", "non");
    row(284, "männlich", "male", "mannelijk", "masculin");
    row(285, "weiblich", "female", "vrouwelijk", "féminin");
}

void MessageCatalogueTest::givenTextsStandExactly() {
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    // The language's number picks the expected text, so the lists above must keep the order German
    // 0, English 1, Dutch 2, French 3.
    for (LanguageIndex language : AllLanguages)
        QCOMPARE(catalogue.text(row, language), texts[int(language)]);
}

void MessageCatalogueTest::closingQuestionHasAFormPerEdition_data() {
    // The language travels as a plain int, which a test table takes without a metatype
    // declaration; the test casts it back.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("workstation");
    QTest::addColumn<QString>("compact");
    auto row = [](const char* name, LanguageIndex language, const char* workstation,
                  const char* compact) {
        QTest::newRow(name) << int(language) << QString::fromUtf8(workstation)
                            << QString::fromUtf8(compact);
    };
    // In each language the two forms differ only by the bracketed sentence about the database; the
    // line break before the question is in both.
    row("German", LanguageIndex::German,
        "Das Beenden des Programms löscht alle Diagramme! (Messdaten und gespeicherte Berichte "
        "mit Diagrammen in der Datenbank bleiben erhalten)\nMöchten Sie das Myovera-Programm "
        "wirklich schließen?",
        "Das Beenden des Programms löscht alle Diagramme!\nMöchten Sie das Myovera-Programm "
        "wirklich schließen?");
    row("English", LanguageIndex::English,
        "Closing the program clears all diagrams! (Measurement data and stored reports with "
        "diagrams in the database remain)\nDo you really want to close the Myovera-Program?",
        "Closing the program clears all diagrams!\nDo you really want to close the "
        "Myovera-Program?");
    row("Dutch", LanguageIndex::Dutch,
        "Bij het beëindigen van het programma worden alle grafieken gewist! (De gegevens van de "
        "meting en de opgeslagen rapporten met diagrammen in het gegevensbestand blijven)\nWeet "
        "u zeker dat u het programma wilt afsluiten?",
        "Bij het beëindigen van het programma worden alle grafieken gewist!\nWeet u zeker dat u "
        "het programma wilt afsluiten?");
    row("French", LanguageIndex::French,
        "La fermeture du programme efface tous les diagrammes! (Les données de mesure et les "
        "rapports stockés avec des diagrammes dans la base de données demeurent)\nÊtes-vous sûr "
        "que vous voulez fermer le programme Myovera?",
        "La fermeture du programme efface tous les diagrammes!\nÊtes-vous sûr que vous voulez "
        "fermer le programme Myovera?");
}

void MessageCatalogueTest::closingQuestionHasAFormPerEdition() {
    QFETCH(int, language);
    QFETCH(QString, workstation);
    QFETCH(QString, compact);
    const auto index = LanguageIndex(language);
    // The edition is fixed when a catalogue is constructed, so each form needs its own. The
    // temporary lives until the comparison is done, so even a text returned by reference stays
    // valid.
    QCOMPARE(MessageCatalogue(MessageCatalogue::Edition::Workstation).text(24, index), workstation);
    QCOMPARE(MessageCatalogue(MessageCatalogue::Edition::Compact).text(24, index), compact);
}

void MessageCatalogueTest::translationsAreNotMerelyTheEnglishText() {
    // Units, abbreviations, the product name and the web address read the
    // same in every language.
    const QList<int> sameByNature = {59, 67, 68, 69, 70, 71, 72, 73, 196, 243, 246, 273, 286};
    // Words one language shares with English.
    const QList<QPair<int, LanguageIndex>> sharedWords = {
        {8, LanguageIndex::German},   // "Version"
        {303, LanguageIndex::French}, // "Patients"
    };
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    for (int row = 0; row < MessageRowCount; ++row) {
        // A row in sameByNature is skipped for all languages, while a pair in sharedWords frees
        // just one: row 303 is still checked in German and Dutch.
        if (!catalogue.hasRow(row) || sameByNature.contains(row))
            continue;
        const QString& english = catalogue.text(row, LanguageIndex::English);
        for (LanguageIndex language :
             {LanguageIndex::German, LanguageIndex::Dutch, LanguageIndex::French}) {
            if (sharedWords.contains(qMakePair(row, language)))
                continue;
            QVERIFY2(catalogue.text(row, language) != english,
                     qPrintable(QStringLiteral("row %1, language %2").arg(row).arg(int(language))));
        }
    }
}

// Numbers outside 0 to 3 fall back to German, below the range as well as above it: 7 and -1 both
// give German, while 3 is the last with a language of its own.
void MessageCatalogueTest::indexAboveThreeIsGerman() {
    QCOMPARE(MessageCatalogue::languageFromIndex(7), LanguageIndex::German);
    QCOMPARE(MessageCatalogue::languageFromIndex(-1), LanguageIndex::German);
    QCOMPARE(MessageCatalogue::languageFromIndex(3), LanguageIndex::French);
}

void MessageCatalogueTest::workingTextsFollowTheAppliedLanguage() {
    const MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
    WorkingTexts texts;
    // Before the first fill a lookup gives an empty text. A null QString equals an empty one, so
    // the comparison accepts either.
    QCOMPARE(texts[msg::YesButton], QString());
    // The language is settled here once; the lookups that follow name only the message.
    texts.fill(catalogue, LanguageIndex::Dutch);
    QCOMPARE(texts[msg::YesButton], QStringLiteral("Ja"));
    // "Ja" would be right for German too; "Nee" is what tells Dutch from the German "Nein".
    QCOMPARE(texts[msg::NoButton], QStringLiteral("Nee"));
    // Rows run from 0 to MessageRowCount - 1, so this is the first number past the end, and it has
    // to give an empty text even while the set is filled.
    QCOMPARE(texts[msg::Id(MessageRowCount)], QString()); // beyond the catalogue
    // Clearing returns the set to its state before the fill, so no Dutch text may remain.
    texts.clear();
    QCOMPARE(texts[msg::YesButton], QString());
}

// The texts need no window or graphics, so the test runs with a core application and without a
// display.
QTEST_GUILESS_MAIN(MessageCatalogueTest)
#include "test_message_catalogue.moc"
