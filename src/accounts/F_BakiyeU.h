#pragma once
// The balances list "Bakiyeler Listesi": one row per account and currency
// with its debit, credit and balance, the totals per currency below, the
// account list's filters and sort choice (kept in Siralama.Ini), the card on
// the chosen account, and both results published to the reports as
// "CARIBAKIYE" (the list) and "CARIBAKIYEALT" (the totals).

#include "accounts/CariListePenceresi.h"

#include <memory>

class MemTable;
class TOVRXDBGrid;
struct BakiyeFiltresi;
namespace Ui {
class F_BakiyeF;
}

// The name the window is known by in the window registry.
inline const QString BakiyeListesiPencereAdi = QStringLiteral("TF_BakiyeF");
inline const QString BakiyeVeriAdi = QStringLiteral("CARIBAKIYE");
inline const QString BakiyeAltVeriAdi = QStringLiteral("CARIBAKIYEALT");

class TF_BakiyeF : public TCariListePenceresi {
    Q_OBJECT
public:
    TF_BakiyeF(TD_Genel& genel, fb::Database* dosyaDb, QWidget* ebeveyn = nullptr);
    ~TF_BakiyeF() override;

    MemTable& toplamlar() const { return *toplam_; }
    TOVRXDBGrid* toplamGridi() const { return toplamGrid_; }
    // The filters as the window reads them from its fields.
    BakiyeFiltresi filtreler() const;

protected:
    void listeleriDoldur() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    void temizle() override;

private:
    void altGruplariDoldur();

    std::unique_ptr<Ui::F_BakiyeF> ui_;
    std::unique_ptr<MemTable> toplam_;
    TOVRXDBGrid* toplamGrid_;
    int ozetOkunur_ = -1;  // the kept balances readable by this session (-1: not probed yet)
};

// Opens the list maximised and modally.
void BakiyeListesiAc(TD_Genel& genel, fb::Database* dosyaDb);
