#pragma once
// The account card "Hekim / Cari Kart Kaydı" on the shared account dataset
// Cari_Ds: the account's fields on three tabs, its photo, its balance per
// currency, and the record buttons, which follow the account list's order.

#include "components/window/KartPenceresi.h"

#include <QImage>

#include <functional>
#include <memory>

class CariFotografi;
class FieldBinder;
class MemTable;
class QLabel;
class QTabWidget;
class QWidget;
class TD_Genel;
namespace Ui {
class K_CariF;
}
namespace fb {
class Database;
}

// The list order of the last account list ("UNVANI DESC"); while set, the card
// orders the accounts by it. The list clears it after the card closes.
QString& CariListeSirasi();

// The card opens two windows of other subsystems for the current account
// through the window registry: "Devir Hareket Girişi" (PencereAdi::Devir) and
// "İşlem Kayıtları" (PencereAdi::IslemKarti, OpenKey set); a button whose
// window is not registered is disabled.

class TK_CariF : public TKartPenceresi {
    Q_OBJECT
public:
    // dosyaDb: the attachments database for the photo; nullptr disables it.
    TK_CariF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn = nullptr);
    ~TK_CariF() override;

    void BakiyeGoster();
    void DevirHareketGirisi();
    void IslemKayitlari();
    // "Tahsilat" (F7): the movement card on a new payment of this account.
    void Tahsilat();
    void CariBul();
    void FotografEkle(const QString& yol);
    void FotografKaldir();
    void FotografGoster();
    void Kaydet();
    // Leaving "Cari Grubu": the group check.
    void GrupKontrol();
    // Entering "Alt Grubu": its list is refilled from the group shown.
    void AltGrupDoldur();
    // After every move of the account dataset.
    void kaydirmaSonrasi();

    MemTable& bakiyeTablosu() const { return *bakiye_; }
    QTabWidget* sekmeler() const;
    QLabel* fotograf() const;
    const QImage& gosterilenResim() const { return resim_; }

protected:
    void ilkGosterim() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void yeniKayitBasladi();
    bool cariVar(bool duzenlemeYasak, const QString& duzenlemeMesaji);
    qint64 anahtar() const;

    TD_Genel& genel_;
    std::unique_ptr<Ui::K_CariF> ui_;
    std::unique_ptr<CariFotografi> fotoDepo_;
    std::unique_ptr<MemTable> bakiye_;
    FieldBinder* grupBaglayici_ = nullptr;
    QImage resim_;
    // The group check runs once at a time: the question box or the group
    // window taking the focus is not the user leaving the field.
    bool grupSoruluyor_ = false;
};

// Opens the account card modally (on LocateKey when it is set).
void CariKartiAc(TD_Genel& genel, fb::Database* dosyaDb);
