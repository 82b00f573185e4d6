// Stored measurements exported for other programs: the EDF+ file as a
// reader we do not share code with (MNE-Python) sees it, the files an export
// into one file each writes, and what a failed export leaves behind.
#include "EvaluationFixtures.h"
#include "db/Records.h"
#include "evaluation/MeasurementEdf.h"
#include "evaluation/MeasurementExport.h"
#include "support/CsvReadBack.h"
#include "support/EdfReadBack.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace myovera;
using namespace myovera::test;

namespace {

// Each stored sample stands for 600 s, while one signal value in the EDF+ file covers 60 s. 600 /
// 60 = 10 is how often heldValues() repeats a sample, so both numbers have to follow the writer if
// it changes either.
constexpr int SecondsPerSample = 600;
constexpr int RecordSeconds = 60;

// Earlier than marchEvening() on the same day, so that a test can tell the earliest start from the
// start of the entry that comes first in its list.
double marchMorning() {
    return measurementstart::fromDateAndTime(QDate(2024, 3, 5), 8, 30);
}
double marchEvening() {
    return measurementstart::fromDateAndTime(QDate(2024, 3, 5), 17, 10);
}

// The umlauts, the double surname and the second forename are there for the EDF+ header, which
// must turn them into Mueller-Luedenscheidt_Eva_Zoe. The id 17 comes back as the patient code.
Patient eva() {
    Patient patient;
    patient.id = 17;
    patient.surname = QStringLiteral("Müller-Lüdenscheidt");
    patient.forename = QStringLiteral("Eva Zoë");
    patient.birthday = QDate(1961, 7, 4);
    patient.gender = QStringLiteral("weiblich");
    return patient;
}
const Patient Eva = eva();

// Filled by position: code, sex, birthday, name with the surname first, and a fixed last text. The
// sex is always F and is not taken from patient.gender, so the helper suits female patients only.
EdfIdentity identityOf(const Patient& patient) {
    return {QString::number(patient.id), QLatin1Char('F'), patient.birthday,
            patient.surname + QLatin1Char(' ') + patient.forename, QStringLiteral("Myovera")};
}

// A signal the file lacks gives an empty list, because a missing key reads as an undefined value
// whose toArray() is empty. Comparing it with heldValues() then fails on the size.
QList<double> values(const QJsonObject& read, const QString& signal) {
    QList<double> list;
    for (const QJsonValue& value : read[QStringLiteral("signals")][signal].toArray())
        list.append(value.toDouble());
    return list;
}

// What a reader sees of a measurement: each sample for its ten minutes,
// then nothing (-1) up to the file's end.
QList<double> heldValues(const QList<int>& risks, int records) {
    // For {20, 24} and 30 records this gives ten times 20, ten times 24 and ten times -1.
    QList<double> expected;
    for (int risk : risks) {
        for (int minute = 0; minute < SecondsPerSample / RecordSeconds; ++minute)
            expected.append(risk);
    }
    // Only fills up and cuts nothing off: samples that need more than the given records leave a
    // longer list.
    while (expected.size() < records)
        expected.append(-1);
    return expected;
}

// Keeps the annotations at 0 s, where the export tells each signal's start and place, in the order
// of the file. Those with a later onset are left out of the list.
QStringList annotationTexts(const QJsonObject& read) {
    QStringList texts;
    for (const QJsonValue& annotation : read[QStringLiteral("annotations")].toArray()) {
        // Each annotation is a pair: the onset in seconds, then the text.
        const QJsonArray pair = annotation.toArray();
        if (pair[0].toDouble() == 0)
            texts.append(pair[1].toString());
    }
    return texts;
}

} // namespace

// The tests that write files each use a QTemporaryDir of their own, which is deleted with its
// contents when the function ends. They share no files and do not depend on each other's order.
class MeasurementExportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneMeasurementIsItsRiskOverTime();
    void severalMeasurementsBeginTogetherAsInTheChart();
    // Qt Test finds the table by the test's name with _data added and runs the test once for each
    // row, so the two names must be changed together.
    void measurementsWithoutStartOrSamplesStillMakeAFile_data();
    void measurementsWithoutStartOrSamplesStillMakeAFile();
    void oneFileEachIsNamedAfterTheChosenFile_data();
    void oneFileEachIsNamedAfterTheChosenFile();
    void csvFilesHoldTheirOwnMeasurements();
    void failedExportLeavesWhatWasThere();
};

