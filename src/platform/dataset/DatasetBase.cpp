// Opening, navigation and fields of every dataset; editing is in
// DatasetEditing.cpp, finding rows in DatasetLocate.cpp.
#include "DatasetBase.h"

#include <algorithm>

#include <cstring>

namespace {
// Packed rows are copied into blocks of at least this many bytes. A row larger than that gets a
// block of its own size. Rows keep raw pointers into the blocks, so a block is never grown or
// moved; it is only freed by clearRows.
constexpr size_t BlockSize = 64 * 1024;
}  // namespace

DatasetBase::DatasetBase(QObject* parent) : QObject(parent) {}

// No events run on destruction: the owner is going away with everything the
// handlers would touch.
DatasetBase::~DatasetBase() = default;

void DatasetBase::requireOpen() const
{
    if (!isOpen())
        throw VeriSetiHatasi(objectName().isEmpty() ? QStringLiteral("Veri seti açık değil.")
                                                    : QStringLiteral("%1 açık değil.").arg(objectName()));
}

void DatasetBase::setState(State s)
{
    if (state_ == s)
        return;
    state_ = s;
    // Only a real change of state is reported, and not while the dataset is quiet.
    if (!quiet())
        emit stateChanged();
}

void DatasetBase::emitReset()
{
    if (!quiet())
        emit reset();
}

void DatasetBase::emitCurrent()
{
    if (!quiet())
        emit currentChanged(recNo());
}

void DatasetBase::notifyRow(int r)
{
    if (!quiet())
        emit rowChanged(r);
}

void DatasetBase::enableControls()
{
    // Each call undoes one disable, and a call at zero does nothing. Only the last one emits reset
    // and currentChanged, straight and not through the quiet check, so views redraw once after all
    // the changes made meanwhile.
    if (controlsOff_ == 0)
        return;
    if (--controlsOff_ == 0) {
        emit reset();
        emit currentChanged(recNo());
    }
}

// ---- opening ---------------------------------------------------------------

void DatasetBase::open()
{
    if (isOpen())
        return;
    // Rows left from an earlier read are dropped first. On any failure the data is closed and the
    // rows are cleared again, so the dataset stays Inactive with no partial rows, and the
    // exception goes on to the caller.
    clearRows();
    try {
        openData();
        for (int i = 0; i < fetchedCount(); ++i)
            calcRow(i);
    } catch (...) {
        closeData();
        clearRows();
        throw;
    }
    cur_ = 0;
    bof_ = true;
    // A set that is open but has no rows in its first batch is at both its start and its end.
    eof_ = rows_.empty();
    modified_ = false;
    setState(State::Browse);
    emitReset();
    emitCurrent();
    if (afterOpen)
        afterOpen(*this);
    // afterScroll runs only when there is a current row to scroll to.
    if (!rows_.empty() && afterScroll)
        afterScroll(*this);
}

void DatasetBase::close()
{
    if (!isOpen())
        return;
    if (beforeClose)
        beforeClose(*this);
    // An edit or insert still pending is cancelled, not posted, when the dataset closes.
    if (isEditing())
        cancel();
    closeData();
    clearRows();
    setState(State::Inactive);
    emitReset();
}

void DatasetBase::clearRows()
{
    rows_.clear();
    blocks_.clear();
    blockUsed_ = blockSize_ = 0;
    saved_.clear();
    cur_ = 0;
    bof_ = eof_ = true;
    modified_ = false;
}

void DatasetBase::loadRow(QVariantList values)
{
    // Short rows are padded with nulls up to the field count, so every field index, calculated
    // fields included, is valid for cell and materialize.
    while (values.size() < fieldCount())
        values.append(QVariant());
    Row r;
    r.id = nextId_++;
    r.values = std::make_unique<QVariantList>(std::move(values));
    rows_.push_back(std::move(r));
}

void DatasetBase::loadPackedRow(const char* data, size_t size)
{
    // A new block is started when the row does not fit the rest of the current one, and the rest
    // is left unused. For example, with 65000 of 65536 bytes used, a 1000-byte row opens a new 64
    // KiB block, and a 100000-byte row opens a block of exactly 100000.
    if (blockUsed_ + size > blockSize_) {
        blockSize_ = std::max(BlockSize, size);
        blocks_.push_back(std::make_unique<char[]>(blockSize_));
        blockUsed_ = 0;
    }
    char* to = blocks_.back().get() + blockUsed_;
    std::memcpy(to, data, size);
    blockUsed_ += size;
    Row r;
    r.id = nextId_++;
    r.packed = to;
    rows_.push_back(std::move(r));
}

QVariant DatasetBase::cell(const Row& r, int fieldIndex) const
{
    // A materialized list takes precedence over the packed bytes. A row with neither reads as
    // null.
    if (r.values)
        return (*r.values)[fieldIndex];
    return r.packed ? packedValue(r.packed, fieldIndex) : QVariant();
}

