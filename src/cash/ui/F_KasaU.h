#pragma once
// The cash report, in two modes from the main menu: "Günlük Kasa Raporu"
// (today only, no carry-over) and "Genel Kasa Raporu" (from today on, with
// the carried-over balance). The mode only decides what "Temizle" sets. The
// listed cash rows come with the opening totals before the from-date above
// them and the report totals per currency below; all three are offered to
// the reports as "KASA", "KASAUST" and "KASAALT".

#include "components/window/ListePenceresi.h"

#include <memory>

class MemTable;
class Query;
class TD_Genel;
class TOVRXDBGrid;
struct KasaFiltresi;
namespace Ui {
class F_KasaF;
}

inline const QString KasaVeriAdi = QStringLiteral("KASA");
inline const QString KasaUstVeriAdi = QStringLiteral("KASAUST");
inline const QString KasaAltVeriAdi = QStringLiteral("KASAALT");

class TF_KasaF : public TListePenceresi {
    Q_OBJECT
public:
    TF_KasaF(TD_Genel& genel, bool gunluk, QWidget* ebeveyn = nullptr);
    ~TF_KasaF() override;

    bool gunluk() const { return gunluk_; }
    Query& liste() const { return *liste_; }
    MemTable& acilisToplamlari() const { return *ust_; }
    MemTable& raporToplamlari() const { return *alt_; }
    TOVRXDBGrid* acilisGrid() const { return ustGrid_; }
    TOVRXDBGrid* toplamGrid() const { return altGrid_; }
    QWidget* filtre(const QString& ad) const;

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    void temizle() override;
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLKHKODU"); }
    void kartAc() override;

private:
    KasaFiltresi filtreler() const;

    TD_Genel& genel_;
    bool gunluk_;
    std::unique_ptr<Ui::F_KasaF> ui_;
    Query* liste_;
    std::unique_ptr<MemTable> ust_, alt_;
    TOVRXDBGrid* ustGrid_;
    TOVRXDBGrid* altGrid_;
};

// Opens the report maximised and modally.
void KasaRaporuAc(TD_Genel& genel, bool gunluk);
