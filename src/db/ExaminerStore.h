#pragma once

#include "PendingRow.h"

#include <QString>

namespace myovera {

class Database;

// The examiners as the examiner windows write them: a new or renamed
// examiner pending in the examiner table, and deleting the current one. The
// examiner table's field names stay here.
class ExaminerStore : public PendingRow {
public:
    explicit ExaminerStore(Database& db);

    // The name of the examiner being created (empty) or renamed.
    QString pendingName() const;
    // Stores the pending examiner under name.
    SaveResult save(const QString& name);
    bool removeCurrent();
};

} // namespace myovera
