/*
 * Collects a grid's dataset, columns and selected rows for the general routines. The source is
 * either the program's data grid or an item view whose model, under any number of proxies, is a
 * DatasetTableModel. GridBul runs GridBilgisiAl over every item view in a window and keeps the
 * first one whose dataset is the given one.
 */
#include "components/grid/GenelGrid.h"

#include "components/grid/OVRXDBGrid.h"
#include "platform/dataset/DatasetTableModel.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>

#include <algorithm>

namespace {

QModelIndex kaynagaIn(QModelIndex i)
{
    // Follows the proxy chain down to the source index, so a sorted or filtered view still yields
    // the dataset's own row.
    while (const auto* vekil = qobject_cast<const QAbstractProxyModel*>(i.model()))
        i = vekil->mapToSource(i);
    return i;
}

const QAbstractItemModel* kaynakModel(const QAbstractItemModel* model)
{
    while (const auto* vekil = qobject_cast<const QAbstractProxyModel*>(model))
        model = vekil->sourceModel();
    return model;
}

}  // namespace

QStringList GridBilgisi::basliklar(const QString& alanAdi) const
{
    QStringList l;
    for (const Kolon& k : kolonlar)
        if (k.alanAdi == alanAdi)
            l << k.baslik;
    return l;
}

std::optional<GridBilgisi> GridBilgisiAl(const QAbstractItemView& grid)
{
    GridBilgisi b;
    // The program's grid reports its dataset, columns and selected rows itself; without a dataset
    // there is no result.
    if (const auto* ovGrid = qobject_cast<const TOVRXDBGrid*>(&grid)) {
        b.veriSeti = ovGrid->dataSet();
        if (!b.veriSeti)
            return std::nullopt;
        for (int i = 0; i < ovGrid->kolonSayisi(); ++i)
            b.kolonlar.append({ovGrid->kolon(i).alanAdi, ovGrid->kolonBasligi(i)});
        b.seciliSatirlar = ovGrid->selectedRows();
        return b;
    }
    const auto* tablo = qobject_cast<const DatasetTableModel*>(kaynakModel(grid.model()));
    if (!tablo || !tablo->dataset())
        return std::nullopt;
    b.veriSeti = tablo->dataset();
    const QStringList adlar = tablo->columns();
    for (int c = 0; c < adlar.size(); ++c)
        b.kolonlar.append({adlar[c], tablo->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()});
    if (const QItemSelectionModel* secim = grid.selectionModel())
        for (const QModelIndex& i : secim->selectedIndexes())
            b.seciliSatirlar << kaynagaIn(i).row();
    // Sorting and then unique drops those repeats: rows 5, 2, 5, 2 become 2, 5.
    std::sort(b.seciliSatirlar.begin(), b.seciliSatirlar.end());
    b.seciliSatirlar.erase(std::unique(b.seciliSatirlar.begin(), b.seciliSatirlar.end()), b.seciliSatirlar.end());
    return b;
}

std::optional<GridBilgisi> GridBul(const QWidget& pencere, const DatasetBase& ds)
{
    for (const QAbstractItemView* grid : pencere.findChildren<QAbstractItemView*>()) {
        std::optional<GridBilgisi> b = GridBilgisiAl(*grid);
        // The dataset is matched by pointer identity.
        if (b && b->veriSeti == &ds)
            return b;
    }
    return std::nullopt;
}
