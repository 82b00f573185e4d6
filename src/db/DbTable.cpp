/*
 * Turns navigation, editing and searching on one table into SQL built from its definition, with
 * values bound as parameters. open() checks the columns and fills keys_, the ordered keys that
 * row_ counts in; loadCurrent() later fetches a single row by its key into current_. edit() and
 * append() gather values in pending_ and mark in dirty_ which of them to write; post() makes an
 * UPDATE or INSERT of these and reads the keys again. A change to keys_ is framed by
 * rowsAboutToChange and rowsChanged, and row_ must then fit the new number of rows. Const readers
 * fill the mutable cache and error_, so reading is not free of side effects.
 */
#include "DbTable.h"

#include "FieldValues.h"
#include "SqlBackend.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace myovera {

namespace {

QString fieldName(const TableDefinition& def, int index) {
    return QLatin1String(def.fields[std::size_t(index)].name);
}

// A count of 3 gives "?, ?, ?", for a VALUES or IN list.
QString placeholders(qsizetype count) {
    QStringList marks;
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QLatin1String(", "));
}

} // namespace

// def_ is a reference, so the definition must outlive the table. keyKind_ stays empty when the key
// is not among the defined fields; keyValue() then passes keys through as the driver returns them.
DbTable::DbTable(const TableDefinition& definition, QObject* parent)
    : QObject(parent), def_(definition) {
    if (const FieldDefinition* key = def_.field(QString::fromLatin1(def_.key)))
        keyKind_ = key->kind;
}

// Returns false so that callers can write return fail(...). A later success does not clear error_,
// so lastError() has meaning only right after a failure.
bool DbTable::fail(const QString& error) const {
    error_ = error;
    return false;
}

bool DbTable::requireOpen() const {
    return isOpen() || fail(QStringLiteral("the table is not open"));
}

// Converts value to the form the database holds. When it does not fit, stored is left untouched
// and the error names the field.
bool DbTable::storedValue(const FieldDefinition& field, const QVariant& value,
                          QVariant& stored) const {
    const std::optional<QVariant> converted = fieldvalues::toStored(field.kind, value);
    if (!converted)
        return fail(
            QStringLiteral("the value does not fit the field %1").arg(QLatin1String(field.name)));
    stored = *converted;
    return true;
}

// The indexes in definition order, so that a position in current_ or pending_ is also the field's
// index in the definition.
QList<int> DbTable::allFields() const {
    QList<int> all;
    for (int i = 0; i < int(def_.fields.size()); ++i)
        all.append(i);
    return all;
}

QSqlQuery DbTable::newQuery() const {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const SqlBackend& backend = backendOf(db);
    // Must come before the query is made, so that the query starts on a connection that has been
    // given the chance to come back.
    backend.reviveLostConnection(db);
    QSqlQuery query(db);
    query.setForwardOnly(backend.readsNestedQueries());
    return query;
}

// Keys in one form whatever the driver returns, so that they compare equal.
QVariant DbTable::keyValue(const QVariant& stored) const {
    return keyKind_ ? fieldvalues::fromStored(*keyKind_, stored) : stored;
}

// Values of the given fields from column 1 on (column 0 holds the key).
QVariantList DbTable::readValues(const QSqlQuery& query, const QList<int>& fieldIndexes) const {
    QVariantList values;
    values.reserve(fieldIndexes.size());
    for (int i = 0; i < fieldIndexes.size(); ++i)
        values.append(fieldvalues::fromStored(def_.fields[std::size_t(fieldIndexes[i])].kind,
                                              query.value(i + 1)));
    return values;
}

// Finds the definition of a field by name; for an unknown name it returns null and leaves the
// reason in error_.
const FieldDefinition* DbTable::fieldFor(QAnyStringView field) const {
    const FieldDefinition* definition = def_.field(field);
    if (!definition)
        error_ =
            QStringLiteral("%1 has no field %2").arg(QLatin1String(def_.name), field.toString());
    return definition;
}

// SQL text is made only of the names in the table definition.