QVariantList& DatasetBase::materialize(Row& r) const
{
    // A packed row is unpacked into a list once, on its first write. Later reads and writes use
    // the list, while the packed bytes stay unused in their block.
    if (!r.values) {
        auto v = std::make_unique<QVariantList>();
        v->reserve(fieldCount());
        for (int i = 0; i < fieldCount(); ++i)
            v->append(cell(r, i));
        r.values = std::move(v);
    }
    return *r.values;
}

QVariantList DatasetBase::rowValues(int r) const
{
    QVariantList v;
    // Gives a copy of the row without materializing it, so reading the old values of a packed row
    // costs no list kept in memory.
    for (int i = 0; i < fieldCount(); ++i)
        v.append(cell(rows_[size_t(r)], i));
    return v;
}

void DatasetBase::storeValue(int r, int fieldIndex, const QVariant& v)
{
    materialize(rows_[size_t(r)])[fieldIndex] = v;
}

// ---- reading rows on demand ----------------------------------------------------

int DatasetBase::fetchInternal(int max)
{
    if (!isOpen() || !moreRows() || max <= 0)
        return 0;
    const int first = fetchedCount();
    fetchRows(max);
    const int got = fetchedCount() - first;
    for (int i = first; i < fetchedCount(); ++i)
        calcRow(i);
    // Rows arriving into a set that was opened empty make it leave its bof/eof state.
    if (!rows_.empty() && first == 0 && got > 0)
        eof_ = bof_ = false;
    if (got > 0 && !quiet())
        emit rowsFetched(first, first + got - 1);
    return got;
}

bool DatasetBase::ensureFetched(int n) const
{
    // Reading the rest changes nothing a caller can see but the count.
    auto* self = const_cast<DatasetBase*>(this);
    // Each round reads at least FetchBatch rows and stops as soon as a read brings nothing, so
    // asking past the end terminates. For example, needing 10 rows with 3 read asks for
    // max(FetchBatch, 7).
    while (fetchedCount() < n && self->fetchInternal(std::max(FetchBatch, n - fetchedCount())) > 0) {
    }
    return fetchedCount() >= n;
}

void DatasetBase::fetchMore(int rows) { fetchInternal(rows); }

void DatasetBase::fetchAll()
{
    // The later rows are read until none come, then the earlier rows of a set read from its end.
    while (fetchInternal(1 << 20) > 0) {
    }
    fetchAllEarlier();
}

int DatasetBase::fetchEarlier(int max)
{
    if (!isOpen() || !earlierRows() || max <= 0)
        return 0;
    const size_t once = rows_.size();
    fetchEarlierRows(max);
    const int got = int(rows_.size() - once);
    if (got <= 0)
        return 0;
    // Loaded nearest first after the others: reversed and moved to the front.
    std::reverse(rows_.begin() + std::ptrdiff_t(once), rows_.end());
    std::rotate(rows_.begin(), rows_.begin() + std::ptrdiff_t(once), rows_.end());
    if (once > 0)
        cur_ += got;
    // Only the new rows, now at the front, are calculated.
    for (int i = 0; i < got; ++i)
        calcRow(i);
    if (!quiet())
        emit rowsPrepended(got);
    return got;
}

void DatasetBase::fetchAllEarlier()
{
    while (fetchEarlier(1 << 20) > 0) {
    }
}

// Reads the rows again from the first one (a set read from its end).
void DatasetBase::readFromStart()
{
    closeData();
    clearRows();
    try {
        openData();
        for (int i = 0; i < fetchedCount(); ++i)
            calcRow(i);
    } catch (...) {
        closeData();
        clearRows();
        // Unlike open, the dataset was open before this, so a failure must also make it Inactive
        // and tell the views.
        setState(State::Inactive);
        emitReset();
        throw;
    }
    emitReset();
}

int DatasetBase::recordCount() const
{
    // Counting reads every row, earlier rows included, and can be costly on a large set.
    const_cast<DatasetBase*>(this)->fetchAll();
    return fetchedCount();
}

bool DatasetBase::isEmpty() const
{
    if (rows_.empty())
        ensureFetched(1);
    return rows_.empty();
}

void DatasetBase::calcRow(int r)
{
    // Nothing is done without a handler, for a row not yet read, or when no field is calculated.
    if (!onCalcFields || r < 0 || r >= fetchedCount())
        return;
    bool any = false;
    for (const auto& f : fields_)
        any = any || f->isCalculated();
    if (!any)
        return;
    QVariantList& values = materialize(rows_[size_t(r)]);
    // Calculated values are cleared first, so a value the handler does not set reads as null and
    // not as a stale result.
    for (const auto& f : fields_)
        if (f->isCalculated())
            values[f->index_] = QVariant();
    // calcTarget_ points valueOf at row r while the handler runs. The earlier target is restored,
    // even on an exception, so nested calculations work.
    const int before = calcTarget_;
    calcTarget_ = r;
    try {
        onCalcFields(*this);
    } catch (...) {
        calcTarget_ = before;
        throw;
    }
    calcTarget_ = before;
}

