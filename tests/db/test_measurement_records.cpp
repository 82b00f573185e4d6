// Measurement records: the read-out image cut into measurements, the risk
// summary, and the rows of TabMessung that keep them.
#include "DbTestSupport.h"

#include "db/FieldValues.h"
#include "db/MeasurementRows.h"
#include "db/StoredMeasurements.h"

#include <QtEndian>
#include <QtTest>
#include <cstring>

using namespace myovera;
using namespace myovera::test;

namespace {

// An image whose data byte i is i modulo 256, so that each sample shows
// where it was taken from.
StoredDataImage patternImage(const QList<int>& ends) {
    StoredDataImage image;
    // The cast to quint8 wraps, so data byte 300 holds 44. A sample taken 256 bytes off would look
    // the same.
    for (int i = 0; i < StoredDataImage::DataSize; ++i)
        image.Data[std::size_t(i)] = quint8(i);
    // Entries past the given ends keep the value a new image has. The split must read that as "no
    // measurement", since the row without ends expects a count of 0.
    for (int k = 0; k < ends.size(); ++k)
        image.EndIndex[std::size_t(k)] = quint16(ends[k]);
    return image;
}

// Overwrites the four header bytes at offset and leaves the samples around them alone. The list
// must hold at least four values, each fitting a byte.
void putHeader(StoredDataImage& image, int offset, const QList<int>& header) {
    for (int i = 0; i < 4; ++i)
        image.Data[std::size_t(offset + i)] = quint8(header[i]);
}

// The number of risks becomes the count, and every level stays 0. The list must not be longer than
// the record's sample array, as nothing here checks it. The default start of 0 stands for an
// unknown start time.
MeasurementRecord recordOf(const QList<int>& risks, double start = 0) {
    MeasurementRecord record;
    record.Start = start;
    for (int i = 0; i < risks.size(); ++i)
        record.Risk[std::size_t(i)] = quint8(risks[i]);
    record.Count = quint8(risks.size());
    return record;
}

// 40 for the first five samples, then 40 + (i - 5), 19 samples in all.
QList<int> risingExample() {
    // Sample 5 is still 40 because i - 5 is 0 there; the climb shows from sample 6 (41) and ends
    // at sample 18 with 53. 19 samples are the shortest length that gets a summary.
    QList<int> risks;
    for (int i = 0; i < 19; ++i)
        risks.append(i < 5 ? 40 : 40 + (i - 5));
    return risks;
}

// Widens the four bytes to int so that they compare directly with the lists in the test rows.
QList<int> summaryOf(const RiskSummary& summary) {
    return {summary.bytes[0], summary.bytes[1], summary.bytes[2], summary.bytes[3]};
}

// Values from 0 to 255 keep their bit pattern in char. Where char is signed, 200 is negative as a
// char but is still the byte 0xC8.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// The same moment is used as a device header (24, 0x22, 14, 30), as a day number (40233 + 29/48)
// and as the row's date and text.
const QDateTime Start2010(QDate(2010, 2, 24), QTime(14, 30));

// The values stand in the order of their bytes in the Konfig column: 1, 0, 1, 0, 5, 0x11, 0x22,
// 0x33, 0. A test that needs other modes changes a copy.
const DeviceConfiguration Configured{1, 0, 1, 0, 5, {0x11, 0x22, 0x33}, 0};

// These values return in the Info column as serial number, application, operating state, a zero
// byte, brand code, firmware version and two zeros.
DeviceIdentity deviceIdentity() {
    DeviceIdentity identity;
    identity.SerialNumber = {0x0A, 0x1B, 0x2C};
    identity.Application = 1;
    identity.OperatingState = OperatingStateMeasuring;
    identity.BrandCode = 0x5A;
    identity.FirmwareVersion = 0x12;
    return identity;
}

// A database with a patient and an examiner, both current.
struct RowRig {
    RowRig() {
        patientId = addPatient(t.db, QStringLiteral("Huber"), QStringLiteral("Eva"));
        examinerId = addExaminer(t.db, QStringLiteral("Berger"));
        // The language is fixed to English because the mode tests compare literal texts such as
        // "w/o Compl.".
        texts.fill(catalogue, LanguageIndex::English);
    }

