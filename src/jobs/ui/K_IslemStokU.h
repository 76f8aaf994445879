#pragma once
// "İşlem Stok Çıkışı": the materials the job card's current procedure line
// used, as stock rows of the shared movement dataset (BLMASKODU = the line).
// The rows are saved with the job: nothing here commits. "Stok Bul" picks
// the card through the stock search of the window registry.

#include "components/window/KartPenceresi.h"

#include <memory>

class TD_Genel;
namespace Ui {
class K_IslemStokF;
}

class TK_IslemStokF : public TKartPenceresi {
    Q_OBJECT
public:
    explicit TK_IslemStokF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_IslemStokF() override;

    // "Stok Bul": the chosen card becomes the row's stock, price, VAT rate,
    // currency and unit.
    void StokBul();

protected:
    void ilkGosterim() override;
    void kapaniyor() override;

private:
    void stokGoster();
    void satirKaydirildi();

    TD_Genel& genel_;
    std::unique_ptr<Ui::K_IslemStokF> ui_;
};

// Opens the window modally for the current line of IslemDetay_Ds.
void IslemStokPenceresiAc(TD_Genel& genel);