QString DbTable::selectSql(const QList<int>& fieldIndexes, const QString& extraColumn) const {
    // The key is always column 0, so the given fields start at column 1 and extraColumn comes
    // last. With no fields at all this selects just the keys, as loadKeys() needs.
    QStringList names{QLatin1String(def_.key)};
    for (int index : fieldIndexes)
        names.append(fieldName(def_, index));
    if (!extraColumn.isEmpty())
        names.append(extraColumn);
    return QStringLiteral("SELECT %1 FROM %2")
        .arg(names.join(QLatin1String(", ")), QLatin1String(def_.name));
}

// A filter value that does not fit its field becomes null here. Compared with = in SQL, null
// matches no row, and append() refuses a new row for it.
QVariant DbTable::storedFilterValue() const {
    return fieldvalues::toStored(def_.fields[std::size_t(filterField_)].kind, filterValue_)
        .value_or(QVariant());
}

// The key follows the order field as a tie-breaker: rows with equal values would otherwise have no
// fixed order and could change places from one read to the next. Ordering by the key itself needs
// no second column.
QString DbTable::orderClause() const {
    if (qstrcmp(def_.orderField, def_.key) == 0)
        return QStringLiteral(" ORDER BY %1").arg(QLatin1String(def_.key));
    QString order = QLatin1String(def_.orderField);
    const FieldDefinition* field = def_.field(order);
    if (field && field->kind == FieldKind::Text)
        order = backendOf(QSqlDatabase::database(connection_, false)).caseInsensitiveOrder(order);
    return QStringLiteral(" ORDER BY %1, %2").arg(order, QLatin1String(def_.key));
}

// The visible rows in row order, further narrowed by condition whose
// placeholders take values.
QSqlQuery DbTable::selectVisible(const QList<int>& fieldIndexes, const QString& condition,
                                 const QVariantList& values) const {
    // With a filter on A and a condition on B the text becomes WHERE A = ? AND B = ?. The filter's
    // placeholder comes first, so its value must also be bound first.
    QStringList conditions;
    if (filterField_ >= 0)
        conditions.append(fieldName(def_, filterField_) + QStringLiteral(" = ?"));
    if (!condition.isEmpty())
        conditions.append(condition);
    QString sql = selectSql(fieldIndexes);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QLatin1String(" AND "));

    QSqlQuery query = newQuery();
    query.prepare(sql + orderClause());
    if (filterField_ >= 0)
        query.addBindValue(storedFilterValue());
    for (const QVariant& value : values)
        query.addBindValue(value);
    // The query is returned even after a failure; callers tell by isActive() and find the reason
    // in error_.
    if (!query.exec())
        fail(query.lastError().text());
    return query;
}

bool DbTable::open(const QString& connectionName) {
    close();
    connection_ = connectionName;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.isOpen())
        return fail(QStringLiteral("the connection is not open"));

    // Every field must be there, not only the ones read first.
    QSqlQuery check(db);
    // The condition is never true, so no row is read, yet the database must still resolve each
    // column name and reports a missing one here.
    if (!check.exec(selectSql(allFields()) + QStringLiteral(" WHERE 1 = 0")))
        return fail(check.lastError().text());

    // Grids made before the table was opened take its rows now.
    Q_EMIT rowsAboutToChange();
    const bool loaded = loadKeys();
    // Set before rowsChanged, so that whoever reads the rows in answer to the signal finds the
    // table open.
    if (loaded)
        state_ = State::Browse;
    Q_EMIT rowsChanged();
    if (!loaded)
        return false;
    setCurrentRow(0);
    return true;
}

// Pending values are dropped without being stored. The filter stays and applies again at the next
// open().
void DbTable::close() {
    if (state_ == State::Inactive)
        return;
    Q_EMIT rowsAboutToChange();
    state_ = State::Inactive;
    keys_.clear();
    pending_.clear();
    dirty_.clear();
    current_.reset();
    row_ = 0;
    Q_EMIT rowsChanged();
}

void DbTable::setFilter(QAnyStringView field, const QVariant& value) {
    filterField_ = def_.fieldIndex(field);
    filterValue_ = value;
}

