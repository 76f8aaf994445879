// The invoice arithmetic on its own, and the invoice rules on a real
// laboratory database: what a save writes, replaces and marks as one unit of
// work, what a delete removes, and what is refused.

#include "invoicing/FaturaFixture.h"
#include "invoicing/KdvHesabi.h"

#include "data/GenelMesaj.h"
#include "data/PencereKaydi.h"
#include "reports/RaporBaglama.h"
#include "reports/RaporTanimi.h"
#include "reports/RaporFixture.h"

#include "jobs/DemoLaboratuvari.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

KdvSatirGirdisi kalem(double miktar, double fiyat, const char* para, double oran)
{
    KdvSatirGirdisi g;
    g.miktar = miktar;
    g.fiyat = fiyat;
    g.paraBirimi = QString::fromUtf8(para);
    g.kdvOrani = oran;
    return g;
}

}  // namespace

// The figures the invoice stores, exactly, in both modes.
TEST(KdvHesabi, Durumlar)
{
    struct Durum {
        const char* ad;
        KdvDurumu durum;
        QList<KdvSatirGirdisi> satirlar;
        double ara, kdv, genel;
        QList<double> oranlar, kdvler;
    };
    const Durum durumlar[] = {
        {"Hariç 2 x 50 at 18", KdvDurumu::Haric, {kalem(2, 50, "TL", 18)}, 100, 18, 118, {18}, {18}},
        {"Dahil 2 x 50 at 18", KdvDurumu::Dahil, {kalem(2, 50, "TL", 18)}, 84.75, 15.25, 100, {18}, {15.25}},
        {"two rates, 8 first", KdvDurumu::Haric, {kalem(1, 100, "TL", 18), kalem(1, 50, "TL", 8)}, 150, 22, 172,
         {8, 18}, {4, 18}},
        {"$ at 30.5", KdvDurumu::Haric, {kalem(1, 10, "$", 0)}, 305, 0, 305, {0}, {0}},
        {"€ at 35.1234", KdvDurumu::Haric, {kalem(3, 0.1, "€", 10)}, 10.54, 1.05, 11.59, {10}, {1.05}},
        {"a zero total", KdvDurumu::Haric, {kalem(0, 50, "TL", 18)}, 0, 0, 0, {18}, {0}},
        {"a negative total", KdvDurumu::Dahil, {kalem(1, -20, "TL", 18), kalem(1, 5, "TL", 8)}, 0, 0, 0, {8, 18},
         {0.37, 0}},
        // 0.1 + 0.2 summed as doubles would be 0.30000000000000004: a half
        // that must not tip 1.005 over (it rounds to even: 1.00).
        {"no binary residue", KdvDurumu::Haric, {kalem(1, 0.1, "TL", 0), kalem(1, 0.2, "TL", 0), kalem(1, 0.705, "TL", 0)},
         1.0, 0, 1.0, {0}, {0}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        KdvBaslik b;
        b.durum = d.durum;
        b.yerelPara = QStringLiteral("TL");
        b.dolarKur = 30.5;
        b.euroKur = 35.1234;
        b.basamak = 2;
        const KdvSonucu s = KdvHesapla(b, d.satirlar);
        EXPECT_EQ(s.araToplam, d.ara);
        EXPECT_EQ(s.toplamKdv, d.kdv);
        EXPECT_EQ(s.genelToplam, d.genel);
        ASSERT_EQ(s.tablo.size(), d.oranlar.size());
        for (int i = 0; i < s.tablo.size(); ++i) {
            EXPECT_EQ(s.tablo[i].oran, d.oranlar[i]);
            EXPECT_EQ(s.tablo[i].kdvTutar, d.kdvler[i]);
        }
    }
}

// What the lines show: the local amount, and the prices without VAT in mode "Dahil".
TEST(KdvHesabi, SatirDegerleri)
{
    KdvBaslik b;
    b.durum = KdvDurumu::Dahil;
    b.yerelPara = QStringLiteral("TL");
    b.dolarKur = 30.5;
    b.basamak = 2;
    const KdvSonucu s = KdvHesapla(b, {kalem(2, 50, "TL", 18), kalem(1, 10, "$", 18)});
    EXPECT_EQ(s.satirlar[0].kdvsizTutar, 84.75);
    EXPECT_EQ(s.satirlar[0].kdvsizFiyat, 42.37);
    EXPECT_EQ(s.satirlar[1].tutari, 10);
    EXPECT_EQ(s.satirlar[1].kpbKarsilik, 305);
    EXPECT_NEAR(s.tablo[0].matrah, 405 / 1.18, 1e-9);
    EXPECT_EQ(s.tablo[0].aciklama, QStringLiteral("KDV %18"));
    b.durum = KdvDurumu::Haric;
    const KdvSonucu h = KdvHesapla(b, {kalem(2, 50, "TL", 18)});
    EXPECT_EQ(h.satirlar[0].kdvsizFiyat, 50);
    EXPECT_EQ(h.satirlar[0].kdvsizTutar, 100);
}

TEST(KdvHesabi, EksikKur)
{
    KdvBaslik b;
    b.yerelPara = QStringLiteral("TL");
    b.euroKur = 35;
    EXPECT_THAT(EksikKurMesaji(b, {kalem(1, 10, "$", 18)}).toStdString(), HasSubstr("USD"));
    b.euroKur = 0;
    b.dolarKur = 30;
    EXPECT_THAT(EksikKurMesaji(b, {kalem(1, 10, "TL", 18), kalem(1, 10, "€", 18)}).toStdString(), HasSubstr("EURO"));
    EXPECT_TRUE(EksikKurMesaji(b, {kalem(1, 10, "TL", 18), kalem(1, 10, "$", 18)}).isEmpty());
}

// A manual sales invoice with the movement setting on: one debit movement of
// the invoice's own account whatever account is current, exactly one after
// every save, none once the setting is off, and nothing left after a delete.
TEST_F(FaturaTest, SatisFaturasiCariHareketi)
{
    ayarDegistir(*genel, QStringLiteral("SATISEK"), QStringLiteral("1"));
    FaturaDuzenleme d(*genel, false);
    d.yeni(2);
    fatura("KDVDURUM").setValue(KdvDurumuYaz(KdvDurumu::Haric));
    d.satirEkle(satir(QStringLiteral("Zirkon Kron"), 2, 50));
    TabloAcKonumla(genel->Cari_Ds, QStringLiteral("CARI"), QStringLiteral("BLCRKODU"), 1);  // another account current
    d.kaydet();
    const double f = d.faturaKodu();
    EXPECT_EQ(hareketSayisi(f), 1);
    // The number comes from the invoice numbering.
    const QString no = gozcu(QStringLiteral("SELECT FATURA_NO FROM FATURA WHERE BLKODU=?"), {f}).toString();
    EXPECT_FALSE(no.trimmed().isEmpty());
    EXPECT_EQ(satirlar(QStringLiteral("SELECT BLCRKODU, CR_GRUBU, CR_OZELKODU, TUTAR_BRC, COALESCE(TUTAR_ALC, 0), "
                                      "ISLEM_TURU, EVRAK_NO FROM CARIHR WHERE BLFTKODU=?"),
                       {f}),
              QStringLiteral("2/İZMİR/OK2/118/0/Fatura/") + no);

    // A second movement of the invoice left by an older program: every one goes.
    yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, BLFTKODU, TUTAR_BRC, PARABIRIMI, TUTAR_TURU, TUTARI) "
                       "VALUES (9000, 2, ?, 5, 'TL', '1', 5)"),
        {f});
    d.satirEkle(satir(QStringLiteral("Gece Plağı"), 1, 100));
    d.kaydet();
    d.duzenlemeyeAl();
    d.kaydet();
    EXPECT_EQ(hareketSayisi(f), 1);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT TUTAR_BRC FROM CARIHR WHERE BLFTKODU=?"), {f}).toDouble(), 236);

    ayarDegistir(*genel, QStringLiteral("SATISEK"), QStringLiteral("0"));
    d.duzenlemeyeAl();
    d.kaydet();
    EXPECT_EQ(hareketSayisi(f), 0) << "switching the setting off removes the stale movement";

    ayarDegistir(*genel, QStringLiteral("SATISEK"), QStringLiteral("1"));
    d.duzenlemeyeAl();
    d.kaydet();
    mesajlar.cevapEkle(Dugme::Evet);
    d.sil();
    EXPECT_EQ(faturaSayisi(), 0);
    EXPECT_EQ(faturaSatiri(f), 0);
    EXPECT_EQ(hareketSayisi(f), 0);
    EXPECT_EQ(sayi(QStringLiteral("DELETE_LOG"), QStringLiteral("TABLO='FATURA' AND KODU='%1'").arg(no)), 1);
    EXPECT_TRUE(butunluk().tamam()) << butunluk().hatalar.join(QLatin1Char('\n')).toStdString();
}

