#pragma once
// The job card "Hekim İşlem Kayıt" on the shared job dataset Islem_Ds: one
// doctor at a time (Hekim_Q) and that doctor's jobs, newest first; the
// patient, shade, dates and description, the four try-in stages, the four
// tooth charts, the procedure lines (IslemDetay_Ds) with their stock rows,
// the job's totals per currency and the doctor's balance, and the job's stage
// history (read only).
//
// The save, delete and cancel rules of jobs and lines are the jobs
// subsystem's (IslemKurallari); the card is what they ask while it is open
// (IslemKartiArayuzu). Windows of other subsystems are reached through the
// window registry: the account search (PencereAdi::CariArama) for "Hekim Bul"
// and "Hekim Değiştir", the job list for "Önceki işlemleri", the invoice for
// "Faturalandır" and the line's stock window for "Stok Ekle"; a button whose
// window nobody registered is disabled. While open, the card answers
// PencereDegeri::Hekim (its doctor) and offers its print data "ISLEMKARTI".

#include "components/window/KartPenceresi.h"
#include "jobs/IslemKurallari.h"

#include <memory>

class FieldBinder;
class MemTable;
class Query;
class QTabWidget;
class TD_Genel;
class TOvDisSemasi;
class TIslemDosyalariSayfasi;
namespace Ui {
class K_IslemF;
}

class TK_IslemF : public TKartPenceresi, public IslemKartiArayuzu {
    Q_OBJECT
public:
    explicit TK_IslemF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TK_IslemF() override;

    // "Hekim Bul" (F5): the doctor whose jobs the card shows.
    void HekimBul();
    // "Hekim Değiştir": the current job and its entries go to another doctor.
    void HekimDegistir();
    // The pick button of "İşlem": a procedure of the price list into the line.
    void IslemSec();
    // F6: the lines tab, then the pick (nothing without a doctor).
    void IslemSecTusu();
    void ToplamlariGoster();
    void BakiyeGoster();
    void Faturalandir();
    void OncekiIslemleri();
    void StokEkle();
    void StokSil();
    // Ctrl+click on a tooth: its note is written, changed or removed.
    void DisNotu(TOvDisSemasi& sema, int fdi);

    // IslemKartiArayuzu
    std::optional<IslemHekimi> kartHekimi() const override;
    void islemGosterildi(bool islemVar, const QMap<QString, QString>& disNotlari) override;

    // The print data "ISLEMKARTI", prepared for the current job and line.
    Query& yazdirmaVerisi();

    Query& hekim() const { return *hekim_; }
    MemTable& toplamTablosu() const { return *toplam_; }
    MemTable& bakiyeTablosu() const { return *bakiye_; }
    // The job's stage history (ISLEM_ASAMA), shown under the description.
    Query& asamaGecmisi() const { return *gecmis_; }
    QTabWidget* sekmeler() const;
    QTabWidget* hekimSekmeleri() const;
    // The chart with the column prefix ("", "CEKIM", "ISKELET", "DIS").
    TOvDisSemasi* sema(const QString& onek) const;
    TKartGezgini* satirGezgini() const { return satirGezgini_; }
    TIslemDosyalariSayfasi* dosyalar() const { return dosyalar_; }

protected:
    void ilkGosterim() override;
    void kapaniyor() override;

private:
    // Opens Hekim_Q on the doctor; the balance of the one before goes.
    void hekimAc(double blcrkodu);
    // Reopens the doctor's jobs, newest first, standing on the job konum
    // (when it is there), then runs the job's after-scroll once.
    void islemleriAc(double konum = -1);
    void sekmeleriAc(bool acik);
    bool hekimVar() const;
    bool islemVar() const;
    // "Öncelikle kayıt işlemini tamamlayınız." while the job is edited.
    bool duzenlemeBitti() const;
    bool doktorSec(double& secilen);
    void toplamlariHesapla();
    void listeleriDoldur();
    void satirTutariYaz(const QString& adet, const QString& fiyat);
    void kartiBirak();

    TD_Genel& genel_;
    std::unique_ptr<Ui::K_IslemF> ui_;
    std::unique_ptr<Query> hekim_;
    std::unique_ptr<Query> yazdir_;
    std::unique_ptr<MemTable> toplam_;
    std::unique_ptr<MemTable> bakiye_;
    std::unique_ptr<Query> gecmis_;
    TKartGezgini* satirGezgini_ = nullptr;
    TIslemDosyalariSayfasi* dosyalar_ = nullptr;
    QList<FieldBinder*> listeBaglari_;
};

// Opens the card modally, on OpenKey's doctor and LocateKey's job when set.
void IslemKartiAc(TD_Genel& genel);
