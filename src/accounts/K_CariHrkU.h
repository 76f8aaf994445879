#pragma once
// The movement card "Hekim / Cari Hareket Girişi" on the shared movement
// dataset CariHr_Ds: the account's header, the movement's fields, the
// account's movements on the second tab. Opened from the menu (no account
// until one is chosen with "Cari Bul"), from the account card (its current
// account) and from the movement report (LocateKey = the movement, OpenKey =
// its account). A payment ("Tahsilat") starts as a new credit movement with
// the cursor in the amount.

#include "components/window/KartPenceresi.h"

#include <memory>

class QComboBox;
class QTabWidget;
class TD_Genel;
namespace Ui {
class K_CariHrkF;
}

class TK_CariHrkF : public TKartPenceresi {
    Q_OBJECT
public:
    TK_CariHrkF(TD_Genel& genel, bool tahsilat = false, QWidget* ebeveyn = nullptr);
    ~TK_CariHrkF() override;

    void CariBul();
    void CariKarti();
    // The side chosen in "Tutar Türü" (0 Borç, 1 Alacak): the kind list follows.
    void TutarTuruSecildi(int sira);
    // Whether the account and movement displays are enabled (an account chosen).
    bool cariSecili() const;

    QTabWidget* sekmeler() const;
    QComboBox* islemTuru() const;
    QComboBox* tutarTuru() const;
    QWidget* alan(const QString& ad) const;

protected:
    void ilkGosterim() override;
    void kapaniyor() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void cariGoster();
    void hareketleriAc(const QVariant& konum = {});
    void gosterimleriAc(bool acik);
    void turListesi(bool alacak);
    void satirGoster();
    bool kayitTamam();

    TD_Genel& genel_;
    bool tahsilat_;
    std::unique_ptr<Ui::K_CariHrkF> ui_;
    bool cariSecili_ = false;
};

// Opens the card modally; tahsilat starts a new payment of the current account.
void CariHareketKartiAc(TD_Genel& genel, bool tahsilat = false);
