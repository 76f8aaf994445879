#pragma once
// The procedure-line list "Alt İşlem Listesi": every job line with its job,
// doctor, price-list group and the staff member who did it, found by the
// doctor and patient fields, the line's code, special code, procedure, staff
// member and group, the line date and two date-time ranges; sorted by one of
// eight columns (kept in Siralama.Ini). Beside the lines their totals per
// currency (Alt_T), the local currency first, each line counted once.
//
// In its second mode, "İşlem Bazında Stok Raporu", the stock movements tied
// to the current line (STOK_HR.BLMASKODU) are listed below it.
//
// Report data: "ALTISLEM" (the lines), "ALTISLEMALT" (the totals) and, in
// the stock mode, "ALTISLEMLERSTOK" (the current line's stock rows); print
// slots F_AltIslemF_ToolButtonYazdir and, in the stock mode,
// F_AltIslemF_ToolButtonYazdirStok.

#include "jobs/ui/IslemListePenceresi.h"

#include <memory>

namespace Ui {
class F_AltIslemF;
}

inline const QString AltIslemVeriAdi = QStringLiteral("ALTISLEM");
inline const QString AltIslemToplamVeriAdi = QStringLiteral("ALTISLEMALT");
inline const QString AltIslemStokVeriAdi = QStringLiteral("ALTISLEMLERSTOK");

class TF_AltIslemF : public TIslemListePenceresi {
    Q_OBJECT
public:
    enum class Mod { Liste, StokRaporu };

    TF_AltIslemF(TD_Genel& genel, Mod mod, QWidget* ebeveyn = nullptr);
    ~TF_AltIslemF() override;

    Mod mod() const { return mod_; }
    // The procedure search: the chosen procedure's name into "İşlem", then filters.
    void IslemBul();

    AltIslemListeFiltresi filtre() const;

    Query& stoklar() const { return *stok_; }
    TOVRXDBGrid* stokGridi() const { return stokGrid_; }
    QString yazdirmaAnahtari() const override;

protected:
    void filtreleriOku() override;
    ListeCumlesi listeCumlesi(int siralama, bool ters) const override;
    ListeCumlesi toplamCumlesi() const override;
    void listeAlanlariniKur() override;
    void altYukle() override;
    // The card opens on the line's job.
    QString isAnahtarAlani() const override { return QStringLiteral("BLISLEMKODU"); }
    void listeleriDoldur() override;
    void varsayilanlariKoy() override;
    void temizle() override;

private:
    void gruplariDoldur();

    std::unique_ptr<Ui::F_AltIslemF> ui_;
    Mod mod_;
    Query* stok_;
    TOVRXDBGrid* stokGrid_ = nullptr;
    std::unique_ptr<AralikAlanlari> kayit_, bitis_;
    AltIslemListeFiltresi sonFiltre_;
};

void AltIslemListesiAc(TD_Genel& genel, TF_AltIslemF::Mod mod);
