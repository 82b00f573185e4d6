/*
 * Turns a typed birthday into one calendar day or a refusal. readTypedBirthday cuts the text into
 * digit runs and words and looks the words up among Qt's month and weekday names. Without a month
 * word the digits go to fromNumbers, which orders them by the locale's short format; with one they
 * go to withMonthName. Both complete the year through fullYear and let dateOf check the calendar,
 * and the limits of 1800 and today are applied last, for both paths alike.
 */
#include "DateTyping.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <array>
#include <optional>

namespace myovera::datetyping {

namespace {

constexpr int EarliestYear = 1800;
constexpr std::array<QLocale::Language, 4> NameLanguages{QLocale::German, QLocale::English,
                                                         QLocale::Dutch, QLocale::French};

// Lower case, without accents and without a trailing full stop, so that
// "März", "maerz", "Mär." and "févr." compare as people mean them.
QString folded(const QString& word) {
    // Form D splits "ä" into "a" and a combining mark, which the loop then drops as
    // Mark_NonSpacing.
    QString decomposed = word.toLower().normalized(QString::NormalizationForm_D);
    QString plain;
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing && c != QLatin1Char('.'))
            plain += c;
    }
    // "maerz" becomes "marz", just as "März" does. Typed words and locale names both pass through
    // here, so they stay comparable.
    return plain.replace(QLatin1String("ae"), QLatin1String("a"));
}

// The months a word may name: its full name or abbreviation in one of the
// languages, or the first three letters or more of a full name.
QSet<int> monthsNamedBy(const QString& word) {
    const QString typed = folded(word);
    // A set, because one month is often found in several languages but must count once. More than
    // one entry means the word is ambiguous: "jui" begins both juin and juillet and gives {6, 7}.
    QSet<int> months;
    if (typed == QLatin1String("mrz")) // the German abbreviation Qt does not know
        months.insert(3);
    for (QLocale::Language language : NameLanguages) {
        const QLocale locale(language);
        for (int month = 1; month <= 12; ++month) {
            const QString full = folded(locale.monthName(month, QLocale::LongFormat));
            const QString shortName = folded(locale.monthName(month, QLocale::ShortFormat));
            // Locale data can abbreviate a month differently when it stands alone than inside a
            // date, so both forms are tried.
            const QString standalone =
                folded(locale.standaloneMonthName(month, QLocale::ShortFormat));
            if (typed == full || typed == shortName || typed == standalone ||
                (typed.size() >= 3 && full.startsWith(typed)))
                months.insert(month);
        }
    }
    return months;
}

// Unlike months, weekdays match only by full name or abbreviation, not by their first letters.
bool namesAWeekday(const QString& word) {
    const QString typed = folded(word);
    for (QLocale::Language language : NameLanguages) {
        const QLocale locale(language);
        for (int day = 1; day <= 7; ++day) {
            if (typed == folded(locale.dayName(day, QLocale::LongFormat)) ||
                typed == folded(locale.dayName(day, QLocale::ShortFormat)))
                return true;
        }
    }
    return false;
}

// Where day, month and year stand in the locale's short format.
struct FieldOrder {
    // Positions count from 0, so they index the list of typed numbers directly.
    int day;
    int month;
    int year;
};

FieldOrder orderOf(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = format.indexOf(QLatin1Char('d'));
    const qsizetype m = format.indexOf(QLatin1Char('M'));
    const qsizetype y = format.indexOf(QLatin1Char('y'));
    // Counts the letters that stand before this one; a letter is not after itself and adds 0. For
    // "M/d/yy" the letters are at 0, 2 and 5, which gives month 0, day 1, year 2.
    const auto rank = [&](qsizetype at) { return int(at > d) + int(at > m) + int(at > y); };
    return {rank(d), rank(m), rank(y)};
}

std::optional<int> fullYear(const QString& digits, QDate today) {
    const int value = digits.toInt();
    if (digits.size() == 4)
        return value;
    if (digits.size() != 2)
        return std::nullopt;
    const int century = today.year() / 100 * 100;
    // With today in 2024, "24" gives 2024 and "25" gives 1925, since 2025 would lie ahead.
    return century + value <= today.year() ? century + value : century - 100 + value;
}

// QDate refuses days such as 30 February, and 29 February outside leap years, so no day is moved
// into the next month.
TypedDate dateOf(int year, int month, int day) {
    const QDate date(year, month, day);
    if (!date.isValid())
        return {TypedDate::Kind::NotADate, {}};
    return {TypedDate::Kind::Date, date};
}

