/*
 * Packs a measurement into its fixed-size blob and back, and converts its start between a day
 * number and a calendar date and time. toBytes() and fromBytes() share the offsets below, so a
 * change of layout reaches both. The measurementstart functions work on the start alone.
 */
#include "MeasurementRecord.h"

#include "FieldValues.h"

#include <QtEndian>
#include <bit>
#include <cmath>

namespace myovera {

namespace {

constexpr int RiskAt = 8;
constexpr int LevelAt = RiskAt + MeasurementRecord::MaxSamples;  // 128
constexpr int CountAt = LevelAt + MeasurementRecord::MaxSamples; // 248
// Stops the build when the layout no longer fills the blob exactly: 8 + 120 + 120 + 8 = 256.
static_assert(CountAt + 8 == MeasurementRecord::Size);

} // namespace

QByteArray MeasurementRecord::toBytes() const {
    QByteArray bytes(Size, '\0');
    qToLittleEndian(std::bit_cast<quint64>(Start), bytes.data());
    for (int i = 0; i < MaxSamples; ++i) {
        bytes[RiskAt + i] = char(Risk[i]);
        bytes[LevelAt + i] = char(Level[i]);
    }
    bytes[CountAt] = char(Count);
    return bytes;
}

MeasurementRecord MeasurementRecord::fromBytes(QByteArrayView bytes) {
    // Cutting or padding to Size first keeps the fixed offsets below in range for a blob of any
    // length, even an empty one.
    QByteArray full = bytes.first(std::min<qsizetype>(bytes.size(), Size)).toByteArray();
    full.append(Size - full.size(), '\0');
    MeasurementRecord record;
    record.Start = std::bit_cast<double>(qFromLittleEndian<quint64>(full.constData()));
    for (int i = 0; i < MaxSamples; ++i) {
        record.Risk[i] = quint8(full[RiskAt + i]);
        record.Level[i] = quint8(full[LevelAt + i]);
    }
    // A damaged blob may claim more samples than a record holds.
    record.Count = std::min(quint8(full[CountAt]), quint8(MaxSamples));
    return record;
}

namespace measurementstart {

namespace {

const QDate Epoch(1899, 12, 30);
constexpr double MsPerDay = 86400000.0;
// Far beyond any date a measurement could carry, yet inside QDate's range.
constexpr double LargestDay = 3.0e6;

} // namespace

double fromDateAndTime(QDate date, int hour, int minute) {
    // 2 January 1900 at 06:00 is day 3 plus a quarter, 3.25.
    return double(Epoch.daysTo(date)) + (hour * 3600000 + minute * 60000) / MsPerDay;
}

QDateTime toDateTime(double start) {
    if (start == 0 || !std::isfinite(start) || std::abs(start) > LargestDay)
        return QDateTime();
    // Before the epoch the day counts back while the fraction still counts
    // forward into the day.
    const double days = std::trunc(start);
    // For -1.25, days is -1 and the rest 0.25, which gives 29 December 1899 at 06:00.
    qint64 ms = qRound64(std::abs(start - days) * MsPerDay);
    QDate date = Epoch.addDays(qint64(days));
    // Rounding can reach a full 86400000 ms, which QTime can't hold, so it carries over to
    // midnight of the next day.
    if (ms >= qint64(MsPerDay)) {
        date = date.addDays(1);
        ms -= qint64(MsPerDay);
    }
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double fromDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return 0;
    const double days = double(Epoch.daysTo(dateTime.date()));
    const double fraction = dateTime.time().msecsSinceStartOfDay() / MsPerDay;
    // Mirrors toDateTime(): 29 December 1899 at 06:00 gives -1 - 0.25 = -1.25.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime storedDateTime(double start) {
    return start == 0 ? QDateTime(Epoch, QTime(0, 0)) : toDateTime(start);
}

QString text(double start) {
    const QDateTime dateTime = toDateTime(start);
    if (!dateTime.isValid())
        return QStringLiteral("xx.xx.xxxx xx:xx");
    return fieldvalues::shortDate(dateTime.date()) + QLatin1Char(' ') +
           fieldvalues::longTime(dateTime.time());
}

} // namespace measurementstart

} // namespace myovera