// Fills a separate list first, so that a query that fails to run leaves the old keys in place. It
// sends no signals; open() and readKeys() frame it with them.
bool DbTable::loadKeys() {
    QSqlQuery query = selectVisible({}, QString(), {});
    if (!query.isActive())
        return false;
    QVariantList keys;
    while (query.next())
        keys.append(keyValue(query.value(0)));
    keys_ = std::move(keys);
    return true;
}

// The keys again, told to the grids.
bool DbTable::readKeys() {
    Q_EMIT rowsAboutToChange();
    const bool loaded = loadKeys();
    // Sent after a failure too, so that each rowsAboutToChange has its counterpart.
    Q_EMIT rowsChanged();
    return loaded;
}

// Makes the row with keepKey current. Without a key, or when it is no longer visible, the old row
// number is kept and setCurrentRow() limits it: row 4 with only 3 rows left becomes 3, behind the
// last row.
bool DbTable::reload(const QVariant& keepKey) {
    const bool loaded = readKeys();
    const int row = keepKey.isNull() ? -1 : rowOfKey(keepKey);
    setCurrentRow(row >= 0 ? row : row_);
    return loaded;
}

bool DbTable::refresh() {
    if (!requireOpen())
        return false;
    // Must come before currentKey() is asked: after an insert it puts row_ back on the earlier
    // row, whose key is then kept, while the new row has none.
    discardPending();
    return reload(currentKey());
}

bool DbTable::followChanges() {
    if (!requireOpen())
        return false;
    // The place of the current row; while a new row is pending, of the row
    // that was current before.
    const int place = state_ == State::Insert ? rowBeforeInsert_ : row_;
    // An edit is followed by its own key, since row_ may already stand on another row. The key
    // stays null when the place is behind the last row.
    const QVariant keep =
        state_ == State::Edit ? editKey_ : (place < rowCount() ? keys_[place] : QVariant());
    // Must be read before readKeys() replaces the keys; afterwards the earlier state is lost.
    const bool wasEmpty = isEmpty();
    const bool loaded = readKeys();
    // Behind the last row it stays there, unless there was no row before.
    int row = !keep.isNull() ? rowOfKey(keep) : wasEmpty ? 0 : rowCount();
    // The kept key has gone. If row 4 of 5 was deleted, min(4, 3) makes row 3 current; in a table
    // now empty this gives -1, which setCurrentRow() raises to 0.
    if (row < 0)
        row = std::min(place, rowCount() - 1);
    // discardPending() returns to this row when the insert ends, so it has to follow the reread
    // keys as well.
    if (state_ == State::Insert)
        rowBeforeInsert_ = std::clamp(row, 0, rowCount());
    setCurrentRow(row);
    return loaded;
}

// While editing, the key comes from editKey_ and not from row_, because followChanges() can move
// row_ when the edited row disappears from the keys.
QVariant DbTable::currentKey() const {
    if (state_ == State::Edit)
        return editKey_;
    if (state_ == State::Insert || atEnd())
        return QVariant();
    return keys_[row_];
}

// Compares by value and so relies on both sides having gone through keyValue().
int DbTable::rowOfKey(const QVariant& key) const {
    return int(keys_.indexOf(key));
}

// The range includes rowCount() itself, the place behind the last row. Dropping current_ makes the
// next value() read the row afresh, even if the number is unchanged.
void DbTable::setCurrentRow(int row) {
    row_ = std::clamp(row, 0, rowCount());
    current_.reset();
    Q_EMIT currentChanged();
}

// Sends no signal and leaves current_ alone; callers follow it with setCurrentRow() or reload(),
// or reset current_ themselves.
void DbTable::discardPending() {
    if (state_ == State::Insert)
        row_ = rowBeforeInsert_;
    if (state_ == State::Insert || state_ == State::Edit)
        state_ = State::Browse;
    pending_.clear();
    dirty_.clear();
}

bool DbTable::first() {
    return moveTo(0);
}

