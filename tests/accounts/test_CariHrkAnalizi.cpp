// The movement analysis on a real database: the periods and sums of every
// kind against sums worked out by hand (ISO weeks across New Year, quarters,
// 31 January / 1 February), balanced periods, the filters of the window (typed
// values escaped, Turkish comparison), the currency question, the colours,
// and the hand-over to the chart window.

#include "CariFixture.h"

#include "accounts/CariHrkAnalizi.h"
#include "accounts/F_CariHrkAnaliziU.h"
#include "components/grid/OVRXDBGrid.h"
#include "components/filter/OvFiltreEdit.h"
#include "components/grafik/GrafikVerisi.h"
#include "data/Dizinler.h"
#include "data/ParaFormati.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Hareket {
    int cari;
    QDate tarih;
    double borc, alacak;
    const char* para = "TL";
    const char* evrak = "E1";
};

// Around New Year 2026/27: 28.12.2026 (Monday), 1.1.2027 and 3.1.2027 are
// in ISO week 53 of 2026, 4.1.2027 starts week 1 of 2027. Week 13 of 2027
// spans 31 March / 1 April (two quarters, balanced), week 23 holds
// 0.1 + 0.2 against 0.3. The "$" movement never joins the local currency.
const Hareket Hareketler[] = {
    {1, {2026, 10, 15}, 0, 7},   {1, {2026, 12, 28}, 100, 0}, {2, {2027, 1, 1}, 0, 40},
    {1, {2027, 1, 3}, 10, 0},    {1, {2027, 1, 4}, 25.5, 5},  {2, {2027, 1, 31}, 3, 0},
    {1, {2027, 2, 1}, 0, 3},     {1, {2027, 3, 31}, 1, 0},    {1, {2027, 4, 1}, 0, 1},
    {1, {2027, 6, 10}, 0.1, 0},  {1, {2027, 6, 11}, 0.2, 0},  {1, {2027, 6, 12}, 0, 0.3},
    {1, {2027, 1, 1}, 999, 0, "$", "E'9"},
};

struct Donem {
    const char* ad;
    double borc, alacak, bakiye;
    const char* btr;
};

}  // namespace

class CariHrkAnaliziTest : public CariTest {
protected:
    CariHrkAnaliziTest()
    {
        ParaHassasiyeti = 2;
        ParaFormatiHazirla(2);
        ProgramDiziniAyarla(program.path());
        arayuzHataIsleyiciAta([this](std::exception_ptr h) {
            try {
                std::rethrow_exception(h);
            } catch (const std::exception& e) {
                hatalar << QString::fromUtf8(e.what());
            }
        });
        cariYaz(1, QStringLiteral("C1"), QStringLiteral("Ali Diş Kliniği"), QStringLiteral("Ali"), QStringLiteral("EGE"));
        cariYaz(2, QStringLiteral("C'2"), QStringLiteral("İSTANBUL DİŞ"), QStringLiteral("ALİ"));
        yerel = yerelPara();
        int anahtar = 0;
        for (const Hareket& h : Hareketler) {
            const bool borc = h.borc > 0;
            yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, TARIHI, VADESI, ISLEM_TURU, TUTAR_TURU, "
                               "PARABIRIMI, TUTARI, TUTAR_BRC, TUTAR_ALC, EVRAK_NO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {++anahtar, h.cari, h.tarih, h.tarih, borc ? QStringLiteral("Evrak") : QStringLiteral("Nakit"),
                 borc ? QStringLiteral("1") : QStringLiteral("2"),
                 QLatin1String(h.para) == QLatin1String("TL") ? yerel : QString::fromUtf8(h.para),
                 borc ? h.borc : h.alacak, borc ? QVariant(h.borc) : QVariant(),
                 h.alacak > 0 ? QVariant(h.alacak) : QVariant(), QString::fromUtf8(h.evrak)});
        }
    }
    ~CariHrkAnaliziTest() override
    {
        arayuzHataIsleyiciAta(nullptr);
        ProgramDiziniAyarla(QString());
    }

    // The analysis of the local currency, through the rules alone.
    void analiz(int tur, MemTable& donemler, MemTable& toplam, QList<AnalizKosulu> girdiler = {})
    {
        AnalizKosulu para;
        para.kolon = QStringLiteral("CARIHR.PARABIRIMI");
        para.metin = yerel;
        girdiler << para;
        const AnalizKosullari kosullar = AnalizKosullariniYaz(girdiler);
        fb::Transaction& tr = genel->Dental_Tr;
        if (!tr.isActive())
            tr.start();
        Query q(tr);
        AnalizSorgusuKur(q, tur, kosullar);
        q.open();
        AnalizTablolariniDoldur(q, yerel, donemler, toplam);
    }

    static void karsilastir(DatasetBase& ds, const QList<Donem>& beklenen)
    {
        ASSERT_EQ(ds.recordCount(), beklenen.size());
        ds.first();
        for (const Donem& d : beklenen) {
            SCOPED_TRACE(d.ad);
            EXPECT_EQ(ds.field(QStringLiteral("ANALIZ")).asString(), QString::fromUtf8(d.ad));
            EXPECT_FALSE(ds.field(QStringLiteral("BORC")).isNull()) << "an empty sum is 0";
            EXPECT_FALSE(ds.field(QStringLiteral("ALACAK")).isNull());
            EXPECT_NEAR(ds.field(QStringLiteral("BORC")).asDouble(), d.borc, 1e-9);
            EXPECT_NEAR(ds.field(QStringLiteral("ALACAK")).asDouble(), d.alacak, 1e-9);
            EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("BAKIYE")).asDouble(), d.bakiye);
            EXPECT_EQ(ds.field(QStringLiteral("BTR")).asString(), QString::fromUtf8(d.btr));
            const double isaretli = QString::fromUtf8(d.btr) == QStringLiteral("Alacak") ? -d.bakiye : d.bakiye;
            EXPECT_DOUBLE_EQ(ds.field(QStringLiteral("BAKIYE_2")).asDouble(), isaretli);
            ds.next();
        }
    }

    QTemporaryDir program;
    QStringList hatalar;
    QString yerel;
};

