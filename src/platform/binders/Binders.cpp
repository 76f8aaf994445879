/*
 * Ties widgets to one field of a dataset's current row. FieldBinder follows the dataset's reset,
 * current-row, value, row and state signals and redraws the widget through show. The widget's
 * change signals reach userChanged, which starts the dataset's edit and marks the binder dirty;
 * flush later calls write. The updating_ flag keeps the binder's own changes to the widget or the
 * field from coming back as user changes or redraws. Each subclass supplies show and write for its
 * kind of widget and picks which signals write at once.
 */
#include "Binders.h"

#include "platform/binders/TarihKutusu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace {

// The focus left the widget for good: not for a message box or a pop-up that
// took it for a moment (a refusal's message box would otherwise write the
// refused text again and report it a second time).
bool odakBirakildi(const QEvent* olay)
{
    if (olay->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason neden = static_cast<const QFocusEvent*>(olay)->reason();
    // Any other reason, such as Tab or a click on another widget, counts as leaving.
    return neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason;
}

}  // namespace

// ---- FieldBinder -----------------------------------------------------------------

FieldBinder::FieldBinder(DatasetBase& dataset, const QString& fieldName, QWidget* widget)
    : QObject(widget), ds_(&dataset), name_(fieldName)
{
    // A reset or a move to another row always redraws, dropping untaken text, unless the binder
    // itself caused it.
    connect(&dataset, &DatasetBase::reset, this, [this] {
        if (!updating_)
            refresh();
    });
    connect(&dataset, &DatasetBase::currentChanged, this, [this] {
        if (!updating_)
            refresh();
    });
    connect(&dataset, &DatasetBase::valueChanged, this, &FieldBinder::onValueChanged);
    connect(&dataset, &DatasetBase::rowChanged, this, &FieldBinder::onRowChanged);
    connect(&dataset, &DatasetBase::stateChanged, this, &FieldBinder::onStateChanged);
    // Lets the dataset call flush so text still held by the widget reaches the field; the returned
    // id removes it in the destructor.
    flushId_ = dataset.addEditorFlush([this] { flush(); });
}

FieldBinder::~FieldBinder()
{
    // ds_ is a QPointer, so a dataset already destroyed reads as null and nothing is removed.
    if (ds_)
        ds_->removeEditorFlush(flushId_);
}

Field* FieldBinder::field() const
{
    // An empty dataset has no current row, so show gets null and shows no value.
    if (!ds_ || !ds_->isOpen() || ds_->isEmpty())
        return nullptr;
    return ds_->findField(name_);
}

bool FieldBinder::readOnlyNow() const
{
    // Read-only when the dataset is closed or cannot be modified, or the field is missing,
    // read-only or calculated.
    if (!ds_ || !ds_->isOpen() || !ds_->canModify())
        return true;
    const Field* f = ds_->findField(name_);
    return !f || f->readOnly() || f->isCalculated();
}

void FieldBinder::refresh()
{
    dirty_ = false;
    // Restored rather than cleared, so a refresh inside another guarded step does not end that
    // step's guard early.
    const bool was = updating_;
    updating_ = true;
    show(field());
    updating_ = was;
}

bool FieldBinder::startEdit()
{
    if (!ds_ || !ds_->isOpen())
        return false;
    if (ds_->isEditing())
        return true;
    // While the dataset enters the edit (or, when empty, the insert) state the
    // widget keeps what the user just typed.
    updating_ = true;
    try {
        ds_->edit();
    } catch (...) {
        updating_ = false;
        // The refusal is reported and false returned; userChanged then redraws, dropping the typed
        // change.
        arayuzHatasiBildir(std::current_exception());
        return false;
    }
    updating_ = false;
    return true;
}

void FieldBinder::userChanged(bool immediate)
{
    if (updating_)
        return;
    // A change the field or the dataset will not take is undone by showing the field again.
    if (readOnlyNow() || !startEdit()) {
        refresh();
        return;
    }
    dirty_ = true;
    // Check boxes, list choices and date steps write now; typed text waits for Enter, focus loss
    // or the dataset's flush.
    if (immediate)
        flushQuietly();
}

