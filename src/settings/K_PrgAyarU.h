#pragma once
// "Genel Ayarlar": the laboratory's settings row, page by page, and the
// workstation's backup settings (Ayar.Ini). A list of nine entries on the left
// chooses the page; "Kaydet" and "Vazgeç" save or cancel the row, "Kapat"
// closes. A new database cannot be used until this window has saved a row.

#include "data/AyarKurallari.h"

#include "components/window/KartPenceresi.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class TD_Genel;
class TOVFormHeader;
class TOvWinButton;
namespace Ui {
class K_PrgAyarF;
}

class TK_PrgAyarF : public TKartPenceresi, public AyarPenceresiArayuzu {
    Q_OBJECT
public:
    explicit TK_PrgAyarF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_PrgAyarF() override;

    // Shows the page holding the column's field and puts the focus there.
    void alanGoster(const QString& kolon) override;
    // Shows the entry's page (compared without regard to letter case) and
    // puts its text into the heading.
    void sayfaSec(const QString& ad);

    TOVFormHeader* OvFormHeader1;
    QListWidget* Liste;
    QStackedWidget* Sayfalar;
    TOvWinButton* KaydetBtn;
    TOvWinButton* VazgecBtn;
    TOvWinButton* KapatBtn;
    // Backup page (Ayar.Ini, not the settings row).
    QLineEdit* YedekDizinEdit;
    QButtonGroup* YedekTuruGrup;
    QCheckBox* OtoYedekCheck;
    TOvWinButton* YedekKaydetBtn;
    TOvWinButton* YedekIptalBtn;

protected:
    void ilkGosterim() override;
    // The window closes only when the row is saved or given up, and a new
    // database's row must be saved or the program ends.
    bool kapanabilir() override;

private:
    void sayfalariKur();
    void dugmeleriGuncelle();
    void kaydet();
    void vazgec();
    void yedekAyarlariniOku();
    void yedekAyarlariniYaz();
    void yedekDegisti();
    void yedekDugmeleri(bool acik);
    void numaraDegistir(const QString& sonrakiKolon, const QString& etiket);

    TD_Genel& genel_;
    std::unique_ptr<Ui::K_PrgAyarF> ui_;
};

// Opens the settings window modally (ModalAc) and frees it.
void AyarPenceresiAc(TD_Genel& genel, QWidget* ebeveyn = nullptr);
