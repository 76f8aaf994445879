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

#include "jobs/ui/IslemListePenceresi.h"

#include <memory>
#include <vector>

namespace Ui {
class F_IslemF;
}

inline const QString IslemListeVeriAdi = QStringLiteral("ISLEM");
inline const QString IslemDetayVeriAdi = QStringLiteral("ISLEMDETAY");
// The listed jobs' lines summed per currency.
inline const QString IslemToplamVeriAdi = QStringLiteral("ISLEMTOPLAM");

class TF_IslemF : public TIslemListePenceresi {
    Q_OBJECT
public:
    enum class Mod { Arama, TopluFatura };

    TF_IslemF(TD_Genel& genel, Mod mod, QWidget* ebeveyn = nullptr);
    ~TF_IslemF() override;

    Mod mod() const { return mod_; }
    // Puts the patient ID number into "Hasta Tc No" and filters.
    void HastaTcNoIleFiltrele(const QString& tcNo);
    void SeciliIslemleriFaturalandir();
    void TumunuSec();
    void TumunuKaldir();

    // The filters as the fields hold them.
    IslemListeFiltresi filtre() const;

    Query& satirlar() const { return *satirlar_; }
    TOVRXDBGrid* satirGridi() const { return satirGrid_; }

protected:
    void filtreleriOku() override;
    ListeCumlesi listeCumlesi(int siralama, bool ters) const override;
    ListeCumlesi toplamCumlesi() const override;
    void altYukle() override;
    QString isAnahtarAlani() const override { return QStringLiteral("BLKODU"); }
    void temizle() override;

private:
    void kolonlariKur();

    std::unique_ptr<Ui::F_IslemF> ui_;
    Mod mod_;
    Query* satirlar_;
    TOVRXDBGrid* satirGrid_;
    std::vector<std::unique_ptr<AralikAlanlari>> araliklar_;
    IslemListeFiltresi sonFiltre_;
};

// Opens the list maximised and modally; hastaTcNo (when not empty) is filtered at once.
void IslemListesiAc(TD_Genel& genel, TF_IslemF::Mod mod, const QString& hastaTcNo = {});
