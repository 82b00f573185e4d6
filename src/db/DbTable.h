#pragma once

#include "TableDefinitions.h"

#include <QAnyStringView>
#include <QDateTime>
#include <QObject>
#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <optional>

namespace myovera {

// One open table with a current row, in the manner of a data-aware table:
// ordered rows, an optional filter, navigation, append/edit/post/cancel,
// delete, locate and typed field access. Only the keys of the visible rows
// are held in memory; field values are read when asked for.
//
// Field names are compared without regard to case. Every value reaches the
// database as a bound parameter.
class DbTable : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    // Why the last post() of an edited row failed, when another program
    // changed or deleted the row since edit() read it (server only).
    enum class Conflict { None, Changed, Deleted };

    explicit DbTable(const TableDefinition& definition, QObject* parent = nullptr);

    const TableDefinition& definition() const { return def_; }

    // Reads the rows from the named connection; the current row is the first.
    bool open(const QString& connectionName);
    void close();
    bool isOpen() const { return state_ != State::Inactive; }
    State state() const { return state_; }

    // Only rows whose field equals value are visible; a null value lets no
    // row through. Takes effect on open() or refresh().
    void setFilter(QAnyStringView field, const QVariant& value);
    // Reads the rows again; the current row stays where its key is still
    // visible.
    bool refresh();
    // Reads the rows again after other programs wrote: unlike refresh(), a
    // pending edit or new row goes on (post() finds out when the edited row
    // was changed or deleted meanwhile). The current row stays where its key
    // is still visible; when it is gone, the row now at its place, or the
    // last row, becomes current. Behind the last row stays there, unless the
    // table was empty: then the first new row becomes current.
    bool followChanges();

    int rowCount() const { return int(keys_.size()); }
    // rowCount() when behind the last row.
    int currentRow() const { return row_; }
    bool isEmpty() const { return keys_.isEmpty(); }
    bool atEnd() const { return row_ >= rowCount(); }
    // The current row's key; null behind the last row and for a new row. An
    // edited row keeps its key, even when another program deleted the row.
    QVariant currentKey() const;
    int rowOfKey(const QVariant& key) const; // -1 when not visible

    // Moving discards a pending edit or insert. Each returns whether there
    // is a current row afterwards.
    bool first();
    bool next();
    bool last();
    bool moveTo(int row);

    // A new row, current until post() or cancel(). In a filtered table the
    // filter field starts with the filter value; with a null filter value
    // (no current patient) there can be no new row.
    bool append();
    bool edit();
    // Stores the new or edited row. An edited row that another program has
    // changed meanwhile is not stored (Conflict::Changed): the edit goes on
    // with the pending values against the row as it is now, so a second
    // post() replaces the other change. One deleted meanwhile
    // (Conflict::Deleted) becomes a new row with the pending values, which a
    // second post() inserts.
    bool post();
    Conflict lastConflict() const { return conflict_; }
    bool cancel();
    bool deleteCurrent();
    // Makes the first visible row (in row order) whose field equals value
    // current; text compares exactly. Stays put when there is none.
    bool locate(QAnyStringView field, const QVariant& value);

    // The current row's value in the program's form: qlonglong, QString,
    // QDate, QDateTime or QByteArray; an invalid QVariant for NULL or when
    // there is no current row (lastError() then says why).
    QVariant value(QAnyStringView field) const;
    QString text(QAnyStringView field) const;
    std::optional<qint64> integer(QAnyStringView field) const;
    QDate date(QAnyStringView field) const;
    QDateTime dateTime(QAnyStringView field) const;
    QByteArray bytes(QAnyStringView field) const;
    // In edit or insert state only; false when value does not fit the field.
    bool setValue(QAnyStringView field, const QVariant& value);

    // Deletes every row, visible or not, whose field equals value.
    bool removeRowsWhere(QAnyStringView field, const QVariant& value);

    // Values of the given fields for count rows from firstRow, for lists.
    QList<QVariantList> rowValues(int firstRow, int count, const QList<int>& fieldIndexes) const;
    // Calls visit for every visible row in row order until it returns false.
    bool
    scan(const QList<int>& fieldIndexes,
         const std::function<bool(const QVariant& key, const QVariantList& values)>& visit) const;

    const QString& lastError() const { return error_; }

Q_SIGNALS:
    void rowsAboutToChange();
    void rowsChanged();
    // The current row moved or its values changed.
    void currentChanged();
    // Rows were inserted, changed or deleted through this table.
    void rowsWritten();

private:
    QString selectSql(const QList<int>& fieldIndexes, const QString& extraColumn = {}) const;
    QVariant storedFilterValue() const;
    QString orderClause() const;
    QSqlQuery selectVisible(const QList<int>& fieldIndexes, const QString& condition,
                            const QVariantList& values) const;
    QSqlQuery newQuery() const;
    QVariantList readValues(const QSqlQuery& query, const QList<int>& fieldIndexes) const;
    QList<int> allFields() const;
    bool requireOpen() const;
    bool storedValue(const FieldDefinition& field, const QVariant& value, QVariant& stored) const;
    bool loadKeys();
    bool readKeys();
    bool reload(const QVariant& keepKey);
    bool loadCurrent() const;
    QString currentSelectSql() const;
    QVariant keyValue(const QVariant& stored) const;
    bool insertRow(const QStringList& names, const QVariantList& values, QVariant& key);
    bool updateRow(const QStringList& names, QVariantList values);
    void resolveConflict();
    void discardPending();
    void setCurrentRow(int row);
    const FieldDefinition* fieldFor(QAnyStringView field) const;
    bool fail(const QString& error) const;

    const TableDefinition& def_;
    std::optional<FieldKind> keyKind_;
    QString connection_;
    State state_ = State::Inactive;
    QVariantList keys_;
    int row_ = 0;
    int rowBeforeInsert_ = 0;
    int filterField_ = -1;
    QVariant filterValue_;
    mutable std::optional<QVariantList> current_;
    mutable QVariant currentVersion_;
    QVariant editKey_;
    QVariant editVersion_;
    Conflict conflict_ = Conflict::None;
    QVariantList pending_;
    QList<bool> dirty_;
    mutable QString error_;
};

} // namespace myovera
