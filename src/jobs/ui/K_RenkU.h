#pragma once
// The shades the laboratory works in (RENK on the shared Renk_Ds); the job
// card's "Renk" list offers them and keeps the text.

#include "jobs/ui/SabitKarti.h"

#include <memory>

class TD_Genel;
namespace Ui {
class K_RenkF;
}

class TK_RenkF : public TSabitKartiF {
    Q_OBJECT
public:
    explicit TK_RenkF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_RenkF() override;

private:
    std::unique_ptr<Ui::K_RenkF> ui_;
};

// Opens the shade window modally.
void RenkPenceresiAc(TD_Genel& genel, QWidget* ebeveyn = nullptr);
