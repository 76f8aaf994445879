// The job list and the procedure-line list in their four modes, driven
// offscreen on a real laboratory database: filtering, the lines and totals
// under the rows, the hand-offs to the job card and the invoice window, and
// the job card's "Önceki işlemleri".
#include "IslemKartiFixture.h"

#include "components/grid/OVRXDBGrid.h"
#include "components/window/OvDurumCubugu.h"
#include "data/GenelMesaj.h"
#include "jobs/ui/F_AltIslemU.h"
#include "jobs/ui/F_IslemU.h"
#include "jobs/ui/IslemListeAlanlari.h"
#include "components/window/OVFormHeader.h"
#include "jobs/ui/IslemPencereleri.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Query.h"
#include "support/PencereBekle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QStringList sutun(const TOVRXDBGrid& grid, const char* alan)
{
    const int kolon = grid.kolonBul(QLatin1String(alan));
    QStringList s;
    for (int i = 0; kolon >= 0 && i < grid.model()->rowCount(); ++i)
        s << grid.model()->index(i, kolon).data().toString();
    return s;
}

}  // namespace

class IslemListeTest : public IslemKartiTest {
protected:
    IslemListeTest()
    {
        isYaz(10, 1, QStringLiteral("Ayşe"), QDate(2026, 3, 1));
        isYaz(11, 1, QStringLiteral("Mehmet"), QDate(2026, 3, 2));
        isYaz(12, 2, QStringLiteral("AYŞEGÜL"), QDate(2026, 3, 3));
        yaz(QStringLiteral("UPDATE ISLEM SET HASTATCNO='12345678901', FATURALANDI=NULL WHERE BLKODU=12"));
        satirYaz(100, 10, QStringLiteral("Zirkon Kron"), 2, 100, yerelPara());
        satirYaz(101, 10, QStringLiteral("Köprü"), 1, 50, QStringLiteral("$"));
        satirYaz(102, 12, QStringLiteral("Zirkon Kron"), 1, 100, yerelPara());
        satirYaz(103, 11, QStringLiteral("Gece Plağı"), 3, 10, QStringLiteral("€"));
    }
    ~IslemListeTest() override { genel->CariAra_Q.close(); }

    template <class W>
    static void yazAlan(W& w, const char* ad, const QString& metin)
    {
        auto* e = qobject_cast<QLineEdit*>(w.alan(QLatin1String(ad)));
        ASSERT_NE(e, nullptr) << ad;
        e->setText(metin);
    }
};

// Typed Turkish text filters the jobs; the current job's lines and the listed
// jobs' totals per currency follow; the count comes once the rows are shown.
TEST_F(IslemListeTest, IsListesiFiltrelerSatirlarVeToplamlar)
{
    TF_IslemF w(*genel, TF_IslemF::Mod::Arama);
    w.show();
    olaylar();
    EXPECT_EQ(w.yazdirmaAnahtari(), QStringLiteral("F_IslemF_ToolButtonYazdir"));
    EXPECT_EQ(w.sekmeler()->tabText(1), QStringLiteral("Aralıklar"));

    yazAlan(w, "HastaAdi", QStringLiteral("ayşe"));
    bool hazir = false;
    QObject::connect(&w, &TF_IslemF::toplamlarHazir, [&] { hazir = true; });
    w.Filtrele();
    EXPECT_EQ(sutun(*w.grid(), "HASTAADI"), (QStringList{QStringLiteral("Ayşe"), QStringLiteral("AYŞEGÜL")}));
    EXPECT_EQ(sutun(*w.satirGridi(), "ISLEMTANIMI"), (QStringList{QStringLiteral("Zirkon Kron"), QStringLiteral("Köprü")}));
    olaylar();
    ASSERT_TRUE(hazir);
    EXPECT_EQ(w.kayitSayisiMetni(), QStringLiteral("2"));
    // One row per currency, the local one first.
    EXPECT_EQ(sutun(*w.toplamGridi(), "PARABIRIMI"), (QStringList{yerelPara(), QStringLiteral("$")}));
    EXPECT_EQ(w.toplamlar().field(QStringLiteral("TOPLAM")).asDouble(), 300.0);

    // A move to another job shows its lines.
    w.grid()->setCurrentIndex(w.grid()->model()->index(1, 0));
    EXPECT_EQ(sutun(*w.satirGridi(), "ISLEMTANIMI"), QStringList{QStringLiteral("Zirkon Kron")});

    // "Kartını Aç": the card opens on the row's doctor and job, and the list comes back to it.
    qint64 acilanHekim = -1, acilanIs = -1;
    GeciciAcici kart(PencereAdi::IslemKarti, [&](TD_Genel&, const QVariantMap&) {
        acilanHekim = OpenKey;
        acilanIs = LocateKey;
    });
    w.KartiniAc();
    EXPECT_EQ(acilanHekim, 2);
    EXPECT_EQ(acilanIs, 12);
    EXPECT_EQ(w.liste().field(QStringLiteral("BLKODU")).asInt(), 12);
    EXPECT_EQ(sutun(*w.satirGridi(), "ISLEMTANIMI"), QStringList{QStringLiteral("Zirkon Kron")});

    // "Hepsi" clears the fields and lists every job; a filter that finds nothing empties the lines.
    w.Hepsi();
    EXPECT_EQ(w.liste().recordCount(), 3);
    yazAlan(w, "HastaAdi", QStringLiteral("yok'böyle"));
    w.Filtrele();
    olaylar();
    EXPECT_TRUE(w.liste().isEmpty());
    EXPECT_FALSE(w.satirlar().isOpen());
    EXPECT_EQ(w.toplamlar().recordCount(), 0);
    mesajlar.temizle();
    w.KartiniAc();
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Listelenmiş kayıt bulunamadı...")});
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}