// A purchase invoice writes one stock row per line and a credit movement;
// saving it again replaces both.
TEST_F(FaturaTest, AlisFaturasiStokVeCari)
{
    ayarDegistir(*genel, QStringLiteral("STOKALISFATURASI"), QStringLiteral("1"));
    ayarDegistir(*genel, QStringLiteral("DOLARKUR"), 30.5);
    FaturaDuzenleme d(*genel, true);
    d.yeni(1);
    fatura("FATURA_NO").setValue(QStringLiteral("A-1"));
    fatura("KDVDURUM").setValue(KdvDurumuYaz(KdvDurumu::Haric));
    d.satirEkle(satir(QStringLiteral("ZR-01  Zirkonyum Blok"), 2, 50, {}, 18, 1));
    d.satirEkle(satir(QStringLiteral("IM-01  İmplant Dayanağı"), 1, 10, QStringLiteral("$"), 8, 2));
    d.kaydet();
    const double f = d.faturaKodu();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT ALISFATURASI FROM FATURA WHERE BLKODU=?"), {f}).toString(),
              QStringLiteral("1"));
    EXPECT_EQ(stokSatiri(f), 2);
    EXPECT_EQ(satirlar(QStringLiteral("SELECT STOK_KODU, GIREN, KURTUTARI, EVRAKNO FROM STOK_HR WHERE BLFTKODU=? "
                                      "ORDER BY BLSTKODU"),
                       {f}),
              QStringLiteral("ZR-01/2/1/A-1 IM-01/1/30.5/A-1"));
    // 100 + 305 net, 18 + 24.4 VAT.
    EXPECT_EQ(satirlar(QStringLiteral("SELECT TUTAR_TURU, TUTAR_ALC FROM CARIHR WHERE BLFTKODU=?"), {f}),
              QStringLiteral("2/447.4"));

    genel->FaturaHr_Ds.first();
    d.duzenlemeyeAl();
    genel->FaturaHr_Ds.edit();
    genel->FaturaHr_Ds.field(QStringLiteral("MIKTAR")).setValue(4);
    d.kaydet();
    EXPECT_EQ(stokSatiri(f), 2);
    EXPECT_EQ(hareketSayisi(f), 1);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT GIREN FROM STOK_HR WHERE BLFTKODU=? AND BLSTKODU=1"), {f}).toDouble(), 4);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT TUTAR_ALC FROM CARIHR WHERE BLFTKODU=?"), {f}).toDouble(), 565.4);

    mesajlar.cevapEkle(Dugme::Evet);
    d.sil();
    EXPECT_EQ(stokSatiri(f) + hareketSayisi(f) + faturaSatiri(f) + faturaSayisi(), 0);
}

