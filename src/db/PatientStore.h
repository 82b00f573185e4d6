#pragma once

#include "PendingRow.h"
#include "Records.h"

#include <optional>

namespace myovera {

class Database;
class DbTable;

// The patient table's current row (or the row being created or edited) as a
// record.
Patient readPatient(const DbTable& patients);

// A value counts as filled when it is not the empty text; a birthday must be
// a valid date.
bool mandatoryFieldsFilled(const Patient& patient);

// The patients as the patient windows read and write them: the current
// patient, a new or edited one pending in the patient table, and deleting.
// The patient table's field names stay here.
class PatientStore : public PendingRow {
public:
    explicit PatientStore(Database& db);

    // The current patient as stored; nothing when there is none or while a
    // patient is being created or edited.
    std::optional<Patient> current() const;
    // The patient being created (empty) or edited, with the values written so
    // far.
    Patient pending() const;
    // Writes every field of patient into the pending row and stores it. The
    // four mandatory fields are checked first: when one is missing, nothing
    // is written.
    SaveResult save(const Patient& patient);

    // Deletes the current patient together with its measurements and
    // reports, all or nothing.
    bool removeCurrent();

private:
    Database& db_;
};

} // namespace myovera