void MeasurementExportTest::oneMeasurementIsItsRiskOverTime() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("eva.edf"));
    // 124 lies above 100 percent and must not be clipped. The last sample is a measured 0, which
    // has to stay apart from the -1 that stands for no value.
    EvaluationEntry entry =
        entryOf(QStringLiteral("05.03.2024 08:30"), {20, 24, 124, 0}, 2, marchMorning());
    // Application 2 and this mode together must read "forearm, with discomfort" in the
    // annotations. The entries of the other tests keep application 1 and the mode's initial value
    // and read "shoulder, without discomfort".
    entry.configuration.SchmerzMode = 1;
    QString error;
    QVERIFY2(writeMeasurementEdf(path, {entry}, identityOf(Eva), error), qPrintable(error));

    const QJsonObject read = readEdfBack(path);
    // An empty object means that nothing was read, so this comes before the checks that look up
    // keys.
    QVERIFY2(!read.isEmpty(), "MNE could not read the file");
    // A single signal carries no number. Only several signals are told apart as Risk 1, Risk 2 and
    // so on.
    QCOMPARE(read[QStringLiteral("names")].toArray(), QJsonArray{QStringLiteral("Risk")});
    // One value in 60 s is a rate of 1/60 Hz. QCOMPARE allows doubles a small relative difference,
    // so rounding in the file does no harm.
    QCOMPARE(read[QStringLiteral("sfreq")].toDouble(), 1.0 / RecordSeconds);
    // 4 samples of 10 values fill all 40 records, so no -1 is expected here.
    QCOMPARE(values(read, QStringLiteral("Risk")), heldValues({20, 24, 124, 0}, 40));
    // The first 19 characters are the date and the time down to the second. Whatever the reader
    // puts behind them is not compared.
    QCOMPARE(read[QStringLiteral("start")].toString().left(19),
             QStringLiteral("2024-03-05T08:30:00"));
    QCOMPARE(annotationTexts(read),
             (QStringList{QStringLiteral("Risk: start 2024-03-05 08:30"),
                          QStringLiteral("Risk: forearm, with discomfort")}));

    // The patient as EDF+ lays it out: code, sex, birthday, name, in
    // printable ASCII with underscores for spaces.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The header begins with 8 bytes of version, followed by 80 bytes of patient data padded with
    // spaces. Reading 88 bytes ends exactly with that field, and trimmed() takes the padding off.
    const QByteArray patientField = file.read(88).mid(8, 80).trimmed();
    QCOMPARE(patientField, QByteArray("17 F 04-JUL-1961 Mueller-Luedenscheidt_Eva_Zoe"));
    // The same field once more, now taken apart by the reader: this shows that the spaces between
    // the parts stand where another program looks for them.
    const QJsonObject subject = read[QStringLiteral("subject")].toObject();
    QCOMPARE(subject[QStringLiteral("id")].toString(), QStringLiteral("17"));
    QCOMPARE(subject[QStringLiteral("sex")].toString(), QStringLiteral("F"));
    QCOMPARE(subject[QStringLiteral("birthday")].toString(), QStringLiteral("1961-07-04 00:00:00"));
    QCOMPARE(subject[QStringLiteral("name")].toString(),
             QStringLiteral("Mueller-Luedenscheidt_Eva_Zoe"));
}

void MeasurementExportTest::severalMeasurementsBeginTogetherAsInTheChart() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("all.edf"));
    // The earliest start comes last in the list and one start is 0, meaning unknown. Neither the
    // first entry's start nor the plain minimum of the three would give the 08:30 expected below.
    const QList<EvaluationEntry> entries{
        entryOf(QStringLiteral("evening"), {30, 31, 32}, 1, marchEvening()),
        entryOf(QStringLiteral("unknown"), {50}, 1, 0),
        entryOf(QStringLiteral("morning"), {40, 41}, 1, marchMorning())};
    QString error;
    QVERIFY2(writeMeasurementEdf(path, entries, identityOf(Eva), error), qPrintable(error));

    const QJsonObject read = readEdfBack(path);
    QVERIFY2(!read.isEmpty(), "MNE could not read the file");
    QCOMPARE(
        read[QStringLiteral("names")].toArray(),
        (QJsonArray{QStringLiteral("Risk 1"), QStringLiteral("Risk 2"), QStringLiteral("Risk 3")}));
    // The file lasts as long as the longest measurement.
    QCOMPARE(values(read, QStringLiteral("Risk 1")), heldValues({30, 31, 32}, 30));
    // One sample fills 10 values and the longest measurement has 3 samples, so 20 values of -1
    // follow.
    QCOMPARE(values(read, QStringLiteral("Risk 2")), heldValues({50}, 30));
    // The morning signal and the evening one both begin with the first value, although their
    // starts lie 8 h 40 min apart: signals are laid side by side and not shifted by their starts.
    QCOMPARE(values(read, QStringLiteral("Risk 3")), heldValues({40, 41}, 30));
    // It starts with the earliest known start; each signal's own start is
    // told at 0 s.
    QCOMPARE(read[QStringLiteral("start")].toString().left(19),
             QStringLiteral("2024-03-05T08:30:00"));
    // Two texts for each signal, in the order of the list and not of the starts.
    QCOMPARE(annotationTexts(read),
             (QStringList{QStringLiteral("Risk 1: start 2024-03-05 17:10"),
                          QStringLiteral("Risk 1: shoulder, without discomfort"),
                          QStringLiteral("Risk 2: start unknown"),
                          QStringLiteral("Risk 2: shoulder, without discomfort"),
                          QStringLiteral("Risk 3: start 2024-03-05 08:30"),
                          QStringLiteral("Risk 3: shoulder, without discomfort")}));
}

