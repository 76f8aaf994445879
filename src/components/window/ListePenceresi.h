#pragma once
// The base of every list window (an F_ unit, and the search windows): a
// list writes only its filter form (a Qt Designer form set up on
// filtrePaneli()), its query and its grid columns.
//
// The base owns, beside the frame it shares with the cards (TPencereCercevesi:
// title bar, FormAyar, print slot, Esc, the 1366 x 720 check):
// - the filter panel, and Enter in any of its fields running "Filtrele";
// - "Filtrele" (F2): the program's wait window TIslemF and the busy cursor,
//   the wait panel "PanelFILTRE" over the window (the window and its actions
//   disabled until the run ends, however it ends), the list's own query
//   (filtreUygula), then the record count in the status bar;
// - "Hepsi" (F3): clears the filters and filters; "Temizle" (Alt+T) clears;
// - the grid "Grid" with the main window's grid menu ("Tablo" opens it), its
//   layout files (the designed layout written to "<window>_o", the saved one
//   applied) on the first showing;
// - "Kartını Aç" (F8, Enter or a double click on the grid): "Listelenmiş kayıt
//   bulunamadı..." when nothing is listed, else LocateKey = the row's key,
//   the card (kartAc), a new "Filtrele" and the return to the same row;
// - the button row, the print slot after the buttons.

#include "components/window/PencereCercevesi.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <functional>

class DatasetBase;
class QAction;
class QComboBox;
class QLineEdit;
class QTabWidget;
class TD_Genel;
class QHBoxLayout;
class QPushButton;
class TOVRXDBGrid;
class TOvDurumCubugu;

class TListePenceresi : public TPencereCercevesi {
    Q_OBJECT
public:
    // Which of the standard buttons the list offers.
    enum Dugme { FiltreleDugmesi = 1, HepsiDugmesi = 2, TemizleDugmesi = 4, KartDugmesi = 8, TabloDugmesi = 16 };
    static constexpr int TumDugmeler = FiltreleDugmesi | HepsiDugmesi | TemizleDugmesi | KartDugmesi | TabloDugmesi;

    // ad: the window's name ("F_CariF"), its object name and the name of its
    // layout files; menuOgesi: the object name of the main menu item (empty: none).
    TListePenceresi(const QString& ad, const QString& baslik, const QString& menuOgesi, QWidget* ebeveyn = nullptr,
                    int dugmeler = TumDugmeler);

    QWidget* filtrePaneli() const { return filtrePaneli_; }
    TOVRXDBGrid* grid() const { return grid_; }
    TOvDurumCubugu* durumCubugu() const { return durum_; }
    QString kayitSayisiMetni() const;
    // A standard or added button by its object name ("Filtrele", "Hepsi",
    // "Temizle", "KartiniAc", "Tablo").
    QPushButton* dugme(const QString& ad) const;

    void Filtrele();
    void Hepsi();
    void Temizle();
    void KartiniAc();

    // Adds a button before "Tablo"; key (may be empty) clicks it while enabled.
    QPushButton* dugmeEkle(const QString& ad, const QString& yazi, const QKeySequence& tus,
                           std::function<void()> is);
    // The button row, for a list that places more there.
    QHBoxLayout* dugmeSatiri() const { return dugmeSatiri_; }

protected:
    // The first showing, after the window set-up and the grid layout: fill lists.
    virtual void ilkGosterim() {}
    // Builds and opens the list's query and gives it to the grid.
    virtual void filtreUygula() = 0;
    // The listed rows' count for the status bar (-1 when counting failed).
    virtual qint64 kayitSayisi() = 0;
    // A list whose count would hold back its first screen: "Filtrele" shows
    // and paints the rows, then counts once the event loop has painted them
    // (the count panel stays empty until then).
    virtual bool sayimSonra() const { return false; }
    // The first status panel's caption.
    virtual QString kayitSayisiBasligi() const { return QStringLiteral(" Listelenen Kayıt Sayısı"); }
    // Empties the filters: by default every line edit of the filter panel,
    // combo boxes to their blank entry " " (an editable one without it to no
    // text; a fixed list without it, like a sort choice, stays), dates to
    // their blank minimum.
    virtual void temizle();
    // The list's query (null before the first filter) and its key column.
    virtual DatasetBase* listeVeriSeti() const = 0;
    virtual QString anahtarAlani() const { return {}; }
    // Enter in a filter field: by default "Filtrele".
    virtual void filtreEnter() { Filtrele(); }
    // Opens the card on LocateKey (set by KartiniAc) modally.
    virtual void kartAc() {}
    // After the card closed and the list moved back to the row.
    virtual void kartKapandi() {}

    void cerceveGosterildi() override;

    // The stamps of who saved and changed a row are the authorised user's
    // business. A list declares once, in its constructor, its "Yetkili" page,
    // the user lists on it and the grid's stamp columns; on the first showing,
    // before ilkGosterim, that user gets the page and the filled lists, anyone
    // else neither the page nor the stamp columns (hidden and unbound).
    struct DamgaAlanlari {
        QTabWidget* sekmeler;
        QWidget* yetkiliSayfa;
        QComboBox* kaydeden;
        QComboBox* duzenleyen;  // may be null
        QStringList kolonlar;
    };
    void damgaAlanlariniBildir(TD_Genel& genel, const DamgaAlanlari& alanlar);
    // "Cari Kodu Bul": the account search; the chosen doctor's code goes into
    // hedef and the list is filtered again (nothing changes when none is chosen).
    void cariKoduBul(TD_Genel& genel, QLineEdit& hedef);
    // The chosen "Kaydeden" and "Düzenleyen" for the authorised user; empty
    // for anyone else, whatever the hidden lists hold.
    QString kaydedenFiltresi() const;
    QString duzenleyenFiltresi() const;

private:
    QPushButton* standartDugme(const QString& ad, const QString& yazi, const QKeySequence& tus,
                               std::function<void()> is);

    QWidget* filtrePaneli_;
    QHBoxLayout* dugmeSatiri_;
    TOVRXDBGrid* grid_;
    TOvDurumCubugu* durum_;
    QPushButton* tablo_ = nullptr;
    bool kartVar_;
    TD_Genel* damgaGenel_ = nullptr;
    DamgaAlanlari damga_{};

    void damgaAlanlariniKur();
};
