#pragma once
// A dataset as a table for grids: one column per field (or per chosen field),
// rows are the dataset's rows read so far, texts through each field's display
// pattern.
// Edits go through the dataset (the row becomes current, edit, setText), so
// every rule of the dataset applies; a refused edit is handed to the
// application's error handler (arayuzHatasiBildir) and the cell keeps its value.

#include "DatasetBase.h"

#include <QAbstractTableModel>
#include <QPointer>

class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // columns: field names in grid order; empty = every visible field.
    explicit DatasetTableModel(DatasetBase* dataset, const QStringList& columns = {}, QObject* parent = nullptr);

    DatasetBase* dataset() const { return ds_; }
    void setColumns(const QStringList& columns);
    const QStringList& columns() const { return names_; }
    // The field shown in a column, null when the dataset lacks it.
    Field* fieldOf(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Rows come as the view scrolls: the dataset reads the next batch.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The view's current row becomes the dataset's current row.
    void setCurrentRow(int row);
    // Rows before the first one shown (a set read from its end): the view,
    // scrolled to its top, asks for them; they come in before row 0.
    bool canFetchEarlier() const { return ds_ && ds_->canFetchEarlier(); }
    void fetchEarlier() const
    {
        if (ds_)
            ds_->fetchEarlier();
    }

signals:
    // The dataset's current row changed (the grid moves its cursor there).
    void currentRowChanged(int row);

private:
    void resync();
    void onValueChanged(int row, int field);
    void onRowChanged(int row);
    void onRowInserted(int row);
    void onRowRemoved(int row);
    void onRowsFetched(int first, int last);
    void onRowsPrepended(int count);
    int columnOfField(int fieldIndex) const;

    QPointer<DatasetBase> ds_;
    QStringList requested_;
    QStringList names_;  // columns shown
    mutable QList<int> fieldIndexes_;  // per column the field found last (a hint, checked on use)
    int rows_ = 0;       // rows the view knows of (kept in step through begin/end calls)
};