void MeasurementExportTest::measurementsWithoutStartOrSamplesStillMakeAFile_data() {
    QTest::addColumn<int>("measurements");
    QTest::addColumn<int>("samples");
    QTest::newRow("one without samples") << 1 << 0;
    QTest::newRow("ten without samples") << 10 << 0;
    // The longest signals a record can hold. Ten measurements also bring the two-digit signal name
    // Risk 10 into play.
    QTest::newRow("ten of a full memory") << 10 << MeasurementRecord::MaxSamples;
}

void MeasurementExportTest::measurementsWithoutStartOrSamplesStillMakeAFile() {
    QFETCH(int, measurements);
    QFETCH(int, samples);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("x.edf"));
    QList<EvaluationEntry> entries;
    // With 0 samples risingRisks() is empty and the record's Count is 0. The start 0 is the
    // unknown one.
    for (int k = 0; k < measurements; ++k)
        entries.append(entryOf(QString::number(k), risingRisks(samples), 1, 0));
    QString error;
    // The identity is left empty on purpose: a file must come out without anything known about the
    // patient.
    QVERIFY2(writeMeasurementEdf(path, entries, EdfIdentity{}, error), qPrintable(error));

    const QJsonObject read = readEdfBack(path);
    QVERIFY2(!read.isEmpty(), "MNE could not read the file");
    // EDF+ says "unknown" with its earliest date.
    QCOMPARE(read[QStringLiteral("start")].toString().left(19),
             QStringLiteral("1985-01-01T00:00:00"));
    const QStringList annotations = annotationTexts(read);
    QCOMPARE(annotations.size(), 2 * measurements);
    // Expects "Risk: ..." for one measurement and "Risk 10: ..." for ten, which is also the last
    // annotation in the file.
    QCOMPARE(annotations.last(), QStringLiteral("Risk%1: shoulder, without discomfort")
                                     .arg(measurements > 1 ? QStringLiteral(" 10") : QString()));
    const QString last = read[QStringLiteral("names")].toArray().last().toString();
    const QList<double> lastValues = values(read, last);
    // The file has at least as many records as annotations, even if the samples need fewer. One
    // empty measurement gives max(0, 2) = 2 values, ten empty ones give max(0, 20) = 20.
    QCOMPARE(lastValues.size(),
             std::max(samples * SecondsPerSample / RecordSeconds, 2 * measurements));
    // The last value is the last sample only if the samples fill the file to its end, that is, if
    // samples * 10 is at least 2 * measurements. A new row with few samples and many measurements
    // would end in -1 instead.
    if (samples > 0)
        QCOMPARE(lastValues.last(), double(risingRisks(samples).last()));
    else
        QVERIFY(
            std::all_of(lastValues.begin(), lastValues.end(), [](double v) { return v == -1; }));
}

void MeasurementExportTest::oneFileEachIsNamedAfterTheChosenFile_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("measurements");
    QTest::addColumn<bool>("oneFileEach");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("all in one") << "/d/Eva.edf" << 3 << false << QStringList{"/d/Eva.edf"};
    QTest::newRow("one each") << "/d/Eva.edf" << 3 << true
                              << QStringList{"/d/Eva_1.edf", "/d/Eva_2.edf", "/d/Eva_3.edf"};
    // Numbers begin with the second file: one entry keeps the chosen name although one file each
    // was asked for.
    QTest::newRow("one alone keeps the name")
        << "/d/Eva.csv" << 1 << true << QStringList{"/d/Eva.csv"};
    // Only the part behind the last dot is the suffix. The number goes in front of .csv and leaves
    // the dots of the date alone.
    QTest::newRow("dots in the name") << "/d/Myovera_Eva Berg_05.03.2024.csv" << 2 << true
                                      << QStringList{"/d/Myovera_Eva Berg_05.03.2024_1.csv",
                                                     "/d/Myovera_Eva Berg_05.03.2024_2.csv"};
    QTest::newRow("no suffix") << "/d/Eva" << 2 << true << QStringList{"/d/Eva_1", "/d/Eva_2"};
}

