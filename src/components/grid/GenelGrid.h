#pragma once
// What the general routines read of a list's grid: the dataset it shows, its
// columns (field and caption, in screen order) and the selected rows. The
// program's data grid and any item view over a dataset's table model qualify.

#include <QList>
#include <QStringList>
#include <QString>

#include <optional>

class DatasetBase;
class QAbstractItemView;
class QWidget;

struct GridBilgisi {
    struct Kolon {
        QString alanAdi;
        QString baslik;
    };
    const DatasetBase* veriSeti = nullptr;
    QList<Kolon> kolonlar;
    QList<int> seciliSatirlar;  // dataset rows in the dataset's order, no repeats

    // Captions of the columns showing the field, in column order.
    QStringList basliklar(const QString& alanAdi) const;
};

// None when the view shows no dataset.
std::optional<GridBilgisi> GridBilgisiAl(const QAbstractItemView& grid);
// The grid of the window that shows the dataset; none when it has none.
std::optional<GridBilgisi> GridBul(const QWidget& pencere, const DatasetBase& ds);
