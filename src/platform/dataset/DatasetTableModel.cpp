/*
 * Shows a dataset as a flat Qt table: columns are field names and the row count follows the rows
 * read so far, not the whole set. Dataset signals become matching model inserts, removals and
 * dataChanged, and any signal that does not line up with the model's count falls back to a full
 * reset. Edits and current-row changes from the view move the dataset, start an edit and set the
 * field, with errors reported through arayuzHatasiBildir instead of escaping. A grid reaching its
 * end triggers fetchMore, so rows are read in batches.
 */
#include "DatasetTableModel.h"

DatasetTableModel::DatasetTableModel(DatasetBase* dataset, const QStringList& columns, QObject* parent)
    : QAbstractTableModel(parent), ds_(dataset), requested_(columns)
{
    connect(ds_, &DatasetBase::reset, this, &DatasetTableModel::resync);
    connect(ds_, &DatasetBase::valueChanged, this, &DatasetTableModel::onValueChanged);
    connect(ds_, &DatasetBase::rowChanged, this, &DatasetTableModel::onRowChanged);
    connect(ds_, &DatasetBase::rowInserted, this, &DatasetTableModel::onRowInserted);
    connect(ds_, &DatasetBase::rowRemoved, this, &DatasetTableModel::onRowRemoved);
    connect(ds_, &DatasetBase::rowsFetched, this, &DatasetTableModel::onRowsFetched);
    connect(ds_, &DatasetBase::rowsPrepended, this, &DatasetTableModel::onRowsPrepended);
    connect(ds_, &DatasetBase::currentChanged, this, &DatasetTableModel::currentRowChanged);
    // A dataset that goes away first leaves an empty grid, not a dangling one.
    connect(ds_, &QObject::destroyed, this, [this] {
        beginResetModel();
        names_.clear();
        rows_ = 0;
        endResetModel();
    });
    resync();
}

void DatasetTableModel::setColumns(const QStringList& columns)
{
    requested_ = columns;
    resync();
}

void DatasetTableModel::resync()
{
    beginResetModel();
    names_.clear();
    if (ds_ && ds_->isOpen()) {
        // No requested columns means every visible field in field order; requested names are kept
        // even when no field has them, and those columns show only the name as header.
        if (requested_.isEmpty()) {
            for (int i = 0; i < ds_->fieldCount(); ++i)
                if (ds_->fieldAt(i).visible())
                    names_ << ds_->fieldAt(i).name();
        } else {
            names_ = requested_;
        }
        // fetchedCount is used instead of recordCount, so building the model never reads the whole
        // set.
        rows_ = ds_->fetchedCount();
    } else {
        // A closed dataset still shows the requested headers, with no rows.
        names_ = requested_;
        rows_ = 0;
    }
    endResetModel();
}

Field* DatasetTableModel::fieldOf(int column) const
{
    if (!ds_ || !ds_->isOpen() || column < 0 || column >= names_.size())
        return nullptr;
    // Asked for every cell a grid paints: the field found last time is checked
    // by its name (one exact comparison) before the fields are searched again.
    if (column < fieldIndexes_.size()) {
        const int i = fieldIndexes_[column];
        if (i >= 0 && i < ds_->fieldCount() && ds_->fieldAt(i).name() == names_[column])
            return &ds_->fieldAt(i);
    }
    Field* f = ds_->findField(names_[column]);
    if (f) {
        if (fieldIndexes_.size() < names_.size())
            fieldIndexes_.resize(names_.size(), -1);
        fieldIndexes_[column] = f->index();
    }
    return f;
}

