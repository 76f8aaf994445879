#pragma once
// The record navigator every card shares: a compact row of buttons bound to
// one dataset, with the card keys working anywhere in the card's window.
//
// Buttons, their object names (stable: tests and the cards find them by name)
// and keys:
//   Ilk     "IlkBtn"      Ctrl+PgUp   first row
//   Onceki  "OncekiBtn"   PgUp        prior row
//   Sonraki "SonrakiBtn"  PgDown      next row
//   Son     "SonBtn"      Ctrl+PgDown last row
//   Yeni    "YeniBtn"     Ctrl+F2     append a row
//   Sil     "SilBtn"      Ctrl+F3     delete the row
//   Duzelt  "DuzeltBtn"   -           edit the row
//   Kaydet  "KaydetBtn"   Alt+F2      save
//   Vazgec  "VazgecBtn"   F3          cancel the edit
//   Yenile  "YenileBtn"   -           read the rows again
// The navigator itself is "KartGezgini". A key acts only while its button is
// enabled; a disabled one leaves the key to the focused control.
//
// The buttons follow the dataset: nothing works on a closed dataset; moving
// is off while a row is edited and at the ends; saving and cancelling only
// while editing; delete and edit need a row; a dataset that cannot be
// modified offers movement and refresh only.

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>

class DatasetBase;
class QShortcut;
class QToolButton;

class TKartGezgini : public QWidget {
    Q_OBJECT
public:
    enum Dugme { Ilk, Onceki, Sonraki, Son, Yeni, Sil, Duzelt, Kaydet, Vazgec, Yenile };
    static constexpr int DugmeSayisi = Yenile + 1;

    // The card chooses which buttons are shown (always in the row's order);
    // the others are not created and their keys do nothing.
    explicit TKartGezgini(DatasetBase& ds, QWidget* ebeveyn = nullptr,
                          std::initializer_list<Dugme> gosterilen = {Ilk, Onceki, Sonraki, Son, Yeni, Sil, Duzelt,
                                                                     Kaydet, Vazgec, Yenile});

    // Replaces what a button does (a card's save checks more first). An empty
    // function restores the dataset's own step. Errors are reported as for the
    // default steps: a silent refusal quietly, anything else to the error
    // handler.
    void setEylem(Dugme d, std::function<void()> eylem);

    // The button, or nullptr when the card did not choose it.
    QToolButton* dugme(Dugme d) const { return dugmeler_[size_t(d)]; }
    static QString nesneAdi(Dugme d);

    // Runs a button's step as its click does (also when it is disabled: the
    // caller decides); true when it ran to the end.
    bool calistir(Dugme d);

    // Takes the keys away (a second navigator in a window, whose keys would
    // clash with the first one's): only the buttons remain.
    void tuslariKaldir();

    // Sets the buttons from the dataset's state; the navigator calls it on
    // every change the dataset announces.
    void durumlariGuncelle();

private:
    void varsayilanEylem(Dugme d);

    QPointer<DatasetBase> ds_;  // a dataset gone first leaves the buttons off
    std::array<QToolButton*, DugmeSayisi> dugmeler_{};
    std::array<QShortcut*, DugmeSayisi> kisayollar_{};
    std::array<std::function<void()>, DugmeSayisi> eylemler_;
};
