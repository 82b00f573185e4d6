#pragma once

#include "MeasurementRecord.h"
#include "MeasurementRows.h"
#include "RiskSummary.h"
#include "device/DeviceRecords.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <optional>

namespace myovera {

class Database;
class DbTable;

// The stored measurements of the current patient, found by their
// MessungsID: what the measurement choice lists, their blobs and notes, and
// deleting one. The windows ask this store; the measurement table and its
// field names stay here.
class PatientMeasurements final : public QObject {
    Q_OBJECT
public:
    explicit PatientMeasurements(Database& db, QObject* parent = nullptr);

    struct Item {
        qint64 id = 0;
        QDateTime start;
        QString application; // MeasMode as stored
        QString sensitivity; // SchmerzMode as stored
    };
    // Nothing when the database could not be read.
    std::optional<QList<Item>> items() const;

    // Each is false (or nothing) when the measurement is no longer among the
    // patient's rows or the database failed.
    bool contains(qint64 id);
    bool loadBlobs(qint64 id, MeasurementRecord& record, DeviceConfiguration& configuration,
                   RiskSummary& summary, DeviceIdentity& identity);
    std::optional<QString> note(qint64 id);
    bool storeNote(qint64 id, const QString& note);
    bool remove(qint64 id);
    // Appends a measurement of the current patient, which becomes the
    // current measurement (as appendMeasurementRow).
    bool append(const MeasurementRecord& record, const QString& note, const MeasurementOwner& owner,
                const WorkingTexts& texts);
    // Deletes every measurement, of whatever patient, whose note is exactly note.
    bool removeAllWithNote(const QString& note);
    // Why the last of these failed.
    QString lastError() const;

Q_SIGNALS:
    // The rows were read again (another workstation's change among them).
    void rowsChanged();

private:
    DbTable& table_;
};

} // namespace myovera
