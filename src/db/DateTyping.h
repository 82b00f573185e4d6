#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace myovera::datetyping {

// What a typed date came to.
struct TypedDate {
    enum class Kind { Empty, Date, NotADate };
    Kind kind = Kind::Empty;
    QDate date; // valid for Kind::Date only
};

// Reads a birthday as people type it: in the locale's short format (with a two-
// or four-digit year, or its digits without separators), in its long format,
// or with the month's name or abbreviation in German, English, Dutch or
// French ("15 Mar 1970", "15. März 1970", "Mar 15, 1970", "15 mrt 1970").
// Numbers alone follow the order of day, month and year in the locale's
// short format. A two-digit year is the latest year that does not lie after
// today; digits with the year first read as year, month, day. Anything that
// does not name exactly one calendar day between 1800 and today is not a
// date: never a guess at another day.
TypedDate readTypedBirthday(const QString& text, const QLocale& locale, QDate today);

} // namespace myovera::datetyping
