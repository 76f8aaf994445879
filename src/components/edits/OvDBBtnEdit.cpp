/*
 * Binds the buttoned edit to a dataset field through a LineEditBinder.
 */
#include "components/edits/OvDBBtnEdit.h"

#include "platform/binders/Binders.h"

TOvDBCustomEdit::TOvDBCustomEdit(QWidget* ebeveyn) : DugmeliEdit(ebeveyn) {}

void TOvDBCustomEdit::baglan(DatasetBase& veriSeti, const QString& alanAdi)
{
    // Rebinding deletes the previous binder first, so the edit holds at most one.
    delete binder_;
    binder_ = new LineEditBinder(veriSeti, alanAdi, this);
}
