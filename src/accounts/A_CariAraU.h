#pragma once
// The account search every window uses to pick a doctor: the shared search
// query CariAra_Q filtered by one field, the chosen field remembered per
// workstation in IniDizini + "FormStorageA_CariAraF.ini".

#include "components/ListePenceresi.h"

#include <memory>

class QButtonGroup;
class QLineEdit;
class TD_Genel;
namespace Ui {
class A_CariAraF;
}

class TA_CariAraF : public TListePenceresi {
    Q_OBJECT
public:
    explicit TA_CariAraF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TA_CariAraF() override;

    static QString ayarDosyasi();

    void Tamam();
    // "...": forgets the remembered field (the file goes) until the next opening.
    void Varsayilan();

    QLineEdit* aramaMetni() const;
    QButtonGroup* alanlar() const { return alanlar_; }

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    QString kayitSayisiBasligi() const override { return QStringLiteral(" Kayıt sayısı"); }
    DatasetBase* listeVeriSeti() const override;
    void filtreEnter() override { Tamam(); }
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    TD_Genel& genel_;
    std::unique_ptr<Ui::A_CariAraF> ui_;
    QButtonGroup* alanlar_;
    bool hatirla_ = true;
};

// Whether the last search window closed with a doctor chosen; the caller then
// reads the current row of CariAra_Q and closes the query.
extern bool CariSecildi;

// Opens the search window modally; true when a doctor was chosen.
bool CariAra(TD_Genel& genel);