void MeasurementExportTest::oneFileEachIsNamedAfterTheChosenFile() {
    QFETCH(QString, chosen);
    QFETCH(int, measurements);
    QFETCH(bool, oneFileEach);
    QFETCH(QStringList, written);
    QList<EvaluationEntry> entries;
    // Entry k has the label k, which tells at the end which entry went into which file.
    for (int k = 0; k < measurements; ++k)
        entries.append(entryOf(QString::number(k), {k}));
    const QList<MeasurementFile> files = measurementFiles(chosen, entries, oneFileEach);
    QStringList paths;
    for (const MeasurementFile& file : files) {
        paths.append(file.path);
        QCOMPARE(file.entries.size(), oneFileEach ? 1 : measurements);
    }
    QCOMPARE(paths, written);
    // The paths alone do not show which entry a file holds. With 3 entries the last file must hold
    // the one labelled 2.
    if (oneFileEach)
        QCOMPARE(files.last().entries.first().label, QString::number(measurements - 1));
}

void MeasurementExportTest::csvFilesHoldTheirOwnMeasurements() {
    QTemporaryDir folder;
    QList<EvaluationEntry> entries{entryOf(QStringLiteral("a"), {20}, 1, marchMorning()),
                                   entryOf(QStringLiteral("b"), {40, 44}, 1, marchEvening())};
    // measurementCsv() is given nothing but the entries, so the name in the patient column has to
    // be in them before they are divided into files.
    for (EvaluationEntry& entry : entries)
        entry.patient = Eva.fullName();
    const QList<MeasurementFile> files =
        measurementFiles(folder.filePath(QStringLiteral("eva.csv")), entries, true);
    for (const MeasurementFile& file : files) {
        QString error;
        QVERIFY2(writeMeasurementFile(file, MeasurementFileType::CsvSemicolon, Eva, error),
                 qPrintable(error));
        QFile written(file.path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file is opened without the Text flag, so line ends are compared as they stand on the
        // disk.
        QCOMPARE(written.readAll(), measurementCsv(file.entries, CsvStyle::Semicolon));
    }
    // As a spreadsheet-minded reader sees the second file.
    const QList<QStringList> rows = readCsvBack(files.last().path, ';');
    // A title row and one row for each sample, 10 minutes apart. Only the two samples of entry b
    // may appear, not the 20 of entry a.
    QCOMPARE(rows, (QList<QStringList>{
                       {"patient", "start", "minute", "risk_percent", "level"},
                       {"Eva Zoë Müller-Lüdenscheidt", "2024-03-05 17:10", "0", "40", "0"},
                       {"Eva Zoë Müller-Lüdenscheidt", "2024-03-05 17:10", "10", "44", "0"}}));
}

void MeasurementExportTest::failedExportLeavesWhatWasThere() {
    QTemporaryDir folder;
    const QList<EvaluationEntry> entries{entryOf(QStringLiteral("a"), {20}, 1, marchMorning())};
    // A folder in the way, and a file that must stay as it was.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.edf")));
    QString error;
    // The target name belongs to a folder, so no file can take its place. The export must fail
    // with a message and leave the folder standing.
    QVERIFY(!writeMeasurementFile({folder.filePath(QStringLiteral("taken.edf")), entries},
                                  MeasurementFileType::Edf, Eva, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken.edf"))).isDir());

    const QString missing = folder.filePath(QStringLiteral("gone/eva.edf"));
    // Emptied so that the message of the first failure cannot pass for one of the second.
    error.clear();
    // The folder "gone" does not exist, which makes this write fail for another reason than the
    // first.
    QVERIFY(!writeMeasurementFile({missing, entries}, MeasurementFileType::Edf, Eva, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(missing));
    // Nothing to export is refused, not written as an empty file.
    QVERIFY(!writeMeasurementEdf(folder.filePath(QStringLiteral("none.edf")), {}, {}, error));
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("none.edf"))));
}

// No test here needs a window, so the application object is a QCoreApplication. Code that uses
// widgets or fonts could not run under it.
QTEST_GUILESS_MAIN(MeasurementExportTest)
#include "test_measurement_export.moc"
