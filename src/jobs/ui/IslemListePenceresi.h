#pragma once
// What the job list and the procedure-line list share: the doctor and patient
// filters with the account search (F5), the sort page kept in Siralama.Ini,
// the query opened on the first screen's rows with the detail under the
// current row following it, the count and the totals per currency once the
// rows are painted, and the hand-off to the job card and back.
//
// A list sets its form up on filtrePaneli(), binds it (formuBagla), places
// the totals grid (toplamGridiKur, altSatiriYerlestir) and gives its
// statements and the detail under its current row.

#include "components/window/ListePenceresi.h"
#include "jobs/IslemListeSorgulari.h"
#include "jobs/ui/IslemListeAlanlari.h"

#include <initializer_list>
#include <memory>

class DatasetBase;
class MemTable;
class QCheckBox;
class QGroupBox;
class QTabWidget;
class Query;
class TD_Genel;
class TOVRXDBGrid;
struct TOvGridKolon;

// A grid column: field, caption, width, shown.
TOvGridKolon IslemListeKolonu(const char* alan, const char* baslik, int genislik = 90, bool gorunur = true);

class TIslemListePenceresi : public TListePenceresi {
    Q_OBJECT
public:
    ~TIslemListePenceresi() override;

    void CariKoduBul();

    Query& liste() const { return *liste_; }
    MemTable& toplamlar() const { return *toplam_; }
    TOVRXDBGrid* toplamGridi() const { return toplamGrid_; }
    QTabWidget* sekmeler() const { return sekmeler_; }
    // A filter field by its object name.
    QWidget* alan(const QString& ad) const;

signals:
    // The count and the totals of the last filter are shown.
    void toplamlarHazir();

protected:
    // sayimTablolari/sayimAnahtari: what the count counts (KayitSayisiSorgu).
    TIslemListePenceresi(TD_Genel& genel, const QString& ad, const QString& baslik, const QString& menuOgesi,
                         QWidget* ebeveyn, QString sayimTablolari, QString sayimAnahtari);

    // Binds the form's tabs, doctor and patient fields and sort page; the
    // sort choices are the statements' own list.
    template <class Form>
    void formuBagla(const Form& u, const QStringList& siralamaBasliklari)
    {
        alanlariBagla(*u.Sekmeler, std::make_unique<HekimHastaAlanlari>(u), *u.Siralama, *u.Ters, siralamaBasliklari);
    }
    // The per-currency totals grid; the list places it with altSatiriYerlestir.
    void toplamGridiKur(int yukseklik);
    // The row under the rows: sol (null: empty space) beside the totals.
    void altSatiriYerlestir(QWidget* sol);

    // The money columns of a dataset shown in the money pattern.
    static void paraAlanlari(DatasetBase& ds, std::initializer_list<const char*> adlar);

    // Checks and reads the filters before the statements are asked for
    // (may refuse with SessizIptal after telling the user why).
    virtual void filtreleriOku() = 0;
    virtual ListeCumlesi listeCumlesi(int siralama, bool ters) const = 0;
    virtual ListeCumlesi toplamCumlesi() const = 0;
    // The money columns of the list's own rows.
    virtual void listeAlanlariniKur() {}
    // The detail under the current row follows it.
    virtual void altYukle() = 0;
    // The job the card opens on (the row's key for the job list).
    virtual QString isAnahtarAlani() const = 0;
    // Drop-downs of the list's own filled on the first showing; the filters'
    // defaults set after they are cleared.
    virtual void listeleriDoldur() {}
    virtual void varsayilanlariKoy() {}

    void ilkGosterim() override;
    void filtreUygula() override;
    qint64 kayitSayisi() override;
    bool sayimSonra() const override { return true; }
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLKODU"); }
    void kartAc() override;
    void kartKapandi() override;

    bool filtrelendi() const { return filtrelendi_; }
    HekimHastaAlanlari& hekim() const { return *hekim_; }

    TD_Genel& genel_;
    Query* liste_;
    MemTable* toplam_;

private:
    void alanlariBagla(QTabWidget& sekmeler, std::unique_ptr<HekimHastaAlanlari> hekim, QGroupBox& siralama,
                       QCheckBox& ters, const QStringList& siralamaBasliklari);

    const QString sayimTablolari_, sayimAnahtari_;
    TOVRXDBGrid* toplamGrid_ = nullptr;
    QTabWidget* sekmeler_ = nullptr;
    std::unique_ptr<HekimHastaAlanlari> hekim_;
    std::unique_ptr<SiralamaAlanlari> siralama_;
    bool filtrelendi_ = false;
};
