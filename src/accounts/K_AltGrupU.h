#pragma once
// The sub-groups of the current account group (CARIGRUP_ALT rows whose parent
// name equals the group's name in Turkish upper case).

#include "components/window/KartPenceresi.h"

#include <memory>

class TD_Genel;
namespace Ui {
class K_AltGrupF;
}

class TK_AltGrupF : public TKartPenceresi {
    Q_OBJECT
public:
    explicit TK_AltGrupF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_AltGrupF() override;

protected:
    void kapaniyor() override;

private:
    TD_Genel& genel_;
    std::unique_ptr<Ui::K_AltGrupF> ui_;
};
