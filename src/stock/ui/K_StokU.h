#pragma once
// The stock card "Stok Kayıt" on the shared stock dataset Stok_Ds: the card's
// fields, its group and sub-group lists, the stock search, and its picture
// (one per card, kept in the attachments database).

#include "components/window/KartPenceresi.h"

#include <QImage>

#include <memory>

class QLabel;
class StokResmi;
class TD_Genel;
namespace Ui {
class K_StokF;
}
namespace fb {
class Database;
}

class TK_StokF : public TKartPenceresi {
    Q_OBJECT
public:
    // dosyaDb: the attachments database for the picture; nullptr disables it.
    TK_StokF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn = nullptr);
    ~TK_StokF() override;

    void StokAra();
    void GrupKaydi();
    // "Resim Ekle" with the chosen file: a file the picture loader refuses
    // (its message shown) leaves the stored picture as it was.
    void ResimEkle(const QString& yol);
    // "Web Cam": the camera window in stock mode; a picture taken there is
    // stored as "Resim Ekle" stores a file. Needs a saved card, not being changed.
    void WebCam();
    void ResimKaldir();
    void ResimGoster();
    // Entering "Grubu" / "Alt Grubu": their lists refilled.
    void GrupDoldur();
    void AltGrupDoldur();
    // After every move of the stock dataset: header and picture.
    void kaydirmaSonrasi();

    QLabel* resimAlani() const;
    const QImage& gosterilenResim() const { return resim_; }

protected:
    void ilkGosterim() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void resmiGoster();
    // Loads the picture file (a refused one keeps the stored picture) and
    // stores it as the current card's.
    void resimDosyasiniKaydet(const QString& yol);
    qint64 anahtar() const;

    TD_Genel& genel_;
    std::unique_ptr<Ui::K_StokF> ui_;
    std::unique_ptr<StokResmi> resimDepo_;
    QImage resim_;
};

// Opens the stock card modally (on the card LocateKey names when it is set).
void StokKartiAc(TD_Genel& genel, fb::Database* dosyaDb);
