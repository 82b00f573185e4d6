// A recorded live session read back for replaying: the values on the record
// grid and its gaps, the annotations, the files that are no such recording,
// and what the simulated device is given at a moment of the replay.
#include "SampleSession.h"
#include "live/LiveState.h"
#include "recording/LiveRecording.h"
#include "recording/RecordedSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <edflib.h>

using namespace myovera;

namespace {

// The 250 ms matter: the start time read back is compared with this whole value, so a reader that
// kept only full seconds would fail.
const QDateTime Start(QDate(2026, 12, 14), QTime(9, 30, 15, 250));

// One signal as another program writes it.
struct ForeignSignal {
    QByteArray label;
    // Handed to EDFlib as the sample frequency. The two agree because its data records last one
    // second unless told otherwise.
    int samplesPerRecord;
    // Both limits also serve as the physical limits, so a stored number and the value it stands
    // for are the same.
    int digitalMinimum;
    int digitalMaximum;
};

// Three records of zeros written with EDFlib directly, as EDF+ or BDF+ (the
// kinds its writer knows).
bool writeWithEdflib(const QString& fileName, int fileType,
                     const QList<ForeignSignal>& signalList) {
    // EDFlib gives a negative handle on failure, and then there is nothing to close. The signal
    // parameters have to be set before the first samples are written, since the header goes out
    // with them.
    const int handle = edfopen_file_writeonly(QFile::encodeName(fileName).constData(), fileType,
                                              int(signalList.size()));
    if (handle < 0)
        return false;
    // The block write takes one buffer for a whole record, with the samples of the signals one
    // after another, so the buffer must be as long as all their counts together.
    int perRecord = 0;
    for (int s = 0; s < signalList.size(); ++s) {
        const ForeignSignal& signal = signalList[s];
        edf_set_samplefrequency(handle, s, signal.samplesPerRecord);
        edf_set_digital_minimum(handle, s, signal.digitalMinimum);
        edf_set_digital_maximum(handle, s, signal.digitalMaximum);
        edf_set_physical_minimum(handle, s, signal.digitalMinimum);
        edf_set_physical_maximum(handle, s, signal.digitalMaximum);
        edf_set_label(handle, s, signal.label.constData());
        perRecord += signal.samplesPerRecord;
    }
    QList<int> zeros(perRecord, 0);
    bool written = true;
    for (int record = 0; record < 3; ++record)
        written = written && edf_blockwrite_digital_samples(handle, zeros.data()) == 0;
    // The close comes first in the condition so that the handle is released even when a write has
    // failed. Swapping the operands would leave the file open in that case.
    return edfclose_file(handle) == 0 && written;
}

// Our own five signals, as LiveRecording describes them to EDFlib; each entry
// may be changed to make the file another kind.
QList<ForeignSignal> ourSignals() {
    QList<ForeignSignal> list;
    // Taking labels, counts and ranges from the recorder itself keeps the altered files different
    // from a real recording only in what a test changes. The digital minimum is shifted by
    // NoSample so that the mark for a missing value fits the range too.
    for (const EdfSignal& s : LiveRecording::signalList())
        list.append({s.label.toLatin1(), s.samplesPerRecord, s.physicalMinimum + EdfFile::NoSample,
                     s.physicalMaximum});
    return list;
}

// A finished recording of ten seconds of static output.
bool writeStaticSession(const QString& fileName) {
    LiveRecording recording;
    bool written = recording.start(fileName, 0, Start, {});
    for (int second = 0; second < 10; ++second)
        written = written && recording.addStatic(second * 1000, 20 + second);
    // finish() stands before written so that it runs even after a refused sample. Ending exactly
    // at 10 s gives ten records and no eleventh, which the truncation case checks before it cuts
    // the file.
    return recording.finish(10'000) && written;
}

// Tells filesThatAreNoRecordingSayWhy() how to build its file, so the data table holds only a kind
// and the expected message and touches no files itself.
enum class Kind {
    Missing,
    Empty,
    Text,
    PlainEdf,
    Bdf,
    Truncated,
    Unfinished,
    OtherSignals,
    OtherSampleCounts,
    OtherRange
};

} // namespace

// Test data columns are stored through Qt's meta-type system, which has to know these enums. The
// macro must stand outside any namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(LiveRecording::Signal)

class RecordedSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void valuesComeFromTheNewestGridPoint_data();
    void valuesComeFromTheNewestGridPoint();
    void annotationsStartAndLengthAreKept();
    void filesThatAreNoRecordingSayWhy_data();
    void filesThatAreNoRecordingSayWhy();
    void replayAsksTheRecordingALittleAhead_data();
    void replayAsksTheRecordingALittleAhead();

private:
    // Lives as long as the test object, so the session file stays in place for every test function
    // and is removed with the directory afterwards.
    QTemporaryDir dir_;
    QString session_; // written once by initTestCase
};

