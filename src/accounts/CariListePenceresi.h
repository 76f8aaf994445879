#pragma once
// What the account lists (the account list and the balances list) share: the
// doctor filters bound from their forms by the same names, the account search
// (F5), the sort choice kept in Siralama.Ini, the account card on the chosen
// row with the list's order handed to it, the "Yetkili" page, the first
// showing and the opening maximised.

#include "components/window/ListePenceresi.h"
#include "components/grid/OvGridKolon.h"

#include <QComboBox>
#include <QLineEdit>

class QCheckBox;
class QPushButton;
class Query;
class TD_Genel;
namespace fb {
class Database;
}

// The sub-groups of a group as a drop-down's items (" " first).
void AltGrupComboDoldur(TD_Genel& genel, const QString& grup, QComboBox& combo);

class TCariListePenceresi : public TListePenceresi {
    Q_OBJECT
public:
    ~TCariListePenceresi() override;

    void CariKoduBul();

    Query& liste() const { return *liste_; }
    QWidget* filtre(const QString& ad) const;
    QComboBox* siralama() const { return alanlar_.siralama; }
    QCheckBox* ters() const { return alanlar_.ters; }

protected:
    TCariListePenceresi(TD_Genel& genel, fb::Database* dosyaDb, const QString& ad, const QString& baslik,
                        const QString& menuOgesi, QWidget* ebeveyn);

    // The fields both forms have, by the same names.
    struct CariFiltreAlanlari {
        QTabWidget* sekmeler;
        QLineEdit *bilKoduIlk, *bilKoduSon, *cariKodu, *adi, *soyadi, *unvani;
        QComboBox* grubu;
        QLineEdit *ozelKodu1, *ozelKodu2, *ozelKodu3, *ili;
        QPushButton* cariKoduBul;
        QComboBox* siralama;
        QCheckBox* ters;
    };
    // Binds a form set up on filtrePaneli(): digits only in the keys, the
    // account search, the "Yetkili" page with its user lists.
    template <class Form>
    void formuBagla(const Form& u)
    {
        alanlariBagla({u.Sekmeler, u.BilKoduIlk, u.BilKoduSon, u.CariKodu, u.Adi, u.Soyadi, u.Unvani, u.Grubu,
                       u.OzelKodu1, u.OzelKodu2, u.OzelKodu3, u.Ili, u.CariKoduBul, u.Siralama, u.Ters});
        damgaAlanlariniBildir(genel_, {u.Sekmeler, u.YetkiliSayfa, u.Kaydeden, u.Duzenleyen,
                                       {QStringLiteral("KAYDEDEN"), QStringLiteral("DUZENLEYEN")}});
    }
    // The filters both lists read the same way, into either filter.
    template <class Filtre>
    void ortakFiltreleriOku(Filtre& f) const
    {
        const CariFiltreAlanlari& a = alanlar_;
        f.bilKoduIlk = a.bilKoduIlk->text();
        f.bilKoduSon = a.bilKoduSon->text();
        f.cariKodu = a.cariKodu->text();
        f.adi = a.adi->text();
        f.soyadi = a.soyadi->text();
        f.unvani = a.unvani->text();
        f.grubu = a.grubu->currentText();
        f.ozelKodu1 = a.ozelKodu1->text();
        f.ozelKodu2 = a.ozelKodu2->text();
        f.ozelKodu3 = a.ozelKodu3->text();
        f.ili = a.ili->text();
        f.kaydeden = kaydedenFiltresi();
        f.duzenleyen = duzenleyenFiltresi();
    }
    // The stamp columns first, their captions red, then the list's own.
    static QList<TOvGridKolon> damgaKolonlariyla(const QList<TOvGridKolon>& kolonlar);

    // The first page, the groups, listeleriDoldur, the cleared filters, the kept sort.
    void ilkGosterim() override;
    // More drop-downs a list fills on its first showing.
    virtual void listeleriDoldur() {}
    DatasetBase* listeVeriSeti() const override;
    QString anahtarAlani() const override { return QStringLiteral("BLCRKODU"); }
    void kartAc() override;
    void kartKapandi() override;

    TD_Genel& genel_;
    fb::Database* dosyaDb_;
    Query* liste_;

private:
    void alanlariBagla(const CariFiltreAlanlari& alanlar);

    CariFiltreAlanlari alanlar_{};
};
