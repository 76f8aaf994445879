#pragma once
// "&Etiket Ayarla": margins, paper, label gap and height and the number of
// labels across of a label sheet's band page.

#include "reports/EtiketAyari.h"

#include <QDialog>

class QDoubleSpinBox;
class QSpinBox;

class TK_EtiketF : public QDialog {
    Q_OBJECT
public:
    // Shows the page's geometry; "&Tamam" writes it back into `sayfa`.
    explicit TK_EtiketF(RaporSayfasi& sayfa, QWidget* ebeveyn = nullptr);

    QDoubleSpinBox* alan(const QString& ad) const;
    QSpinBox* SutunSayisi;

private:
    void tamam();

    RaporSayfasi& sayfa_;
};
