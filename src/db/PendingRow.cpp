/*
 * Passes each step of a pending row's life to the table and translates the table's conflict state
 * into a SaveResult when storing fails.
 */
#include "PendingRow.h"

#include "DbTable.h"

namespace myovera {

bool PendingRow::beginNew() {
    return table_.append();
}

bool PendingRow::beginEdit() {
    return table_.edit();
}

bool PendingRow::discard() {
    return table_.cancel();
}

SaveResult PendingRow::post(bool written) {
    // With written false the table is not asked to post at all.
    if (written && table_.post())
        return SaveResult::Saved;
    switch (table_.lastConflict()) {
    case DbTable::Conflict::Changed:
        return SaveResult::ChangedElsewhere;
    case DbTable::Conflict::Deleted:
        return SaveResult::DeletedElsewhere;
    case DbTable::Conflict::None:
        break;
    }
    return SaveResult::Failed;
}

} // namespace myovera
