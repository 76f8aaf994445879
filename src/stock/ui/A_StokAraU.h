#pragma once
// The stock search every window uses to pick a stock card: the shared search
// query StokArama_Q filtered by code, name, group or sub-group, with
// automatic filtering while typing; the choices remembered per workstation in
// IniDizini + "A_StokAraF_Ayar.ini".

#include "components/window/AramaPenceresi.h"

#include <memory>

class TD_Genel;
namespace Ui {
class A_StokAraF;
}

class TA_StokAraF : public TAramaPenceresi {
    Q_OBJECT
public:
    explicit TA_StokAraF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TA_StokAraF() override;

    static QString ayarDosyasi();

    // Shows the search modally; true when a card was chosen, which is then the
    // current row of StokAramaSorgusu(genel) (left open for the caller).
    static bool Sec(TD_Genel& genel, QWidget* ebeveyn = nullptr);

protected:
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    QString kayitSayisiBasligi() const override { return QStringLiteral("Kayıt Sayısı"); }
    DatasetBase* listeVeriSeti() const override;

private:
    TD_Genel& genel_;
    std::unique_ptr<Ui::A_StokAraF> ui_;
};
