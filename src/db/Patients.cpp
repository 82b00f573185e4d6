/*
 * Looks up the last examiner by name, skipping the search for an empty name, and falls back to the
 * first row.
 */
#include "Patients.h"

#include "DbTable.h"

namespace myovera {

void selectExaminerAtStart(DbTable& examiners, const QString& lastUser) {
    if (lastUser.isEmpty() || !examiners.locate(QStringLiteral("Name"), lastUser))
        examiners.first();
}

} // namespace myovera
