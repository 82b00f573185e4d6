#pragma once

#include "MeasurementRecord.h"
#include "PatientCode.h"
#include "Records.h"
#include "RiskSummary.h"
#include "device/DeviceRecords.h"

#include <QObject>
#include <optional>

namespace myovera {

class Database;

// The examiner, patient and measurement this workstation works with. Windows
// and tasks ask it for them as records and choose them by id; the signals
// tell when one changes, whoever moved it (a grid, a window, another
// workstation's write). Choosing another patient shows his measurements and
// reports, and makes his first measurement current.
class CurrentSelection final : public QObject {
    Q_OBJECT
public:
    explicit CurrentSelection(Database& db, QObject* parent = nullptr);

    // Nothing when there is none (no rows, or a new one not yet stored).
    std::optional<Examiner> currentExaminer() const;
    std::optional<Patient> currentPatient() const;
    // Nothing as well while the measurement is being edited.
    std::optional<Measurement> currentMeasurement() const;
    // The blobs of the current measurement as the device's records; false
    // when there is none or it cannot be read.
    bool loadCurrentMeasurementBlobs(MeasurementRecord& record, DeviceConfiguration& configuration,
                                     RiskSummary& summary, DeviceIdentity& identity) const;

    // Each makes the row with this id current; false, changing nothing, when
    // there is no such row (a measurement must be the current patient's).
    bool selectExaminer(qint64 id);
    bool selectPatient(qint64 id);
    bool selectMeasurement(qint64 id);

    // The examiner chosen last (by exact name) becomes current, else the first.
    void selectLastExaminer(const QString& name);
    // Makes the first patient in surname order with this code current.
    // Without a match there is no current patient afterwards.
    bool selectPatientByCode(const PatientCode& code);
    // Makes the current patient's measurement that started at start current;
    // false, changing nothing, when he has none.
    bool selectMeasurementStartedAt(const QDateTime& start);

Q_SIGNALS:
    void examinerChanged();
    void patientChanged();
    void measurementChanged();

private:
    Database& db_;
};

} // namespace myovera
