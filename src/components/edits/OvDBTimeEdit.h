#pragma once
// A time edit bound to a time field: it shows the field's time (blanks for
// NULL), stays read-only until the user starts changing it (which puts the
// dataset into the edit state) and writes the time, or NULL, when left.

#include "components/edits/OvTimeEdit.h"


class DatasetBase;
class OvSaatBinder;

class TOvDBTimeEdit : public TOvTimeEdit {
    Q_OBJECT
public:
    explicit TOvDBTimeEdit(QWidget* ebeveyn = nullptr);

    void baglan(DatasetBase& veriSeti, const QString& alanAdi);

    // Writes the text into the field now (what leaving the edit does); throws
    // what the dataset refuses.
    void alanaYaz();

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;

private:
    OvSaatBinder* binder_ = nullptr;  // a child of the edit
};
