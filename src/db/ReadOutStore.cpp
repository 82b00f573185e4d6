/*
 * Stores a batch of measurements in one transaction and sorts a failure into lost connection or
 * other error. appendAll does the writing and reports only success or failure; storeReadOut then
 * asks for the cause and rereads the measurement rows.
 */
#include "ReadOutStore.h"

#include "Database.h"
#include "DbTransaction.h"
#include "MeasurementRows.h"

namespace myovera {

namespace {

bool appendAll(Database& db, const QList<ChosenMeasurement>& chosen,
               const DeviceConfiguration& configuration, const DeviceIdentity& identity,
               const WorkingTexts& texts) {
    // Read once before the loop, so every row of the batch gets the same patient, examiner and
    // device records.
    const MeasurementOwner owner{db.ADOTable_Pat->currentKey(),
                                 db.ADOTable_Untersucher->currentKey(), configuration, identity};
    DbTransaction transaction(db.connectionName());
    if (!transaction.isActive())
        return false;
    for (const ChosenMeasurement& measurement : chosen) {
        // Returning here skips commit(), so the rows already appended are rolled back with the
        // transaction. An empty list appends nothing and still commits.
        if (!appendMeasurementRow(*db.ADOTable_Messung, *measurement.record, measurement.note,
                                  owner, texts))
            return false;
    }
    return transaction.commit();
}

} // namespace

ReadOutResult storeReadOut(Database& db, const QList<ChosenMeasurement>& chosen,
                           const DeviceConfiguration& configuration, const DeviceIdentity& identity,
                           const WorkingTexts& texts) {
    if (appendAll(db, chosen, configuration, identity, texts))
        return ReadOutResult::Stored;
    // Asked first: reading the rows again connects anew.
    const ReadOutResult result =
        db.connectionLost() ? ReadOutResult::ConnectionLost : ReadOutResult::Failed;
    db.ADOTable_Messung->refresh();
    return result;
}

} // namespace myovera
