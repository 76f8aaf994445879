#pragma once
// The group window: account groups (CARIGRUP) or cash groups (KASAGRUP) on
// their shared dataset, with the sub-groups of an account group.

#include <QDialog>

class DatasetBase;
class QFormLayout;
class QLabel;
class QLineEdit;
class TabloVeriSeti;
class TD_Genel;
class TOVRXDBGrid;
class TOvDurumCubugu;
class QPushButton;

enum class GrupTablosu { Cari, Kasa };

// The name and description fields of a group or sub-group window ("GrupAdi",
// "Aciklama"), bound to the dataset's GRUP_ADI and ACIKLAMA, under the given
// captions.
void GrupAlanlariniEkle(QWidget& pencere, QFormLayout& form, DatasetBase& ds, const QString& adBasligi,
                        const QString& aciklamaBasligi);

class TK_GrupF : public QDialog {
    Q_OBJECT
public:
    // bekleyenAd: a name typed on the account card that is not a group yet;
    // the window starts a new group with it.
    TK_GrupF(TD_Genel& genel, GrupTablosu tablo, const QString& bekleyenAd = {}, QWidget* ebeveyn = nullptr);

    TabloVeriSeti& veriSeti() const { return ds_; }
    QPushButton* altGrupDugmesi() const { return altGrup_; }
    QString grupSayisiMetni() const;
    void AltGrupEkle();

protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    void done(int sonuc) override;

private:
    void sayiGuncelle();
    template <class F>
    void guvenli(F&& f);

    TD_Genel& genel_;
    GrupTablosu tablo_;
    TabloVeriSeti& ds_;
    QString bekleyen_;
    TOVRXDBGrid* grid_;
    TOvDurumCubugu* durum_;
    QPushButton* altGrup_;
    bool gosterildi_ = false;
};

// Opens the group window modally.
void GrupPenceresiAc(TD_Genel& genel, GrupTablosu tablo, const QString& bekleyenAd = {});
