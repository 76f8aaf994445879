#pragma once
// The movement report "Cari Hareket Raporu" and the plain list "Eski Cari
// Hareketler": the movements selected by the filters; in report mode the
// opening, list and general totals per currency with the converted "TOPLAM ("
// row, and, when one account is listed, its running balance per currency.
// Reports read the rows as "CARIHR" and the totals as "CARIHRUST",
// "CARIHRARA" and "CARIHRALT"; "ILKTARIH" / "SONTARIH" give the date range.

#include "accounts/CariHrRaporu.h"
#include "components/window/ListePenceresi.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class Query;
class TD_Genel;
class TOVRXDBGrid;
namespace Ui {
class F_CariHrkF;
}

inline const QString CariHrVeriAdi = QStringLiteral("CARIHR");
inline const QString CariHrUstVeriAdi = QStringLiteral("CARIHRUST");
inline const QString CariHrAraVeriAdi = QStringLiteral("CARIHRARA");
inline const QString CariHrAltVeriAdi = QStringLiteral("CARIHRALT");

class TF_CariHrkF : public TListePenceresi {
    Q_OBJECT
public:
    // eski: the plain list mode "Eski Cari Hareketler" (no totals, no running
    // balance columns' totals, no print button).
    TF_CariHrkF(TD_Genel& genel, bool eski = false, QWidget* ebeveyn = nullptr);
    ~TF_CariHrkF() override;

    void CariKoduBul();

    bool raporModu() const { return !eski_; }
    // Whether the grid shows the running balance of one account.
    bool bakiyeGosteriliyor() const;
    // The list query of several accounts; one account's rows come from the
    // running-balance query (listeVeriSeti).
    Query& liste() const { return *liste_; }
    MemTable& acilisToplamlari() const { return *acilis_; }
    MemTable& listeToplamlari() const { return *donem_; }
    MemTable& genelToplamlar() const { return *alt_; }
    QWidget* filtre(const QString& ad) const;
    QWidget* toplamPaneli() const { return toplamPaneli_; }

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    // The rows come on demand: the server counts them after the first screen.
    bool sayimSonra() const override { return true; }
    void temizle() override;
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLCHKODU"); }
    void kartAc() override;

private:
    void kolonlariKur(bool bakiye);
    void toplamlariGoster(bool acilis);
    QString tarihMetni(bool ilk) const;

    TD_Genel& genel_;
    bool eski_;
    std::unique_ptr<Ui::F_CariHrkF> ui_;
    Query* liste_;
    CariHrBakiyeSorgusu* bakiye_;
    std::unique_ptr<MemTable> acilis_, donem_, alt_;
    QWidget* toplamPaneli_ = nullptr;
    QWidget* acilisKutusu_ = nullptr;
    QWidget* donemKutusu_ = nullptr;
    CariHrFiltresi sonFiltre_;  // of the rows listed
    bool bakiyeVar_ = false;
    bool yetkili_ = false;
};

// Opens the report (or with eski the plain list) maximised and modally.
void CariHareketRaporuAc(TD_Genel& genel, bool eski);
