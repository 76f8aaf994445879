// Insert, edit, post, cancel and delete: the state machine every dataset shares.
#include "DatasetBase.h"

void DatasetBase::requireEditable() const
{
    if (!canModify())
        throw VeriSetiHatasi(objectName().isEmpty()
                                 ? QStringLiteral("Bu veri seti salt okunurdur; kayıt değiştirilemez.")
                                 : QStringLiteral("%1 salt okunurdur; kayıt değiştirilemez.").arg(objectName()));
}

void DatasetBase::setValueOf(Field& f, const QVariant& v, bool internal)
{
    if (calcTarget_ >= 0) {
        if (!f.isCalculated())
            throw VeriSetiHatasi(QStringLiteral("Hesaplama sırasında %1 alanı değiştirilemez.").arg(f.name()));
        materialize(rows_[size_t(calcTarget_)])[f.index_] = f.convert(v);
        return;
    }
    requireOpen();
    if (f.isCalculated())
        throw VeriSetiHatasi(QStringLiteral("%1 hesaplanan bir alandır; değeri değiştirilemez.").arg(f.displayLabel()));
    if (!isEditing())
        throw VeriSetiHatasi(QStringLiteral("Kayıt düzenleme durumunda değil; %1 alanı değiştirilemez.")
                                 .arg(f.displayLabel()));
    if (f.readOnly() && !internal)
        throw VeriSetiHatasi(QStringLiteral("%1 alanı değiştirilemez.").arg(f.displayLabel()));
    materialize(rows_[size_t(cur_)])[f.index_] = f.convert(v);
    modified_ = true;
    if (f.onChange)
        f.onChange(f);
    calcRow(cur_);
    if (!quiet())
        emit valueChanged(cur_, f.index_);
    bool hasCalc = false;
    for (const auto& g : fields_)
        hasCalc = hasCalc || g->isCalculated();
    if (hasCalc && onCalcFields)
        notifyRow(cur_);
}

void DatasetBase::setInternal(Field& f, const QVariant& v) { setValueOf(f, v, true); }

int DatasetBase::addEditorFlush(std::function<void()> flush)
{
    const int id = nextFlush_++;
    flushes_[id] = std::move(flush);
    return id;
}

void DatasetBase::removeEditorFlush(int id) { flushes_.erase(id); }

void DatasetBase::flushEditors()
{
    if (flushing_ || flushes_.empty())
        return;
    flushing_ = true;
    try {
        const auto copy = flushes_;  // a flush may unregister an editor
        for (const auto& [id, flush] : copy)
            if (flushes_.count(id))
                flush();
    } catch (...) {
        flushing_ = false;
        throw;
    }
    flushing_ = false;
}

void DatasetBase::checkBrowseMode()
{
    if (!isEditing())
        return;
    flushEditors();
    if (modified_)
        post();
    else
        cancel();
}

void DatasetBase::append() { beginInsert(true); }
void DatasetBase::insert() { beginInsert(false); }

void DatasetBase::beginInsert(bool atEnd)
{
    requireOpen();
    checkBrowseMode();
    requireEditable();
    if (beforeInsert)
        beforeInsert(*this);
    if (beforeScroll)
        beforeScroll(*this);
    const int previous = cur_;
    if (atEnd || isEmpty())
        fetchAll();  // the new row goes after the last one
    const int pos = (atEnd || rows_.empty()) ? fetchedCount() : cur_;
    Row r;
    r.id = nextId_++;
    r.values = std::make_unique<QVariantList>();
    for (int i = 0; i < fieldCount(); ++i)
        r.values->append(QVariant());
    rows_.insert(rows_.begin() + pos, std::move(r));
    cur_ = pos;
    bof_ = eof_ = false;
    setState(State::Insert);
    if (!quiet())
        emit rowInserted(pos);
    emitCurrent();
    try {
        newRecordHook();
        if (onNewRecord)
            onNewRecord(*this);
    } catch (...) {
        // A new row whose defaults cannot be set is not started.
        rows_.erase(rows_.begin() + pos);
        cur_ = rows_.empty() ? 0 : std::min(previous, fetchedCount() - 1);
        bof_ = eof_ = rows_.empty();
        setState(State::Browse);
        if (!quiet())
            emit rowRemoved(pos);
        emitCurrent();
        throw;
    }
    // Defaults alone do not make a row worth saving: leaving it untouched drops it.
    modified_ = false;
    calcRow(cur_);
    notifyRow(cur_);
    if (afterInsert)
        afterInsert(*this);
    if (afterScroll)
        afterScroll(*this);
}

