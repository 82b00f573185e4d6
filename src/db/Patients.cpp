/*
 * Moves the examiner table to a starting row; an empty name skips the search.
 */
#include "Patients.h"

#include "DbTable.h"
#include "FieldNames.h"

namespace myovera {

void selectExaminerAtStart(DbTable& examiners, const QString& lastUser) {
    if (lastUser.isEmpty() || !examiners.locate(fields::ExaminerName, lastUser))
        examiners.first();
}

} // namespace myovera