TypedDate fromNumbers(const QStringList& numbers, const QLocale& locale, QDate today) {
    FieldOrder order = orderOf(locale);
    QStringList fields = numbers;
    if (numbers.size() == 1) {
        // Digits typed without separators: two for day and month, the rest
        // for the year, in the locale's order.
        const QString digits = numbers.first();
        if (digits.size() != 6 && digits.size() != 8)
            return {TypedDate::Kind::NotADate, {}};
        const int yearDigits = int(digits.size()) - 4;
        fields.clear();
        qsizetype at = 0;
        // "15031970" in day, month, year order has four year digits and becomes "15", "03",
        // "1970"; "150370" leaves two for the year.
        for (int rank = 0; rank < 3; ++rank) {
            const int length = rank == order.year ? yearDigits : 2;
            fields << digits.mid(at, length);
            at += length;
        }
    }
    // Also refuses text without any number, such as a lone weekday or a dash.
    if (fields.size() != 3)
        return {TypedDate::Kind::NotADate, {}};
    if (fields[0].size() == 4)
        order = {2, 1, 0}; // year first, as in 1970-03-15
    const QString yearDigits = fields[order.year];
    // A four-digit number in the middle, as in "15 1970 03", ends here when the locale puts the
    // month there.
    if (fields[order.day].size() > 2 || fields[order.month].size() > 2)
        return {TypedDate::Kind::NotADate, {}};
    const std::optional<int> year = fullYear(yearDigits, today);
    if (!year)
        return {TypedDate::Kind::NotADate, {}};
    return dateOf(*year, fields[order.month].toInt(), fields[order.day].toInt());
}

TypedDate withMonthName(int month, const QStringList& numbers, QDate today) {
    if (numbers.size() != 2)
        return {TypedDate::Kind::NotADate, {}};
    // The day has one or two digits, the year two or four; with two digits
    // each the day comes first ("15 Mar 70", "Mar 15 70").
    const QString& first = numbers[0];
    const QString& second = numbers[1];
    // "1970 Mar 15" is year first. With "1970 Mar 1980" this is false, 1970 is taken for the day
    // and is refused as too long.
    const bool firstIsYear = first.size() == 4 && second.size() <= 2;
    const QString day = firstIsYear ? second : first;
    const QString yearDigits = firstIsYear ? first : second;
    if (day.size() > 2)
        return {TypedDate::Kind::NotADate, {}};
    const std::optional<int> year = fullYear(yearDigits, today);
    if (!year)
        return {TypedDate::Kind::NotADate, {}};
    return dateOf(*year, month, day.toInt());
}

} // namespace

TypedDate readTypedBirthday(const QString& text, const QLocale& locale, QDate today) {
    if (text.trimmed().isEmpty())
        return {};
    // Whatever the pattern does not match, such as spaces, commas, slashes and hyphens, only
    // separates tokens. The Unicode option makes "ä" and "é" count as letters.
    static const QRegularExpression Token(QStringLiteral("[0-9]+|[^\\W\\d_]+\\.?"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QStringList numbers;
    QSet<int> named;
    int monthWords = 0;
    for (auto it = Token.globalMatch(text); it.hasNext();) {
        const QString token = it.next().captured();
        if (token.front().isDigit()) {
            numbers << token;
            continue;
        }
        const QSet<int> months = monthsNamedBy(token);
        // Months are tried first, so "mar." is March although it also shortens the French mardi.
        if (months.isEmpty() && namesAWeekday(token))
            continue; // the weekday of a long format
        // An unknown word refuses the whole text instead of being skipped: "15th" fails on "th".
        if (months.isEmpty())
            return {TypedDate::Kind::NotADate, {}};
        named = months;
        ++monthWords;
    }
    TypedDate result;
    if (monthWords == 0)
        result = fromNumbers(numbers, locale, today);
    else if (monthWords == 1 && named.size() == 1)
        result = withMonthName(*named.cbegin(), numbers, today);
    else
        result = {TypedDate::Kind::NotADate, {}};
    // Today itself and the whole of 1800 are still accepted.
    if (result.kind == TypedDate::Kind::Date &&
        (result.date > today || result.date.year() < EarliestYear))
        return {TypedDate::Kind::NotADate, {}};
    return result;
}

} // namespace myovera::datetyping