// Bulk invoicing: one doctor, its uninvoiced jobs, the selected jobs' keys
// handed to the invoice window; without that window the button says why.
TEST_F(IslemListeTest, TopluFaturalandirma)
{
    {
        TF_IslemF yok(*genel, TF_IslemF::Mod::TopluFatura);
        auto* b = yok.findChild<QPushButton*>(QStringLiteral("SeciliIslemleriFaturalandir"));
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(b->toolTip().contains(QStringLiteral("Fatura penceresi")));
    }

    QVariantMap verilen;
    GeciciAcici fatura(PencereAdi::Fatura, [&](TD_Genel&, const QVariantMap& devir) { verilen = devir; });
    TF_IslemF w(*genel, TF_IslemF::Mod::TopluFatura);
    w.show();
    olaylar();
    EXPECT_EQ(w.baslik()->title(), QStringLiteral("Toplu İşlem Faturalandırma"));
    EXPECT_TRUE(qobject_cast<QCheckBox*>(w.alan(QStringLiteral("Faturalanmayanlar")))->isChecked());

    mesajlar.temizle();
    w.Filtrele();
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Öncelikle cariyi seçiniz.")});
    EXPECT_FALSE(w.liste().isOpen());

    // The doctor chosen through the search; "Temizle" keeps it.
    int hekim = 1;
    GeciciSecici arama(PencereAdi::CariArama, hekimSecici(hekim));
    w.CariKoduBul();
    w.Temizle();
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.alan(QStringLiteral("CariKodu")))->text(), QStringLiteral("CR1"));
    w.Filtrele();
    EXPECT_EQ(w.liste().recordCount(), 2);

    mesajlar.temizle();
    w.SeciliIslemleriFaturalandir();
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("En Az bir adet işlem seçmelisiniz.")});
    EXPECT_TRUE(verilen.isEmpty());

    w.TumunuSec();
    w.findChild<QPushButton*>(QStringLiteral("SeciliIslemleriFaturalandir"))->click();
    QVariantList isler = verilen.value(QStringLiteral("isler")).toList();
    std::sort(isler.begin(), isler.end(), [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(isler, (QVariantList{10.0, 11.0}));
    EXPECT_EQ(verilen.value(QStringLiteral("blcrkodu")).toInt(), 1);
    w.TumunuKaldir();
    EXPECT_TRUE(w.grid()->selectedRows().isEmpty());
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}

// The job card's "Önceki işlemleri" opens the list through the registry with
// the patient ID number, filtered at once.
TEST_F(IslemListeTest, OncekiIslemleriHastaTcNoIleAcar)
{
    const auto kaldir = qScopeGuard([] {
        Pencereler().kaydet(PencereAdi::IslemListesi, {});
        Pencereler().kaydet(PencereAdi::AltIslemListesi, {});
        Pencereler().kaydet(PencereAdi::IslemKarti, {});
    });
    IslemPencereleriniKaydet();
    bool goruldu = false;
    pencereGelince<TF_IslemF>([&](TF_IslemF* w) {
        olaylar();
        goruldu = true;
        EXPECT_TRUE(w->isMaximized());
        EXPECT_EQ(qobject_cast<QLineEdit*>(w->alan(QStringLiteral("HastaTcNo")))->text(), QStringLiteral("12345678901"));
        EXPECT_EQ(sutun(*w->grid(), "HASTAADI"), QStringList{QStringLiteral("AYŞEGÜL")});
        w->close();
    });
    EXPECT_TRUE(Pencereler().ac(PencereAdi::IslemListesi, *genel, {{QStringLiteral("tcNo"), QStringLiteral("12345678901")}}));
    EXPECT_TRUE(goruldu);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}

// The procedure-line list: one row per line, totals per currency (local
// first), the exact staff member; in the stock mode the current line's stock rows.
TEST_F(IslemListeTest, AltIslemListesiVeStokRaporu)
{
    yaz(QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME, ADI, SOYADI) VALUES (1, 'ALI', 'Ali', 'Usta')"));
    yaz(QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME, ADI, SOYADI) VALUES (2, 'ALI_2', 'Ali', 'Çırak')"));
    yaz(QStringLiteral("UPDATE ISLEM_DETAY SET PERSONEL_KODU='ALI' WHERE BLKODU=100"));
    yaz(QStringLiteral("UPDATE ISLEM_DETAY SET PERSONEL_KODU='ALI_2' WHERE BLKODU=101"));
    yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, GRUP) VALUES (1, 'Zirkon Kron', 'ZİRKON')"));
    yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, GRUP) VALUES (2, 'Zirkon Kron', 'SERAMİK')"));
    yaz(QStringLiteral("INSERT INTO STOK (BLSKKODU, STOK_KODU, STOK_ADI, BIRIMI) VALUES (1, 'ZR-01', 'Zirkon Blok', 'Adet')"));
    yaz(QStringLiteral("INSERT INTO STOK_HR (BLSHKODU, BLMASKODU, BLCRKODU, BLSTKODU, CIKAN, MIKTAR, FIYAT) "
                       "VALUES (1, 100, 1, 1, 2, 2, 40)"));

    {
        TF_AltIslemF w(*genel, TF_AltIslemF::Mod::Liste);
        w.show();
        olaylar();
        EXPECT_EQ(KutuTarihi(qobject_cast<QDateEdit*>(w.alan(QStringLiteral("KayitIlk")))),
                  QDate(QDate::currentDate().year(), 1, 1));
        EXPECT_EQ(w.yazdirmaAnahtari(), QStringLiteral("F_AltIslemF_ToolButtonYazdir"));
        EXPECT_FALSE(w.liste().isOpen());  // nothing until the user filters
        EXPECT_EQ(w.stokGridi(), nullptr);

        w.Hepsi();
        olaylar();
        // The line whose name is listed twice in the price list is there once.
        EXPECT_EQ(w.liste().recordCount(), 4);
        EXPECT_EQ(w.kayitSayisiMetni(), QStringLiteral("4"));
        const QStringList paralar = sutun(*w.toplamGridi(), "PARABIRIMI");
        ASSERT_EQ(paralar.size(), 3);
        EXPECT_EQ(paralar.first(), yerelPara());
        w.toplamlar().first();
        EXPECT_EQ(w.toplamlar().field(QStringLiteral("TOPLAM")).asDouble(), 300.0);
        EXPECT_EQ(w.toplamlar().field(QStringLiteral("ADET")).asDouble(), 3.0);

        auto* yapan = qobject_cast<QComboBox*>(w.alan(QStringLiteral("IslemiYapan")));
        ASSERT_NE(yapan, nullptr);
        ASSERT_GE(yapan->findText(QStringLiteral("ALI")), 0);
        yapan->setCurrentIndex(yapan->findText(QStringLiteral("ALI")));
        w.Filtrele();
        EXPECT_EQ(sutun(*w.grid(), "ISLEMTANIMI"), QStringList{QStringLiteral("Zirkon Kron")});
        EXPECT_EQ(sutun(*w.grid(), "PERADISOYADI"), QStringList{QStringLiteral("Ali Usta")});
    }
    {
        TF_AltIslemF w(*genel, TF_AltIslemF::Mod::StokRaporu);
        w.show();
        olaylar();
        EXPECT_EQ(w.yazdirmaAnahtari(), QStringLiteral("F_AltIslemF_ToolButtonYazdirStok"));
        w.Hepsi();
        ASSERT_NE(w.stokGridi(), nullptr);
        w.liste().first();
        // The stock rows follow the current line.
        const int satir100 = [&] {
            for (int r = 0; r < w.liste().recordCount(); ++r)
                if (w.liste().rowValue(r, w.liste().field(QStringLiteral("BLKODU")).index()).toInt() == 100)
                    return r;
            return -1;
        }();
        ASSERT_GE(satir100, 0);
        w.grid()->setCurrentIndex(w.grid()->model()->index(satir100, 0));
        EXPECT_EQ(sutun(*w.stokGridi(), "STOK_ADI1"), QStringList{QStringLiteral("Zirkon Blok")});
        EXPECT_EQ(w.stoklar().field(QStringLiteral("TOPLAMTUTAR")).asDouble(), 80.0);
        w.grid()->setCurrentIndex(w.grid()->model()->index(satir100 == 0 ? 1 : 0, 0));
        EXPECT_TRUE(w.stoklar().isEmpty());
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join(QLatin1Char('\n')).toStdString();
}
