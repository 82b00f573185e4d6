/*
 * Feeds the rows of a DbTable to a Qt view. The constructor turns field names into indices of the
 * table definition, rowAt fetches and caches blocks of 64 rows, and data turns a cached value into
 * display text by the field's kind. Changes of the table arrive as a pair of signals that enclose
 * a model reset and empty the cache.
 */
#include "TableModel.h"

#include "DbTable.h"
#include "FieldValues.h"

namespace myovera {

TableModel::TableModel(DbTable& table, const QStringList& fields, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
    for (const QString& field : fields) {
        // A name the table lacks gets no column, so a later column can stand further left than its
        // name does in the list.
        if (const int index = table.definition().fieldIndex(field); index >= 0)
            fields_.append(index);
    }
    connect(&table_, &DbTable::rowsAboutToChange, this, [this] { beginResetModel(); });
    connect(&table_, &DbTable::rowsChanged, this, [this] {
        // The blocks must go before endResetModel, since views read the rows again as soon as the
        // reset ends.
        blocks_.clear();
        endResetModel();
    });
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.rowCount();
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fields_.size());
}

const QVariantList& TableModel::rowAt(int row) const {
    // Row 130 lies in block 2, which starts at row 128, so its offset below is 2.
    const int block = row / BlockRows;
    auto found = blocks_.constFind(block);
    if (found == blocks_.cend()) {
        // At 64 blocks, or 4096 rows, the whole cache is dropped. A reference from rowAt therefore
        // holds only until the next call.
        if (blocks_.size() >= MaxCachedBlocks)
            blocks_.clear();
        found = blocks_.insert(block, table_.rowValues(block * BlockRows, BlockRows, fields_));
    }
    static const QVariantList NoValues;
    const qsizetype offset = row - block * BlockRows;
    // A block that came back shorter than expected gives an empty row, which data shows as an
    // empty cell.
    return offset < found->size() ? (*found)[offset] : NoValues;
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= table_.rowCount())
        return QVariant();
    const QVariantList& values = rowAt(index.row());
    if (index.column() >= values.size())
        return QVariant();
    const FieldKind kind = table_.definition().fields[std::size_t(fields_[index.column()])].kind;
    return fieldvalues::displayText(kind, values[index.column()]);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= fields_.size())
        return QVariant();
    return QLatin1String(table_.definition().fields[std::size_t(fields_[section])].name);
}

} // namespace myovera
