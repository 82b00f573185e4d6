#include "StoredMeasurements.h"

namespace myovera {

namespace {

constexpr int FirstYear = 2008;
constexpr int YearCycle = 16; // the device keeps (year - 2008) modulo 16
constexpr int HeaderSize = 4;

// The data area as the device hands it over; offsets beyond it read as 0, as
// a corrupt end index may point anywhere.
quint8 dataAt(const StoredDataImage& image, int offset) {
    return offset >= 0 && offset < StoredDataImage::DataSize ? image.Data[std::size_t(offset)] : 0;
}

// The start in the header at offset, or 0 when it holds no valid date or time.
double headerStart(const StoredDataImage& image, int offset, QDate today) {
    const quint8 monthYear = dataAt(image, offset + 1);
    const QDate date = storedDate(monthYear & 15, monthYear >> 4, dataAt(image, offset), today);
    const int hour = dataAt(image, offset + 2);
    const int minute = dataAt(image, offset + 3);
    if (!date.isValid() || !QTime::isValid(hour, minute, 0))
        return 0;
    return measurementstart::fromDateAndTime(date, hour, minute);
}

void takeSample(MeasurementRecord& record, int sample, quint8 byte) {
    record.Risk[std::size_t(sample)] = quint8((byte & 31) * 4);
    record.Level[std::size_t(sample)] = quint8(byte >> 5);
}

void takeHeader(StoredMeasurements& split, int m, int offset, const StoredDataImage& image,
                QDate today) {
    split.records[std::size_t(m)].Start = headerStart(image, offset, today);
    split.NoStartTime[std::size_t(m)] = split.records[std::size_t(m)].Start == 0;
}

} // namespace

QDate storedDate(int yearInCycle, int month, int day, QDate today) {
    // The latest year with that remainder whose date is not after today; a
    // device clock that runs a day ahead still counts as this year.
    const QDate latestAllowed = today.addDays(1);
    int year = today.year() -
               ((today.year() - FirstYear - yearInCycle) % YearCycle + YearCycle) % YearCycle;
    QDate date(year, month, day);
    if (date.isValid() && date > latestAllowed)
        date = QDate(year - YearCycle, month, day);
    return date;
}

StoredMeasurements splitStoredImage(const StoredDataImage& image, QDate today) {
    StoredMeasurements split;
    const auto& end = image.EndIndex;
    if (end[0] == 0)
        return split;

    constexpr int MaxSamples = MeasurementRecord::MaxSamples;
    MeasurementRecord& first = split.records[0];
    takeHeader(split, 0, 0, image, today);
    for (int j = HeaderSize; j <= std::min(MaxSamples + HeaderSize - 1, int(end[0])); ++j)
        takeSample(first, j - HeaderSize, dataAt(image, j));
    first.Count = end[0] > 2 && end[0] < MaxSamples + HeaderSize ? quint8(end[0] - 3) : MaxSamples;
    split.count = 1;

    for (int m = 1; m < StoredMeasurements::MaxCount && end[std::size_t(m)] != 0; ++m) {
        const int b = end[std::size_t(m - 1)];
        const int last = end[std::size_t(m)];
        MeasurementRecord& record = split.records[std::size_t(m)];
        takeHeader(split, m, b + 1, image, today);
        for (int k = 0; b + HeaderSize + 1 + k <= last && k < MaxSamples; ++k)
            takeSample(record, k, dataAt(image, b + HeaderSize + 1 + k));
        // A last byte before the header (a corrupt index) wraps to a full record.
        record.Count = quint8(std::min<int>(quint16(last - b - HeaderSize), MaxSamples));
        split.count = m + 1;
    }
    return split;
}

} // namespace myovera
