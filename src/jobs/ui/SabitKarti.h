#pragma once
// The card of a small list of the laboratory's own (price list, shades): the
// fields of its Designer form over a read-only grid of all rows in entry
// order, the navigator and "Kapat".

#include "components/window/KartPenceresi.h"
#include "components/grid/OvGridKolon.h"

#include <QList>

class TabloVeriSeti;
class TOVRXDBGrid;

class TSabitKartiF : public TKartPenceresi {
    Q_OBJECT
public:
    TabloVeriSeti& veriSeti() const { return ds_; }

protected:
    // tablo: the table the dataset lists, ordered by its key BLKODU.
    TSabitKartiF(TabloVeriSeti& ds, const QString& tablo, const QString& ad, const QString& baslik,
                 const QString& menuOgesi, QWidget* ebeveyn);

    // The form's grid and its columns (call once the form is set up).
    void gridKur(TOVRXDBGrid* grid, const QList<TOvGridKolon>& kolonlar);

    void ilkGosterim() override;
    void kapaniyor() override;

private:
    TabloVeriSeti& ds_;
    QString tablo_;
    TOVRXDBGrid* grid_ = nullptr;
};