    // The IDs are those noted when the rig was built, not those of the rows current now. The owner
    // therefore still names a patient after the patient table has moved past its last row.
    MeasurementOwner owner(const DeviceConfiguration& configuration = Configured) const {
        return {patientId, examinerId, configuration, deviceIdentity()};
    }
    // Stores the record through the function under test. It needs a current patient, which the
    // constructor leaves in place. After a success the new row is the current one, so a test can
    // read its fields at once.
    bool append(const MeasurementRecord& record, const QString& note = QString(),
                const DeviceConfiguration& configuration = Configured) {
        return appendMeasurementRow(measurements(), record, note, owner(configuration), texts);
    }
    // This table shows only the rows of the current patient, so its row count changes when another
    // patient becomes current.
    DbTable& measurements() { return *t.db.ADOTable_Messung; }

    TempDatabase t;
    qint64 patientId = 0;
    qint64 examinerId = 0;
    MessageCatalogue catalogue{MessageCatalogue::Edition::Workstation};
    WorkingTexts texts;
};

} // namespace

// Qt Test calls the slots in the order declared and runs a slot once for each row of the slot with
// the same name and the ending _data. Each database test builds its own RowRig, so no stored row
// carries over from one test to the next.
class MeasurementRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before all other slots and sets the default locale for the whole process, so that
    // results do not depend on the settings of the computer running the tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void splitTakesSamplesUpToEachEndIndex_data();
    void splitTakesSamplesUpToEachEndIndex();
    void splitDecodesHeaderStarts_data();
    void splitDecodesHeaderStarts();
    void recordBytesHaveTheirFixedPlaces();
    void riskSummary_data();
    void riskSummary();
    void storedRowCarriesEveryField();
    void modeTextsFollowTheConfiguration_data();
    void modeTextsFollowTheConfiguration();
    void unknownStartIsStoredAsZero();
    void rowWithoutCurrentPatientIsNotStored();
    void blobsLoadAsStoredOrAsOlderVersions_data();
    void blobsLoadAsStoredOrAsOlderVersions();
    void loadingWithoutARowFails();
    void duplicateStartIsFoundAmongAllPatients();
};