// Refusals leave nothing committed and the invoice in edit.
TEST_F(FaturaTest, Retler)
{
    ayarDegistir(*genel, QStringLiteral("FTOTONO"), QStringLiteral("0"));
    FaturaDuzenleme d(*genel, false);
    d.yeni(1);
    d.satirEkle(satir(QStringLiteral("Kron"), 1, 10));
    EXPECT_THROW(d.kaydet(), SessizIptal);
    EXPECT_THAT(mesajlar.metinler().join(QLatin1Char('|')).toStdString(), HasSubstr("Fatura numarasını giriniz"));
    EXPECT_TRUE(d.duzenlemede());

    mesajlar.temizle();
    fatura("FATURA_NO").setValue(QStringLiteral("S-9"));
    fatura("EUROKUR").setValue(0);
    d.satirEkle(satir(QStringLiteral("Kron"), 1, 10, QStringLiteral("€")));
    EXPECT_THROW(d.kaydet(), SessizIptal);
    EXPECT_THAT(mesajlar.metinler().join(QLatin1Char('|')).toStdString(), HasSubstr("EURO"));
    EXPECT_EQ(faturaSayisi() + sayi(QStringLiteral("FATURAHR")), 0);
    fatura("EUROKUR").setValue(35);
    d.kaydet();
    EXPECT_EQ(faturaSayisi(), 1);
    EXPECT_EQ(sayi(QStringLiteral("FATURAHR")), 2);

    // Jobs of two doctors on one invoice.
    const double a = isYaz(1, QStringLiteral("IS-A"), {{QStringLiteral("Kron"), 1, 10}});
    const double b = isYaz(2, QStringLiteral("IS-B"), {{QStringLiteral("Kron"), 1, 10}});
    FaturaDuzenleme toplu(*genel, false);
    mesajlar.temizle();
    EXPECT_THROW(toplu.islerdenOlustur({a, b}), SessizIptal);
    EXPECT_THAT(mesajlar.metinler().join(QLatin1Char('|')).toStdString(), HasSubstr("birden fazla hekime"));
}

