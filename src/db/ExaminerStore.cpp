/*
 * Renames, creates and deletes examiners: save() sets the name on the pending row and hands the
 * outcome to post(), while removal acts on the current row.
 */
#include "ExaminerStore.h"

#include "Database.h"
#include "FieldNames.h"

namespace myovera {

ExaminerStore::ExaminerStore(Database& db) : PendingRow(*db.ADOTable_Untersucher) {}

QString ExaminerStore::pendingName() const {
    return table_.text(fields::ExaminerName);
}

SaveResult ExaminerStore::save(const QString& name) {
    return post(table_.setValue(fields::ExaminerName, name));
}

bool ExaminerStore::removeCurrent() {
    return table_.deleteCurrent();
}

} // namespace myovera