void DatasetBase::edit()
{
    requireOpen();
    if (isEditing())
        return;
    if (isEmpty()) {
        insert();
        return;
    }
    requireEditable();
    if (beforeEdit)
        beforeEdit(*this);
    editHook();
    saved_ = materialize(rows_[size_t(cur_)]);
    modified_ = false;
    setState(State::Edit);
    if (afterEdit)
        afterEdit(*this);
}

void DatasetBase::checkRequired()
{
    for (const auto& f : fields_)
        if (!f->isCalculated() && f->required() && !f->readOnly() && f->isNull())
            throw AlanGerekli(f->name(), f->displayLabel());
}

void DatasetBase::post()
{
    requireOpen();
    if (!isEditing())
        return;
    flushEditors();
    if (beforePost)
        beforePost(*this);
    postHook();
    checkRequired();
    // The write goes first: when the database refuses it, the row stays in its
    // state with everything typed, and the caller sees the error. The rows not
    // read yet are read before: an open cursor would meet the written row.
    fetchAll();
    if (state_ == State::Insert)
        writeInsert(cur_);
    else
        writeUpdate(saved_, cur_);
    saved_.clear();
    modified_ = false;
    setState(State::Browse);
    calcRow(cur_);
    notifyRow(cur_);
    if (afterPost)
        afterPost(*this);
}

void DatasetBase::cancel()
{
    requireOpen();
    if (!isEditing())
        return;
    if (beforeCancel)
        beforeCancel(*this);
    const bool wasInsert = state_ == State::Insert;
    modified_ = false;
    if (wasInsert) {
        const int pos = cur_;
        rows_.erase(rows_.begin() + pos);
        saved_.clear();
        finishRemoval(pos);
    } else {
        *rows_[size_t(cur_)].values = saved_;
        saved_.clear();
        setState(State::Browse);
        notifyRow(cur_);
    }
    if (afterCancel)
        afterCancel(*this);
    // The row that was being added is gone: views that follow the current row
    // must learn which row is current now.
    if (wasInsert && afterScroll)
        afterScroll(*this);
}

void DatasetBase::finishRemoval(int pos)
{
    cur_ = rows_.empty() ? 0 : std::min(pos, fetchedCount() - 1);
    bof_ = eof_ = rows_.empty();
    setState(State::Browse);
    if (!quiet())
        emit rowRemoved(pos);
    emitCurrent();
}

void DatasetBase::remove()
{
    requireOpen();
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (isEmpty())
        throw VeriSetiHatasi(QStringLiteral("Silinecek kayıt yok."));
    requireEditable();
    if (beforeDelete)
        beforeDelete(*this);
    if (beforeScroll)
        beforeScroll(*this);
    const int pos = cur_;
    // A row deleted while being edited is deleted as it is stored; the typed
    // values come back if the database refuses the deletion.
    const bool wasEdit = state_ == State::Edit;
    QVariantList edited;
    if (wasEdit) {
        edited = *rows_[size_t(pos)].values;
        *rows_[size_t(pos)].values = saved_;
    }
    try {
        fetchAll();
        writeDelete(pos);
    } catch (...) {
        if (wasEdit)
            *rows_[size_t(pos)].values = edited;
        throw;
    }
    rows_.erase(rows_.begin() + pos);
    saved_.clear();
    modified_ = false;
    finishRemoval(pos);
    if (afterDelete)
        afterDelete(*this);
    if (afterScroll)
        afterScroll(*this);
}

void DatasetBase::refresh()
{
    requireOpen();
    checkBrowseMode();
    for (int i = 0; i < fetchedCount(); ++i)
        calcRow(i);
    emitReset();
    emitCurrent();
}
