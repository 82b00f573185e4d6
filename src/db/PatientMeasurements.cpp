/*
 * Gives access to the current patient's measurements by their key. The calls that take an id first
 * make that measurement the current row of the shared measurement table and then act on it, so
 * they move the row that other users of the table see. items() scans the rows instead, and
 * append() leaves the work to appendMeasurementRow.
 */
#include "PatientMeasurements.h"

#include "Database.h"
#include "DbTable.h"
#include "FieldNames.h"
#include "MeasurementRows.h"
#include "TableDefinitions.h"

namespace myovera {

PatientMeasurements::PatientMeasurements(Database& db, QObject* parent)
    : QObject(parent), table_(*db.ADOTable_Messung) {
    connect(&table_, &DbTable::rowsChanged, this, &PatientMeasurements::rowsChanged);
}

std::optional<QList<PatientMeasurements::Item>> PatientMeasurements::items() const {
    const TableDefinition& table = table_.definition();
    const QList<int> fields{table.fieldIndex(fields::Start), table.fieldIndex(fields::Application),
                            table.fieldIndex(fields::Sensitivity)};
    QList<Item> items;
    const bool read =
        table_.scan(fields, [&items](const QVariant& key, const QVariantList& values) {
            // The positions in values follow the fields list above: start, application,
            // sensitivity. Changing one means changing the other.
            items.append({key.toLongLong(), values[0].toDateTime(), values[1].toString(),
                          values[2].toString()});
            return true;
        });
    // A scan that fails midway discards the items gathered so far, so a partial list is not
    // mistaken for the whole one.
    if (!read)
        return std::nullopt;
    return items;
}

// More than a question: a measurement that is found also becomes the current row.
bool PatientMeasurements::contains(qint64 id) {
    return locateMeasurement(table_, id);
}

bool PatientMeasurements::loadBlobs(qint64 id, MeasurementRecord& record,
                                    DeviceConfiguration& configuration, RiskSummary& summary,
                                    DeviceIdentity& identity) {
    // If the measurement is not found, the four outputs keep their old contents;
    // loadMeasurementBlobs clears them only once it is reached.
    return locateMeasurement(table_, id) &&
           loadMeasurementBlobs(table_, record, configuration, summary, identity);
}

std::optional<QString> PatientMeasurements::note(qint64 id) {
    // No value means the measurement was not found; an empty string means it has no note.
    if (!locateMeasurement(table_, id))
        return std::nullopt;
    return measurementNote(table_);
}

bool PatientMeasurements::storeNote(qint64 id, const QString& note) {
    return locateMeasurement(table_, id) && storeMeasurementNote(table_, note);
}

bool PatientMeasurements::remove(qint64 id) {
    // The deletion depends on the locate before it, since deleteCurrent() would otherwise hit
    // whichever row was current.
    return locateMeasurement(table_, id) && table_.deleteCurrent();
}

bool PatientMeasurements::append(const MeasurementRecord& record, const QString& note,
                                 const MeasurementOwner& owner, const WorkingTexts& texts) {
    return appendMeasurementRow(table_, record, note, owner, texts);
}

bool PatientMeasurements::removeAllWithNote(const QString& note) {
    return table_.removeRowsWhere(fields::Notes, note);
}

QString PatientMeasurements::lastError() const {
    return table_.lastError();
}

} // namespace myovera
