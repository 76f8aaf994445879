#pragma once
// "Tablo Özelleştirme": the user chooses which columns show, their order,
// font and colour and the number of fixed columns, on a copy shown in a
// preview grid. "Tamam" hands the copy to the grid and raises its
// customized() (OnCustomize); "Vazgeç" leaves the grid as it was. Nothing is
// saved until the user saves the layout.

#include "components/grid/OvGridKolon.h"

#include <QDialog>

#include <functional>

class QListWidget;
class QSpinBox;
class TOVRXDBGrid;

class TOvGridOzellestirF : public QDialog {
    Q_OBJECT
public:
    explicit TOvGridOzellestirF(TOVRXDBGrid& grid, QWidget* ebeveyn = nullptr);

    // The pickers behind "Font" and "Renk"; false when the user cancelled.
    std::function<bool(QFont&)> fontSec;
    std::function<bool(QColor&)> renkSec;

    const QList<TOvGridKolon>& kolonlar() const { return kolonlar_; }
    TOVRXDBGrid* onizleme() const { return onizleme_; }

    // The buttons' actions.
    void hepsiniKaldir();
    void yukari();
    void asagi();
    void fontDegistir();
    void renkDegistir();
    // Applies the copy to the grid ("Tamam" then closes and raises customized()).
    void uygula();

private:
    void listeyiDoldur(int secili);
    void onizlemeyiGuncelle();
    int secili() const;

    TOVRXDBGrid& grid_;
    QList<TOvGridKolon> kolonlar_;
    QListWidget* liste_ = nullptr;
    QSpinBox* sabit_ = nullptr;
    TOVRXDBGrid* onizleme_ = nullptr;
    bool dolduruluyor_ = false;
};

// Shows the dialog for a grid with an open dataset; true when "Tamam" applied it.
bool GridOzellestir(TOVRXDBGrid& grid);
