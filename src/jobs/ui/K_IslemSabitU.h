#pragma once
// The laboratory's price list (ISLEMSABIT on the shared IslemSabit_Ds): each
// procedure with five prices in one currency, its VAT rate and group. A job
// line copies what it needs, so changes here never reach saved jobs.

#include "jobs/ui/SabitKarti.h"

#include <memory>

class TD_Genel;
namespace Ui {
class K_IslemSabitF;
}

class TK_IslemSabitF : public TSabitKartiF {
    Q_OBJECT
public:
    explicit TK_IslemSabitF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_IslemSabitF() override;

    // Refills "Grubu" with every group the price list uses, once each (done
    // each time the field is entered; a new group is typed).
    void GruplariDoldur();

protected:
    void ilkGosterim() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TD_Genel& genel_;
    std::unique_ptr<Ui::K_IslemSabitF> ui_;
};

// Opens the price list modally.
void IslemSabitPenceresiAc(TD_Genel& genel, QWidget* ebeveyn = nullptr);
