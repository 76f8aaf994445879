#pragma once
// The base of every card window (a K_ unit): the chrome is here, a card
// writes only its layout (a Qt Designer form set up on govde()), its binding
// table and its own rules.
//
// The base owns:
// - the title bar "OvFormHeader1" with the main window's window set-up
//   (FormAyar: the main window's caption as the window title, the menu item's
//   icon and caption on the bar), run when the window is first shown;
// - the record navigator TKartGezgini on the card's dataset;
// - Enter moving to the next field in every field (EnterIleIlerle), Esc
//   closing the window;
// - the close question KartKapatSor while the dataset is being edited (Cancel
//   keeps the window open), however the window is closed;
// - the fade-in of the window (TOvAnimate);
// - the button row with the card's own buttons and their keys (dugmeEkle);
// - the print slot button "ToolButtonYazdir" (F4), named
//   <window name>_ToolButtonYazdir, served by the window service's report engine;
// - the check that the window fits a 1366 x 720 screen.

#include "components/KartGezgini.h"

#include <QDialog>
#include <QKeySequence>
#include <QString>

#include <functional>
#include <initializer_list>

class DatasetBase;
class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QWidget;
class TOVFormHeader;
class TOvAnimate;

class TKartPenceresi : public QDialog {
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
    TOVFormHeader* baslik() const { return baslik_; }
    TKartGezgini* gezgin() const { return gezgin_; }
    // The widget the card's Designer form is set up on.
    QWidget* govde() const { return govde_; }
    const QString& menuOgesi() const { return menuOgesi_; }
    TOvAnimate* animasyon() const { return animasyon_; }

    // Adds a button to the row beside the navigator; key (may be empty) is a
    // key of the whole window that clicks it while it is enabled.
    QPushButton* dugmeEkle(const QString& ad, const QString& yazi, const QKeySequence& tus,
                           std::function<void()> is);

    // The print slot: shown once the card asks for it; enabled when the
    // report engine is there.
    QToolButton* yazdirDugmesi() const { return yazdir_; }
    void yazdirmaYuvasiAc();
    QString yazdirmaAnahtari() const;

signals:
    // The print slot's button was pressed (also told to the report engine).
    void yazdirIstendi(const QString& anahtar);

protected:
    // The first showing, after the window set-up: open the datasets, fill lists.
    virtual void ilkGosterim() {}
    // Whether the window may close now; by default the close question.
    virtual bool kapanabilir();
    // The window closes (after kapanabilir said yes): close what it opened.
    virtual void kapaniyor() {}

    void showEvent(QShowEvent* olay) override;
    void done(int sonuc) override;

private:
    DatasetBase& ds_;
    QString menuOgesi_;
    TOVFormHeader* baslik_;
    QWidget* govde_;
    TKartGezgini* gezgin_;
    QHBoxLayout* dugmeSatiri_;
    QToolButton* yazdir_;
    TOvAnimate* animasyon_;
    bool gosterildi_ = false;
};

// The window's keys that click a button while it is enabled (a disabled
// button leaves the key to the focused control).
void DugmeTusu(QAbstractButton* dugme, const QKeySequence& tus);

// The print slot button "ToolButtonYazdir" (F4) of a card or list, hidden
// until the window opens it (YazdirmaYuvasiAc). A press calls bildir with the
// slot's name <window name>_ToolButtonYazdir and hands the slot to the report
// engine of the window service.
QToolButton* YazdirmaDugmesiYap(QWidget& pencere, std::function<void(const QString& anahtar)> bildir);
// Shows the print slot button, enabled when the report engine is there.
void YazdirmaYuvasiAc(QToolButton& dugme);
