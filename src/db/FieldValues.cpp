/*
 * Converts values between the form the database holds and the form the program works with, and
 * formats them for display. toStored() and fromStored() are counterparts that switch on the field
 * kind, and the date texts the one writes are in layouts the other parses. The functions share no
 * changing state. Stored texts use the fixed formats below, display texts depend on a locale.
 */
#include "FieldValues.h"

namespace myovera::fieldvalues {

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

// Takes the first format that matches the whole text. A date alone becomes the start of that day,
// and text that matches nothing gives an invalid QDateTime.
QDateTime parseDateTime(const QString& text) {
    // Our own form first; the shorter forms are what other tools tend to write.
    for (const QString& format :
         {DateTimeFormat, QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm"),
          QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"), QStringLiteral("yyyy-MM-ddTHH:mm:ss")}) {
        const QDateTime value = QDateTime::fromString(text, format);
        if (value.isValid())
            return value;
    }
    const QDate date = QDate::fromString(text, DateFormat);
    return date.isValid() ? date.startOfDay() : QDateTime();
}

// "yyyy-MM-dd", possibly followed by a time; read by hand, as lists of
// thousands of patients read their birthdays this way.
QDate parseDate(const QString& text) {
    // The size is checked first so that the fixed positions can be read. Whatever follows the
    // tenth character is ignored.
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return QDate();
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (int i = starts[part]; i < starts[part] + lengths[part]; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return QDate();
            // Digits add up from the left: "2024" goes 2, 20, 202, 2024.
            parts[part] = parts[part] * 10 + (c - u'0');
        }
    }
    // Digits that form no real date, such as 2023-02-30, give an invalid QDate, which fromStored()
    // turns into an invalid QVariant.
    return QDate(parts[0], parts[1], parts[2]);
}

} // namespace

QString dateTimeText(const QDateTime& value) {
    // The text carries no zone, so a value from another zone has to become local time first.
    return value.toLocalTime().toString(DateTimeFormat);
}

QString dateText(QDate value) {
    return value.toString(DateFormat);
}

// Two empty results must be kept apart: an optional holding a null QVariant means "store NULL", an
// empty optional means "refused". For a Date field, "" gives the first and "abc" the second.
std::optional<QVariant> toStored(FieldKind kind, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (kind) {
    case FieldKind::Integer: {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    case FieldKind::Text:
        if (!value.canConvert<QString>())
            return std::nullopt;
        return QVariant(value.toString());
    case FieldKind::Date: {
        if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) {
            const QDate date =
                value.typeId() == QMetaType::QDate ? value.toDate() : value.toDateTime().date();
            // An invalid date object becomes NULL, while unreadable text below is refused.
            return date.isValid() ? QVariant(dateText(date)) : QVariant();
        }
        const QString text = value.toString();
        if (text.isEmpty())
            return QVariant();
        // The text must be the date alone: "2024-03-05 10:00" is refused here, although
        // parseDate() would read its date.
        const QDate date = QDate::fromString(text, DateFormat);
        return date.isValid() ? std::optional<QVariant>(dateText(date)) : std::nullopt;
    }
    case FieldKind::DateTime: {
        if (value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate) {
            const QDateTime dateTime = value.typeId() == QMetaType::QDate
                                           ? value.toDate().startOfDay()
                                           : value.toDateTime();
            return dateTime.isValid() ? QVariant(dateTimeText(dateTime)) : QVariant();
        }
        const QString text = value.toString();
        if (text.isEmpty())
            return QVariant();
        const QDateTime dateTime = parseDateTime(text);
        // The parsed value is written out again in one form, so "2024-03-05 10:15" is stored as
        // "2024-03-05 10:15:00.000" and equal times compare equal as text.
        return dateTime.isValid() ? std::optional<QVariant>(dateTimeText(dateTime)) : std::nullopt;
    }
    case FieldKind::Blob:
        if (value.typeId() != QMetaType::QByteArray)
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

// Stored content that can't be read as the kind gives the same invalid QVariant as NULL, so
// callers can't tell the two apart.
QVariant fromStored(FieldKind kind, const QVariant& stored) {
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (kind) {
    case FieldKind::Integer: {
        bool ok = false;
        const qlonglong number = stored.toLongLong(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    case FieldKind::Text:
        return stored.toString();
    case FieldKind::Date: {
        // The server gives dates as such, the file as text.
        const QDate date =
            stored.typeId() == QMetaType::QDate ? stored.toDate() : parseDate(stored.toString());
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case FieldKind::DateTime: {
        const QDateTime dateTime = stored.typeId() == QMetaType::QDateTime
                                       ? stored.toDateTime()
                                       : parseDateTime(stored.toString());
        return dateTime.isValid() ? QVariant(dateTime) : QVariant();
    }
    case FieldKind::Blob:
        return stored.toByteArray();
    }
    return QVariant();
}

QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Turns "dd.MM.yy" into "dd.MM.yyyy". Without the check, a format that already has "yyyy"
    // would end up with eight letters, as both pairs would be replaced.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString shortDate(QDate date, const QLocale& locale) {
    return locale.toString(date, shortDateFormat(locale));
}

QString longTime(QTime time, const QLocale& locale) {
    // The locale's time with seconds, without the zone name some locales add.
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Removing the zone letter from a format like "HH:mm:ss t" leaves a space behind, which
    // trimmed() takes off.
    format.remove(QLatin1Char('t'));
    return locale.toString(time, format.trimmed());
}

QString displayText(FieldKind kind, const QVariant& value, const QLocale& locale) {
    if (!value.isValid())
        return QString();
    switch (kind) {
    case FieldKind::Date:
        return shortDate(value.toDate(), locale);
    case FieldKind::DateTime: {
        const QDateTime dateTime = value.toDateTime();
        return shortDate(dateTime.date(), locale) + QLatin1Char(' ') +
               longTime(dateTime.time(), locale);
    }
    case FieldKind::Blob:
        return QString();
    case FieldKind::Integer:
    case FieldKind::Text:
        // Numbers appear as plain digits, without the locale's grouping.
        return value.toString();
    }
    return QString();
}

} // namespace myovera::fieldvalues
