#pragma once

#include <QString>

namespace myovera {

class DbTable;

// The examiner chosen last (by exact name) becomes current, else the first.
void selectExaminerAtStart(DbTable& examiners, const QString& lastUser);

} // namespace myovera
