#pragma once
// The program's main window: the laboratory's name in the header, the main
// menu, the menu tree with its icon panel, the session label with "Oturumu
// Kapat", the tool bar and the status bar. It owns the session's start
// (the start-up message, the login), its end ("Oturumu Kapat"), the backups
// and the services other windows use (FormAyar, the report data, YaziciRenk).

#include "components/window/PencereServisleri.h"
#include "shell/Baslangic.h"
#include "data/PencereKaydi.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class HataPencereleri;
class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QTreeWidget;
class ResimListesi;
class TAracCubugu;
class TOVIBYedek;
class TOvGridMenusu;
class TOvRapor;
class TOvAraclar;
class TOvNot;
enum class OdsDurumu;
class TOVOzelMenu;
class TOvWinButton;
struct MenuTanimi;

class TAnaF : public QMainWindow, public PencereServisi {
    Q_OBJECT
public:
    // baslangicMesaji: post the start-up message (login, automatic backup)
    // when the window is first shown; off for windows made by tests.
    explicit TAnaF(ProgramModulleri& moduller, bool baslangicMesaji = true, QWidget* ebeveyn = nullptr);
    ~TAnaF() override;

    // The one main window of the process, nullptr when there is none.
    static TAnaF* aktif();

    // ---- services for the other windows ------------------------------------
    // Every window calls it when shown: the main window's caption, the header
    // pictures into its "ImageBASLIK1" .. "ImageBASLIK4" labels, the menu icon
    // resimSirasi into "ImageTOP" / "ImageTOP1".
    void FormAyar(QWidget* pencere, int resimSirasi);
    // The same for the card and list windows, by their menu item's object
    // name: also the item's icon and caption on the window's title bar.
    void FormAyar(QWidget& pencere, const QString& menuOgesi) override;
    // Print slots of the card and list windows: the report menu under the button.
    bool yazdirabilir() const override { return OvRapor != nullptr; }
    void yazdir(const QString& anahtar, QWidget& dugme) override;
    ResimListesi* menuResimleri() const { return MenuResimleri; }
    // Grids print in colour when Ayar.Ini says RENKLER=True.
    static bool YaziciRenk();
    // The open windows' report data, kept in the window registry.
    TRaporVerileri& raporVerileri() { return ::Pencereler().raporVerileri(); }
    // The report component: print slots, the report menu, output.
    TOvRapor* OvRapor = nullptr;
    // The pop-up menu every list grid shows (grids take it with setPopupMenu).
    TOvGridMenusu* PopupGrid;
    DatasetBase* OvRaporGetDataSet(const QString& ad) const { return ::Pencereler().raporVerileri().OvRaporGetDataSet(ad); }
    QString OvRaporGetParam(const QString& ad) const { return ::Pencereler().raporVerileri().OvRaporGetParam(ad); }

    // ---- session ---------------------------------------------------------------
    // What the login hands over: the label, the administrator's menus, the
    // first entry of the tree, the session's tool bar.
    void oturumAcildi(const OturumAcilisi& acilis);
    // Closes the session and opens the login again; ends the program when no
    // database is connected afterwards.
    void OturumuKapatClick();
    // Rebuilds the tool bar from the visible menu and the session's arrangement file.
    void SpeedBarAktar();
    const QString& aracCubuguDosyasi() const { return aracCubuguDosyasi_; }
    // The recovery steps the application's error handler asks of this window.
    HataPencereleri* hataPencereleri() const;
    // The automatic backup check of an authorised session's start.
    void OtoYedekKontrolu();
    // "Kapat": asks, then closes the window.
    void ProgramiKapat();
    // After an authorised login with the installation's default password:
    // says so and offers the password change at once.
    void varsayilanSifreKontrolu();

    // ---- seams (tests replace them) --------------------------------------------
    // The login, modally; by default GirisAc over the program's modules.
    std::function<GirisSonucu()> girisAcici;
    // The backup engine's operations, given the engine set up for them.
    std::function<bool(TOVIBYedek&)> otoYedekMotoru;
    std::function<void(TOVIBYedek&)> yedekMotoru;
    std::function<bool(TOVIBYedek&)> geriYuklemeMotoru;
    // The on-disk structure of the connected laboratory database.
    std::function<OdsDurumu(TD_Genel&)> odsDurumu;
    // The database maintenance window (root, log, connection parameters).
    std::function<void(const QString&, const QString&, const QStringList&)> bakimMotoru;

    // ---- parts ---------------------------------------------------------------------
    QAction* eylem(const QString& ad) const { return eylemler_.value(ad); }
    QLabel* TicariUnvanLabel;
    QTreeWidget* TreeView1;
    QLabel* BaslikLabel;  // "     " + the selected node
    QLabel* Label1;       // session label
    TOvWinButton* OturumuKapatBtn;
    TOVOzelMenu* OVOzelMenu1;
    TAracCubugu* SpeedBar1;
    ResimListesi* MenuResimleri;
    TOvAraclar* OvAraclar1;  // the tools menu's entries
    TOvNot* OvNot1;          // the desktop notes

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    bool notlarYuklendi_ = false;
    class Pencereler;

    void menuKur();
    void menuEkle(QMenu* menu, const MenuTanimi& tanim);
    void araclariKur();
    void eylemleriBagla();
    void bagla(const QString& ad, std::function<void()> is);
    void agaciDoldur();
    void dugumSecildi();
    void ticariUnvaniGoster();
    void aracCubuguDuzenle();
    void aracCubuguSifirla();
    void aracDuzeniniKaydet();
    void aracKenariniUygula();
    void baslangicMesaji();
    void odsKontrolu(TD_Genel& genel);
    void yedekle();
    void geriYukle();
    void sifreDegistir();
    // The login (girisAcici) followed by the default password check.
    GirisSonucu girisYap();
    void yedekMotoruHazirla(TOVIBYedek& yedek, const QString& sifre) const;
    void beklemeGoster(bool goster);

    ProgramModulleri& moduller_;
    GirisCevresi cevre_;
    QHash<QString, QAction*> eylemler_;
    QList<QAction*> ustMenuler_;
    QString aracCubuguDosyasi_;
    // While the bar is being built, moves are not saved.
    bool aracKuruluyor_ = false;
    bool baslangicMesaji_ = true;
    bool gosterildi_ = false;
    bool odsKontroluKuruldu_ = false;
    PencereServisi* oncekiServis_ = nullptr;
    QHBoxLayout* govde_ = nullptr;
    QList<QPixmap> baslikResimleri_;
    std::unique_ptr<Pencereler> pencereler_;
};
