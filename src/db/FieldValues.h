#pragma once

#include "TableDefinitions.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QVariant>
#include <optional>

namespace myovera::fieldvalues {

// Values are stored in forms that ordinary SQLite tools read: dates as
// "yyyy-MM-dd", date/times as "yyyy-MM-dd HH:mm:ss.zzz" (local time, to the
// millisecond), blobs as bytes. An invalid date or date/time is stored as NULL.

QString dateTimeText(const QDateTime& value);
QString dateText(QDate value);

// The stored form of value for a field of the given kind; nothing when value
// does not fit the kind. A null value stays null.
std::optional<QVariant> toStored(FieldKind kind, const QVariant& value);

// The program's form of a stored value: qlonglong, QString, QDate, QDateTime
// or QByteArray; an invalid QVariant for NULL.
QVariant fromStored(FieldKind kind, const QVariant& stored);

// The text of a value in a list: dates in the short date format (the
// locale's date with a four-digit year), date/times with the long time
// format added, blobs not at all.
QString displayText(FieldKind kind, const QVariant& value, const QLocale& locale = QLocale());

QString shortDateFormat(const QLocale& locale = QLocale());
QString shortDate(QDate date, const QLocale& locale = QLocale());
QString longTime(QTime time, const QLocale& locale = QLocale());

} // namespace myovera::fieldvalues