// What a line shows without VAT in mode "Dahil": the price in its own
// currency, the amount from its local equivalent, each rounded once.
TEST_F(FaturaTest, SatirKdvsizDegerleri)
{
    FaturaDuzenleme d(*genel, false);
    d.yeni(1);
    fatura("KDVDURUM").setValue(KdvDurumuYaz(KdvDurumu::Dahil));
    fatura("DOLARKUR").setValue(30.5);
    TabloVeriSeti& hr = genel->FaturaHr_Ds;
    d.satirEkle(satir(QStringLiteral("Zirkon Kron"), 2, 50));
    EXPECT_EQ(hr.field(QStringLiteral("KDVSIZFIYAT")).asDouble(), 42.37);
    EXPECT_EQ(hr.field(QStringLiteral("KDVSIZTUTAR")).asDouble(), 84.75);
    d.satirEkle(satir(QStringLiteral("Köprü"), 1, 11.8, QStringLiteral("$")));
    EXPECT_EQ(hr.field(QStringLiteral("KPBKARSILIK")).asDouble(), 359.9);
    EXPECT_EQ(hr.field(QStringLiteral("KDVSIZFIYAT")).asDouble(), 10);
    EXPECT_EQ(hr.field(QStringLiteral("KDVSIZTUTAR")).asDouble(), 305);
}

