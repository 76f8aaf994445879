#pragma once
// The procedure search the job card, the line list and the invoice use to
// pick one procedure of the price list: the shared query IslemAra_Q filtered
// by name or by group, the chosen field remembered per workstation in
// IniDizini + "FormStoreA_IslemAraF.ini".

#include "components/ListePenceresi.h"

#include <memory>

class QButtonGroup;
class QLineEdit;
class TD_Genel;
namespace Ui {
class A_IslemAraF;
}

class TA_IslemAraF : public TListePenceresi {
    Q_OBJECT
public:
    explicit TA_IslemAraF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TA_IslemAraF() override;

    // Shows the search modally; true when a procedure was chosen, which is
    // then the current row of genel.IslemAra_Q (left open for the caller).
    static bool Sec(TD_Genel& genel, QWidget* ebeveyn = nullptr);

    static QString ayarDosyasi();

    // Closes the window; a procedure is chosen when the list has a row.
    void Tamam();
    // "...": forgets the remembered field (the file goes) and stops saving it
    // for this opening.
    void Varsayilan();
    bool secildi() const { return secildi_; }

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
    std::unique_ptr<Ui::A_IslemAraF> ui_;
    QButtonGroup* alanlar_;
    bool hatirla_ = true;
    bool secildi_ = false;
};
