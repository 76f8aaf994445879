#pragma once
// The job list "İşlem Arama": jobs of every doctor found by the doctor, the
// patient, the try-in stages and ten date-time ranges, sorted by one of seven
// columns (kept in Siralama.Ini). Below the jobs the current job's lines and
// the listed jobs' totals per currency. "Kartını Aç" opens the job card on
// the current job and comes back to it.
//
// In its second mode, "Toplu İşlem Faturalandırma", the list is of one
// doctor (the account code must be chosen), several rows can be selected
// and "Seçili İşlemleri Faturalandır" hands the selected jobs' keys to the
// invoice window (PencereAdi::Fatura, hand-over "isler": the keys as a
// QVariantList, "blcrkodu": the doctor). The button is disabled, saying why,
// while no subsystem registered that window.
//
// The rows are offered to the reports as "ISLEM", the current job's lines as
// "ISLEMDETAY", their totals per currency as "ISLEMTOPLAM" (print slot
// F_IslemF_ToolButtonYazdir).

#include "components/window/ListePenceresi.h"
#include "jobs/IslemListeSorgulari.h"

#include <memory>

class MemTable;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class Query;
class TD_Genel;
class TOVRXDBGrid;
struct AralikAlanlari;
struct HekimHastaAlanlari;
struct SiralamaAlanlari;

inline const QString IslemListeVeriAdi = QStringLiteral("ISLEM");
inline const QString IslemDetayVeriAdi = QStringLiteral("ISLEMDETAY");
// The listed jobs' lines summed per currency.
inline const QString IslemToplamVeriAdi = QStringLiteral("ISLEMTOPLAM");

class TF_IslemF : public TListePenceresi {
    Q_OBJECT
public:
    enum class Mod { Arama, TopluFatura };

    TF_IslemF(TD_Genel& genel, Mod mod, QWidget* ebeveyn = nullptr);
    ~TF_IslemF() override;

    Mod mod() const { return mod_; }
    // Puts the patient ID number into "Hasta Tc No" and filters.
    void HastaTcNoIleFiltrele(const QString& tcNo);
    void CariKoduBul();
    void SeciliIslemleriFaturalandir();
    void TumunuSec();
    void TumunuKaldir();

    // The filters as the fields hold them.
    IslemListeFiltresi filtre() const;

    Query& liste() const { return *liste_; }
    Query& satirlar() const { return *satirlar_; }
    MemTable& toplamlar() const { return *toplam_; }
    TOVRXDBGrid* satirGridi() const { return satirGrid_; }
    TOVRXDBGrid* toplamGridi() const { return toplamGrid_; }
    QTabWidget* sekmeler() const { return sekmeler_; }
    // A filter field by its object name.
    QWidget* alan(const QString& ad) const;

signals:
    // The count and the totals of the last filter are shown.
    void toplamlarHazir();

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    bool sayimSonra() const override { return true; }
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLKODU"); }
    void temizle() override;
    void kartAc() override;
    void kartKapandi() override;

private:
    void satirlariYukle();
    void kolonlariKur();

    TD_Genel& genel_;
    Mod mod_;
    Query* liste_;
    Query* satirlar_;
    MemTable* toplam_;
    TOVRXDBGrid* satirGrid_;
    TOVRXDBGrid* toplamGrid_;
    QTabWidget* sekmeler_;
    std::unique_ptr<HekimHastaAlanlari> hekim_;
    QLineEdit* hastaTcNo_;
    QCheckBox *metal_, *dentin_, *iskelet_, *dis_, *faturalanmayanlar_;
    std::vector<std::unique_ptr<AralikAlanlari>> araliklar_;
    std::unique_ptr<SiralamaAlanlari> siralama_;
    IslemListeFiltresi sonFiltre_;
    bool filtrelendi_ = false;
};

// Opens the list maximised and modally; hastaTcNo (when not empty) is filtered at once.
void IslemListesiAc(TD_Genel& genel, TF_IslemF::Mod mod, const QString& hastaTcNo = {});