bool DbTable::next() {
    return moveTo(row_ + 1);
}

bool DbTable::last() {
    return moveTo(rowCount() - 1);
}

// Any number is accepted and limited: in an empty table last() asks for row -1, lands on 0, and
// atEnd() makes the result false.
bool DbTable::moveTo(int row) {
    if (!requireOpen())
        return false;
    discardPending();
    setCurrentRow(row);
    return !atEnd();
}

// All fields of one row by its key, and the row's version where the
// backend has one (the last column).
QString DbTable::currentSelectSql() const {
    const QString version =
        backendOf(QSqlDatabase::database(connection_, false)).rowVersionExpression();
    return selectSql(allFields(), version) +
           QStringLiteral(" WHERE %1 = ?").arg(QLatin1String(def_.key));
}

// Reads the row once and serves later calls from current_ until that is reset. With an edit going
// on it reads the row of editKey_, which resolveConflict() depends on.
bool DbTable::loadCurrent() const {
    if (current_)
        return true;
    const QVariant key = currentKey();
    if (key.isNull())
        return fail(QStringLiteral("no current row in %1").arg(QLatin1String(def_.name)));
    QSqlQuery query = newQuery();
    query.prepare(currentSelectSql());
    query.addBindValue(key);
    if (!query.exec())
        return fail(query.lastError().text());
    if (!query.next())
        return fail(QStringLiteral("the current row of %1 is gone").arg(QLatin1String(def_.name)));
    current_ = readValues(query, allFields());
    // Column 0 is the key and the fields follow, so with 3 fields the version is column 4. Without
    // a version column Qt returns an invalid value, which updateRow() then does not use.
    currentVersion_ = query.value(int(def_.fields.size()) + 1);
    return true;
}

QVariant DbTable::value(QAnyStringView field) const {
    const int index = def_.fieldIndex(field);
    if (index < 0) {
        // Called just for the error text it leaves in error_.
        fieldFor(field);
        return QVariant();
    }
    // Pending values come first, so the editor sees what setValue() stored before it has been
    // posted.
    if (state_ == State::Insert || state_ == State::Edit)
        return pending_[index];
    return requireOpen() && loadCurrent() ? (*current_)[index] : QVariant();
}

QString DbTable::text(QAnyStringView field) const {
    return value(field).toString();
}

