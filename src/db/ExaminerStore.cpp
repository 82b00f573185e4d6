/*
 * Passes the examiner windows' reads and writes on to the examiner table's current row; save()
 * hands the result of setValue() to the inherited post().
 */
#include "ExaminerStore.h"

#include "Database.h"

namespace myovera {

namespace {

const QString Name = QStringLiteral("Name");

} // namespace

ExaminerStore::ExaminerStore(Database& db) : PendingRow(*db.ADOTable_Untersucher) {}

QString ExaminerStore::pendingName() const {
    return table_.text(Name);
}

SaveResult ExaminerStore::save(const QString& name) {
    return post(table_.setValue(Name, name));
}

bool ExaminerStore::removeCurrent() {
    return table_.deleteCurrent();
}

} // namespace myovera