// A line in a currency the invoice cannot convert (it would add nothing to
// the local total) is refused with a message naming it, typed by hand or
// carried from a job; the currencies the program knows are taken.
TEST_F(FaturaTest, TaninmayanParaBirimiReddedilir)
{
    FaturaDuzenleme d(*genel, false);
    d.yeni(1);
    fatura("DOLARKUR").setValue(30);
    fatura("EUROKUR").setValue(35);
    struct Durum {
        QString para;
        const char* mesaj;  // empty: taken
    };
    const QString yerel = yerelPara();
    for (const Durum& durum : {Durum{QStringLiteral("USD"), "\"USD\" tanınmıyor"},
                               Durum{yerel.toLower(), "tanınmıyor"},
                               Durum{QStringLiteral(" "), "para birimi boş"},
                               Durum{yerel, ""},
                               Durum{QStringLiteral("$"), ""},
                               Durum{QStringLiteral("€"), ""}}) {
        SCOPED_TRACE(durum.para.toStdString());
        mesajlar.temizle();
        TabloVeriSeti& hr = genel->FaturaHr_Ds;
        hr.append();
        hr.field(QStringLiteral("CINSI")).setValue(QStringLiteral("Kron"));
        hr.field(QStringLiteral("FIYAT")).setValue(10);
        hr.field(QStringLiteral("PARABIRIMI")).setValue(durum.para);
        if (*durum.mesaj) {
            EXPECT_THROW(hr.post(), SessizIptal);
            EXPECT_THAT(mesajlar.metinler().join(QLatin1Char('|')).toStdString(),
                        AllOf(HasSubstr(durum.mesaj), HasSubstr("Kron")));
            hr.cancel();
        } else {
            EXPECT_NO_THROW(hr.post());
            EXPECT_TRUE(mesajlar.metinler().isEmpty());
        }
    }
    fatura("FATURA_NO").setValue(QStringLiteral("P-1"));
    d.kaydet();
    EXPECT_EQ(satirlar(QStringLiteral("SELECT PARABIRIMI, KPBKARSILIK FROM FATURAHR ORDER BY BLKODU")),
              yerel + QStringLiteral("/10 $/300 €/350"));

    // A line an older program stored in its own code, with its local amount,
    // is not refused when the invoice is saved again with it changed.
    const double f = d.faturaKodu();
    yaz(QStringLiteral("INSERT INTO FATURAHR (BLKODU, BLFTKODU, CINSI, MIKTAR, FIYAT, PARABIRIMI, TUTARI, KPBKARSILIK, "
                       "KDVORANI) VALUES (900, ?, 'Eski', 1, 5, 'TRL', 5, 50, 18)"),
        {f});
    ASSERT_TRUE(d.ac(f));
    TabloVeriSeti& hr = genel->FaturaHr_Ds;
    ASSERT_TRUE(hr.locate(QStringLiteral("BLKODU"), 900));
    d.duzenlemeyeAl();
    hr.edit();
    hr.field(QStringLiteral("MIKTAR")).setValue(2);
    mesajlar.temizle();
    EXPECT_NO_THROW(d.kaydet());
    EXPECT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(satirlar(QStringLiteral("SELECT MIKTAR, PARABIRIMI, KPBKARSILIK FROM FATURAHR WHERE BLKODU=900")),
              QStringLiteral("2/TRL/50"));

    // A job line in a currency the invoice cannot take (left by an older
    // program, or the local symbol changed since): the bulk invoice is
    // refused whole, nothing of it stays or is committed later, and the job
    // stays unmarked.
    const double is = isYaz(1, QStringLiteral("IS-USD"), {{QStringLiteral("Kron"), 1, 10}, {QStringLiteral("Köprü"), 1, 20}});
    yaz(QStringLiteral("UPDATE ISLEM_DETAY SET PARABIRIMI='USD' WHERE BLISLEMKODU=? AND ISLEMTANIMI='Köprü'"), {is});
    const qint64 satirSayisi = sayi(QStringLiteral("FATURAHR"));
    FaturaDuzenleme toplu(*genel, false);
    mesajlar.temizle();
    EXPECT_THROW(toplu.islerdenOlustur({is}), SessizIptal);
    EXPECT_THAT(mesajlar.metinler().join(QLatin1Char('|')).toStdString(),
                AllOf(HasSubstr("Köprü"), HasSubstr("\"USD\" tanınmıyor")));
    EXPECT_FALSE(toplu.duzenlemede());
    ilgisizKayit(*genel);
    EXPECT_EQ(faturaSayisi(), 1);
    EXPECT_EQ(sayi(QStringLiteral("FATURAHR")), satirSayisi);
    EXPECT_EQ(faturalandi(is), QStringLiteral("0"));
}

