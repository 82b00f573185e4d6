// Writes the seed inputs of the fuzz targets into <folder>/<target>/: real
// packets, images, rows, reports and settings as the program meets them.
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/MeasurementRecord.h"
#include "db/MeasurementRows.h"
#include "db/Schema.h"
#include "device/DevicePacketBuilder.h"
#include "i18n/MessageCatalogue.h"
#include "reports/ReportStorage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <cstring>
#include <memory>

using namespace myovera;
namespace packets = myovera::devicepackets;

namespace {

QString folder;

// Makes the target's folder when it is not there yet and replaces a seed of the same name. A file
// that cannot be opened is skipped.
void write(const char* target, const char* name, const QByteArray& bytes) {
    const QString dir = folder + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + QLatin1String(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A part for fuzz::Parts: its length (in units) and its bytes.
QByteArray part(const QByteArray& bytes, int unit = 1) {
    // The length is a single byte, so size / unit has to stay below 256, and the size has to be a
    // multiple of the unit. Four bytes in units of one give the length 4, sixty bytes in units of
    // two give 30, and empty input gives a lone zero byte.
    return char(bytes.size() / unit) + bytes;
}

// The end index comes first and the data follows directly, which is the layout
// fuzz_stored_image.cpp copies back out.
QByteArray imageBytes(const StoredDataImage& image) {
    QByteArray bytes(sizeof(image.EndIndex) + image.Data.size(), '\0');
    std::memcpy(bytes.data(), image.EndIndex.data(), sizeof(image.EndIndex));
    std::memcpy(bytes.data() + sizeof(image.EndIndex), image.Data.data(), image.Data.size());
    return bytes;
}

// Builds two conversations from real packets, one with identity, live, spectrum and calibration
// answers and one that reads out the stored data. Both go to the two targets that cut their input
// with fuzz::asReads.
void writeLineSeeds(const StoredDataImage& image) {
    DeviceIdentity identity;
    identity.SerialNumber = {0x0A, 0x1B, 0x2C};
    DeviceConfiguration held;
    held.MeasMode = 1;
    packets::LiveContent quiet{0x09, 120, 20, 45, 300, 80, 200};
    packets::LiveContent tense{0x0A, 900, 70, 80, 1200, 60, 90};
    packets::LiveContent overload{0x19, 4000, 100, 90, 4000, 40, 10};
    std::array<quint8, packets::SpectrumBinCount> bins{};
    // A ramp of 0, 12, 24 and so on; the cast wraps it from index 22 on, where 264 becomes 8.
    for (std::size_t i = 0; i < bins.size(); ++i)
        bins[i] = quint8(i * 12);
    const QByteArray talk = packets::identity(identity, held) + packets::live(quiet) +
                            packets::spectrum(bins) + packets::live(tense) +
                            packets::answer(InfoKind::CalibrationStarted) +
                            packets::answer(InfoKind::CalibrationValid) + packets::live(overload);
    const QByteArray readOut = packets::answer(InfoKind::StoredTransferStarted) +
                               packets::storedData(image) + packets::configuration(held);
    for (const char* target : {"packets", "device_link"}) {
        // The single byte put in front of each seed is not part of a packet; it is the first byte
        // that fuzz::asReads gets to see.
        write(target, "talk", char(7) + talk);
        write(target, "read_out", char(42) + readOut);
        // Stray bytes stand before the first talk and between its two copies, so the splitters
        // have to find packets again after noise. The explicit length 3 is needed because the
        // literal starts with a zero byte, at which a plain C string would end.
        write(target, "noise_between",
              char(3) + QByteArray("\x00\xff\x55", 3) + talk + QByteArray(5, '\x7e') + talk);
    }
}

// The parts follow the order in which fuzz_measurement_blobs.cpp takes them: measurement,
// configuration, identity, risk summary, version. A part left out would shift all that come after
// it.
void writeRowSeeds() {
    MeasurementRecord record;
    record.Start = measurementstart::fromDateAndTime(QDate(2026, 3, 2), 8, 30);
    record.Count = 30;
    // The risks climb from 10 to 68 over the 30 samples.
    for (int i = 0; i < record.Count; ++i)
        record.Risk[std::size_t(i)] = quint8(10 + i * 2);
    const QByteArray configuration(9, '\x01');
    // The length is given because the bytes contain zeros, which would otherwise cut the array
    // short after the fourth byte.
    const QByteArray info("\x0A\x1B\x2C\x01\x00\x00\x00\x00\x00\x00", 10);
    write("measurement_blobs", "current",
          part(record.toBytes(), 2) + part(configuration) + part(info) +
              part(QByteArray("\x28\x14\x1e\x32", 4)) + part(QByteArray("\x0a", 1)));
    // The same row with an empty risk summary and an empty version; each empty part still writes
    // its zero length byte.
    write("measurement_blobs", "older_version",
          part(record.toBytes(), 2) + part(configuration) + part(info) + part({}) + part({}));
}

// The caller owns the returned document. The report seed and the database seed both use it, so
// they hold the same content.
QTextDocument* sampleReport() {
    auto* document = new QTextDocument;
    QTextCursor cursor(document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Myovera report"), bold);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Berg, Ida – born 02.03.1970"));
    cursor.insertBlock();
    cursor.insertTable(2, 2);
    return document;
}

void writeReportSeed() {
    const std::unique_ptr<QTextDocument> report(sampleReport());
    write("report_blob", "report", serializeReport(*report));
}

// A database with a patient, an examiner, a measurement and a report.
void writeDatabaseSeed() {
    // The database is built in a temporary folder that goes away on return; only the copy made by
    // write() stays.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Myovera_V_1_0.db"));
    QString error;
    {
        // The inner block closes and destroys the database before the file is read below, so the
        // copy is not taken from a database still in use.
        Database db;
        if (!schema::createDatabaseFile(path, error) || !db.connectTo(path))
            return;
        DbTable& examiners = *db.ADOTable_Untersucher;
        examiners.append();
        examiners.setValue(QStringLiteral("Name"), QStringLiteral("Dr. Berg"));
        examiners.post();
        DbTable& patients = *db.ADOTable_Pat;
        patients.append();
        patients.setValue(QStringLiteral("Nachname"), QStringLiteral("Jansen"));
        patients.setValue(QStringLiteral("Vorname"), QStringLiteral("Jan"));
        patients.setValue(QStringLiteral("Geburtstag"), QDate(1980, 3, 12));
        patients.post();
        MessageCatalogue catalogue(MessageCatalogue::Edition::Workstation);
        WorkingTexts texts;
        texts.fill(catalogue, LanguageIndex::English);
        MeasurementOwner owner;
        // Both ids are read after their rows were posted. The measurement gets them through owner,
        // and the report row reuses the patient's.
        owner.patientId = patients.value(QStringLiteral("PatID"));
        owner.examinerId = examiners.value(QStringLiteral("UntersucherID"));
        owner.configuration.MeasMode = 1;
        MeasurementRecord record;
        record.Start = measurementstart::fromDateAndTime(QDate(2026, 3, 2), 8, 30);
        record.Count = 12;
        for (int i = 0; i < record.Count; ++i)
            record.Risk[std::size_t(i)] = quint8(10 + i * 4);
        appendMeasurementRow(*db.ADOTable_Messung, record, QStringLiteral("after lunch"), owner,
                             texts);
        const std::unique_ptr<QTextDocument> report(sampleReport());
        DbTable& reports = *db.ADOTable_Berichte;
        reports.append();
        reports.setValue(QStringLiteral("PatID"), owner.patientId);
        reports.setValue(QStringLiteral("Titel"), QStringLiteral("March"));
        reports.setValue(QStringLiteral("Bericht"), serializeReport(*report));
        reports.post();
        db.closeDatabase();
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        write("database_file", "practice", file.readAll());
}

void writeSettingsSeed() {
    // LastWorkingCPort3 is present but has no value, and there are no entries numbered 0 and 4,
    // although fuzz_settings.cpp asks for 0 to 4. The seed thus covers filled, empty and absent
    // ports.
    write("settings", "settings",
          "[General]\nLanguage=2\nDatabase=/home/user/Myovera/Myovera.mdb\nLastUser=Berg\n"
          "WindowPos.Top=40\nWindowPos.Left=1700\nLastWorkingCPort1=rfcomm0\n"
          "LastWorkingCPort2=ttyUSB0\nLastWorkingCPort3=\n");
}

} // namespace

// The platform has to be set before the application object is built, because Qt picks its platform
// plugin in that constructor. The seeds go to the folder named by the first argument, or to
// "corpus" under the working directory.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("corpus");
    const StoredDataImage image = packets::storedImage(
        {{2, 0x35, 8, 30, 10, 12, 14, 30, 45, 60}, {3, 0x35, 13, 5, 0x20, 0x41, 0x62}});
    writeLineSeeds(image);
    write("stored_image", "two_measurements", imageBytes(image));
    write("stored_image", "empty", imageBytes(StoredDataImage{}));
    writeRowSeeds();
    writeReportSeed();
    writeSettingsSeed();
    writeDatabaseSeed();
    return 0;
}
