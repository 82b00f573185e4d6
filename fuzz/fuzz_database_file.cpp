// A database file as it may be found: damaged, edited by another program or
// replaced by garbage. If the program opens it, it reads every row of every
// table, and of every patient the measurements and reports as the windows
// do; it never crashes on what it finds.
#include "FuzzInput.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/MeasurementRecord.h"
#include "db/MeasurementRows.h"
#include "db/RiskSummary.h"
#include "reports/ReportStorage.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <numeric>

using namespace myovera;

namespace {

// Writes each fuzzer input to disk as the database file, opens it and reads through whatever the
// tables offer. The application and the folder are set up once and shared by all inputs, while the
// file and the connection are new for each. The values read are discarded, since only the reading
// itself is under test.
QTemporaryDir* folder = nullptr;

void readWholeTable(const DbTable& table) {
    QList<int> fields(qsizetype(table.definition().fields.size()));
    // Numbers the fields from 0, so a table of three fields is read with 0, 1, 2.
    std::iota(fields.begin(), fields.end(), 0);
    table.rowValues(0, table.rowCount(), fields);
}

// Takes no patient: the caller must first move the patient table to the wanted row.
void readPatientData(Database& db) {
    DbTable& measurements = *db.ADOTable_Messung;
    // A row that cannot be reached ends the loop, so no values are read without a successful move.
    for (int row = 0; row < measurements.rowCount() && measurements.moveTo(row); ++row) {
        MeasurementRecord record;
        DeviceConfiguration configuration;
        RiskSummary summary;
        DeviceIdentity identity;
        // The summary and the start text are computed only from a record that loaded; the plain
        // columns below are read either way.
        if (loadMeasurementBlobs(measurements, record, configuration, summary, identity)) {
            computeRiskSummary(record);
            measurementstart::text(record.Start);
        }
        measurements.dateTime(QStringLiteral("Datum"));
        measurements.text(QStringLiteral("Memo"));
    }
    DbTable& reports = *db.ADOTable_Berichte;
    for (int row = 0; row < reports.rowCount() && reports.moveTo(row); ++row) {
        QTextDocument document;
        QString error;
        // The result is ignored, because refusing a damaged report is a valid outcome.
        deserializeReport(reports.bytes(QStringLiteral("Bericht")), document, error);
        reports.text(QStringLiteral("Titel"));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, so that it outlives this function and serves every input.
    static QGuiApplication application(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = folder->filePath(QStringLiteral("Myovera_V_1_0.db"));
    // SQLite could take a journal left by an earlier input for an interrupted transaction and roll
    // it back into the new file.
    QFile::remove(path + QStringLiteral("-journal"));
    {
        // The inner block closes the file, which flushes it before the database opens it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Database db;
    if (!db.connectTo(path))
        return 0;
    db.readDatabaseVersion();
    for (DbTable* table : {db.ADOTable_Pat, db.ADOTable_Untersucher, db.ADOTable_Messung,
                           db.ADOTable_Berichte, db.ADOTable_Ini})
        readWholeTable(*table);
    DbTable& patients = *db.ADOTable_Pat;
    for (int row = 0; row < patients.rowCount() && patients.moveTo(row); ++row) {
        patients.date(QStringLiteral("Geburtstag"));
        readPatientData(db);
    }
    db.closeDatabase();
    return 0;
}
