#pragma once
// The invoice window: one sales or purchase invoice at a time on the shared
// datasets Fatura_Ds and FaturaHr_Ds, its header, its lines and its VAT
// table. The rules (FaturaKurallari.h) do the work; the window binds the
// controls and calls them.
//
// Opened (PencereAdi::Fatura) with the hand-over values:
// - "alis": true for a purchase invoice (otherwise sales);
// - LocateKey: an existing invoice (jobs mode from its own OTOFATURA);
// - "islemKarti": true, a new invoice of the job card's current job;
// - "isler" (job keys) with "topluFatura": true, a new invoice of the jobs
//   selected in the job list ("blcrkodu" is the list's doctor; the jobs' own
//   doctor decides).
// While open it answers PencereDegeri::Alis.

#include "components/window/KartPenceresi.h"
#include "invoicing/FaturaKurallari.h"

#include <QVariantMap>

#include <memory>

class TD_Genel;
class MemTable;
class TOVRXDBGrid;
class QPushButton;
namespace Ui {
class K_FaturaF;
}

class TK_FaturaF : public TKartPenceresi {
    Q_OBJECT
public:
    TK_FaturaF(TD_Genel& genel, const QVariantMap& devir, QWidget* ebeveyn = nullptr);
    ~TK_FaturaF() override;

    QWidget* alan(const QString& ad) const;
    TOVRXDBGrid* satirGrid() const { return satirGrid_; }
    TOVRXDBGrid* kdvGrid() const { return kdvGrid_; }
    MemTable& kdvTablosu() const { return *kdv_; }
    MemTable& yazdirmaOzeti() const { return *ozet_; }
    FaturaDuzenleme& duzenleme() { return duzenleme_; }
    bool alis() const { return duzenleme_.alis(); }

    // The window's actions (buttons and keys).
    void YeniFatura();
    void CariBul();
    void CariKart();
    void SatirEkle();
    void SatirSil();
    void Kaydet();
    void Vazgec();
    void Sil();
    void Hesapla();

    QString yazdirmaAnahtari() const override;
    bool yazdirmayaHazir() override;

protected:
    void ilkGosterim() override;
    bool kapanabilir() override;
    void kapaniyor() override;

private:
    void kdvGoster(const KdvSonucu& sonuc);
    void kdvDurumuGoster();
    void baslikDegisti();

    TD_Genel& genel_;
    QVariantMap devir_;
    FaturaDuzenleme duzenleme_;
    std::unique_ptr<Ui::K_FaturaF> ui_;
    std::unique_ptr<MemTable> kdv_;
    std::unique_ptr<MemTable> ozet_;
    TOVRXDBGrid* satirGrid_ = nullptr;
    TOVRXDBGrid* kdvGrid_ = nullptr;
    bool hesaplaniyor_ = false;
    bool hesaplamaSirada_ = false;  // a recompute is queued
};

// Opens the window modally with the hand-over values.
void FaturaPenceresiAc(TD_Genel& genel, const QVariantMap& devir);
