#pragma once

#include "Records.h"

#include <QDate>
#include <QString>
#include <optional>

namespace myovera {

class DbTable;

// The three patient check bytes that a device configured for data storage
// carries, so that data read back can be matched to its patient.
struct PatientCode {
    quint8 nameSum1 = 0;
    quint8 nameSum2 = 0;
    quint8 birthSum = 0;

    bool operator==(const PatientCode&) const = default;
};

// The code of surname + forename (Windows-1252 codes) and birthday; nothing
// without a valid birthday.
std::optional<PatientCode> patientCode(const QString& surname, const QString& forename,
                                       QDate birthday);

// The patient's code (from surname, forename and birthday).
std::optional<PatientCode> patientCode(const Patient& patient);

// The current patient's code; false when there is no current patient or
// its birthday is empty, and code is then left alone.
bool computePatientCode(const DbTable& patients, PatientCode& code);

// Makes the first patient in surname order with this code current. Without
// a match the table is left behind its last row and the result is false.
bool findPatientByCode(DbTable& patients, const PatientCode& code);

} // namespace myovera
