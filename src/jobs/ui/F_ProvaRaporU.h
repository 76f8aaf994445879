#pragma once
// The try-in report "… Diş Açıklamaları": for one chart kind (the prefix in
// DisAciklamaOnEki()), the jobs that have tooth notes, filtered and sorted,
// and under the current job its notes of that kind with the whole note of
// the current one. "Kartını Aç" (F8, Enter or a double click on either grid)
// opens the job card on the row's doctor and job, then filters again and
// returns to the job. The print slot "F_ProvaRaporF_ToolButtonYazdir" prints
// "DISACIKLAMA" (the jobs) and "DISLER" (the current job's notes) with the
// kind's title as the parameter "DISACIKLAMA".

#include "components/window/ListePenceresi.h"

#include <memory>

class QButtonGroup;
class QPlainTextEdit;
class Query;
class TD_Genel;
class TOVRXDBGrid;
namespace Ui {
class F_ProvaRaporF;
}

class TF_ProvaRaporF : public TListePenceresi {
    Q_OBJECT
public:
    explicit TF_ProvaRaporF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TF_ProvaRaporF() override;

    void CariKoduBul();

    Query& islemler() const { return *islem_; }
    Query& notlar() const { return *not_; }
    TOVRXDBGrid* notGrid() const { return notGrid_; }
    QPlainTextEdit* notMetni() const { return notMetni_; }
    QWidget* filtre(const QString& ad) const;
    QButtonGroup* siralama() const { return siralama_; }
    const QString& onek() const { return onek_; }

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    void temizle() override;
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLKODU"); }
    void kartAc() override;

private:
    void notlariAc();
    void altGruplariDoldur();

    TD_Genel& genel_;
    QString onek_;
    std::unique_ptr<Ui::F_ProvaRaporF> ui_;
    Query* islem_;
    Query* not_;
    TOVRXDBGrid* notGrid_;
    QPlainTextEdit* notMetni_;
    QButtonGroup* siralama_;
};

// Opens the window of a kind (its prefix) maximised and modally.
void ProvaRaporuAc(TD_Genel& genel, const QString& onek);