// An end index names the last byte of a measurement. The first has its header at bytes 0 to 3 and
// its samples from 4, so its count is end - 3. A later one begins right after the previous end p:
// header at p + 1 to p + 4, samples from p + 5, count end - p - 4. Counts above 120 or below 0
// become 120.
void MeasurementRecordsTest::splitTakesSamplesUpToEachEndIndex_data() {
    QTest::addColumn<QList<int>>("ends");
    QTest::addColumn<QList<int>>("counts");      // record byte 248 of each measurement
    QTest::addColumn<QList<int>>("firstSample"); // data offset of each sample 0
    QTest::addColumn<QList<int>>("taken");       // samples filled from the data area

    QTest::newRow("no measurements")
        << QList<int>{} << QList<int>{} << QList<int>{} << QList<int>{};
    // The end is the last header byte: 3 - 3 gives a count of 0, yet the measurement itself still
    // counts as one.
    QTest::newRow("end index 3: no samples")
        << QList<int>{3} << QList<int>{0} << QList<int>{4} << QList<int>{0};
    QTest::newRow("end index 123: 120 samples")
        << QList<int>{123} << QList<int>{120} << QList<int>{4} << QList<int>{120};
    QTest::newRow("end index 200: cut to 120")
        << QList<int>{200} << QList<int>{120} << QList<int>{4} << QList<int>{120};
    // 2 - 3 is -1, which is stored as 120. The count alone thus does not tell whether samples were
    // read; here they all stay 0.
    QTest::newRow("end index 2: count 120 without samples")
        << QList<int>{2} << QList<int>{120} << QList<int>{4} << QList<int>{0};
    // The second header lies at 11 to 14, so its samples are bytes 15 to 20, six in all.
    QTest::newRow("two measurements")
        << QList<int>{10, 20} << QList<int>{7, 6} << QList<int>{4, 15} << QList<int>{7, 6};
    QTest::newRow("later measurement cut to 120")
        << QList<int>{10, 200} << QList<int>{7, 120} << QList<int>{4, 15} << QList<int>{7, 120};
    // The second header would end at 14, but the end index is 12: 12 - 14 is -2, so the count
    // becomes 120 and no sample is filled.
    QTest::newRow("end before its own header counts 120")
        << QList<int>{10, 12} << QList<int>{7, 120} << QList<int>{4, 15} << QList<int>{7, 0};
    // Cutting the first measurement to 120 samples does not move the second: its header still
    // follows byte 820, which puts its first sample at 825.
    QTest::newRow("end beyond the data area") << QList<int>{820, 2000} << QList<int>{120, 120}
                                              << QList<int>{4, 825} << QList<int>{120, 120};

    QList<int> forty;
    QList<int> ones;
    QList<int> firsts;
    // The ends are 10, 20 and so on up to 400. The first measurement has bytes 4 to 10, seven
    // samples; each later one has six, such as bytes 15 to 20 for m = 1 and 395 to 400 for m = 39.
    for (int m = 0; m < 40; ++m) {
        forty.append(10 * (m + 1));
        ones.append(m == 0 ? 7 : 6);
        firsts.append(m == 0 ? 4 : 10 * m + 5);
    }
    QTest::newRow("forty measurements") << forty << ones << firsts << ones;
}

void MeasurementRecordsTest::splitTakesSamplesUpToEachEndIndex() {
    QFETCH(QList<int>, ends);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, firstSample);
    QFETCH(QList<int>, taken);

    // The date only affects the decoded start times, which this test does not look at.
    const StoredMeasurements split = splitStoredImage(patternImage(ends), QDate(2026, 12, 14));
    QCOMPARE(split.count, counts.size());
    for (int m = 0; m < split.count; ++m) {
        const MeasurementRecord& record = split.records[std::size_t(m)];
        QCOMPARE(int(record.Count), counts[m]);
        // Runs over all sample places, not just the filled ones, so a sample written behind the
        // end of a measurement is noticed.
        for (int k = 0; k < MeasurementRecord::MaxSamples; ++k) {
            const int offset = firstSample[m] + k;
            // Offsets past the data area read as 0.
            const int byte = k < taken[m] && offset < StoredDataImage::DataSize ? offset % 256 : 0;
            // One data byte carries both values: the low five bits times 4 are the risk, the high
            // three bits the level. Byte 100 (0x64) gives risk 4 * 4 = 16 and level 3. The largest
            // values are 124 and 7.
            QCOMPARE(int(record.Risk[std::size_t(k)]), (byte & 31) * 4);
            QCOMPARE(int(record.Level[std::size_t(k)]), byte >> 5);
        }
    }
    // Records behind the last measurement must be untouched, equal to a new record.
    for (int m = split.count; m < StoredMeasurements::MaxCount; ++m)
        QCOMPARE(split.records[std::size_t(m)], MeasurementRecord());
}