// The sample session, written once.
void RecordedSessionTest::initTestCase() {
    // Qt Test calls this function by its name before the first test, and runs none of the tests if
    // it fails.
    session_ = dir_.filePath(QStringLiteral("session.edf"));
    LiveRecording recording;
    // A start other than zero shows that times in the file count from the start of the recording:
    // a sample at tick 50'030 must be found at 30 ms.
    constexpr qint64 t0 = 50'000;
    QVERIFY(recording.start(session_, t0, Start, {}));
    test::writeSampleSession(recording, t0);
    // The end at 5.2 s falls into the sixth record, which is still written whole. The file
    // therefore lasts 6000 ms, which the rows around 5999 and 6000 rely on.
    QVERIFY(recording.finish(t0 + 5200));
}

// Times count from the start of the recording, and -1 means no value. Dynamic samples lie at 30 +
// 200 * i ms, so at 1000 ms the newest is i = 4 from 830 ms, which gives 1004 for EA(rel); i = 5
// only follows at 1030 ms.
void RecordedSessionTest::valuesComeFromTheNewestGridPoint_data() {
    using S = LiveRecording;
    QTest::addColumn<LiveRecording::Signal>("signal");
    QTest::addColumn<qint64>("atMs");
    QTest::addColumn<int>("value");
    QTest::newRow("before the first sample") << S::EArms << qint64(0) << -1;
    QTest::newRow("first grid point after a sample") << S::EArms << qint64(200) << 100;
    // The sample 101 arrives at 230 ms, so the grid point at 220 ms that covers this moment still
    // holds 100.
    QTest::newRow("before the next sample: the earlier") << S::EArms << qint64(229) << 100;
    QTest::newRow("on a grid point") << S::EArms << qint64(400) << 101;
    QTest::newRow("EA(rel) alike") << S::EArel << qint64(1000) << 1004;
    QTest::newRow("MF alike") << S::MedianFrequency << qint64(1800) << 68;
    // The last sample before the gap is from 1830 ms and is 970 ms old here. From 2830 ms on it is
    // a full second old and no longer counts.
    QTest::newRow("last sample, held less than a second") << S::EArms << qint64(2800) << 109;
    QTest::newRow("gap on the static page") << S::EArms << qint64(3000) << -1;
    QTest::newRow("gap in MF as well") << S::MedianFrequency << qint64(3999) << -1;
    QTest::newRow("top of the 14-bit range") << S::EArms << qint64(4000) << 16383;
    QTest::newRow("zero is a value") << S::EArel << qint64(4500) << 0;
    // The tension came at 500 ms, but this signal has one value a second: the point at 0 ms has
    // none, and the one at 1000 ms is the first to hold 42.
    QTest::newRow("tension before the first") << S::TensionRisk << qint64(999) << -1;
    QTest::newRow("tension once a second") << S::TensionRisk << qint64(1000) << 42;
    // Tension and trend have no age limit of a second as the dynamic values do; the last one holds
    // until another comes or the recording ends.
    QTest::newRow("tension held through the gap") << S::TensionRisk << qint64(2999) << 42;
    QTest::newRow("tension changed") << S::TensionRisk << qint64(3000) << 43;
    QTest::newRow("trend before the first") << S::Trend << qint64(1999) << -1;
    QTest::newRow("trend") << S::Trend << qint64(2000) << 45;
    QTest::newRow("last moment of the recording") << S::Trend << qint64(5999) << 45;
    // The end is exclusive: 5999 ms still has a value, 6000 ms has none.
    QTest::newRow("after the end") << S::TensionRisk << qint64(6000) << -1;
    QTest::newRow("before the start") << S::TensionRisk << qint64(-1) << -1;
}

