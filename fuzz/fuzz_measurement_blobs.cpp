// The blobs of a measurement row as the database gives them back, whatever
// another program or a damaged file put there: the measurement, the device's
// configuration and identity, and the risk summary with its version.
#include "FuzzInput.h"
#include "db/Database.h"
#include "db/DbTable.h"
#include "db/MeasurementRecord.h"
#include "db/MeasurementRows.h"
#include "db/RiskSummary.h"
#include "db/Schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdlib>

using namespace myovera;

namespace {

struct Shared {
    QTemporaryDir dir;
    Database db;
    QVariant patient;
};
Shared* shared = nullptr;

} // namespace

// Sets up once what the inputs share: a fresh database file in a temporary folder and one posted
// patient, whose PatID each fuzzed row carries. A failure in this setup aborts at once, before an
// input could be blamed for it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    shared = new Shared;
    const QString path = shared->dir.filePath(QStringLiteral("fuzz.mdb"));
    QString error;
    if (!schema::createDatabaseFile(path, error) || !shared->db.connectTo(path))
        std::abort();
    DbTable& patients = *shared->db.ADOTable_Pat;
    patients.append();
    patients.setValue(QStringLiteral("Nachname"), QStringLiteral("Fuzz"));
    patients.setValue(QStringLiteral("Vorname"), QStringLiteral("Row"));
    if (!patients.post())
        std::abort();
    shared->patient = patients.value(QStringLiteral("PatID"));
    return 0;
}

// One input makes one measurement row, which is posted, loaded back through loadMeasurementBlobs
// and deleted again, so rows do not pile up in the shared table from input to input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Parts parts(data, size);
    DbTable& rows = *shared->db.ADOTable_Messung;
    rows.append();
    rows.setValue(QStringLiteral("PatID"), shared->patient);
    // The parts are taken in the order in which make_seeds.cpp writes them. The measurement is
    // counted in units of two bytes there too, so a change here needs the same change in
    // writeRowSeeds.
    rows.setValue(QStringLiteral("MessDat"), parts.next(2));
    rows.setValue(QStringLiteral("Konfig"), parts.next());
    rows.setValue(QStringLiteral("Info"), parts.next());
    rows.setValue(QStringLiteral("MessErgeb"), parts.next());
    rows.setValue(QStringLiteral("VersMessErgeb"), parts.nextInt());
    if (!rows.post())
        std::abort();

    MeasurementRecord record;
    DeviceConfiguration configuration;
    RiskSummary summary;
    DeviceIdentity identity;
    if (!loadMeasurementBlobs(rows, record, configuration, summary, identity))
        std::abort();
    // Whatever the blob says, the loaded count has to stay within the sample limit before
    // computeRiskSummary gets the record.
    if (record.Count > MeasurementRecord::MaxSamples)
        std::abort();
    computeRiskSummary(record);
    measurementstart::text(record.Start);
    measurementstart::toDateTime(record.Start);
    rows.deleteCurrent();
    return 0;
}
