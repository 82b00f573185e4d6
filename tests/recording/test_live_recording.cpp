// A live session written as EDF+ and read back by MNE-Python: the values on
// the record grid, the gaps, the annotations, the start and the patient.
#include "SampleSession.h"
#include "live/LiveState.h"
#include "recording/LiveRecording.h"
#include "support/EdfReadBack.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;
using myovera::test::readEdfBack;
using myovera::test::writeSampleSession;

namespace {

// What MNE-Python reads from the file.
QList<double> values(const QJsonObject& file, const QString& signal) {
    QList<double> list;
    for (const QJsonValue& v : file[QStringLiteral("signals")][signal].toArray())
        list << v.toDouble();
    return list;
}

const QDateTime Start(QDate(2026, 12, 14), QTime(9, 30, 15, 250));

} // namespace

class LiveRecordingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valuesLieOnTheRecordGrid();
    void patientFieldsHoldPrintableAscii_data();
    void patientFieldsHoldPrintableAscii();
    void unfinishedFileSaysSo();
    void unwritableFileIsRefused();
};

void LiveRecordingTest::valuesLieOnTheRecordGrid() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("session.edf"));
    LiveRecording recording;
    constexpr qint64 t0 = 50'000; // the program's tick counter at the start
    QVERIFY(recording.start(file, t0, Start, {}));

    writeSampleSession(recording, t0);
    QVERIFY(recording.finish(t0 + 5200)); // into the sixth second
    QCOMPARE(recording.recordsWritten(), 6);

    const QJsonObject read = readEdfBack(file);
    QVERIFY(!read.isEmpty());
    QCOMPARE(read[QStringLiteral("sfreq")].toDouble(), 100.0);
    // EDF+ keeps the local time of the start without a zone.
    QCOMPARE(read[QStringLiteral("start")].toString().left(19),
             Start.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));

    // A grid point takes the newest sample at or before it, while it is less
    // than a second old; -1 where there is none.
    const QList<double> rms = values(read, QStringLiteral("EA(rms)"));
    QCOMPARE(rms.size(), 600);
    const auto at = [](const QList<double>& signal, int ms) { return signal.value(ms / 10); };
    const QList<std::pair<int, double>> expected{
        {0, -1},    {20, -1},   {30, 100},     {220, 100},    {230, 101}, {1830, 109}, {2820, 109},
        {2830, -1}, {3990, -1}, {4000, 16383}, {5790, 16383}, {5800, -1}, {5990, -1}};
    for (const auto& [ms, value] : expected)
        QCOMPARE(at(rms, ms), value);
    QCOMPARE(at(values(read, QStringLiteral("MF")), 30), 60.0);
    QCOMPARE(at(values(read, QStringLiteral("EA(rel)")), 4000), 0.0);
    QCOMPARE(at(values(read, QStringLiteral("EA(rel)")), 1850), 1009.0);
    // The tension and the trend are held, one value a second, which the
    // reader repeats on the grid of the fastest signal.
    const QList<double> risk = values(read, QStringLiteral("Tension risk"));
    QCOMPARE(at(risk, 0), -1.0);
    QCOMPARE(at(risk, 1000), 42.0);
    QCOMPARE(at(risk, 3000), 43.0);
    QCOMPARE(at(risk, 5990), 43.0);
    QCOMPARE(at(values(read, QStringLiteral("Trend")), 2000), 45.0);
    QCOMPARE(at(values(read, QStringLiteral("Trend")), 1000), -1.0);

    QJsonArray annotations = read[QStringLiteral("annotations")].toArray();
    QStringList texts;
    for (const QJsonValue& a : annotations)
        texts << QString::number(a[0].toDouble()) + QLatin1Char(' ') + a[1].toString();
    QCOMPARE(texts, QStringList({"2 Display: static page", "4 Display: dynamic page", "5.2 End"}));
}

void LiveRecordingTest::patientFieldsHoldPrintableAscii_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Anna Berg"
                           << "Anna_Berg";
    QTest::newRow("umlauts") << "Jörg Müller-Lüdenscheidt"
                             << "Joerg_Mueller-Luedenscheidt";
    QTest::newRow("accents") << "Zoë Brontë-Léger"
                             << "Zoe_Bronte-Leger";
    QTest::newRow("sharp s") << "Strauß"
                             << "Strauss";
    QTest::newRow("other scripts") << "Łukasz 李"
                                   << "_ukasz__";
    QTest::newRow("control characters") << "A\tB\nC"
                                        << "A_B_C";
}

void LiveRecordingTest::patientFieldsHoldPrintableAscii() {
    QFETCH(QString, name);
    QFETCH(QString, written);
    QCOMPARE(QString::fromLatin1(EdfFile::headerText(name)), written);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("patient.edf"));
    LiveRecording recording;
    EdfIdentity identity{QStringLiteral("P-0042"), QLatin1Char('F'), QDate(1980, 5, 17), name,
                         QStringLiteral("Myovera 0A1B2C")};
    QVERIFY(recording.start(file, 0, Start, identity));
    QVERIFY(recording.finish(1000));

    QFile edf(file);
    QVERIFY(edf.open(QIODevice::ReadOnly));
    const QByteArray header = edf.read(256);
    const QByteArray patient = header.mid(8, 80).trimmed();
    QCOMPARE(patient, "P-0042 F 17-MAY-1980 " + written.toLatin1());
    const QJsonObject read = readEdfBack(file);
}

void LiveRecordingTest::unfinishedFileSaysSo() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("session.edf"));
    LiveRecording recording;
    QVERIFY(recording.start(file, 0, Start, {}));
    for (int second = 0; second < 3; ++second)
        QVERIFY(recording.addStatic(second * 1000 + 100, 20));
    QCOMPARE(recording.recordsWritten(), 2);

    // Read beside the running recording, as after a crash: the header's
    // record count says that the recording did not end.
    QFile edf(file);
    QVERIFY(edf.open(QIODevice::ReadOnly));
    QCOMPARE(edf.read(256).mid(236, 8).trimmed(), QByteArray("-1"));
    edf.close();

    QVERIFY(recording.finish(2500));
    QVERIFY(edf.open(QIODevice::ReadOnly));
    QCOMPARE(edf.read(256).mid(236, 8).trimmed(), QByteArray("3"));
}

void LiveRecordingTest::unwritableFileIsRefused() {
    LiveRecording recording;
    QVERIFY(!recording.start(QStringLiteral("/nonexistent-folder/session.edf"), 0, Start, {}));
    QVERIFY(!recording.errorString().isEmpty());
    QVERIFY(!recording.isRecording());
    QVERIFY(!recording.addStatic(5000, 10));
}

QTEST_GUILESS_MAIN(LiveRecordingTest)
#include "test_live_recording.moc"