// Three finished jobs of one doctor on one invoice: their lines, their codes,
// no account movement, all three marked by the same save; the job postings
// still agree with the accounts.
TEST_F(FaturaTest, TopluFaturaIsleriIsaretler)
{
    ayarDegistir(*genel, QStringLiteral("SATISEK"), QStringLiteral("1"));
    const QList<double> isler{isYaz(1, QStringLiteral("IS-1"), {{QStringLiteral("Zirkon Kron"), 2, 100}}),
                              isYaz(1, QStringLiteral("IS-2"), {{QStringLiteral("Köprü"), 1, 50},
                                                               {QStringLiteral("Gece Plağı"), 1, 30}}),
                              isYaz(1, QStringLiteral("IS-3"), {{QStringLiteral("Kron"), 1, 20}})};
    FaturaDuzenleme d(*genel, false);
    d.islerdenOlustur(isler);
    fatura("FATURA_NO").setValue(QStringLiteral("T-1"));
    for (double is : isler)
        EXPECT_EQ(faturalandi(is), QStringLiteral("0")) << "nothing is marked before the save";
    d.kaydet();
    const double f = d.faturaKodu();
    EXPECT_EQ(satirlar(QStringLiteral("SELECT OTOFATURA, ACIKLAMA, TOPLAM_GENEL FROM FATURA WHERE BLKODU=?"), {f}),
              QStringLiteral("1/IS-1,IS-2,IS-3/300"));
    EXPECT_EQ(faturaSatiri(f), 4);
    EXPECT_EQ(hareketSayisi(f), 0);
    for (double is : isler)
        EXPECT_EQ(faturalandi(is), QStringLiteral("1"));
    EXPECT_TRUE(butunluk().tamam()) << butunluk().hatalar.join(QLatin1Char('\n')).toStdString();

    // Opened again, an invoice made from jobs stays in jobs mode: no movement.
    FaturaDuzenleme tekrar(*genel, false);
    ASSERT_TRUE(tekrar.ac(f));
    EXPECT_TRUE(tekrar.islerModu());
    tekrar.duzenlemeyeAl();
    tekrar.kaydet();
    EXPECT_EQ(hareketSayisi(f), 0);
}

// The codes of many jobs are cut to the description's 300 characters.
TEST_F(FaturaTest, UzunIsKodlariKesilir)
{
    QList<double> isler;
    for (int i = 0; i < 12; ++i)
        isler << isYaz(1, QStringLiteral("UZUN-IS-KODU-%1-").arg(i, 2, 10, QLatin1Char('0')).leftJustified(30, u'X'),
                       {{QStringLiteral("Kron"), 1, 10}});
    FaturaDuzenleme d(*genel, false);
    d.islerdenOlustur(isler);
    fatura("FATURA_NO").setValue(QStringLiteral("T-2"));
    d.kaydet();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT CHAR_LENGTH(ACIKLAMA) FROM FATURA")).toInt(), 300);
}

// A failure after the lines are written takes back the whole save: no
// invoice, line, stock row or movement, and the jobs stay unmarked.
TEST_F(FaturaTest, HataHicbirSeyBirakmaz)
{
    ayarDegistir(*genel, QStringLiteral("STOKALISFATURASI"), QStringLiteral("1"));
    const double is = isYaz(1, QStringLiteral("IS-9"), {{QStringLiteral("Kron"), 1, 10}});
    bool boz = false;
    // After the invoice's own writes, the last rule of its save fails.
    GeciciKurulum kesici([&boz](TD_Genel& g) {
        g.Fatura_Ds.kurallar.afterPost.ekle([&boz](TabloVeriSeti&) {
            if (boz)
                throw std::runtime_error("disk dolu");
        });
    });
    genel = yeniGenel();
    kartAc(*genel, kart, 1);
    struct Durum {
        const char* ad;
        bool alis;
    };
    for (const Durum& durum : {Durum{"bulk sales", false}, Durum{"purchase", true}}) {
        SCOPED_TRACE(durum.ad);
        FaturaDuzenleme d(*genel, durum.alis);
        if (durum.alis) {
            d.yeni(1);
            d.satirEkle(satir(QStringLiteral("ZR-01"), 2, 50, {}, 18, 1));
        } else {
            d.islerdenOlustur({is});
        }
        fatura("FATURA_NO").setValue(QStringLiteral("H-1"));
        boz = true;
        EXPECT_ANY_THROW(d.kaydet());
        boz = false;
        EXPECT_EQ(faturaSayisi() + sayi(QStringLiteral("FATURAHR")) + sayi(QStringLiteral("STOK_HR")) +
                      sayi(QStringLiteral("CARIHR"), QStringLiteral("BLFTKODU>0")),
                  0);
        EXPECT_EQ(faturalandi(is), QStringLiteral("0"));
        // An unrelated save afterwards commits nothing of it either.
        d.iptal();
        ilgisizKayit(*genel);
        EXPECT_EQ(faturaSayisi() + sayi(QStringLiteral("FATURAHR")), 0);
    }
}