void RecordedSessionTest::valuesComeFromTheNewestGridPoint() {
    QFETCH(LiveRecording::Signal, signal);
    QFETCH(qint64, atMs);
    QFETCH(int, value);
    RecordedSession session;
    QVERIFY2(session.open(session_), qPrintable(session.errorString()));
    QCOMPARE(session.valueAt(signal, atMs), value);
}

void RecordedSessionTest::annotationsStartAndLengthAreKept() {
    RecordedSession session;
    QVERIFY(session.open(session_));
    // The length counts whole records, six of one second, and not the time of the last event at
    // 5200 ms.
    QCOMPARE(session.durationMs(), 6000);
    QCOMPARE(session.startTime(), Start);
    const QList<RecordedSession::Annotation> expected{
        {2000, QStringLiteral("Display: static page")},
        {4000, QStringLiteral("Display: dynamic page")},
        {5200, QStringLiteral("End")}};
    QCOMPARE(session.annotations(), expected);
}

// The reasons are compared word for word, so a message changed in RecordedSession has to be
// changed here too. For foreign signals the message lists the labels found in the file, which is
// why the last two rows name our own.
void RecordedSessionTest::filesThatAreNoRecordingSayWhy_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << Kind::Missing << "the file cannot be read";
    QTest::newRow("empty") << Kind::Empty << "the file is empty";
    QTest::newRow("text") << Kind::Text << "it is not an EDF+ file";
    QTest::newRow("EDF without EDF+")
        << Kind::PlainEdf << "it is an EDF file without the EDF+ extensions";
    QTest::newRow("cut in the middle of a record")
        << Kind::Truncated << "the file is damaged or incomplete";
    QTest::newRow("recording still running or crashed")
        << Kind::Unfinished << "the recording did not end (its header counts no records)";
    QTest::newRow("other signals")
        << Kind::OtherSignals << "it holds other signals (EEG Fpz-Cz, Resp)";
    QTest::newRow("our labels, other sample counts")
        << Kind::OtherSampleCounts
        << "it holds other signals (EA(rms), EA(rel), MF, "
           "Tension risk, Trend)";
    QTest::newRow("our labels, other value range")
        << Kind::OtherRange << "it holds other signals (EA(rms), EA(rel), MF, Tension risk, Trend)";
}