int DatasetTableModel::columnOfField(int fieldIndex) const
{
    if (!ds_ || fieldIndex < 0 || fieldIndex >= ds_->fieldCount())
        return -1;
    const QString& name = ds_->fieldAt(fieldIndex).name();
    // Names compare case-insensitively, so a column requested as "adi" still receives changes of
    // field "ADI".
    for (int c = 0; c < names_.size(); ++c)
        if (names_[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

int DatasetTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DatasetTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(names_.size());
}

QVariant DatasetTableModel::data(const QModelIndex& index, int role) const
{
    // A painted cell is asked for about eight roles; only the text needs the
    // row's value, the others answer before it is unpacked.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole)
        return {};
    Field* f = fieldOf(index.column());
    if (!f || !index.isValid() || index.row() >= ds_->fetchedCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment((f->isNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    // The EditRole asks format for the text an editor starts with rather than the displayed form.
    return f->format(ds_->rowValue(index.row(), f->index()), role == Qt::EditRole);
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (Field* f = fieldOf(section))
        return f->displayLabel();
    return section < names_.size() ? QVariant(names_[section]) : QVariant();
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    Field* f = fieldOf(index.column());
    // A cell is editable only when the dataset accepts changes and the field is neither read-only
    // nor calculated.
    if (f && ds_->canModify() && !f->readOnly() && !f->isCalculated())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool DatasetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Field* f = fieldOf(index.column());
    if (role != Qt::EditRole || !f || index.row() >= ds_->fetchedCount())
        return false;
    // The name is kept so the field is found again after moveTo, which may save the row being left
    // and reread the fields.
    const QString name = f->name();
    try {
        if (ds_->recNo() != index.row())
            ds_->moveTo(index.row());  // may save the row being left; rows can shift
        ds_->edit();
        Field& target = ds_->field(name);
        // Text from an editor goes through the field's own text parsing; other values are set as
        // they are.
        if (value.typeId() == QMetaType::QString)
            target.setText(value.toString());
        else
            target.setValue(value);
        return true;
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
        return false;
    }
}

void DatasetTableModel::setCurrentRow(int row)
{
    // Asking for the row already current does nothing, so a click on it never saves the row being
    // edited.
    if (!ds_ || !ds_->isOpen() || row < 0 || row >= ds_->fetchedCount() || row == ds_->recNo())
        return;
    try {
        ds_->moveTo(row);
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
        // When the move is refused, the view is told the dataset's actual row so its selection
        // returns there.
        emit currentRowChanged(ds_->recNo());  // the view goes back to where the dataset is
    }
}

void DatasetTableModel::onValueChanged(int row, int field)
{
    const int c = columnOfField(field);
    // Rows the model has not announced yet are ignored.
    if (c >= 0 && row < rows_)
        emit dataChanged(index(row, c), index(row, c));
}

void DatasetTableModel::onRowChanged(int row)
{
    if (row >= 0 && row < rows_ && !names_.isEmpty())
        emit dataChanged(index(row, 0), index(row, int(names_.size()) - 1));
}

void DatasetTableModel::onRowInserted(int row)
{
    // An insert outside the known rows cannot be placed, so the model is rebuilt.
    if (row < 0 || row > rows_) {
        resync();
        return;
    }
    beginInsertRows({}, row, row);
    ++rows_;
    endInsertRows();
}

void DatasetTableModel::onRowRemoved(int row)
{
    if (row < 0 || row >= rows_)
        return;
    beginRemoveRows({}, row, row);
    --rows_;
    endRemoveRows();
}

void DatasetTableModel::onRowsPrepended(int count)
{
    if (count <= 0)
        return;
    // With 256 rows prepended, rows 0 to 255 are new and every earlier row moves down by 256.
    beginInsertRows({}, 0, count - 1);
    rows_ += count;
    endInsertRows();
}

void DatasetTableModel::onRowsFetched(int first, int last)
{
    // Only rows appended right after the known ones are inserted: with 256 known, rows 256 to 511
    // raise the count to 512; anything else rebuilds.
    if (first != rows_ || last < first) {
        resync();
        return;
    }
    beginInsertRows({}, first, last);
    rows_ = last + 1;
    endInsertRows();
}

bool DatasetTableModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && ds_ && ds_->canFetchMore();
}

void DatasetTableModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !ds_)
        return;
    try {
        // Reads the dataset's default batch of FetchBatch rows; a failed read is reported and the
        // grid keeps what it has.
        ds_->fetchMore();
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
    }
}