void MeasurementRecordsTest::splitDecodesHeaderStarts_data() {
    QTest::addColumn<QList<int>>("header"); // day, month << 4 | (year - 2008) % 16, hour, minute
    QTest::addColumn<QDate>("today");       // the computer's date at the read-out
    QTest::addColumn<QDateTime>("start");   // invalid: unknown

    const QDate endOf2023(2023, 12, 31);
    // 0x22 is month 2 and year remainder 2. That fits 2010 and 2026, and 2026 lies after the
    // read-out in 2023.
    QTest::newRow("24 Feb 2010 14:30") << QList<int>{24, 0x22, 14, 30} << endOf2023 << Start2010;
    QTest::newRow("year 2023") << QList<int>{1, 0x1F, 0, 0} << endOf2023
                               << QDateTime(QDate(2023, 1, 1), QTime(0, 0));
    QTest::newRow("29 Feb 2012") << QList<int>{29, 0x24, 23, 59} << endOf2023
                                 << QDateTime(QDate(2012, 2, 29), QTime(23, 59));
    // The year wraps every 16 years: the latest year with that remainder
    // that is not after today, a day's grace for a clock that runs ahead.
    const QDate today(2026, 12, 14);
    QTest::newRow("made today") << QList<int>{14, 0xC2, 9, 15} << today
                                << QDateTime(QDate(2026, 12, 14), QTime(9, 15));
    // One day after today is still accepted, so remainder 2 stays 2026.
    QTest::newRow("device clock a day ahead")
        << QList<int>{15, 0xC2, 0, 5} << today << QDateTime(QDate(2026, 12, 15), QTime(0, 5));
    // 16 December 2026 would be two days after today, beyond the day's grace, so the year falls
    // back to 2010.
    QTest::newRow("two days ahead is 16 years back")
        << QList<int>{16, 0xC2, 8, 0} << today << QDateTime(QDate(2010, 12, 16), QTime(8, 0));
    QTest::newRow("earlier this year")
        << QList<int>{2, 0x12, 8, 0} << today << QDateTime(QDate(2026, 1, 2), QTime(8, 0));
    // Remainder 1 fits 2009 and 2025. The year is chosen by the whole date, so a December
    // measurement read in January belongs to the year before.
    QTest::newRow("last year, read in January") << QList<int>{30, 0xC1, 17, 0} << QDate(2026, 1, 5)
                                                << QDateTime(QDate(2025, 12, 30), QTime(17, 0));
    // Remainder 0 is 2008 or 2024, and the later one is already past on 1 March 2024.
    QTest::newRow("29 Feb 2024") << QList<int>{29, 0x20, 12, 0} << QDate(2024, 3, 1)
                                 << QDateTime(QDate(2024, 2, 29), QTime(12, 0));
    // Remainder 3 would be 2027, but 1 January 2027 is more than a day after 14 December 2026, so
    // 2011 is taken.
    QTest::newRow("fifteen years back")
        << QList<int>{1, 0x13, 8, 0} << today << QDateTime(QDate(2011, 1, 1), QTime(8, 0));
    // From here on the header names no real date or time. The start must then be unknown, not
    // moved to a neighbouring day or hour.
    QTest::newRow("month 13") << QList<int>{1, 0xD2, 10, 0} << today << QDateTime();
    QTest::newRow("month 0") << QList<int>{1, 0x02, 10, 0} << today << QDateTime();
    QTest::newRow("day 0") << QList<int>{0, 0x12, 10, 0} << today << QDateTime();
    QTest::newRow("31 February") << QList<int>{31, 0x22, 10, 0} << today << QDateTime();
    // Remainder 3 means 2011 or 2027, and neither is a leap year.
    QTest::newRow("29 Feb in a common year") << QList<int>{29, 0x23, 10, 0} << today << QDateTime();
    QTest::newRow("hour 24") << QList<int>{1, 0x12, 24, 0} << today << QDateTime();
    QTest::newRow("minute 60") << QList<int>{1, 0x12, 10, 60} << today << QDateTime();
}

