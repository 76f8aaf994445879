#pragma once
// The base of every card window (a K_ unit): the chrome is here, a card
// writes only its layout (a Qt Designer form set up on govde()), its binding
// table and its own rules.
//
// The base owns, beside the frame it shares with the lists (TPencereCercevesi:
// title bar, FormAyar, print slot, Esc, the 1366 x 720 check):
// - the record navigator TKartGezgini on the card's dataset;
// - Enter moving to the next field in every field (EnterIleIlerle);
// - the close question KartKapatSor while the dataset is being edited (Cancel
//   keeps the window open), however the window is closed;
// - the fade-in of the window (TOvAnimate);
// - the button row with the card's own buttons and their keys (dugmeEkle),
//   the print slot at its end.

#include "components/window/KartGezgini.h"
#include "components/window/PencereCercevesi.h"

#include <QKeySequence>
#include <QString>

#include <functional>
#include <initializer_list>

class DatasetBase;
class QHBoxLayout;
class QPushButton;
class QWidget;
class TOvAnimate;

class TKartPenceresi : public TPencereCercevesi {
    Q_OBJECT
public:
    // ad: the window's name ("K_CariF"), also its object name; baslik: the
    // title bar's title until the menu item gives its own; menuOgesi: the
    // object name of the main menu item that opens the window (empty: none).
    TKartPenceresi(DatasetBase& ds, const QString& ad, const QString& baslik, const QString& menuOgesi,
                   QWidget* ebeveyn = nullptr,
                   std::initializer_list<TKartGezgini::Dugme> gezginDugmeleri = {
                       TKartGezgini::Ilk, TKartGezgini::Onceki, TKartGezgini::Sonraki, TKartGezgini::Son,
                       TKartGezgini::Yeni, TKartGezgini::Sil, TKartGezgini::Duzelt, TKartGezgini::Kaydet,
                       TKartGezgini::Vazgec, TKartGezgini::Yenile});

    DatasetBase& veriSeti() const { return ds_; }
    TKartGezgini* gezgin() const { return gezgin_; }
    // The widget the card's Designer form is set up on.
    QWidget* govde() const { return govde_; }
    TOvAnimate* animasyon() const { return animasyon_; }

    // Adds a button to the row beside the navigator; key (may be empty) is a
    // key of the whole window that clicks it while it is enabled.
    QPushButton* dugmeEkle(const QString& ad, const QString& yazi, const QKeySequence& tus,
                           std::function<void()> is);

protected:
    // The first showing, after the window set-up: open the datasets, fill lists.
    virtual void ilkGosterim() {}
    // Whether the window may close now; by default the close question.
    virtual bool kapanabilir();
    // The window closes (after kapanabilir said yes): close what it opened.
    virtual void kapaniyor() {}

    void cerceveGosterildi() override;
    void done(int sonuc) override;

private:
    DatasetBase& ds_;
    QWidget* govde_;
    TKartGezgini* gezgin_;
    QHBoxLayout* dugmeSatiri_;
    TOvAnimate* animasyon_;
};