// Sums worked out by hand from the movements above.
TEST_F(CariHrkAnaliziTest, PeriodsAndSumsOfEveryKind)
{
    const struct {
        int tur;
        QList<Donem> donemler;
    } durumlar[] = {
        {1,
         {{"2026 / 42. Hafta", 0, 7, 7, "Alacak"},
          {"2026 / 53. Hafta", 110, 40, 70, "Borç"},
          {"2027 / 01. Hafta", 25.5, 5, 20.5, "Borç"},
          {"2027 / 04. Hafta", 3, 0, 3, "Borç"},
          {"2027 / 05. Hafta", 0, 3, 3, "Alacak"},
          {"2027 / 13. Hafta", 1, 1, 0, "Sıfır"},
          {"2027 / 23. Hafta", 0.3, 0.3, 0, "Sıfır"}}},
        {2,
         {{"2026 / 10 Ekim", 0, 7, 7, "Alacak"},
          {"2026 / 12 Aralık", 100, 0, 100, "Borç"},
          {"2027 / 01 Ocak", 38.5, 45, 6.5, "Alacak"},
          {"2027 / 02 Şubat", 0, 3, 3, "Alacak"},
          {"2027 / 03 Mart", 1, 0, 1, "Borç"},
          {"2027 / 04 Nisan", 0, 1, 1, "Alacak"},
          {"2027 / 06 Haziran", 0.3, 0.3, 0, "Sıfır"}}},
        {3,
         {{"2026 / 4. Çeyrek", 100, 7, 93, "Borç"},
          {"2027 / 1. Çeyrek", 39.5, 48, 8.5, "Alacak"},
          {"2027 / 2. Çeyrek", 0.3, 1.3, 1, "Alacak"}}},
        {4, {{"2026 / 2. Yarıyıl", 100, 7, 93, "Borç"}, {"2027 / 1. Yarıyıl", 39.8, 49.3, 9.5, "Alacak"}}},
        {5, {{"2026", 100, 7, 93, "Borç"}, {"2027", 39.8, 49.3, 9.5, "Alacak"}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(AnalizTipleri()[d.tur].toStdString());
        MemTable donemler, toplam;
        AnalizTablosuKur(donemler);
        AnalizToplamTablosuKur(toplam);
        analiz(d.tur, donemler, toplam);
        karsilastir(donemler, d.donemler);
        // The totals row over all periods: 139.8 against 56.3.
        ASSERT_EQ(toplam.recordCount(), 1);
        EXPECT_NEAR(toplam.field(QStringLiteral("BORC_TOPLAMI")).asDouble(), 139.8, 1e-9);
        EXPECT_NEAR(toplam.field(QStringLiteral("ALACAK_TOPLAMI")).asDouble(), 56.3, 1e-9);
        EXPECT_DOUBLE_EQ(toplam.field(QStringLiteral("BAKIYE")).asDouble(), 83.5);
        EXPECT_EQ(toplam.field(QStringLiteral("BTR")).asString(), QStringLiteral("Borç"));
    }
    // Daily: 31 January and 1 February are two periods, January first.
    MemTable donemler, toplam;
    AnalizTablosuKur(donemler);
    AnalizToplamTablosuKur(toplam);
    AnalizKosulu ilk, son;
    ilk.kolon = son.kolon = QStringLiteral("CARIHR.TARIHI");
    ilk.tur = son.tur = AnalizKosulu::Tur::Tarih;
    ilk.karsilastirma = AnalizKosulu::Karsilastirma::BuyukEsit;
    son.karsilastirma = AnalizKosulu::Karsilastirma::KucukEsit;
    ilk.tarih = QDate(2027, 1, 31);
    son.tarih = QDate(2027, 2, 1);
    analiz(0, donemler, toplam, {ilk, son});
    karsilastir(donemler, {{"2027 / 01 / 31", 3, 0, 3, "Borç"}, {"2027 / 02 / 01", 0, 3, 3, "Alacak"}});
    EXPECT_EQ(toplam.field(QStringLiteral("BTR")).asString(), QStringLiteral("Sıfır"));
    EXPECT_EQ(toplam.field(QStringLiteral("BAKIYE")).asDouble(), 0);
}

// The window: the currency question, the filters as typed (escaped, Turkish
// comparison), a click of "Analiz Tipi" analysing again, colours, count,
// "Temizle", and "Grafik".
TEST_F(CariHrkAnaliziTest, WindowFiltersAndHandsOverToTheChart)
{
    QVariantMap devir;
    int grafikAcildi = 0;
    GeciciAcici grafik(PencereAdi::Grafik, [&](TD_Genel&, const QVariantMap& d) {
        devir = d;
        ++grafikAcildi;
    });
    TF_CariHrkAnaliziF p(*genel);
    p.resize(1366, 720);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    auto* para = qobject_cast<QComboBox*>(p.filtre(QStringLiteral("DovizBirimi")));
    ASSERT_TRUE(para);
    EXPECT_EQ(para->currentIndex(), -1) << "no currency chosen at start";
    EXPECT_EQ(para->count(), 3);
    EXPECT_EQ(p.analizTipi(), 2);

    // No rows and no currency: both refused with their messages.
    p.Grafik();
    EXPECT_EQ(mesajlar.metinler().value(0), QStringLiteral("Grafiklenecek Kayıt bulunamadı !"));
    p.Filtrele();
    EXPECT_EQ(mesajlar.metinler().value(1), QStringLiteral("Analiz icin doviz birimini seciniz."));
    EXPECT_EQ(p.grid()->dataSet(), nullptr);
    EXPECT_EQ(grafikAcildi, 0);

    para->setCurrentIndex(para->findText(yerel));
    p.Filtrele();
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    EXPECT_EQ(p.donemler().recordCount(), 7);
    EXPECT_TRUE(p.kayitSayisiMetni().contains(QStringLiteral("7")));

    // A click of "Haftalık" analyses again at once.
    auto* haftalik = p.findChild<QAbstractButton*>(QStringLiteral("AnalizTipi1"));
    ASSERT_TRUE(haftalik);
    QTest::mouseClick(haftalik, Qt::LeftButton);
    EXPECT_EQ(p.analizTipi(), 1);
    EXPECT_EQ(p.donemler().recordCount(), 7);
    EXPECT_EQ(p.donemler().field(QStringLiteral("ANALIZ")).asString(), QStringLiteral("2026 / 42. Hafta"));

    // Row colours on both grids, by side.
    const auto renk = [](TOVRXDBGrid* g, int satir) {
        return g->hucreParametreleri(satir, 0, false).arkaPlan.name().toUpper();
    };
    EXPECT_EQ(renk(p.grid(), 0), QStringLiteral("#CEFFE8"));  // Alacak
    EXPECT_EQ(renk(p.grid(), 1), QStringLiteral("#DADEFE"));  // Borç
    EXPECT_EQ(renk(p.grid(), 5), QStringLiteral("#FFF3CE"));  // Sıfır
    EXPECT_EQ(renk(p.toplamGrid(), 0), QStringLiteral("#DADEFE"));
    // The selected cell keeps the system's highlight.
    EXPECT_EQ(p.grid()->hucreParametreleri(0, 0, true).arkaPlan, p.grid()->palette().color(QPalette::Highlight));

    // Filters: the Turkish "i" of "istanbul" finds "İSTANBUL DİŞ" only (its
    // 1 January credit and 31 January debit); an apostrophe in a typed value is data.
    auto* unvan = qobject_cast<QLineEdit*>(p.filtre(QStringLiteral("Unvani")));
    unvan->setText(QStringLiteral("istanbul"));
    p.setAnalizTipi(2);
    p.Filtrele();
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    {
        SCOPED_TRACE(p.sonSorgu().join('\n').toStdString());
        karsilastir(p.donemler(), {{"2027 / 01 Ocak", 3, 40, 37, "Alacak"}});
    }
    unvan->clear();
    // "Cari Kodu" (as the search fills it) keeps to that account; Backspace empties it.
    auto* cariKodu = qobject_cast<QLineEdit*>(p.filtre(QStringLiteral("CariKodu")));
    ASSERT_TRUE(cariKodu && cariKodu->isReadOnly());
    cariKodu->setText(QStringLiteral("C1"));
    p.Filtrele();
    ASSERT_EQ(p.donemler().recordCount(), 7);
    p.donemler().first();
    p.donemler().next();
    p.donemler().next();
    EXPECT_EQ(p.donemler().field(QStringLiteral("ANALIZ")).asString(), QStringLiteral("2027 / 01 Ocak"));
    EXPECT_DOUBLE_EQ(p.donemler().field(QStringLiteral("BORC")).asDouble(), 35.5);
    EXPECT_DOUBLE_EQ(p.donemler().field(QStringLiteral("ALACAK")).asDouble(), 5);
    cariKodu->setFocus();
    QTest::keyClick(cariKodu, Qt::Key_Backspace);
    EXPECT_TRUE(cariKodu->text().isEmpty());
    EXPECT_TRUE(qobject_cast<QLineEdit*>(p.filtre(QStringLiteral("CariKoduFiltre")))->text().isEmpty());
    auto* adi = qobject_cast<QLineEdit*>(p.filtre(QStringLiteral("Adi")));
    adi->setText(QStringLiteral("ali"));
    p.Filtrele();
    EXPECT_EQ(p.donemler().recordCount(), 7) << "\"ali\" begins both \"Ali\" and \"ALİ\"";
    para->setCurrentIndex(para->findText(QStringLiteral("$")));
    auto* evrak = qobject_cast<QLineEdit*>(p.filtre(QStringLiteral("EvrakNo")));
    evrak->setText(QStringLiteral("E'"));
    p.Filtrele();
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    {
        SCOPED_TRACE(p.sonSorgu().join('\n').toStdString());
        karsilastir(p.donemler(), {{"2027 / 01 Ocak", 999, 0, 999, "Borç"}});
    }
    // Typed values are bound, never part of the statement.
    EXPECT_FALSE(p.sonSorgu().join('\n').contains(QStringLiteral("E'"))) << p.sonSorgu().join('\n').toStdString();
    EXPECT_TRUE(p.sonSorgu().join('\n').contains(QStringLiteral("UPPER(CARIHR.EVRAK_NO COLLATE PXW_TURK) LIKE :")));

    // "Grafik": the period table, its label column and three series.
    p.Grafik();
    ASSERT_EQ(grafikAcildi, 1);
    const GrafikVerisi v = GrafikVerisiOku(devir);
    EXPECT_EQ(v.veriSeti.data(), &p.donemler());
    EXPECT_EQ(v.etiketAlani, QStringLiteral("ANALIZ"));
    EXPECT_EQ(v.baslik, QStringLiteral("Cari Hareket Analizi"));
    ASSERT_EQ(v.seriler.size(), 3);
    EXPECT_EQ(v.seriler[2].alan, QStringLiteral("BAKIYE_2"));
    EXPECT_EQ(v.seriler[2].baslik, QStringLiteral("Bakiye"));
    EXPECT_EQ(v.seriler[0].format, ParaGosterimFormati);

    // F3 "Temizle": the filters and the currency emptied; the type stays.
    // (The wait window of the runs took the activation offscreen.)
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    QTest::keyClick(&p, Qt::Key_F3);
    EXPECT_TRUE(adi->text().isEmpty());
    EXPECT_TRUE(evrak->text().isEmpty());
    EXPECT_EQ(para->currentIndex(), -1);
    EXPECT_EQ(p.analizTipi(), 2);
    // The refused run leaves the last result on screen.
    const int onceki = mesajlar.metinler().size();
    p.Filtrele();
    EXPECT_EQ(mesajlar.metinler().size(), onceki + 1);
    EXPECT_EQ(p.donemler().recordCount(), 1);
}
