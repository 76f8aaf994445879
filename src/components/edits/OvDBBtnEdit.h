#pragma once
// The buttoned edit bound to a field of a dataset.

#include "components/edits/OvBtnEdit.h"


class DatasetBase;
class LineEditBinder;

class TOvDBCustomEdit : public DugmeliEdit {
    Q_OBJECT
public:
    explicit TOvDBCustomEdit(QWidget* ebeveyn = nullptr);

    int ButtonWidth() const { return dugmeGenisligi(); }
    void setButtonWidth(int genislik) { setDugmeGenisligi(genislik); }

    // Shows the field of the dataset's current row; typing enters the edit state.
    void baglan(DatasetBase& veriSeti, const QString& alanAdi);
    LineEditBinder* binder() const { return binder_; }

private:
    LineEditBinder* binder_ = nullptr;  // a child of the edit
};

class TOvDBBtnEdit : public TOvDBCustomEdit {
    Q_OBJECT
public:
    using TOvDBCustomEdit::TOvDBCustomEdit;
};
