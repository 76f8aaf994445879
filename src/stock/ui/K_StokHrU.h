#pragma once
// The stock movement card "Stok Hareket Girişi": the hand-entered movements
// (no invoice, no job line) of one stock card at a time on the shared
// movement dataset StokHr_Ds, with the account and the stock card they
// belong to. While it is open the movement rules of the card apply.

#include "components/window/KartPenceresi.h"

#include <memory>

class TD_Genel;
namespace Ui {
class K_StokHrF;
}

class TK_StokHrF : public TKartPenceresi {
    Q_OBJECT
public:
    explicit TK_StokHrF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_StokHrF() override;

    // "Stok Bul" (F8) and "Cari Bul" (F5).
    void StokBul();
    void CariBul();
    // The movements of a stock card (the card current in Stok_Ds afterwards).
    void stokAc(double stokKodu);

protected:
    void ilkGosterim() override;
    void kapaniyor() override;

private:
    void kutulariGoster();
    void hareketKaydirildi();
    void turGoster();

    TD_Genel& genel_;
    std::unique_ptr<Ui::K_StokHrF> ui_;
};

// Opens the movement card modally: on a movement when the caller set OpenKey
// (its stock card) and LocateKey (the movement).
void StokHareketKartiAc(TD_Genel& genel);