void MeasurementRecordsTest::splitDecodesHeaderStarts() {
    QFETCH(QList<int>, header);
    QFETCH(QDate, today);
    QFETCH(QDateTime, start);

    // The same header for the first measurement and for the one after it.
    StoredDataImage image = patternImage({10, 20});
    putHeader(image, 0, header);
    // The first measurement ends at byte 10, so the second header starts at 11.
    putHeader(image, 11, header);
    const StoredMeasurements split = splitStoredImage(image, today);
    for (int m = 0; m < 2; ++m) {
        const MeasurementRecord& record = split.records[std::size_t(m)];
        QCOMPARE(measurementstart::toDateTime(record.Start), start);
        // An unknown start shows in three ways that must agree: no valid date, the NoStartTime
        // flag set and a Start of exactly 0.
        QCOMPARE(split.NoStartTime[std::size_t(m)], !start.isValid());
        QCOMPARE(record.Start == 0, !start.isValid());
    }
}

void MeasurementRecordsTest::recordBytesHaveTheirFixedPlaces() {
    // 24 Feb 2010 is day 40233 after 30 Dec 1899; 14:30 is 29/48 of a day.
    const double start = 40233 + 29.0 / 48.0;
    // QCOMPARE allows doubles a relative difference of about 1e-12, here a few milliseconds, so
    // rounding in the day fraction does not matter.
    QCOMPARE(measurementstart::fromDateTime(Start2010), start);
    MeasurementRecord record = recordOf({4, 124}, start);
    // Only the second level is set, so the byte at 129 shows both where the levels begin and that
    // they follow sample order.
    record.Level[1] = 7;

    // The layout fills the 256 bytes exactly: 8 for the start, 120 risks from byte 8, 120 levels
    // from byte 128, the count at 248 and 7 zero bytes.
    const QByteArray blob = record.toBytes();
    QCOMPARE(blob.size(), 256);
    double stored = 0;
    // The start is stored little-endian. Reading it as an integer first and copying the bits into
    // the double gives the same result whatever byte order the computer has.
    const quint64 bits = qFromLittleEndian<quint64>(blob.constData());
    std::memcpy(&stored, &bits, sizeof stored);
    QCOMPARE(stored, start);
    QCOMPARE(blob.mid(8, 3), bytes({4, 124, 0}));
    QCOMPARE(blob.mid(128, 3), bytes({0, 7, 0}));
    // Without the cast to quint8, a count above 127 would come out negative where char is signed.
    QCOMPARE(int(quint8(blob[248])), 2);
    QCOMPARE(blob.mid(249), QByteArray(7, '\0'));
    QCOMPARE(MeasurementRecord::fromBytes(blob), record);

    // A shorter blob leaves the rest cleared.
    const MeasurementRecord cut = MeasurementRecord::fromBytes(blob.first(9));
    // Nine bytes hold the eight of the start and the first risk. Everything after them, the count
    // included, must read as 0.
    QCOMPARE(cut.Start, start);
    QCOMPARE(int(cut.Risk[0]), 4);
    QCOMPARE(int(cut.Risk[1]), 0);
    QCOMPARE(int(cut.Count), 0);

    // A damaged count never lets a reader past the samples.
    QByteArray damaged = blob;
    damaged[248] = char(200);
    // Byte 248 says 200, but the sample arrays hold 120, so a loop up to Count would otherwise run
    // past their end.
    QCOMPARE(int(MeasurementRecord::fromBytes(damaged).Count), 120);
}

