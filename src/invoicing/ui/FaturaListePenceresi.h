#pragma once
// What the sales and the purchase invoice lists share: the filter form
// (account, names, codes, invoice date, the authorised user's stamps, the
// sort choice kept per window), the list of one kind of invoice with the
// totals of the listed invoices and their count, "Cari Kodu bul (F5)", and
// opening the invoice under the cursor in the invoice window (through the
// window registry) with the return to the same row.

#include "components/window/ListePenceresi.h"
#include "invoicing/FaturaListeSorgulari.h"

#include <QList>

#include <memory>

class MemTable;
class Query;
class TD_Genel;
class TOVRXDBGrid;
struct TOvGridKolon;
namespace Ui {
class FaturaListeFiltresi;
}

// The open button's hint while no invoice window is registered.
extern const QString FaturaPenceresiYokMesaji;

class TFaturaListePenceresi : public TListePenceresi {
    Q_OBJECT
public:
    ~TFaturaListePenceresi() override;

    FaturaTuru tur() const { return tur_; }
    Query& liste() const { return *liste_; }
    // One row: TOPLAM_KDV, TOPLAM_GENEL and BIRIM (the local currency).
    MemTable& toplamlar() const { return *toplam_; }
    TOVRXDBGrid* toplamGrid() const { return toplamGrid_; }
    QWidget* filtre(const QString& ad) const;
    // The open button ("Fatura Aç" / "Faturayı Aç", F8).
    QPushButton* acDugmesi() const;

    // Puts the account chosen in the account search into "Cari Kodu" and filters.
    void CariKoduBul();

protected:
    // ad: the window's name; acYazisi: the open button's caption.
    TFaturaListePenceresi(TD_Genel& genel, FaturaTuru tur, const QString& ad, const QString& baslik,
                          const QString& menuOgesi, const QString& acYazisi, QWidget* ebeveyn);

    // The grid's columns: the stamps first, then the rest (kolonlar).
    void kolonlariKur(QList<TOvGridKolon> kolonlar);
    // After each filter and each move in the list (the purchase list reloads its stock rows).
    virtual void faturaDegisti() {}

    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLKODU"); }
    void kartAc() override;
    void kartKapandi() override { faturaDegisti(); }

    TD_Genel& genel_;

private:
    FaturaListeFiltresi filtreler() const;

    FaturaTuru tur_;
    std::unique_ptr<Ui::FaturaListeFiltresi> ui_;
    Query* liste_;
    std::unique_ptr<MemTable> toplam_;
    TOVRXDBGrid* toplamGrid_;
    FaturaParaSimgeleri simgeler_;
};
