#pragma once
// The account search every window uses to pick a doctor: the shared search
// query CariAra_Q filtered by one field, the chosen field remembered per
// workstation in IniDizini + "FormStorageA_CariAraF.ini".

#include "components/window/AramaPenceresi.h"

#include <memory>

class TD_Genel;
namespace Ui {
class A_CariAraF;
}

class TA_CariAraF : public TAramaPenceresi {
    Q_OBJECT
public:
    explicit TA_CariAraF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TA_CariAraF() override;

    static QString ayarDosyasi();

    // Closing: CariSecildi tells the callers whether a doctor was chosen.
    void done(int sonuc) override;

protected:
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    QString kayitSayisiBasligi() const override { return QStringLiteral(" Kayıt sayısı"); }
    DatasetBase* listeVeriSeti() const override;

private:
    TD_Genel& genel_;
    std::unique_ptr<Ui::A_CariAraF> ui_;
};

// Whether the last search window closed with a doctor chosen; the caller then
// reads the current row of CariAra_Q and closes the query.
extern bool CariSecildi;

// Opens the search window modally; true when a doctor was chosen.
bool CariAra(TD_Genel& genel);
