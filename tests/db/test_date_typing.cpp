// Birthdays as people type them: short and long formats, month names in four
// languages, and text that names no day is refused rather than guessed.
#include "db/DateTyping.h"

#include <QTest>

using namespace myovera;
using namespace myovera::datetyping;

namespace {

// A fixed day in place of the clock keeps the results the same whenever the tests run. Two rules
// lean on it: how a two-digit year gets its century, and that a birthday may not lie in the
// future.
const QDate Today(2026, 12, 13);
const QDate MarchFifteenth(1970, 3, 15);

QLocale localeNamed(const char* name) {
    return QLocale(QString::fromLatin1(name));
}

} // namespace

class DateTypingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedTextGivesTheDayTyped_data();
    void typedTextGivesTheDayTyped();
    void textThatNamesNoDayIsRefused_data();
    void textThatNamesNoDayIsRefused();
    void emptyTextIsNoBirthday();
    void everyMonthNameOfTheFourLanguagesIsRead();
};

void DateTypingTest::typedTextGivesTheDayTyped_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("expected");
    // The label joins locale and text, so a failing row names its own input. Typed text is decoded
    // as UTF-8 because rows such as "15. März 1970" hold letters outside ASCII. Rows that leave
    // out the third argument expect MarchFifteenth.
    const auto row = [](const char* locale, const char* typed, QDate expected = MarchFifteenth) {
        QTest::addRow("%s: %s", locale, typed)
            << QString::fromLatin1(locale) << QString::fromUtf8(typed) << expected;
    };
    // The short formats, with four- and two-digit years and without separators.
    row("de_DE", "15.03.1970");
    // Read as 2070 the day would lie after Today, so 70 has to become 1970.
    row("de_DE", "15.3.70");
    row("de_DE", "15031970");
    row("en_GB", "15/03/1970");
    // The locale decides the order of day and month: en_US puts the month first, while the en_GB
    // row above has the day first.
    row("en_US", "3/15/1970");
    row("en_US", "03151970");
    row("nl_NL", "15-03-1970");
    row("fr_FR", "15/03/1970");
    row("de_DE", "1970-03-15");
    row("de_DE", "1.1.20", QDate(2020, 1, 1)); // the latest year not after today
    // 1 January 2027 is after 13 December 2026, so the year falls back a century to 1927, while 20
    // in the row above stays 2020.
    row("de_DE", "1.1.27", QDate(1927, 1, 1));
    // Month names and abbreviations of all four languages, whatever the locale.
    row("en_GB", "15 Mar 1970");
    row("en_US", "15 Mar 1970");
    row("en_US", "Mar 15, 1970");
    row("en_US", "March 15 1970");
    row("de_DE", "15 Mar 1970");
    row("de_DE", "15. März 1970");
    row("de_DE", "15. Mrz. 1970");
    row("de_DE", "15 maerz 1970");
    row("nl_NL", "15 mrt 1970");
    row("nl_NL", "15 maart 1970");
    row("fr_FR", "15 mars 1970");
    row("fr_FR", "15 févr. 1970", QDate(1970, 2, 15));
    // The name is typed without its accent and still has to be read as December.
    row("fr_FR", "15 decembre 1969", QDate(1969, 12, 15));
    row("en_GB", "1970 Mar 15");
    // The long formats, with the weekday.
    row("de_DE", "Sonntag, 15. März 1970");
    row("en_US", "Sunday, March 15, 1970");
    row("nl_NL", "zondag 15 maart 1970");
    row("fr_FR", "dimanche 15 mars 1970");
}

void DateTypingTest::typedTextGivesTheDayTyped() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, expected);
    const TypedDate read = readTypedBirthday(typed, QLocale(locale), Today);
    // Casting the scoped enum to int lets a failed comparison print both values.
    QCOMPARE(int(read.kind), int(TypedDate::Kind::Date));
    QCOMPARE(read.date, expected);
}

void DateTypingTest::textThatNamesNoDayIsRefused_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    const auto row = [](const char* locale, const char* typed) {
        QTest::addRow("%s: %s", locale, typed)
            << QString::fromLatin1(locale) << QString::fromUtf8(typed);
    };
    row("de_DE", "31.02.1970");  // no such day
    row("en_US", "15/3/1970");   // month 15
    row("de_DE", "15.03");       // no year
    row("de_DE", "15 Foo 1970"); // no month
    row("fr_FR", "15 jui 1970"); // juin or juillet
    row("de_DE", "15 Mar Apr 1970");
    row("de_DE", "15.03.2027"); // after today: not a birthday
    row("de_DE", "15.03.1700"); // before 1800
    // Nine digits without separators; the unseparated rows that are accepted have eight.
    row("de_DE", "150370123");
    row("de_DE", "a while ago");
}

void DateTypingTest::textThatNamesNoDayIsRefused() {
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    const TypedDate read = readTypedBirthday(typed, QLocale(locale), Today);
    QCOMPARE(int(read.kind), int(TypedDate::Kind::NotADate));
    // A refusal must not carry a half-read day along for a caller that looks only at the date.
    QVERIFY(!read.date.isValid());
}

void DateTypingTest::emptyTextIsNoBirthday() {
    for (const char* typed : {"", "   "}) {
        const TypedDate read =
            readTypedBirthday(QString::fromLatin1(typed), localeNamed("de_DE"), Today);
        // Blank text has a kind of its own, so a caller can tell a field left empty from a typing
        // error.
        QCOMPARE(int(read.kind), int(TypedDate::Kind::Empty));
    }
}

void DateTypingTest::everyMonthNameOfTheFourLanguagesIsRead() {
    // The names come from each of the four languages, but the text is read under de_DE throughout,
    // so a name is found without help from its own locale.
    for (const char* language : {"de_DE", "en_GB", "nl_NL", "fr_FR"}) {
        const QLocale names = localeNamed(language);
        for (int month = 1; month <= 12; ++month) {
            for (QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
                const QString typed =
                    QStringLiteral("3 %1 1981").arg(names.monthName(month, format));
                const TypedDate read = readTypedBirthday(typed, localeNamed("de_DE"), Today);
                // The message holds the typed text, since this loop has no data row to name the
                // month and format that failed.
                QVERIFY2(read.date == QDate(1981, month, 3), qPrintable(typed));
            }
        }
    }
}

QTEST_GUILESS_MAIN(DateTypingTest)
#include "test_date_typing.moc"
