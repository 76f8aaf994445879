#pragma once
// The procedure search the job card, the line list and the invoice use to
// pick one procedure of the price list: the shared query IslemAra_Q filtered
// by name or by group, the chosen field (by its column name) remembered per
// workstation in IniDizini + "FormStoreA_IslemAraF.ini".

#include "components/window/AramaPenceresi.h"

#include <memory>

class TD_Genel;
namespace Ui {
class A_IslemAraF;
}

class TA_IslemAraF : public TAramaPenceresi {
    Q_OBJECT
public:
    explicit TA_IslemAraF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TA_IslemAraF() override;

    // Shows the search modally; true when a procedure was chosen, which is
    // then the current row of genel.IslemAra_Q (left open for the caller).
    static bool Sec(TD_Genel& genel, QWidget* ebeveyn = nullptr);

    static QString ayarDosyasi();

protected:
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    QString kayitSayisiBasligi() const override { return QStringLiteral(" Kayıt sayısı"); }
    DatasetBase* listeVeriSeti() const override;

private:
    TD_Genel& genel_;
    std::unique_ptr<Ui::A_IslemAraF> ui_;
};
