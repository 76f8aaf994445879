/*
 * Keeps a time edit in step with a dataset time field through OvSaatBinder. The binder shows the
 * field and sets the read-only state; keyPressEvent asks it to start a change before any key that
 * alters the text reaches the edit; focusOutEvent writes the value back through flush. A write the
 * dataset refuses is reported and keeps the focus in the edit.
 */
#include "components/edits/OvDBTimeEdit.h"

#include "platform/binders/Binders.h"
#include "platform/dataset/Field.h"

#include <QKeyEvent>

// Keeps the edit and the time field in step.
class OvSaatBinder : public FieldBinder {
public:
    OvSaatBinder(DatasetBase& veriSeti, const QString& alanAdi, TOvDBTimeEdit* edit)
        : FieldBinder(veriSeti, alanAdi, edit), edit_(edit)
    {
        // Refreshed at construction so the edit shows the current row at once.
        refresh();
    }

    // The user starts a change: the dataset enters the edit state. False when
    // it cannot (closed, read-only, a row lock refused).
    bool degisiklikBaslat()
    {
        userChanged(false);
        // A change has started only if the dataset is now editing and the binder marked itself
        // dirty.
        return dataset() && dataset()->isEditing() && dirty();
    }
    bool duzenlemede() const { return dataset() && dataset()->isEditing(); }

protected:
    void show(Field* f) override
    {
        edit_->setTime(f && !f->isNull() ? f->asTime() : QTime());
        // Writable only while the dataset is editing and the binder does not report read-only.
        edit_->setReadOnly(!duzenlemede() || readOnlyNow());
    }

    void write(Field& f) override
    {
        const QString metin = edit_->saatMetni();
        const bool rakamVar = std::any_of(metin.begin(), metin.end(), [](QChar c) { return c.isDigit(); });
        // A text with no digit, only separators and blanks, writes NULL, as does a text saatVar
        // rejects.
        if (rakamVar && edit_->saatVar())
            f.setValue(edit_->time());
        else
            f.clear();
    }

private:
    TOvDBTimeEdit* edit_;
};

TOvDBTimeEdit::TOvDBTimeEdit(QWidget* ebeveyn) : TOvTimeEdit(ebeveyn) { setReadOnly(true); }

void TOvDBTimeEdit::baglan(DatasetBase& veriSeti, const QString& alanAdi)
{
    delete binder_;
    binder_ = new OvSaatBinder(veriSeti, alanAdi, this);
}

void TOvDBTimeEdit::alanaYaz()
{
    if (binder_)
        binder_->flush();
}

void TOvDBTimeEdit::keyPressEvent(QKeyEvent* olay)
{
    // Only a one-character digit counts; navigation and other keys go straight to the edit.
    const bool rakam = olay->text().size() == 1 && olay->text()[0] >= QLatin1Char('0') &&
                       olay->text()[0] <= QLatin1Char('9');
    const bool degistirir = rakam || olay->key() == Qt::Key_Backspace || olay->key() == Qt::Key_Delete ||
                            olay->matches(QKeySequence::Paste) || olay->matches(QKeySequence::Cut) ||
                            (olay->key() == Qt::Key_Insert && olay->modifiers() == Qt::ShiftModifier);
    if (binder_ && degistirir) {
        // When the change cannot start, the key is dropped and the edit stays read-only.
        if (!binder_->degisiklikBaslat())
            return;
        setReadOnly(false);
    }
    TOvTimeEdit::keyPressEvent(olay);
}

void TOvDBTimeEdit::focusOutEvent(QFocusEvent* olay)
{
    TOvTimeEdit::focusOutEvent(olay);  // completes the parts first
    try {
        alanaYaz();
    } catch (...) {
        // The value stays for the user to correct.
        selectAll();
        // The focus is taken back so the user stays on the refused value.
        setFocus();
        arayuzHatasiBildir(std::current_exception());
    }
}