// ---- fields ----------------------------------------------------------------

Field* DatasetBase::findField(const QString& name) const
{
    for (const auto& f : fields_)
        if (f->name_.compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field& DatasetBase::field(const QString& name) const
{
    if (Field* f = findField(name))
        return *f;
    throw VeriSetiHatasi(QStringLiteral("%1 alanı bulunamadı.").arg(name));
}

Field& DatasetBase::fieldAt(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw VeriSetiHatasi(QStringLiteral("Alan sırası geçersiz: %1").arg(index));
    return *fields_[size_t(index)];
}

QStringList DatasetBase::fieldNames() const
{
    QStringList names;
    for (const auto& f : fields_)
        names << f->name_;
    return names;
}

Field& DatasetBase::addField(const QString& name, FieldType type, int size)
{
    if (isOpen())
        throw VeriSetiHatasi(QStringLiteral("Alanlar veri seti kapalıyken eklenir (%1).").arg(name));
    if (findField(name))
        throw VeriSetiHatasi(QStringLiteral("%1 alanı zaten var.").arg(name));
    fields_.push_back(std::make_unique<Field>(*this, name, type, size, Field::Kind::Data));
    Field& f = *fields_.back();
    // Declared fields must appear in every statement's result; endLayout refuses the layout
    // otherwise.
    f.declared_ = true;
    f.index_ = fieldCount() - 1;
    return f;
}

Field& DatasetBase::addCalcField(const QString& name, FieldType type, int size)
{
    if (isOpen())
        throw VeriSetiHatasi(QStringLiteral("Alanlar veri seti kapalıyken eklenir (%1).").arg(name));
    if (findField(name))
        throw VeriSetiHatasi(QStringLiteral("%1 alanı zaten var.").arg(name));
    fields_.push_back(std::make_unique<Field>(*this, name, type, size, Field::Kind::Calculated));
    Field& f = *fields_.back();
    f.declared_ = true;
    f.index_ = fieldCount() - 1;
    return f;
}

void DatasetBase::beginLayout()
{
    // Calculated fields keep their indexes; endLayout puts them after the data fields.
    for (auto& f : fields_)
        if (!f->isCalculated())
            f->index_ = -1;  // not seen in the statement yet
    layoutOrder_.clear();
}

Field& DatasetBase::layoutField(const QString& name, FieldType type, int size, const QString& originTable,
                                const QString& originColumn, bool required)
{
    // A statement opened again lays out the same columns in the same order:
    // the field at this place is taken when it has the name (names are unique
    // regardless of case, so it is the one the search would find).
    const size_t place = layoutOrder_.size();
    // When the same place holds a field of exactly this name, the search is skipped; otherwise the
    // search ignores case.
    Field* f = place < fields_.size() && fields_[place]->name_ == name ? fields_[place].get() : findField(name);
    // A calculated field, or a field already placed in this layout, with this name makes the
    // column a duplicate. A second ID becomes ID_1, or ID_2 when ID_1 exists, tried again
    // recursively.
    if (f && (f->isCalculated() || f->index_ >= 0)) {
        // Two columns of one name (a join without aliases): the later one gets
        // a numbered name so that both stay reachable.
        QString alt;
        for (int n = 1; findField(alt = QStringLiteral("%1_%2").arg(name).arg(n)); ++n) {
        }
        return layoutField(alt, type, size, originTable, originColumn, required);
    }
    if (!f) {
        fields_.push_back(std::make_unique<Field>(*this, name, type, size, Field::Kind::Data));
        f = fields_.back().get();
    }
    f->type_ = type;
    f->size_ = size;
    f->originTable_ = originTable;
    f->originColumn_ = originColumn;
    // A required flag set explicitly on the field wins over what the statement says.
    if (!f->requiredSet_)
        f->required_ = required;
    f->index_ = int(layoutOrder_.size());
    layoutOrder_.push_back(f);
    return *f;
}

void DatasetBase::endLayout()
{
    // A declared field missing from the result is an error. The fields then keep their old order
    // with the missing ones at -1.
    for (const auto& f : fields_)
        if (!f->isCalculated() && f->index_ < 0 && f->declared_) {
            layoutOrder_.clear();
            throw VeriSetiHatasi(QStringLiteral("%1 alanı sorgunun sonucunda yok.").arg(f->name_));
        }
    // fields_ is rebuilt as the data fields in statement order followed by the calculated fields.
    // An undeclared field the new statement lacks is destroyed here.
    std::vector<std::unique_ptr<Field>> kept;
    std::vector<std::unique_ptr<Field>> calc;
    kept.resize(layoutOrder_.size());
    for (auto& f : fields_) {
        if (f->isCalculated())
            calc.push_back(std::move(f));
        else if (f->index_ >= 0)
            kept[size_t(f->index_)] = std::move(f);
        // else: a column of an earlier statement, gone now
    }
    for (auto& f : calc) {
        f->index_ = int(kept.size());
        kept.push_back(std::move(f));
    }
    fields_ = std::move(kept);
    layoutOrder_.clear();
}

// ---- values ----------------------------------------------------------------

QVariant DatasetBase::valueOf(const Field& f) const
{
    // Calculated fields are computed while the rows are read, before the
    // dataset counts as open.
    if (calcTarget_ >= 0)
        return cell(rows_[size_t(calcTarget_)], f.index_);
    requireOpen();
    // An open set with no rows gives null for every field.
    if (rows_.empty())
        return {};
    return cell(rows_[size_t(cur_)], f.index_);
}

QVariant DatasetBase::oldValueOf(const Field& f) const
{
    requireOpen();
    // A row being inserted has no old value, an edited row gives its copy from when the edit
    // began, and otherwise the current value is given.
    if (state_ == State::Insert)
        return {};
    if (state_ == State::Edit)
        return saved_[f.index_];
    return valueOf(f);
}

QVariant DatasetBase::rowValue(int r, int fieldIndex) const
{
    // Out-of-range rows or fields give null, and no rows are read to reach them.
    if (r < 0 || r >= fetchedCount() || fieldIndex < 0 || fieldIndex >= fieldCount())
        return {};
    return cell(rows_[size_t(r)], fieldIndex);
}

// ---- navigation ------------------------------------------------------------

void DatasetBase::moveInternal(int r, bool bof, bool eof)
{
    // beforeScroll can throw to stop the move before anything changes.
    if (beforeScroll)
        beforeScroll(*this);
    cur_ = r;
    bof_ = bof;
    eof_ = eof;
    emitCurrent();
    if (afterScroll)
        afterScroll(*this);
}

void DatasetBase::first()
{
    requireOpen();
    checkBrowseMode();
    // A set read from its end cannot reach its first row through earlier reads alone, so it is
    // read again from the start.
    if (earlierRows())
        readFromStart();
    if (isEmpty()) {
        bof_ = eof_ = true;
        return;
    }
    moveInternal(0, true, false);
}

void DatasetBase::last()
{
    requireOpen();
    checkBrowseMode();
    // When the last rows can be read directly, they arrive nearest first and are reversed into
    // order; otherwise every row is read.
    if (moreRows() && readLastRows(FetchBatch)) {
        // Loaded nearest first.
        std::reverse(rows_.begin(), rows_.end());
        for (int i = 0; i < fetchedCount(); ++i)
            calcRow(i);
        emitReset();
    } else {
        fetchAll();
    }
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    moveInternal(fetchedCount() - 1, false, true);
}

void DatasetBase::next()
{
    requireOpen();
    checkBrowseMode();
    // Moving to index cur_+1 needs cur_+2 rows read; from row 4 that is 6.
    if (ensureFetched(cur_ + 2))
        moveInternal(cur_ + 1, false, false);
    else
        eof_ = true;
}

void DatasetBase::prior()
{
    requireOpen();
    checkBrowseMode();
    // At the first row, earlier rows are tried. fetchEarlier shifts cur_ by the rows it adds, so
    // the move below can then succeed.
    if (cur_ == 0 && !rows_.empty())
        fetchEarlier();
    if (cur_ > 0 && !rows_.empty())
        moveInternal(cur_ - 1, false, false);
    else
        bof_ = true;
}

void DatasetBase::moveTo(int r)
{
    requireOpen();
    checkBrowseMode();
    // The message gives the record number counted from 1.
    if (r < 0 || !ensureFetched(r + 1))
        throw VeriSetiHatasi(QStringLiteral("Kayıt numarası geçersiz: %1").arg(r + 1));
    // Staying on the same row clears the flags without any scroll events.
    if (r == cur_) {
        bof_ = eof_ = false;
        return;
    }
    moveInternal(r, false, false);
}

// The bookmark is the row's id, and 0 when there are no rows.
quint64 DatasetBase::bookmark() const { return rows_.empty() ? 0 : rows_[size_t(cur_)].id; }

bool DatasetBase::gotoBookmark(quint64 mark)
{
    // Bookmarks are taken from rows already read.
    for (int i = 0; i < fetchedCount(); ++i)
        if (rows_[size_t(i)].id == mark) {
            moveTo(i);
            return true;
        }
    return false;
}