// Deleting takes the invoice's row lock before anything: while another
// workstation edits the invoice, the delete fails and the lines, stock rows
// and movement stay.
TEST_F(FaturaTest, SilmeOnceKilitAlir)
{
    ayarDegistir(*genel, QStringLiteral("STOKALISFATURASI"), QStringLiteral("1"));
    FaturaDuzenleme d(*genel, true);
    d.yeni(1);
    fatura("FATURA_NO").setValue(QStringLiteral("K-1"));
    d.satirEkle(satir(QStringLiteral("ZR-01"), 2, 50, {}, 18, 1));
    d.kaydet();
    const double f = d.faturaKodu();

    auto obur = yeniGenel();
    {
        FaturaDuzenleme oburDuzenleme(*obur, true);
        ASSERT_TRUE(oburDuzenleme.ac(f));
        oburDuzenleme.duzenlemeyeAl();  // holds the row lock
        mesajlar.cevapEkle(Dugme::Evet);
        EXPECT_ANY_THROW(d.sil());
        EXPECT_EQ(faturaSayisi(), 1);
        EXPECT_EQ(faturaSatiri(f), 1);
        EXPECT_EQ(stokSatiri(f), 1);
        EXPECT_EQ(hareketSayisi(f), 1);
        oburDuzenleme.iptal();
    }
    mesajlar.cevapEkle(Dugme::Evet);
    d.sil();
    EXPECT_EQ(faturaSayisi() + faturaSatiri(f) + stokSatiri(f) + hareketSayisi(f), 0);
}

// The default designs of both print slots over a saved invoice: the form with
// its lines, the totals in the local currency and the total in words.
TEST_F(FaturaTest, VarsayilanTasarimlarYazdirir)
{
    ayarDegistir(*genel, QStringLiteral("DOLARKUR"), 30.5);
    struct Durum {
        const char* tasarim;
        bool alis;
        const char* baslik;
    };
    for (const Durum& durum : {Durum{"fatura.orp", false, "FATURA"}, Durum{"StokAlisFaturasi.orp", true, "ALIŞ FATURASI"}}) {
        SCOPED_TRACE(durum.tasarim);
        FaturaDuzenleme d(*genel, durum.alis);
        d.yeni(1);
        fatura("KDVDURUM").setValue(KdvDurumuYaz(KdvDurumu::Haric));
        d.satirEkle(satir(QStringLiteral("ZR-01  Zirkonyum Blok"), 2, 50, {}, 18, 1));
        d.satirEkle(satir(QStringLiteral("IM-01  İmplant Dayanağı"), 1, 10, QStringLiteral("$"), 18, 2));
        d.kaydet();
        const QString no = fatura("FATURA_NO").asString();
        raportest::Veriler v;
        v.tablolar[QStringLiteral("AYAR")] = &genel->Ayar_Ds;
        v.tablolar[QStringLiteral("FATURA")] = &genel->Fatura_Ds;
        v.tablolar[QStringLiteral("FATURAHR")] = &genel->FaturaHr_Ds;
        const RaporTanimi r =
            RaporDosyasiOku(QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/") + QLatin1String(durum.tasarim));
        ASSERT_TRUE(RaporuBagla(r, v.sorular()).tamam());
        const auto sayfalar = BantRaporuHazirla(r, v.sorular());
        const raportest::PdfMetni pdf(sayfalar);
        ASSERT_EQ(pdf.sayfaSayisi, 1);
        const QString metin = pdf.sayfa(1);
        EXPECT_TRUE(metin.contains(QString::fromUtf8(durum.baslik))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(no));
        EXPECT_TRUE(metin.contains(QStringLiteral("İmplant Dayanağı")));
        // 100 TL + 10 $ at 30.5: 405 net, 72.90 VAT, 477.90 in the local currency.
        EXPECT_TRUE(metin.contains(QStringLiteral("477,90"))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("Yalnız")));
        EXPECT_TRUE(metin.contains(QStringLiteral("Dörtyüzyetmişyedi"))) << metin.toStdString();
        const QString klasor = QStringLiteral("/work/artifacts/fatura");
        if (QDir().mkpath(klasor)) {
            const QString ad = QString::fromLatin1(durum.tasarim).section(QLatin1Char('.'), 0, 0);
            QFile::remove(klasor + QLatin1Char('/') + ad + QStringLiteral(".pdf"));
            QFile::copy(pdf.dosya, klasor + QLatin1Char('/') + ad + QStringLiteral(".pdf"));
            raportest::Calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                            QStringLiteral("80"), pdf.dosya, klasor + QLatin1Char('/') + ad});
        }
    }
}

