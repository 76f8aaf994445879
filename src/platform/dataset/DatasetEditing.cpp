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
        rows_[size_t(calcTarget_)].values[f.index_] = f.convert(v);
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
    rows_[size_t(cur_)].values[f.index_] = f.convert(v);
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
    const int pos = (atEnd || rows_.empty()) ? recordCount() : cur_;
    Row r;
    r.id = nextId_++;
    for (int i = 0; i < fieldCount(); ++i)
        r.values.append(QVariant());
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
        cur_ = rows_.empty() ? 0 : std::min(previous, recordCount() - 1);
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
    if (rows_.empty()) {
        insert();
        return;
    }
    requireEditable();
    if (beforeEdit)
        beforeEdit(*this);
    saved_ = rows_[size_t(cur_)];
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
    // state with everything typed, and the caller sees the error.
    if (state_ == State::Insert)
        writeInsert(cur_);
    else
        writeUpdate(saved_, cur_);
    saved_ = Row();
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
        saved_ = Row();
        finishRemoval(pos);
    } else {
        rows_[size_t(cur_)] = saved_;
        saved_ = Row();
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
    cur_ = rows_.empty() ? 0 : std::min(pos, recordCount() - 1);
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
    if (rows_.empty())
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
    Row edited;
    if (wasEdit) {
        edited = rows_[size_t(pos)];
        rows_[size_t(pos)] = saved_;
    }
    try {
        writeDelete(pos);
    } catch (...) {
        if (wasEdit)
            rows_[size_t(pos)] = edited;
        throw;
    }
    rows_.erase(rows_.begin() + pos);
    saved_ = Row();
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
    for (int i = 0; i < recordCount(); ++i)
        calcRow(i);
    emitReset();
    emitCurrent();
}
