#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <array>

namespace myovera {

// One measurement as stored in TabMessung.MessDat (256 bytes): its start, one
// risk sample every 10 minutes and the sample levels the device recorded.
struct MeasurementRecord {
    static constexpr int Size = 256;
    static constexpr int MaxSamples = 120;

    // Days since 30 December 1899, the fraction being the time of day;
    // 0 when the start is unknown.
    double Start = 0;
    std::array<quint8, MaxSamples> Risk{};  // percent, 0..124; sample i at 10·i minutes
    std::array<quint8, MaxSamples> Level{}; // upper three bits of the sample byte; kept only
    quint8 Count = 0;                       // samples in use, 0..120

    // The 256 bytes of the blob: start as a little-endian double, risks,
    // levels, count, 7 reserved zeros.
    QByteArray toBytes() const;
    // Reads as much of the blob as there is; what is missing stays zero. A
    // count beyond MaxSamples reads as MaxSamples.
    static MeasurementRecord fromBytes(QByteArrayView bytes);

    bool operator==(const MeasurementRecord&) const = default;
};

namespace measurementstart {

// A date and an hour and minute as a start value.
double fromDateAndTime(QDate date, int hour, int minute);
// Local date and time of a start; invalid for 0 and for values no calendar holds.
QDateTime toDateTime(double start);
// The start of a date/time read from the database (invalid or null: 0).
double fromDateTime(const QDateTime& dateTime);
// What TabMessung.Datum holds for a start: 30 December 1899 at midnight for 0.
QDateTime storedDateTime(double start);
// Short date, a space and the long time; "xx.xx.xxxx xx:xx" for an unknown start.
QString text(double start);

} // namespace measurementstart

} // namespace myovera
