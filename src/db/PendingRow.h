#pragma once

namespace myovera {

class DbTable;

// What storing a new or edited row came to.
enum class SaveResult {
    Saved,
    MandatoryFieldsMissing,
    ChangedElsewhere, // another workstation changed the row since the edit began
    DeletedElsewhere, // another workstation deleted it
    Failed,           // a database error
};

// The new or edited row of a table whose current row the windows follow: the
// row stays pending from beginNew() or beginEdit() until it is saved or
// discarded. The patient and examiner stores build on it.
class PendingRow {
public:
    // A new, empty row becomes current; false when none can be made.
    bool beginNew();
    // The current row is edited; false when there is none.
    bool beginEdit();
    // Drops the pending row; a new one disappears. False on a database error.
    bool discard();

protected:
    explicit PendingRow(DbTable& table) : table_(table) {}

    // Posts the row when its values were all written. An edited row that
    // another workstation changed meanwhile stays pending with the values,
    // so that saving again replaces the other change; one deleted meanwhile
    // becomes a new row.
    SaveResult post(bool written);

    DbTable& table_;
};

} // namespace myovera