// NULL, a missing row and text that is no number all give nullopt, so that a stored 0 stays
// distinguishable from no value.
std::optional<qint64> DbTable::integer(QAnyStringView field) const {
    bool ok = false;
    const qint64 number = value(field).toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

QDate DbTable::date(QAnyStringView field) const {
    const QVariant v = value(field);
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// A plain date becomes the first moment of that day in local time, which is not midnight where a
// clock change skips it.
QDateTime DbTable::dateTime(QAnyStringView field) const {
    const QVariant v = value(field);
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

QByteArray DbTable::bytes(QAnyStringView field) const {
    return value(field).toByteArray();
}

bool DbTable::setValue(QAnyStringView field, const QVariant& value) {
    if (state_ != State::Insert && state_ != State::Edit)
        return fail(QStringLiteral("%1 is not being edited").arg(QLatin1String(def_.name)));
    const FieldDefinition* definition = fieldFor(field);
    if (!definition)
        return false;
    // fieldFor() points into def_.fields, so the distance from its start is the field's index.
    const auto index = qsizetype(definition - def_.fields.data());
    if (def_.autoKey && qstrcmp(definition->name, def_.key) == 0)
        return fail(QStringLiteral("the key is assigned by the database"));
    QVariant stored;
    if (!storedValue(*definition, value, stored))
        return false;
    // Converted to the stored form and back, so that pending_ holds the value just as a later read
    // would return it.
    pending_[index] = fieldvalues::fromStored(definition->kind, stored);
    dirty_[index] = true;
    return true;
}

bool DbTable::append() {
    if (!requireOpen())
        return false;
    // The row would get a null filter field, and since null never equals the filter, it would be
    // invisible after post().
    if (filterField_ >= 0 && storedFilterValue().isNull())
        return fail(QStringLiteral("a new row would not belong to the filter"));
    discardPending();
    // Taken after discardPending(), which may itself have just put row_ back from an earlier new
    // row.
    rowBeforeInsert_ = row_;
    pending_ = QVariantList(qsizetype(def_.fields.size()));
    dirty_ = QList<bool>(qsizetype(def_.fields.size()), false);
    state_ = State::Insert;
    if (filterField_ >= 0) {
        pending_[filterField_] = fieldvalues::fromStored(
            def_.fields[std::size_t(filterField_)].kind, storedFilterValue());
        // Marked as changed so that the INSERT contains it even if setValue() is never called.
        // Unmarked fields are left out and get the database's defaults.
        dirty_[filterField_] = true;
    }
    current_.reset();
    Q_EMIT currentChanged();
    return true;
}

bool DbTable::edit() {
    if (!requireOpen())
        return false;
    // A second call keeps the values typed so far instead of loading the row again.
    if (state_ == State::Edit || state_ == State::Insert)
        return true;
    if (!loadCurrent())
        return false;
    pending_ = *current_;
    dirty_ = QList<bool>(qsizetype(def_.fields.size()), false);
    editKey_ = keys_[row_];
    // The version belongs to the values copied into pending_, possibly cached some time ago. A
    // change by another program since that read is therefore noticed in updateRow().
    editVersion_ = currentVersion_;
    state_ = State::Edit;
    return true;
}

bool DbTable::post() {
    conflict_ = Conflict::None;
    if (state_ != State::Insert && state_ != State::Edit)
        return fail(QStringLiteral("%1 is not being edited").arg(QLatin1String(def_.name)));

    // Just the marked fields are written, so an edit does not overwrite columns the user left
    // alone.
    QStringList names;
    QVariantList values;
    for (int i = 0; i < int(def_.fields.size()); ++i) {
        if (!dirty_[i])
            continue;
        names.append(fieldName(def_, i));
        values.append(fieldvalues::toStored(def_.fields[std::size_t(i)].kind, pending_[i])
                          .value_or(QVariant()));
    }

    // Must be fetched before discardPending(), since the edited key is known only in the Edit
    // state. For a new row it is null until insertRow() fills it.
    QVariant key = currentKey();
    // An edit without changed fields skips the UPDATE and the rowsWritten signal; a new row is
    // inserted even with no field set.
    const bool writes = state_ == State::Insert || !names.isEmpty();
    if (state_ == State::Edit) {
        if (writes && !updateRow(names, values))
            return false;
    } else if (!insertRow(names, values, key)) {
        return false;
    }
    // Reached only after a successful write. On failure the pending values and the state remain,
    // so that post() can be tried again.
    discardPending();
    if (writes)
        Q_EMIT rowsWritten();
    return reload(key);
}

// Inserts the new row; key becomes the key the database gave it.
bool DbTable::insertRow(const QStringList& names, const QVariantList& values, QVariant& key) {
    // An empty column list is not valid in this statement, hence DEFAULT VALUES. Two fields A and
    // B give INSERT INTO T (A, B) VALUES (?, ?), followed by RETURNING and the key.
    QString sql =
        names.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(def_.name))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QLatin1String(def_.name), names.join(QLatin1String(", ")),
                       placeholders(names.size()));
    QSqlQuery query = newQuery();
    query.prepare(sql + QStringLiteral(" RETURNING ") + QLatin1String(def_.key));
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        return fail(query.lastError().text());
    if (!query.next())
        return fail(QStringLiteral("the new row of %1 got no key").arg(QLatin1String(def_.name)));
    key = keyValue(query.value(0));
    // The statement commits when it ends: a commit the disk refuses (full)
    // shows only there, and must not be taken for a stored row.
    while (query.next()) {
    }
    if (query.lastError().isValid())
        return fail(query.lastError().text());
    query.finish();
    return true;
}

// The edited row, only while its version is still the one edit() read.
bool DbTable::updateRow(const QStringList& names, QVariantList values) {
    const QString version =
        backendOf(QSqlDatabase::database(connection_, false)).rowVersionExpression();
    // Joining A and B with " = ?, " gives A = ?, B = ? once the last " = ?" is added. names must
    // not be empty, which post() makes sure of. The key and then the version are appended to
    // values in the order of their placeholders.
    QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                      .arg(QLatin1String(def_.name), names.join(QLatin1String(" = ?, ")),
                           QLatin1String(def_.key));
    values.append(currentKey());
    if (!version.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(version);
        values.append(editVersion_);
    }
    QSqlQuery query = newQuery();
    query.prepare(sql);
    for (const QVariant& v : std::as_const(values))
        query.addBindValue(v);
    if (!query.exec())
        return fail(query.lastError().text());
    // No row matched both key and version, so the row has changed or gone; the statement itself
    // did not fail.
    if (query.numRowsAffected() > 0)
        return true;
    resolveConflict();
    // Set after resolveConflict(), whose loadCurrent() may have left its own text in error_.
    return fail(
        conflict_ == Conflict::Deleted
            ? QStringLiteral("the row of %1 was deleted meanwhile").arg(QLatin1String(def_.name))
            : QStringLiteral("the row of %1 was changed meanwhile").arg(QLatin1String(def_.name)));
}

// Another program changed or deleted the row being edited: the pending
// values stay, against the row as it is now or as a new row.
void DbTable::resolveConflict() {
    current_.reset();
    // Still in the Edit state here, so this looks for the edited key; setting the state to Insert
    // first would make currentKey() null.
    if (loadCurrent()) {
        conflict_ = Conflict::Changed;
        // The next post() then matches the row as it is now. dirty_ is unchanged, so it writes the
        // edited fields and leaves the others as the other program stored them.
        editVersion_ = currentVersion_;
        return;
    }
    conflict_ = Conflict::Deleted;
    rowBeforeInsert_ = row_;
    state_ = State::Insert;
    // pending_ holds the whole row since edit(), and the new row needs all of it, not just the
    // edited fields. A key assigned by the database is left out and cleared below, so that the row
    // gets a new one.
    for (int i = 0; i < int(def_.fields.size()); ++i)
        dirty_[i] = !(def_.autoKey && qstrcmp(def_.fields[std::size_t(i)].name, def_.key) == 0);
    const int key = def_.fieldIndex(QString::fromLatin1(def_.key));
    if (def_.autoKey && key >= 0)
        pending_[key] = QVariant();
}

// Without a pending edit this still drops the cached row, so that the next read fetches it again.
bool DbTable::cancel() {
    if (!requireOpen())
        return false;
    const bool wasPending = state_ == State::Insert || state_ == State::Edit;
    discardPending();
    // The row current before may have moved meanwhile, or gone.
    if (wasPending)
        setCurrentRow(row_);
    else
        current_.reset();
    return true;
}

// A new row not yet posted is merely dropped. Otherwise the key is taken out of keys_ without
// reading the table again. Deleting row 2 of 3 leaves row 2 behind the end, so row 1 becomes
// current; deleting the only row ends at 0 in an empty table.
bool DbTable::deleteCurrent() {
    if (state_ == State::Insert)
        return cancel();
    discardPending();
    if (!requireOpen())
        return false;
    if (atEnd())
        return fail(QStringLiteral("no current row in %1").arg(QLatin1String(def_.name)));

    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(QLatin1String(def_.name), QLatin1String(def_.key)));
    query.addBindValue(keys_[row_]);
    if (!query.exec())
        return fail(query.lastError().text());
    Q_EMIT rowsWritten();

    Q_EMIT rowsAboutToChange();
    keys_.removeAt(row_);
    Q_EMIT rowsChanged();
    // The next row becomes current; after the last row, the one before it.
    setCurrentRow(row_ < rowCount() ? row_ : rowCount() - 1);
    return true;
}

