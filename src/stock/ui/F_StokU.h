#pragma once
// The stock movement list "Stok Hareketleri": every movement (hand-entered,
// purchase invoice and job-line rows) filtered by account, movement, stock
// card and user, with the in/out totals and the balance of the listed rows,
// the card of the row's origin, and the print slot. Its rows are offered to
// the reports as "STOKHAREKET".

#include "components/window/ListePenceresi.h"

#include <memory>

class MemTable;
class Query;
class QComboBox;
class QCheckBox;
class TD_Genel;
class TOVRXDBGrid;
struct StokHareketFiltresi;
namespace Ui {
class F_StokF;
}

inline const QString StokHareketVeriAdi = QStringLiteral("STOKHAREKET");

class TF_StokF : public TListePenceresi {
    Q_OBJECT
public:
    explicit TF_StokF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TF_StokF() override;

    void CariKoduBul();
    void StokKoduBul();

    Query& liste() const { return *liste_; }
    MemTable& toplamlar() const { return *toplam_; }
    TOVRXDBGrid* toplamGrid() const { return toplamGrid_; }
    QWidget* filtre(const QString& ad) const;

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    void temizle() override;
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLSHKODU"); }
    void kartAc() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    StokHareketFiltresi filtreler() const;
    void toplamlariYaz();

    TD_Genel& genel_;
    std::unique_ptr<Ui::F_StokF> ui_;
    Query* liste_;
    std::unique_ptr<MemTable> toplam_;
    TOVRXDBGrid* toplamGrid_;
};

// Opens the list maximised and modally.
void StokHareketListesiAc(TD_Genel& genel);
