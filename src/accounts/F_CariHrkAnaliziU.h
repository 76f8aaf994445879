#pragma once
// The movement analysis "Cari Hareket Analizi": the account movements of one
// currency summed per period ("Analiz Tipi"), the filters on four tabs
// ("Cari", "Hareket", "Aralıklar", "Analiz") as the filter inputs of the
// component library (each input knows its column and comparison; what it
// holds is bound as a parameter and compared the Turkish way), the totals
// row below, rows coloured by side, "Grafik" opening the chart window, and the
// period table offered to the reports as "ANALIZ".

#include "accounts/CariHrkAnalizi.h"
#include "components/window/ListePenceresi.h"

#include <memory>

class MemTable;
class QButtonGroup;
class QTabWidget;
class Query;
class TD_Genel;
class TOvBtnEdit;
class TOvFiltreComboBox;
class TOvFiltreDateEdit;
class TOvFiltreEdit;

class TF_CariHrkAnaliziF : public TListePenceresi {
    Q_OBJECT
public:
    explicit TF_CariHrkAnaliziF(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TF_CariHrkAnaliziF() override;

    MemTable& donemler() const { return *donemler_; }
    MemTable& toplam() const { return *toplam_; }
    TOVRXDBGrid* toplamGrid() const { return toplamGrid_; }
    QWidget* filtre(const QString& ad) const;
    QTabWidget* sekmeler() const { return sekmeler_; }
    int analizTipi() const;
    void setAnalizTipi(int tur);
    // The statement of the last run (its lines), for tests and the error log.
    QStringList sonSorgu() const;

    // "Grafik".
    void Grafik();
    // "Cari Kodu bul": the account search; the chosen account's code.
    void CariKoduBul();

protected:
    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    QString kayitSayisiBasligi() const override { return QStringLiteral(" Listelenen Kayit Sayisi"); }
    void temizle() override;
    DatasetBase* listeVeriSeti() const override;
    void filtreEnter() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void altGrupDoldur();
    QList<AnalizKosulu> kosulGirdileri() const;

    TD_Genel& genel_;
    Query* sorgu_;
    std::unique_ptr<MemTable> donemler_, toplam_;
    bool acik_ = false;  // the period table holds a result
    QTabWidget* sekmeler_;
    TOvBtnEdit* cariKodu_;
    TOvFiltreEdit* cariKoduFiltre_;
    TOvFiltreComboBox *grubu_, *altGrubu_, *paraBirimi_;
    QButtonGroup* analizTipi_;
    TOVRXDBGrid* toplamGrid_;
};

// Opens the analysis maximised and modally.
void CariHrkAnaliziAc(TD_Genel& genel);