void MeasurementRecordsTest::riskSummary_data() {
    QTest::addColumn<QList<int>>("risks");
    QTest::addColumn<QList<int>>("summary");

    // Four times 255 marks a measurement too short for a summary. 18 and 19 samples lie on either
    // side of that limit.
    QTest::newRow("18 samples are too short")
        << QList<int>(18, 40) << QList<int>{255, 255, 255, 255};
    QTest::newRow("19 samples of 40") << QList<int>(19, 40) << QList<int>{40, 40, 40, 40};
    // The first two values are the highest and the last sample, both 53. The third, 47, equals the
    // mean of the last thirteen samples, 41 to 53. The fourth is the prediction, which may lie
    // above every sample.
    QTest::newRow("rising example") << risingExample() << QList<int>{53, 53, 47, 83};

    QList<int> steep;
    QList<int> falling;
    // Both series change by 6 a sample: steep runs from 0 to 108, falling from 124 to 16. Carried
    // on, they soon leave the range 0 to 100.
    for (int i = 0; i < 19; ++i) {
        steep.append(6 * i);
        falling.append(124 - 6 * i);
    }
    QTest::newRow("prediction above 100 is 100") << steep << QList<int>{108, 108, 72, 100};
    // The highest sample, 124, is the first one, which tells it apart from the last, 16. In the
    // rising series the two are equal.
    QTest::newRow("prediction below 0 is 0") << falling << QList<int>{124, 16, 52, 0};

    // A flat line through 40.5 and 41.5: halves go to the even neighbour.
    auto flatAt = [](int low) {
        QList<int> risks;
        // Samples 9 to 16 are one higher. They sit in the middle of samples 5 to 20, eight high
        // and eight low, so a line fitted through those sixteen is level at exactly low + 0.5.
        for (int j = 0; j < 21; ++j)
            risks.append(j >= 9 && j <= 16 ? low + 1 : low);
        return risks;
    };
    QTest::newRow("40.5 rounds to 40") << flatAt(40) << QList<int>{41, 40, 40, 40};
    // With the row before, this settles the rounding: always rounding halves up would give 41
    // there, always rounding down would give 41 here.
    QTest::newRow("41.5 rounds to 42") << flatAt(41) << QList<int>{42, 41, 41, 42};
}

void MeasurementRecordsTest::riskSummary() {
    QFETCH(QList<int>, risks);
    QFETCH(QList<int>, summary);
    QCOMPARE(summaryOf(computeRiskSummary(recordOf(risks))), summary);
}

void MeasurementRecordsTest::storedRowCarriesEveryField() {
    RowRig rig;
    const MeasurementRecord record =
        recordOf(risingExample(), measurementstart::fromDateTime(Start2010));
    QVERIFY(rig.append(record, QStringLiteral("left shoulder\nafter work")));

    // No search is needed, as the row just stored is the current one.
    const DbTable& row = rig.measurements();
    QCOMPARE(row.rowCount(), 1);
    QCOMPARE(row.integer(QStringLiteral("PatID")).value_or(0), rig.patientId);
    QCOMPARE(row.integer(QStringLiteral("UntersucherID")).value_or(0), rig.examinerId);
    QCOMPARE(row.bytes(QStringLiteral("MessDat")), record.toBytes());
    QCOMPARE(row.bytes(QStringLiteral("Konfig")), bytes({1, 0, 1, 0, 5, 0x11, 0x22, 0x33, 0}));
    QCOMPARE(row.bytes(QStringLiteral("Info")),
             bytes({0x0A, 0x1B, 0x2C, 1, 3, 0, 0x5A, 0x12, 0, 0}));
    // The summary is not handed in: storing computes it from the record, with the same values as
    // the rising example in riskSummary.
    QCOMPARE(row.bytes(QStringLiteral("MessErgeb")), bytes({53, 53, 47, 83}));
    // Version 10 is what makes loading take the stored summary as it is; rows with version 9 or
    // none read as too short.
    QCOMPARE(row.integer(QStringLiteral("VersMessErgeb")).value_or(0), 10);
    QCOMPARE(row.dateTime(QStringLiteral("Datum")), Start2010);
    QCOMPARE(row.text(QStringLiteral("DatumString")), QStringLiteral("24.02.2010 14:30:00"));
    QCOMPARE(row.text(QStringLiteral("Memo")), QStringLiteral("left shoulder\nafter work"));
}

