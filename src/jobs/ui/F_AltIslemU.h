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

#include "components/window/ListePenceresi.h"
#include "jobs/IslemListeSorgulari.h"

#include <memory>

class MemTable;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QDateEdit;
class Query;
class TD_Genel;
class TOVRXDBGrid;
struct AralikAlanlari;
struct HekimHastaAlanlari;
struct SiralamaAlanlari;

inline const QString AltIslemVeriAdi = QStringLiteral("ALTISLEM");
inline const QString AltIslemToplamVeriAdi = QStringLiteral("ALTISLEMALT");
inline const QString AltIslemStokVeriAdi = QStringLiteral("ALTISLEMLERSTOK");

class TF_AltIslemF : public TListePenceresi {
    Q_OBJECT
public:
    enum class Mod { Liste, StokRaporu };

    TF_AltIslemF(TD_Genel& genel, Mod mod, QWidget* ebeveyn = nullptr);
    ~TF_AltIslemF() override;

    Mod mod() const { return mod_; }
    void CariKoduBul();
    // The procedure search: the chosen procedure's name into "İşlem", then filters.
    void IslemBul();

    AltIslemListeFiltresi filtre() const;

    Query& liste() const { return *liste_; }
    MemTable& toplamlar() const { return *toplam_; }
    Query& stoklar() const { return *stok_; }
    TOVRXDBGrid* toplamGridi() const { return toplamGrid_; }
    TOVRXDBGrid* stokGridi() const { return stokGrid_; }
    QWidget* alan(const QString& ad) const;
    QString yazdirmaAnahtari() const override;

signals:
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
    void stoklariYukle();
    void gruplariDoldur();

    TD_Genel& genel_;
    Mod mod_;
    Query* liste_;
    MemTable* toplam_;
    Query* stok_;
    TOVRXDBGrid* toplamGrid_;
    TOVRXDBGrid* stokGrid_ = nullptr;
    QTabWidget* sekmeler_;
    std::unique_ptr<HekimHastaAlanlari> hekim_;
    QLineEdit *satirKodu_, *ozelKodu_, *islemTanimi_;
    QComboBox *islemiYapan_, *isGrubu_;
    QDateEdit *satirTarihiIlk_, *satirTarihiSon_;
    std::unique_ptr<AralikAlanlari> kayit_, bitis_;
    std::unique_ptr<SiralamaAlanlari> siralama_;
    AltIslemListeFiltresi sonFiltre_;
    bool filtrelendi_ = false;
};

void AltIslemListesiAc(TD_Genel& genel, TF_AltIslemF::Mod mod);
