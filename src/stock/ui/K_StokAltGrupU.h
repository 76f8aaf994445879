#pragma once
// The sub-groups of the current stock group "Stok Alt Grup Kaydı": the
// STOKALTGRUP rows whose parent name equals the group's name in Turkish upper
// case, on the shared dataset StokAltGrup_Ds.

#include "components/window/KartPenceresi.h"

#include <memory>

class TD_Genel;
namespace Ui {
class K_StokAltGrupF;
}

class TK_StokAltGrupF : public TKartPenceresi {
    Q_OBJECT
public:
    explicit TK_StokAltGrupF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_StokAltGrupF() override;

protected:
    void kapaniyor() override;

private:
    TD_Genel& genel_;
    std::unique_ptr<Ui::K_StokAltGrupF> ui_;
};