void RecordedSessionTest::filesThatAreNoRecordingSayWhy() {
    QFETCH(Kind, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file.edf"));
    LiveRecording running; // for the unfinished file: open while the test reads
    QFile edf(file);
    switch (kind) {
    // Nothing is created: the directory is new, so the path cannot exist.
    case Kind::Missing:
        break;
    case Kind::Empty:
        QVERIFY(edf.open(QIODevice::WriteOnly));
        edf.close();
        break;
    case Kind::Text:
        QVERIFY(edf.open(QIODevice::WriteOnly));
        edf.write("Hours\tMinutes\tSeconds\r\n9\t30\t15\r\n");
        edf.close();
        break;
    case Kind::PlainEdf:
        // EDF+ with its mark blanked: plain EDF, the annotations an ordinary signal.
        QVERIFY(writeWithEdflib(file, EDFLIB_FILETYPE_EDFPLUS, ourSignals()));
        // ReadWrite keeps the contents, while WriteOnly alone would empty the file.
        QVERIFY(edf.open(QIODevice::ReadWrite));
        // The reserved field of the header begins at byte 192 and starts with the five characters
        // EDF+C. Overwriting them with as many spaces leaves every other header field where it
        // was.
        QVERIFY(edf.seek(192));
        edf.write(QByteArray(5, ' '));
        edf.close();
        break;
    case Kind::Bdf:
        QVERIFY(writeWithEdflib(file, EDFLIB_FILETYPE_BDFPLUS, ourSignals()));
        break;
    case Kind::Truncated: {
        QVERIFY(writeStaticSession(file));
        QVERIFY(edf.open(QIODevice::ReadWrite));
        const QByteArray header = edf.read(256);
        // The header gives its own length at byte 184 and the number of records at byte 236, both
        // as ASCII text padded with spaces.
        const qint64 headerSize = header.mid(184, 8).trimmed().toLongLong();
        const qint64 records = header.mid(236, 8).trimmed().toLongLong();
        QCOMPARE(records, 10);
        const qint64 recordSize = (edf.size() - headerSize) / records;
        // Leaves four and a half records while the header still promises ten. The record size is
        // worked out from the file, so it includes the annotations that EDF+ stores in each
        // record.
        QVERIFY(edf.resize(headerSize + 4 * recordSize + recordSize / 2));
        edf.close();
        break;
    }
    case Kind::Unfinished:
        QVERIFY(running.start(file, 0, Start, {}));
        // A sample in a later second completes the records before it, so the file does hold data
        // and only the header's record count gives it away.
        for (int second = 0; second < 4; ++second)
            QVERIFY(running.addStatic(second * 1000, 30));
        break;
    case Kind::OtherSignals:
        QVERIFY(writeWithEdflib(file, EDFLIB_FILETYPE_EDFPLUS,
                                {{"EEG Fpz-Cz", 100, -32768, 32767}, {"Resp", 1, -2048, 2047}}));
        break;
    case Kind::OtherSampleCounts: {
        QList<ForeignSignal> signalList = ourSignals();
        // Labels and ranges stay ours, so only a comparison of the sample counts can tell this
        // file apart.
        signalList[0].samplesPerRecord *= 2;
        QVERIFY(writeWithEdflib(file, EDFLIB_FILETYPE_EDFPLUS, signalList));
        break;
    }
    case Kind::OtherRange: {
        QList<ForeignSignal> signalList = ourSignals();
        // Changes MF, the third signal. The physical minimum follows, as writeWithEdflib() sets
        // both from this field.
        signalList[2].digitalMinimum = -32768;
        QVERIFY(writeWithEdflib(file, EDFLIB_FILETYPE_EDFPLUS, signalList));
        break;
    }
    }
    RecordedSession session;
    QVERIFY(!session.open(file));
    QCOMPARE(session.errorString(), reason);
    // After a failed open() the session can still be asked, and answers like an empty recording.
    QCOMPARE(session.durationMs(), 0);
    QCOMPARE(session.valueAt(LiveRecording::TensionRisk, 0), -1);
}

// Replay time times speed gives the place in the recording, plus a small lead. At 0 ms the answer
// is already 100, sampled at 30 ms, so the lead is at least 30 ms, and under 230 ms, where 101
// begins. It is not multiplied by the speed: ten times as fast, 100 ms means 1000 ms, and 105
// holds only from 1030 to 1229 ms.
void RecordedSessionTest::replayAsksTheRecordingALittleAhead_data() {
    QTest::addColumn<double>("speed");
    QTest::addColumn<qint64>("sinceStartMs");
    QTest::addColumn<int>("eaRms");   // -1: none
    QTest::addColumn<int>("tension"); // -1: none
    QTest::newRow("start: the sample sent just after it") << 1.0 << qint64(0) << 100 << -1;
    QTest::newRow("a device interval on") << 1.0 << qint64(200) << 101 << -1;
    QTest::newRow("a second on, with the tension") << 1.0 << qint64(1000) << 105 << 42;
    QTest::newRow("gap") << 1.0 << qint64(3000) << -1 << 43;
    QTest::newRow("ten times as fast") << 10.0 << qint64(100) << 105 << 42;
    QTest::newRow("ten times as fast, in the gap") << 10.0 << qint64(300) << -1 << 43;
    QTest::newRow("half as fast") << 0.5 << qint64(2000) << 105 << 42;
    QTest::newRow("after the end: nothing") << 1.0 << qint64(6000) << -1 << -1;
}

void RecordedSessionTest::replayAsksTheRecordingALittleAhead() {
    QFETCH(double, speed);
    QFETCH(qint64, sinceStartMs);
    QFETCH(int, eaRms);
    QFETCH(int, tension);
    auto session = std::make_shared<RecordedSession>();
    QVERIFY(session->open(session_));
    // replaySource() returns a function of the time since the replay began, not of the time in the
    // recording; the speed is already built in.
    const LiveValues values = replaySource(session, speed)(sinceStartMs);
    // An empty optional becomes the -1 of the table. Real values start at 0, so the two cannot be
    // confused.
    QCOMPARE(values.eaRms.value_or(-1), eaRms);
    QCOMPARE(values.tension.value_or(-1), tension);
    // The three dynamic values come and go together.
    QCOMPARE(values.eaRel.has_value(), eaRms >= 0);
    QCOMPARE(values.medianFrequency.has_value(), eaRms >= 0);
}

// Runs with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(RecordedSessionTest)
#include "test_recorded_session.moc"