// The demo laboratory's invoices follow the invoice rules: bulk invoices whose
// jobs are marked and which post nothing, manual ones with their debit, the
// purchase invoices with one line per stock row and their supplier's credit;
// the accounts still agree with the jobs.
TEST_F(FaturaTest, DemoFaturalariKurallarlaTutarli)
{
    QTemporaryDir klasor;
    DemoSecenekleri s;
    s.hekimSayisi = 12;
    s.isSayisi = 240;
    s.tohum = 7;
    s.bugun = QDate(2025, 6, 30);
    const QString yol = klasor.filePath(QStringLiteral("LAB"));
    DemoLaboratuvarOlustur(yol, s);
    fb::ConnectParams p = lab.dental();
    p.database = yol + QStringLiteral("/DENTAL.FDB");
    fb::Database db;
    db.attach(p);
    fb::Transaction tr(db);
    auto deger = [&](const char* sql) { return fb::scalar(tr, QString::fromUtf8(sql)).toLongLong(); };
    EXPECT_GT(deger("SELECT COUNT(*) FROM FATURA WHERE OTOFATURA = 1"), 0);
    EXPECT_GT(deger("SELECT COUNT(*) FROM FATURA WHERE OTOFATURA = 0 AND ALISFATURASI = '0'"), 0);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM FATURA F WHERE OTOFATURA = 1 AND EXISTS "
                    "(SELECT 1 FROM CARIHR C WHERE C.BLFTKODU = F.BLKODU)"),
              0);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM FATURA F WHERE OTOFATURA = 0 AND ALISFATURASI = '0' AND "
                    "(SELECT SUM(TUTAR_BRC) FROM CARIHR C WHERE C.BLFTKODU = F.BLKODU) IS DISTINCT FROM TOPLAM_GENEL"),
              0);
    EXPECT_EQ(deger("SELECT COUNT(*) FROM FATURA F WHERE ALISFATURASI = '1' AND ("
                    "(SELECT COUNT(*) FROM FATURAHR H WHERE H.BLFTKODU = F.BLKODU) <> "
                    "(SELECT COUNT(*) FROM STOK_HR S WHERE S.BLFTKODU = F.BLKODU) OR "
                    "(SELECT SUM(TUTAR_ALC) FROM CARIHR C WHERE C.BLFTKODU = F.BLKODU) IS DISTINCT FROM TOPLAM_GENEL)"),
              0);
    EXPECT_GT(deger("SELECT COUNT(*) FROM FATURA WHERE ALISFATURASI = '1'"), 0);
    EXPECT_GT(deger("SELECT COUNT(*) FROM ISLEM WHERE FATURALANDI = '1'"), 0);
    // Every invoiced job's code is in the description of an invoice made from jobs.
    EXPECT_EQ(deger("SELECT COUNT(*) FROM ISLEM I WHERE FATURALANDI = '1' AND NOT EXISTS (SELECT 1 FROM FATURA F "
                    "WHERE F.OTOFATURA = 1 AND F.BLCRKODU = I.BLCRKODU AND POSITION(I.ISLEMKODU IN F.ACIKLAMA) > 0)"),
              0);
    const IslemButunlukSonucu b = IslemButunlukKontrolu(tr);
    EXPECT_TRUE(b.tamam()) << b.hatalar.join('\n').toStdString();
    tr.commit();
    db.detach();
}
