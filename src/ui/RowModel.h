#pragma once

#include <QAbstractListModel>

#include <concepts>

/// A list model over typed rows. `Row` is a Q_GADGET, which a delegate reads as its property `rowData`.
template <class Row>
class RowModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const QList<Row> &rows() const { return _rows; }
    /// Null for an index that has no row.
    const Row *rowAt(int index) const { return index >= 0 && index < _rows.size() ? &_rows[index] : nullptr; }

    /// Rows equal to those shown change nothing, so that a refetch keeps the guest's place in the list.
    void setRows(QList<Row> rows)
    {
        if constexpr (std::equality_comparable<Row>) {
            if (rows == _rows)
                return;
        }
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row *row = rowAt(index.row());
        return row && role == Qt::UserRole ? QVariant::fromValue(*row) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "rowData"}}; }

private:
    QList<Row> _rows;
};
