#pragma once
// The group window: account groups (CARIGRUP) or cash groups (KASAGRUP) on
// their shared dataset, with the sub-groups of an account group.

#include "components/window/KartPenceresi.h"

#include <memory>

class DatasetBase;
class QPushButton;
class QWidget;
class TabloVeriSeti;
class TD_Genel;
class TOvDurumCubugu;
namespace Ui {
class K_GrupF;
}

enum class GrupTablosu { Cari, Kasa };

// The name and description fields of a group or sub-group window ("GrupAdi",
// "Aciklama") bound to the dataset's GRUP_ADI and ACIKLAMA.
void GrupAlanlariniBagla(QWidget& pencere, DatasetBase& ds);

class TK_GrupF : public TKartPenceresi {
    Q_OBJECT
public:
    // bekleyenAd: a name typed on the account card that is not a group yet;
    // the window starts a new group with it.
    TK_GrupF(TD_Genel& genel, GrupTablosu tablo, const QString& bekleyenAd = {}, QWidget* ebeveyn = nullptr);
    ~TK_GrupF() override;

    TabloVeriSeti& veriSeti() const { return ds_; }
    QPushButton* altGrupDugmesi() const { return altGrup_; }
    QString grupSayisiMetni() const;
    void AltGrupEkle();

protected:
    void ilkGosterim() override;
    void kapaniyor() override;

private:
    void sayiGuncelle();

    TD_Genel& genel_;
    GrupTablosu tablo_;
    TabloVeriSeti& ds_;
    QString bekleyen_;
    std::unique_ptr<Ui::K_GrupF> ui_;
    TOvDurumCubugu* durum_;
    QPushButton* altGrup_;
};

// Opens the group window modally.
void GrupPenceresiAc(TD_Genel& genel, GrupTablosu tablo, const QString& bekleyenAd = {});