void FieldBinder::flush()
{
    if (!dirty_)
        return;
    Field* f = field();
    // The field is gone or the dataset is no longer editing (posted or cancelled): the pending
    // text is dropped.
    if (!f || !ds_->isEditing()) {
        dirty_ = false;
        return;
    }
    updating_ = true;
    try {
        write(*f);
    } catch (...) {
        updating_ = false;  // the text stays in the widget for the user to correct
        // dirty_ stays true, so the text is still pending; flushQuietly reports the error, and
        // other callers receive it.
        throw;
    }
    updating_ = false;
    dirty_ = false;
}

void FieldBinder::flushQuietly()
{
    try {
        flush();
    } catch (...) {
        arayuzHatasiBildir(std::current_exception());
    }
}

// Only a change to this binder's own field on the current row matters.
void FieldBinder::onValueChanged(int row, int fieldIndex)
{
    if (updating_ || !ds_ || row != ds_->recNo())
        return;
    const Field* f = ds_->findField(name_);
    if (f && f->index() == fieldIndex)
        refresh();  // a rule set the value: it wins over unsaved typing
}

void FieldBinder::onRowChanged(int row)
{
    if (updating_ || !ds_ || row != ds_->recNo())
        return;
    // The current row changed while the user still holds typed text: the text is kept.
    if (dirty_ && ds_->isEditing())
        return;
    refresh();
}

void FieldBinder::onStateChanged()
{
    if (updating_ || !ds_)
        return;
    // After a post or cancel the dataset is no longer editing, so the widget redraws even with
    // text pending.
    if (!dirty_ || !ds_->isEditing())
        refresh();
}

// ---- LineEditBinder ----------------------------------------------------------------

LineEditBinder::LineEditBinder(DatasetBase& dataset, const QString& fieldName, QLineEdit* edit)
    : FieldBinder(dataset, fieldName, edit), edit_(edit)
{
    // Typing only marks the text pending; Enter and focus loss write it.
    connect(edit, &QLineEdit::textEdited, this, [this] { userChanged(false); });
    connect(edit, &QLineEdit::returnPressed, this, &LineEditBinder::yaz);
    edit->installEventFilter(this);
    refresh();
}

void LineEditBinder::yaz()
{
    // Nothing typed: Enter or leaving the field changes nothing.
    if (!dirty())
        return;
    flushQuietly();
    // After a refused write dirty stays true and the refused text stays in the edit.
    if (!dirty())
        refresh();  // the value as the field formats it
}

void LineEditBinder::show(Field* f)
{
    edit_->setReadOnly(readOnlyNow());
    const Field* def = dataset() && dataset()->isOpen() ? dataset()->findField(fieldName()) : nullptr;
    // A string field of size 20 limits the edit to 20 characters; other types, or a size of 0,
    // allow 32767.
    edit_->setMaxLength(def && def->type() == FieldType::String && def->size() > 0 ? def->size() : 32767);
    // The focused edit shows the field's edit text; otherwise its display text.
    edit_->setText(!f ? QString() : edit_->hasFocus() ? f->editText() : f->displayText());
}

void LineEditBinder::write(Field& f) { f.setText(edit_->text()); }

bool LineEditBinder::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the field swaps the display text for the edit text, unless the user's own text is
    // still pending.
    if (watched == edit_ && event->type() == QEvent::FocusIn && !dirty())
        refresh();  // the edit pattern while the user is in the field
    if (watched == edit_ && odakBirakildi(event))
        yaz();
    return false;
}

// ---- ComboBoxBinder ----------------------------------------------------------------

ComboBoxBinder::ComboBoxBinder(DatasetBase& dataset, const QString& fieldName, QComboBox* combo)
    : FieldBinder(dataset, fieldName, combo), combo_(combo)
{
    // Picking an item writes at once; typing into an editable combo waits for Enter or focus loss.
    connect(combo, &QComboBox::activated, this, [this] { userChanged(true); });
    if (QLineEdit* le = combo->lineEdit()) {
        connect(le, &QLineEdit::textEdited, this, [this] { userChanged(false); });
        connect(le, &QLineEdit::returnPressed, this, [this] { flushQuietly(); });
        le->installEventFilter(this);
    }
    refresh();
}

bool ComboBoxBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == combo_->lineEdit() && odakBirakildi(event))
        flushQuietly();
    return false;
}

void ComboBoxBinder::show(Field* f)
{
    const QString text = f ? f->editText() : QString();
    if (combo_->isEditable())
        combo_->setEditText(text);
    else
        combo_->setCurrentIndex(combo_->findText(text));
}