void MeasurementRecordsTest::modeTextsFollowTheConfiguration_data() {
    QTest::addColumn<int>("measMode");
    QTest::addColumn<int>("schmerzMode");
    QTest::addColumn<QString>("measText");
    QTest::addColumn<QString>("schmerzText");

    QTest::newRow("shoulder without complaints") << 1 << 0 << "Hard."
                                                 << "w/o Compl.";
    QTest::newRow("forearm with complaints") << 2 << 1 << "RSI"
                                             << "with Compl.";
    // 0 and 2 lie outside the values used in the rows above. The row is still stored, only without
    // a text.
    QTest::newRow("unknown modes stay empty") << 0 << 2 << ""
                                              << "";
}

void MeasurementRecordsTest::modeTextsFollowTheConfiguration() {
    QFETCH(int, measMode);
    QFETCH(int, schmerzMode);
    QFETCH(QString, measText);
    QFETCH(QString, schmerzText);

    RowRig rig;
    // A copy, since the shared configuration is constant and the other tests rely on its modes.
    DeviceConfiguration configuration = Configured;
    configuration.MeasMode = quint8(measMode);
    configuration.SchmerzMode = quint8(schmerzMode);
    QVERIFY(rig.append(recordOf({40}), QString(), configuration));
    QCOMPARE(rig.measurements().text(QStringLiteral("MeasMode")), measText);
    QCOMPARE(rig.measurements().text(QStringLiteral("SchmerzMode")), schmerzText);
}

void MeasurementRecordsTest::unknownStartIsStoredAsZero() {
    RowRig rig;
    QVERIFY(rig.append(recordOf({40})));
    const DbTable& row = rig.measurements();
    // The placeholder has no seconds, unlike the text of a known start.
    QCOMPARE(row.text(QStringLiteral("DatumString")), QStringLiteral("xx.xx.xxxx xx:xx"));
    QCOMPARE(measurementstart::fromDateTime(row.dateTime(QStringLiteral("Datum"))), 0.0);
    // The column must hold a written zero date, which is different from a column left null.
    QVERIFY(!row.value(QStringLiteral("Datum")).isNull());
}

void MeasurementRecordsTest::rowWithoutCurrentPatientIsNotStored() {
    RowRig rig;
    rig.t.db.ADOTable_Pat->last();
    rig.t.db.ADOTable_Pat->next(); // behind the last patient: none is current
    // The owner still carries a valid patient ID, so the refusal must come from the patient table
    // having no current row.
    QVERIFY(!rig.append(recordOf({40})));
    // A refused row must not leave the table in the middle of an insert.
    QCOMPARE(rig.measurements().state(), DbTable::State::Browse);
    // The table shows only the current patient's rows. Without going back to a patient, a count of
    // 0 would prove nothing.
    QVERIFY(rig.t.db.ADOTable_Pat->first());
    QCOMPARE(rig.measurements().rowCount(), 0);
}

void MeasurementRecordsTest::blobsLoadAsStoredOrAsOlderVersions_data() {
    QTest::addColumn<QVariant>("version");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QList<int>>("summary");

    const QByteArray stored = bytes({10, 20, 30, 40});
    QTest::newRow("version 10 reads as stored")
        << QVariant(10) << stored << QList<int>{10, 20, 30, 40};
    // The four bytes are intact, but the version decides: they are passed over and the summary
    // reads as too short.
    QTest::newRow("version 9 is too short")
        << QVariant(9) << stored << QList<int>{255, 255, 255, 255};
    QTest::newRow("no version is too short")
        << QVariant() << stored << QList<int>{255, 255, 255, 255};
    // A short summary of the current version is not the too-short mark: its two bytes are kept and
    // the missing ones become 0.
    QTest::newRow("short summary is filled with zeros")
        << QVariant(10) << bytes({10, 20}) << QList<int>{10, 20, 0, 0};
}

