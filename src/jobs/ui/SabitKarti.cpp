/*
 * Gives the small fixed-list cards their shared behaviour. The constructor adds "Kapat". gridKur
 * records the form's grid and makes it read-only. The first showing opens the table ordered by
 * BLKODU and attaches the grid. Closing the card closes the dataset.
 */
#include "jobs/ui/SabitKarti.h"

#include "components/grid/OVRXDBGrid.h"
#include "data/DmGenelU.h"
#include "data/TabloVeriSeti.h"
#include "platform/dataset/Exceptions.h"

#include <QPushButton>

TSabitKartiF::TSabitKartiF(TabloVeriSeti& ds, const QString& tablo, const QString& ad, const QString& baslik,
                           const QString& menuOgesi, QWidget* ebeveyn)
    : TKartPenceresi(ds, ad, baslik, menuOgesi, ebeveyn), ds_(ds), tablo_(tablo)
{
    dugmeEkle(QStringLiteral("Kapat"), QStringLiteral("Kapat"), {}, [this] { close(); });
}

void TSabitKartiF::gridKur(TOVRXDBGrid* grid, const QList<TOvGridKolon>& kolonlar)
{
    grid_ = grid;
    grid_->setReadOnly(true);
    grid_->setColumns(kolonlar);
}

void TSabitKartiF::ilkGosterim()
{
    IslemYap([this] {
        TabloAc(ds_, tablo_, {}, QStringLiteral("BLKODU"));
        // The grid is attached only when gridKur was called, so a card without a grid still opens
        // its table.
        if (grid_)
            grid_->setDataSet(&ds_);
    });
}

// The dataset is closed here, so the next showing reopens it through ilkGosterim.
void TSabitKartiF::kapaniyor() { ds_.close(); }