// The filter is not part of the statement, so hidden rows go too. A null value matches nothing,
// because it is compared with =.
bool DbTable::removeRowsWhere(QAnyStringView field, const QVariant& value) {
    const FieldDefinition* definition = fieldFor(field);
    QVariant stored;
    if (!definition || !requireOpen() || !storedValue(*definition, value, stored))
        return false;
    QSqlQuery query = newQuery();
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(QLatin1String(def_.name), QLatin1String(definition->name)));
    query.addBindValue(stored);
    if (!query.exec())
        return fail(query.lastError().text());
    Q_EMIT rowsWritten();
    discardPending();
    return reload(currentKey());
}

bool DbTable::locate(QAnyStringView field, const QVariant& value) {
    const FieldDefinition* definition = fieldFor(field);
    QVariant stored;
    if (!definition || !requireOpen() || !storedValue(*definition, value, stored))
        return false;

    // The spelling of the definition goes into the SQL, not the one the caller used.
    const QString name = QLatin1String(definition->name);
    const int fieldIndex = def_.fieldIndex(name);
    // NULL has to be searched with IS NULL, as = never matches it. Selecting the field itself puts
    // its value in column 1 for the exact comparison below.
    QSqlQuery query = stored.isNull()
                          ? selectVisible({fieldIndex}, name + QStringLiteral(" IS NULL"), {})
                          : selectVisible({fieldIndex}, name + QStringLiteral(" = ?"), {stored});
    if (!query.isActive())
        return false;
    // The database may compare text without regard to case; locate does not.
    while (query.next()) {
        if (definition->kind == FieldKind::Text && query.value(1).toString() != stored.toString())
            continue;
        const int row = rowOfKey(keyValue(query.value(0)));
        // The database may already hold a row added since the keys were last read; it has no row
        // number yet and is passed over.
        if (row < 0)
            continue;
        // A pending edit is given up only once a row has been found; a search without result
        // leaves it as it was.
        discardPending();
        setCurrentRow(row);
        return true;
    }
    return fail(QStringLiteral("no row with %1 = %2").arg(name, value.toString()));
}