void MeasurementRecordsTest::blobsLoadAsStoredOrAsOlderVersions() {
    QFETCH(QVariant, version);
    QFETCH(QByteArray, result);
    QFETCH(QList<int>, summary);

    RowRig rig;
    DbTable& table = rig.measurements();
    const MeasurementRecord record = recordOf({12, 16, 20}, 40000.5);
    // The row is written column by column instead of through append of the rig, because that
    // stores complete blobs only. The values reach the table with post.
    QVERIFY(table.append());
    // 40 bytes are the start and 32 risks. Sample 2 at byte 10 is kept, while the count at byte
    // 248 is cut off.
    QVERIFY(table.setValue(QStringLiteral("MessDat"), record.toBytes().first(40)));
    QVERIFY(table.setValue(QStringLiteral("Konfig"), bytes({2, 1, 1})));
    QVERIFY(table.setValue(QStringLiteral("Info"), bytes({1, 2, 3, 2, 0, 9, 0x5A, 0x13, 7, 7})));
    QVERIFY(table.setValue(QStringLiteral("MessErgeb"), result));
    QVERIFY(table.setValue(QStringLiteral("VersMessErgeb"), version));
    QVERIFY(table.post());

    MeasurementRecord loaded;
    DeviceConfiguration configuration;
    RiskSummary loadedSummary;
    DeviceIdentity identity;
    QVERIFY(loadMeasurementBlobs(table, loaded, configuration, loadedSummary, identity));
    QCOMPARE(summaryOf(loadedSummary), summary);
    // The blob ends within the samples: the count reads as 0.
    QCOMPARE(loaded.Start, 40000.5);
    QCOMPARE(int(loaded.Risk[2]), 20);
    QCOMPARE(int(loaded.Count), 0);
    // Only three of the nine bytes were stored; the other six read as 0.
    QCOMPARE(configuration, (DeviceConfiguration{2, 1, 1, 0, 0, {0, 0, 0}, 0}));
    // The 9 at byte 5 and the two 7s at the end of Info do not appear here: loading must not let
    // them into the identity.
    DeviceIdentity expected;
    expected.SerialNumber = {1, 2, 3};
    expected.Application = 2;
    expected.BrandCode = 0x5A;
    expected.FirmwareVersion = 0x13;
    QCOMPARE(identity, expected);
}

void MeasurementRecordsTest::loadingWithoutARowFails() {
    RowRig rig;
    // The targets start with values other than the defaults, so the test can see that a failed
    // load clears them instead of leaving old data behind.
    MeasurementRecord record = recordOf({40}, 1.5);
    DeviceConfiguration configuration = Configured;
    RiskSummary summary;
    summary.bytes = {1, 2, 3, 4};
    DeviceIdentity identity = deviceIdentity();
    QVERIFY(!loadMeasurementBlobs(rig.measurements(), record, configuration, summary, identity));
    QCOMPARE(record, MeasurementRecord());
    QCOMPARE(configuration, DeviceConfiguration());
}

void MeasurementRecordsTest::duplicateStartIsFoundAmongAllPatients() {
    RowRig rig;
    const double start = measurementstart::fromDateTime(Start2010);
    QVERIFY(rig.append(recordOf({40}, start)));
    // Another patient is current: the stored measurement is not among his rows.
    QVERIFY(addPatient(rig.t.db, QStringLiteral("Zander"), QStringLiteral("Paul")));
    QCOMPARE(rig.measurements().rowCount(), 0);

    // The search goes past the current patient, whose own row count is 0. The fallback is the
    // opposite of the expected answer, here and below, so a search that fails cannot pass for a
    // result.
    QCOMPARE(measurementStartExists(rig.t.db, start).value_or(false), true);
    // A minute is the smallest step a device header can express, so starts this close must still
    // count as different.
    const double minuteLater = measurementstart::fromDateTime(Start2010.addSecs(60));
    QCOMPARE(measurementStartExists(rig.t.db, minuteLater).value_or(true), false);
}

QTEST_GUILESS_MAIN(MeasurementRecordsTest)
#include "test_measurement_records.moc"