void ComboBoxBinder::write(Field& f) { f.setText(combo_->currentText()); }

// ---- CheckBoxBinder ----------------------------------------------------------------

CheckBoxBinder::CheckBoxBinder(DatasetBase& dataset, const QString& fieldName, QCheckBox* box,
                               const QString& checkedValue, const QString& uncheckedValue)
    : FieldBinder(dataset, fieldName, box), box_(box), checked_(checkedValue), unchecked_(uncheckedValue)
{
    connect(box, &QCheckBox::clicked, this, [this] { userChanged(true); });
    refresh();
}

void CheckBoxBinder::show(Field* f)
{
    // Other types compare text with checked_: with the defaults "1" is checked, while "0", NULL or
    // any other text is unchecked.
    if (f && f->type() == FieldType::Boolean)
        box_->setChecked(f->asBool());
    else
        box_->setChecked(f && !f->isNull() && f->value().toString() == checked_);
}

void CheckBoxBinder::write(Field& f)
{
    if (f.type() == FieldType::Boolean)
        f.setValue(box_->isChecked());
    else
        f.setValue(box_->isChecked() ? checked_ : unchecked_);
}

// ---- DateTimeEditBinder ------------------------------------------------------------

DateTimeEditBinder::DateTimeEditBinder(DatasetBase& dataset, const QString& fieldName, QDateTimeEdit* edit)
    : FieldBinder(dataset, fieldName, edit), edit_(edit), tarih_(TarihKutusu::kur(edit))
{
    // Steps, the calendar and a typed date once taken write at once; typing
    // starts the edit and is written when taken or when the row is saved.
    connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this] { userChanged(true); });
    // Typing into the box marks the field pending without writing it.
    connect(tarih_, &TarihKutusu::yaziliyor, this, [this] { userChanged(false); });
    refresh();
}

void DateTimeEditBinder::show(Field* f)
{
    edit_->setReadOnly(readOnlyNow());
    const QVariant v = f ? f->value() : QVariant();
    // A NULL field, or no field, empties the box.
    if (v.isNull()) {
        tarih_->bosalt();
        return;
    }
    switch (f->type()) {
    case FieldType::Date:
        tarih_->setTarih(f->asDate());
        break;
    case FieldType::Time:
        tarih_->setSaat(f->asTime());
        break;
    // Date-time and any other type go through the full date-time value.
    default:
        tarih_->setDeger(f->asDateTime());
        break;
    }
}

void DateTimeEditBinder::write(Field& f)
{
    tarih_->yaz();  // typed text not yet taken; throws when it is not a date or time
    // A box left empty writes NULL into the field.
    if (tarih_->bos()) {
        f.clear();
        return;
    }
    switch (f.type()) {
    case FieldType::Date:
        f.setValue(tarih_->tarih());
        break;
    case FieldType::Time:
        f.setValue(tarih_->saat());
        break;
    default:
        f.setValue(tarih_->deger());
        break;
    }
}

DateEditBinder::DateEditBinder(DatasetBase& dataset, const QString& fieldName, QDateEdit* edit)
    : DateTimeEditBinder(dataset, fieldName, edit)
{
}

TimeEditBinder::TimeEditBinder(DatasetBase& dataset, const QString& fieldName, QTimeEdit* edit)
    : DateTimeEditBinder(dataset, fieldName, edit)
{
}

// ---- PlainTextEditBinder -----------------------------------------------------------

PlainTextEditBinder::PlainTextEditBinder(DatasetBase& dataset, const QString& fieldName, QPlainTextEdit* edit)
    : FieldBinder(dataset, fieldName, edit), edit_(edit)
{
    // textChanged also fires from setPlainText in show, but refresh holds updating_ then, so it is
    // not taken as a user change.
    connect(edit, &QPlainTextEdit::textChanged, this, [this] { userChanged(false); });
    edit->installEventFilter(this);
    refresh();
}

void PlainTextEditBinder::show(Field* f)
{
    edit_->setReadOnly(readOnlyNow());
    edit_->setPlainText(f ? f->asString() : QString());
}

void PlainTextEditBinder::write(Field& f) { f.setText(edit_->toPlainText()); }

bool PlainTextEditBinder::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the memo writes its text; a refusal is reported and the text stays.
    if (watched == edit_ && odakBirakildi(event))
        flushQuietly();
    return false;
}