QList<QVariantList> DbTable::rowValues(int firstRow, int count,
                                       const QList<int>& fieldIndexes) const {
    QList<QVariantList> rows;
    const int from = std::clamp(firstRow, 0, rowCount());
    // With 10 rows, firstRow 8 and count 5 give rows 8 and 9. A firstRow of -2 with the same count
    // gives rows 0 to 2.
    const int to = std::clamp(firstRow + count, from, rowCount());
    if (from == to || !isOpen())
        return rows;

    // One query fetches the whole range, which saves a round trip to the database for each row.
    QSqlQuery query = newQuery();
    query.prepare(
        selectSql(fieldIndexes) +
        QStringLiteral(" WHERE %1 IN (%2)").arg(QLatin1String(def_.key), placeholders(to - from)));
    for (int row = from; row < to; ++row)
        query.addBindValue(keys_[row]);
    if (!query.exec()) {
        fail(query.lastError().text());
        return rows;
    }
    // IN returns the rows in no particular order, so they are collected by key and then put in the
    // order of keys_.
    QHash<qlonglong, QVariantList> byKey;
    while (query.next())
        byKey.insert(query.value(0).toLongLong(), readValues(query, fieldIndexes));
    // A row deleted since the keys were read still gets a list of invalid values, so that the
    // result keeps one entry per row and later rows do not shift.
    for (int row = from; row < to; ++row)
        rows.append(byKey.value(keys_[row].toLongLong(), QVariantList(fieldIndexes.size())));
    return rows;
}

// Reads from the database and not from keys_, so it can meet rows that have no row number yet.
// Stopping early through visit counts as success; false means that the table is closed or the
// query failed.
bool DbTable::scan(const QList<int>& fieldIndexes,
                   const std::function<bool(const QVariant&, const QVariantList&)>& visit) const {
    if (!requireOpen())
        return false;
    QSqlQuery query = selectVisible(fieldIndexes, QString(), {});
    if (!query.isActive())
        return false;
    while (query.next()) {
        if (!visit(keyValue(query.value(0)), readValues(query, fieldIndexes)))
            break;
    }
    return true;
}

} // namespace myovera
