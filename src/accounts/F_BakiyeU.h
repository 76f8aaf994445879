#pragma once
// The balances list "Bakiyeler Listesi": one row per account and currency
// with its debit, credit and balance, the totals per currency below, the
// account list's filters and sort choice (kept in Siralama.Ini), the card on
// the chosen account, and both results published to the reports as
// "CARIBAKIYE" (the list) and "CARIBAKIYEALT" (the totals).

#include "components/window/ListePenceresi.h"

#include <memory>

class DatasetBase;
class MemTable;
class QCheckBox;
class QComboBox;
class QWidget;
class Query;
class TD_Genel;
class TOVRXDBGrid;
struct BakiyeFiltresi;
namespace Ui {
class F_BakiyeF;
}
namespace fb {
class Database;
}

// The name the window is known by in the window registry.
inline const QString BakiyeListesiPencereAdi = QStringLiteral("TF_BakiyeF");
inline const QString BakiyeVeriAdi = QStringLiteral("CARIBAKIYE");
inline const QString BakiyeAltVeriAdi = QStringLiteral("CARIBAKIYEALT");

class TF_BakiyeF : public TListePenceresi {
    Q_OBJECT
public:
    TF_BakiyeF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn = nullptr);
    ~TF_BakiyeF() override;

    void CariKoduBul();

    Query& liste() const { return *liste_; }
    MemTable& toplamlar() const { return *toplam_; }
    TOVRXDBGrid* toplamGridi() const { return toplamGrid_; }
    QWidget* filtre(const QString& ad) const;
    QComboBox* siralama() const;
    QCheckBox* ters() const;
    // The filters as the window reads them from its fields.
    BakiyeFiltresi filtreler() const;

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLCRKODU"); }
    void kartAc() override;
    void kartKapandi() override;
    void temizle() override;

private:
    void altGruplariDoldur();

    TD_Genel& genel_;
    fb::Database* dosyaDb_;
    std::unique_ptr<Ui::F_BakiyeF> ui_;
    Query* liste_;
    std::unique_ptr<MemTable> toplam_;
    TOVRXDBGrid* toplamGrid_;
    int ozetOkunur_ = -1;  // the kept balances readable by this session (-1: not probed yet)
};

// Opens the list maximised and modally.
void BakiyeListesiAc(TD_Genel& genel, fb::Database* dosyaDb);
