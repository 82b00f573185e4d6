#pragma once

#include <QString>
#include <QVariant>

namespace myovera {

class DbTable;
class Database;

// The patient's mandatory values: surname, forename, birthday, gender.
struct MandatoryPatientFields {
    QVariant nachname;
    QVariant vorname;
    QVariant geburtstag;
    QVariant geschlecht;
};

// A value counts as filled when it is neither null nor the empty text; a
// birthday must be a valid date.
bool mandatoryFieldsFilled(const MandatoryPatientFields& fields);

// Deletes the current patient together with its measurements and reports,
// all or nothing.
bool deleteCurrentPatient(Database& db);

// The examiner chosen last (by exact name) becomes current, else the first.
void selectExaminerAtStart(DbTable& examiners, const QString& lastUser);

} // namespace myovera
