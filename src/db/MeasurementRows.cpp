/*
 * Turns a measurement into a row of the measurement table and back. Appending sets the owner's
 * keys, blobs, start, mode texts and note on a new row and then posts it. Loading and the note
 * functions work on the current row, so a caller first makes the right row current with
 * locateMeasurement. The byte order written by configurationBytes and identityBytes is the one
 * configurationOf and identityOf read, so each pair has to change together.
 */
#include "MeasurementRows.h"

#include "Database.h"
#include "DbTable.h"
#include "FieldNames.h"
#include "FieldValues.h"
#include "i18n/MessageCatalogue.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace myovera {

namespace {

QByteArray configurationBytes(const DeviceConfiguration& c) {
    // The order of this list is the stored layout: the two modes at 0 and 1, the patient check
    // bytes at 5 to 7, ReadOut last at 8. Reordering it would make rows already stored read
    // wrongly.
    const quint8 bytes[] = {c.MeasMode,        c.SchmerzMode,     c.DataStorage,
                            c.PatientIdHigh,   c.PatientIdLow,    c.PatientCheck[0],
                            c.PatientCheck[1], c.PatientCheck[2], c.ReadOut};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

QByteArray identityBytes(const DeviceIdentity& i) {
    // Bytes 5, 8 and 9 are reserved.
    const quint8 bytes[] = {i.SerialNumber[0],
                            i.SerialNumber[1],
                            i.SerialNumber[2],
                            i.Application,
                            i.OperatingState,
                            0,
                            i.BrandCode,
                            i.FirmwareVersion,
                            0,
                            0};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The first size bytes of a blob, zeros where it is shorter.
QByteArray leading(const QByteArray& blob, qsizetype size) {
    // A blob of 3 bytes asked for 9 gives its 3 bytes and 6 zeros; a blob of 12 is cut to 9. The
    // result has exactly size bytes, so the readers below can index it without checking.
    QByteArray bytes = blob.first(std::min(blob.size(), size));
    bytes.append(size - bytes.size(), '\0');
    return bytes;
}

DeviceConfiguration configurationOf(const QByteArray& blob) {
    const QByteArray b = leading(blob, 9);
    auto at = [&b](int i) { return quint8(b[i]); };
    return {at(0), at(1), at(2), at(3), at(4), {at(5), at(6), at(7)}, at(8)};
}

DeviceIdentity identityOf(const QByteArray& blob) {
    const QByteArray b = leading(blob, 10);
    DeviceIdentity identity;
    identity.SerialNumber = {quint8(b[0]), quint8(b[1]), quint8(b[2])};
    identity.Application = quint8(b[3]);
    identity.OperatingState = quint8(b[4]);
    // Index 5 is passed over because identityBytes writes a reserved zero there.
    identity.BrandCode = quint8(b[6]);
    identity.FirmwareVersion = quint8(b[7]);
    return identity;
}

QString measModeText(quint8 mode, const WorkingTexts& texts) {
    switch (mode) {
    case 1:
        return texts[msg::ShoulderShortName];
    case 2:
        return texts[msg::ForearmShortName];
    default:
        return QString();
    }
}

// Unlike in measModeText, 0 is a mode of its own here: a configuration of zeros gives the text for
// no complaints but an empty application text.
QString schmerzModeText(quint8 mode, const WorkingTexts& texts) {
    switch (mode) {
    case 0:
        return texts[msg::WithoutComplaintsShortText];
    case 1:
        return texts[msg::WithComplaintsShortText];
    default:
        return QString();
    }
}

} // namespace

bool saveMeasurementBlobs(DbTable& measurements, const MeasurementRecord& record,
                          const DeviceConfiguration& configuration, const RiskSummary& summary,
                          const DeviceIdentity& identity) {
    const QByteArray result(reinterpret_cast<const char*>(summary.bytes.data()),
                            qsizetype(summary.bytes.size()));
    // The chain stops at the first value that cannot be set. Nothing is posted here, so the caller
    // has to post or cancel the row. The version goes in with the result because
    // loadMeasurementBlobs ignores a result without it.
    return measurements.setValue(fields::RecordBlob, record.toBytes()) &&
           measurements.setValue(fields::ConfigurationBlob, configurationBytes(configuration)) &&
           measurements.setValue(fields::IdentityBlob, identityBytes(identity)) &&
           measurements.setValue(fields::ResultBlob, result) &&
           measurements.setValue(fields::ResultVersion, RiskSummaryVersion);
}

bool loadMeasurementBlobs(const DbTable& measurements, MeasurementRecord& record,
                          DeviceConfiguration& configuration, RiskSummary& summary,
                          DeviceIdentity& identity) {
    // Cleared before the key is checked, so a false result leaves default values and not those of
    // a measurement loaded earlier.
    record = {};
    configuration = {};
    identity = {};
    summary = {};
    // The key is never null: without it there is no row to read.
    if (!measurements.value(fields::MeasurementId).isValid())
        return false;
    record = MeasurementRecord::fromBytes(measurements.bytes(fields::RecordBlob));
    configuration = configurationOf(measurements.bytes(fields::ConfigurationBlob));
    identity = identityOf(measurements.bytes(fields::IdentityBlob));
    // A missing version counts as 0 and fails this test like an older one, so the summary keeps
    // its default and the stored result bytes are not used.
    if (measurements.integer(fields::ResultVersion).value_or(0) >= RiskSummaryVersion) {
        const QByteArray stored = leading(measurements.bytes(fields::ResultBlob), 4);
        for (std::size_t i = 0; i < summary.bytes.size(); ++i)
            summary.bytes[i] = quint8(stored[qsizetype(i)]);
    }
    return true;
}

bool appendMeasurementRow(DbTable& measurements, const MeasurementRecord& record,
                          const QString& note, const MeasurementOwner& owner,
                          const WorkingTexts& texts) {
    // The row must be appended before any value is set and posted after the last one. The risk
    // summary is computed from the record here, so it cannot disagree with the samples stored
    // beside it. The mode texts are stored as words in the language of the moment, while the mode
    // numbers stay in the configuration blob.
    const bool posted =
        measurements.append() && measurements.setValue(fields::PatientId, owner.patientId) &&
        measurements.setValue(fields::ExaminerId, owner.examinerId) &&
        saveMeasurementBlobs(measurements, record, owner.configuration, computeRiskSummary(record),
                             owner.identity) &&
        measurements.setValue(fields::Start, measurementstart::storedDateTime(record.Start)) &&
        measurements.setValue(fields::StartText, measurementstart::text(record.Start)) &&
        measurements.setValue(fields::Application,
                              measModeText(owner.configuration.MeasMode, texts)) &&
        measurements.setValue(fields::Sensitivity,
                              schmerzModeText(owner.configuration.SchmerzMode, texts)) &&
        measurements.setValue(fields::Notes, note) && measurements.post();
    // Reached whichever step failed, so no half-filled row stays pending in the table.
    if (!posted)
        measurements.cancel();
    return posted;
}

std::optional<bool> measurementStartExists(const Database& db, double start) {
    // The same stored form as the rows' own, so that equal starts compare equal.
    const std::optional<QVariant> stored =
        fieldvalues::toStored(FieldKind::DateTime, measurementstart::storedDateTime(start));
    // An unknown start of 0 does not end here: storedDateTime turns it into 30 December 1899 at
    // midnight, so it matches other rows of unknown start.
    if (!stored || stored->isNull())
        return false;
    // The query goes to the database directly and not through the measurement table, whose rows
    // are those of the current patient. The false keeps Qt from opening a closed connection as a
    // side effect.
    QSqlQuery query(QSqlDatabase::database(db.connectionName(), false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT MessungsID FROM TabMessung WHERE Datum = ?"));
    query.addBindValue(*stored);
    // Kept apart from false, so that a failed query is not taken for a start that is still free.
    if (!query.exec())
        return std::nullopt;
    return query.next();
}

bool locateMeasurement(DbTable& measurements, qint64 id) {
    return measurements.locate(fields::MeasurementId, id);
}

QString measurementNote(const DbTable& measurements) {
    return measurements.text(fields::Notes);
}

bool storeMeasurementNote(DbTable& measurements, const QString& note) {
    // The note is written to whichever row is current. A failure in any of the three steps leads
    // to the cancel below, which ends the edit.
    if (measurements.edit() && measurements.setValue(fields::Notes, note) && measurements.post())
        return true;
    measurements.cancel();
    return false;
}

} // namespace myovera
