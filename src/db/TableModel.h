#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

namespace myovera {

class DbTable;

// The rows of a table for a read-only grid: one column per named field, in
// the table's order and under its filter. Values are read in blocks as the
// grid asks for them, so a long table costs no more than what is on screen.
class TableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TableModel(DbTable& table, const QStringList& fields, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    static constexpr int BlockRows = 64;
    static constexpr int MaxCachedBlocks = 64;

    const QVariantList& rowAt(int row) const;

    DbTable& table_;
    QList<int> fields_;
    mutable QHash<int, QList<QVariantList>> blocks_;
};

} // namespace myovera
