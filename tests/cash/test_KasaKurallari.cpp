// The cash book on real databases: the rules every cash row obeys (the
// mirrored rows of "Nakit" account movements included), the checks and the
// link protection of the cash card, the numbering, and the report's totals
// per currency with the carried-over balance and its bound filters.
#include "KasaFixture.h"

#include "cash/KasaRaporu.h"
#include "data/PencereKaydi.h"
#include "platform/dataset/Query.h"

#include <QObject>

namespace {

// Marks the cash card as open for the lifetime of the object: its checks apply.
class AcikKart {
public:
    AcikKart() { Pencereler().acildi(PencereAdi::KasaHareketKarti, &nesne_); }
    ~AcikKart() { Pencereler().kapandi(&nesne_); }

private:
    QObject nesne_;
};

const QDate Dun(2025, 3, 9), Bugun(2025, 3, 10);

}  // namespace

class KasaKuralTest : public KasaTest {
protected:
    TabloVeriSeti& kasa() { return genel->KasaHr_Ds; }
    void kasaAc()
    {
        kasa().close();
        kasa().sql() = QStringList{QStringLiteral("SELECT * FROM KASAHR ORDER BY BLKHKODU")};
        kasa().open();
    }
    QVariant kolon(int anahtar, const char* ad)
    {
        return gozcu(QStringLiteral("SELECT %1 FROM KASAHR WHERE BLKHKODU=?").arg(QLatin1String(ad)), {anahtar});
    }
    KasaToplamlari toplamlar(const KasaFiltresi& f)
    {
        return KasaToplamlariHesapla(genel->Dental_Tr, f, yerelPara());
    }
    int listelenen(const KasaFiltresi& f)
    {
        Query q(genel->Dental_Tr);
        KasaSorgusuKur(q, f, 0, false);
        q.open();
        q.fetchAll();
        return q.recordCount();
    }
};

// A new row's defaults; the amount goes to the column of its kind and moves
// when the kind changes.
TEST_F(KasaKuralTest, TutarTuruneGoreGelirGider)
{
    kasaAc();
    kasa().append();
    EXPECT_EQ(kasa().field(QStringLiteral("TARIHI")).asDate(), QDate::currentDate());
    EXPECT_EQ(kasa().field(QStringLiteral("TUTAR_TURU")).asString(), QStringLiteral("1"));
    EXPECT_EQ(kasa().field(QStringLiteral("PARABIRIMI")).asString(), yerelPara());
    kasa().field(QStringLiteral("TUTARI")).setValue(50.0);
    kasa().post();
    const int anahtar = kasa().field(QStringLiteral("BLKHKODU")).asInt();
    EXPECT_EQ(anahtar, 101);
    EXPECT_EQ(kolon(anahtar, "TUTAR_GIDER").toDouble(), 50);
    EXPECT_TRUE(kolon(anahtar, "TUTAR_GELIR").isNull());

    kasa().edit();
    kasa().field(QStringLiteral("TUTAR_TURU")).setValue(QStringLiteral("2"));
    kasa().post();
    EXPECT_EQ(kolon(anahtar, "TUTAR_GELIR").toDouble(), 50);
    EXPECT_TRUE(kolon(anahtar, "TUTAR_GIDER").isNull());
    EXPECT_FALSE(kolon(anahtar, "DUZENLEYEN").toString().isEmpty());
}

// The mirror of a "Nakit" account movement carries the income / expense
// columns too, and the report counts it once, through every change of the
// movement; a movement of another kind takes its cash row away.
TEST_F(KasaKuralTest, NakitCariHareketiKasadaBirKezGorunur)
{
    genel->Cari_Ds.open();
    TabloVeriSeti& hr = genel->CariHr_Ds;
    hr.sql() = QStringList{QStringLiteral("SELECT * FROM CARIHR WHERE BLCRKODU=1")};
    hr.open();
    hr.append();
    CariBilgileriniAktar(*genel, hr);
    hr.field(QStringLiteral("ISLEM_TURU")).setValue(QStringLiteral("Nakit"));
    hr.field(QStringLiteral("TUTAR_TURU")).setValue(QStringLiteral("2"));
    hr.field(QStringLiteral("TUTARI")).setValue(100.0);
    hr.post();
    EXPECT_EQ(sayi(QStringLiteral("KASAHR"), QStringLiteral("TUTAR_GELIR=100 AND TUTAR_GIDER IS NULL")), 1);

    KasaFiltresi hepsi;
    EXPECT_EQ(listelenen(hepsi), 1);
    KasaToplamlari t = toplamlar(hepsi);
    ASSERT_EQ(t.rapor.size(), 1);
    EXPECT_EQ(t.rapor[0].gelir, 100);
    EXPECT_EQ(t.rapor[0].gider, 0);

    hr.edit();
    hr.field(QStringLiteral("TUTAR_TURU")).setValue(QStringLiteral("1"));
    hr.field(QStringLiteral("TUTARI")).setValue(150.0);
    hr.post();
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("KASAHR"), QStringLiteral("TUTAR_GIDER=150 AND TUTAR_GELIR IS NULL")), 1);
    t = toplamlar(hepsi);
    ASSERT_EQ(t.rapor.size(), 1);
    EXPECT_EQ(t.rapor[0].gelir, 0);
    EXPECT_EQ(t.rapor[0].gider, 150);
    EXPECT_EQ(t.rapor[0].bakiye(), -150);

    hr.edit();
    hr.field(QStringLiteral("ISLEM_TURU")).setValue(QStringLiteral("Havale"));
    hr.post();
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
    EXPECT_TRUE(toplamlar(hepsi).rapor.isEmpty());
}

// The card's checks, only while it is open: a mirror writing with the card
// closed is not asked for them.
TEST_F(KasaKuralTest, KartKontrolleri)
{
    AcikKart kart;
    kasaAc();
    kasa().append();
    kasa().field(QStringLiteral("TARIHI")).clear();
    EXPECT_THROW(kasa().post(), SessizIptal);
    kasa().field(QStringLiteral("TARIHI")).setValue(Bugun);
    kasa().field(QStringLiteral("TUTARI")).setValue(0.0);
    EXPECT_THROW(kasa().post(), SessizIptal);
    kasa().field(QStringLiteral("TUTARI")).setValue(-5.0);
    EXPECT_THROW(kasa().post(), SessizIptal);
    kasa().field(QStringLiteral("TUTARI")).setValue(12.5);
    kasa().field(QStringLiteral("PARABIRIMI")).setValue(QStringLiteral(" "));
    EXPECT_THROW(kasa().post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler(),
              (QStringList{QStringLiteral("İşlem tarihini giriniz..."), QStringLiteral("İşlem tutarını giriniz"),
                           QStringLiteral("İşlem tutarını giriniz"), QStringLiteral("Para birimini giriniz.")}));
    EXPECT_TRUE(kasa().isEditing());
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);

    // An unknown group: "Hayır" empties it and the row is saved.
    kasa().field(QStringLiteral("PARABIRIMI")).setValue(yerelPara());
    kasa().field(QStringLiteral("GRUBU")).setValue(QStringLiteral("Kira"));
    mesajlar.cevapEkle(Dugme::Hayir);
    kasa().post();
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Böyle bir grup kaydı bulunamadı... Şimdi eklemek ister misiniz?"));
    EXPECT_EQ(sayi(QStringLiteral("KASAHR"), QStringLiteral("GRUBU IS NULL AND TUTAR_GIDER=12.5")), 1);
    // A known group, compared in Turkish upper case, is kept as typed.
    yaz(QStringLiteral("INSERT INTO KASAGRUP (BLKGKODU, GRUP_ADI) VALUES (1, 'İŞÇİLİK')"));
    kasa().append();
    kasa().field(QStringLiteral("TUTARI")).setValue(3.0);
    kasa().field(QStringLiteral("GRUBU")).setValue(QStringLiteral("işçilik"));
    kasa().post();
    EXPECT_EQ(sayi(QStringLiteral("KASAHR"), QStringLiteral("GRUBU='işçilik'")), 1);
}

// A mirrored row in the card: refused when the settings say so, otherwise a
// warning whose default is "Hayır".
TEST_F(KasaKuralTest, CariyeBagliSatirKorunur)
{
    kasaYaz(5, Bugun, false, 80, yerelPara());
    yaz(QStringLiteral("UPDATE KASAHR SET BLCHKODU=9 WHERE BLKHKODU=5"));
    AcikKart kart;
    kasaAc();
    yaz(QStringLiteral("UPDATE AYAR SET KASA_ENT_MUD='0'"));
    genel->Ayar_Ds.close();
    EXPECT_THROW(kasa().edit(), SessizIptal);
    EXPECT_THROW(kasa().remove(), SessizIptal);
    ASSERT_EQ(mesajlar.metinler().size(), 2);
    EXPECT_EQ(mesajlar.metinler()[0], KasaBaglantiReddi());
    EXPECT_EQ(mesajlar.metinler()[1], KasaBaglantiReddi());

    yaz(QStringLiteral("UPDATE AYAR SET KASA_ENT_MUD='1'"));
    mesajlar.cevapEkle(Dugme::Hayir);
    EXPECT_THROW(kasa().edit(), SessizIptal);
    EXPECT_EQ(mesajlar.mesajlar().last().metin, KasaBaglantiSorusu());
    EXPECT_EQ(mesajlar.mesajlar().last().varsayilan, Dugme::Hayir);
    EXPECT_EQ(mesajlar.mesajlar().last().tur, MesajTuru::Uyari);
    EXPECT_FALSE(kasa().isEditing());
    mesajlar.cevapEkle(Dugme::Evet);
    kasa().edit();
    kasa().field(QStringLiteral("TUTARI")).setValue(90.0);
    kasa().post();
    EXPECT_EQ(kolon(5, "TUTAR_GELIR").toDouble(), 90);
}

// Cash document numbers: prefix + padded generator value, the settings'
// mirror moved forward; a typed number stays; an unreadable generator
// refuses the save and writes nothing.
TEST_F(KasaKuralTest, EvrakNumarasi)
{
    yaz(QStringLiteral("UPDATE AYAR SET KHOTONO='1', KHBASEK='KH', KHBASSAYI='4 Basamağa tamamla', KHSONEK=''"));
    uretec(QStringLiteral("KASA_EVRAKNO_GEN"), 6);
    genel->Ayar_Ds.close();
    kasaAc();
    kasa().append();
    kasa().field(QStringLiteral("TUTARI")).setValue(10.0);
    kasa().post();
    EXPECT_EQ(kasa().field(QStringLiteral("EVRAK_NO")).asString(), QStringLiteral("KH0007"));
    EXPECT_EQ(ayar(QStringLiteral("KHNO")).toDouble(), 8);
    kasa().append();
    kasa().field(QStringLiteral("TUTARI")).setValue(10.0);
    kasa().field(QStringLiteral("EVRAK_NO")).setValue(QStringLiteral("ELLE-1"));
    kasa().post();
    EXPECT_EQ(sayi(QStringLiteral("KASAHR"), QStringLiteral("EVRAK_NO='ELLE-1'")), 1);
    EXPECT_EQ(uretecDegeri(QStringLiteral("KASA_EVRAKNO_GEN")), 7);

    // The key procedure holds the generator: both go, on a fresh connection.
    genel.reset();
    yaz(QStringLiteral("DROP PROCEDURE SIRADAKI_DEGER"));
    yaz(QStringLiteral("DROP GENERATOR KASA_EVRAKNO_GEN"));
    genel = yeniGenel();
    kasaAc();
    kasa().append();
    kasa().field(QStringLiteral("TUTARI")).setValue(10.0);
    EXPECT_THROW(kasa().post(), SessizIptal);
    EXPECT_TRUE(mesajlar.metinler().last().contains(QStringLiteral("KASA_EVRAKNO_GEN")));
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 2);
    EXPECT_EQ(ayar(QStringLiteral("KHNO")).toDouble(), 8);
}

// Totals per currency: a currency with expenses only has income 0 and a
// negative balance (an empty sum is no empty balance); the local currency first.
TEST_F(KasaKuralTest, ParaBirimiToplamlariGiderYalniz)
{
    kasaYaz(1, Bugun, false, 100, yerelPara());
    kasaYaz(2, Bugun, true, 30, yerelPara());
    kasaYaz(3, Bugun, true, 40, QStringLiteral("$"));
    kasaYaz(4, Bugun, true, 2.5, QStringLiteral("$"));
    kasaYaz(5, Bugun, false, 7, QStringLiteral("€"));
    const KasaToplamlari t = toplamlar({});
    EXPECT_FALSE(t.acilisVar);
    ASSERT_EQ(t.rapor.size(), 3);
    EXPECT_EQ(t.rapor[0].hesap, yerelPara());
    EXPECT_EQ(t.rapor[0].bakiye(), 70);
    EXPECT_EQ(t.rapor[1].hesap, QStringLiteral("$"));
    EXPECT_EQ(t.rapor[1].gelir, 0);
    EXPECT_EQ(t.rapor[1].gider, 42.5);
    EXPECT_EQ(t.rapor[1].bakiye(), -42.5);
    EXPECT_EQ(t.rapor[2].gider, 0);
    EXPECT_EQ(t.rapor[2].bakiye(), 7);

    MemTable alt;
    KasaAltTablosuKur(alt);
    KasaToplamTablosuDoldur(alt, t.rapor, yerelPara());
    alt.locate(QStringLiteral("HESAP"), QStringLiteral("$"));
    EXPECT_FALSE(alt.field(QStringLiteral("GELIR")).isNull());
    EXPECT_EQ(alt.field(QStringLiteral("BAKIYE")).asDouble(), -42.5);
    EXPECT_FALSE(alt.field(QStringLiteral("KPB")).asBool());
}

// The daily and the general report of one day, after an earlier day: the
// opening totals are the same, the carry-over joins the totals only when
// asked, and a currency with rows only before the day appears with it.
TEST_F(KasaKuralTest, DevirIkiGun)
{
    kasaYaz(1, Dun, false, 800, yerelPara());
    kasaYaz(2, Dun, true, 300, yerelPara());
    kasaYaz(3, Dun, false, 25, QStringLiteral("$"));
    kasaYaz(4, Bugun, false, 100, yerelPara());
    kasaYaz(5, Bugun, true, 30, yerelPara());

    KasaFiltresi gunluk;
    gunluk.tarihIlk = gunluk.tarihSon = Bugun;
    KasaToplamlari t = toplamlar(gunluk);
    EXPECT_EQ(listelenen(gunluk), 2);
    ASSERT_TRUE(t.acilisVar);
    ASSERT_EQ(t.acilis.size(), 2);
    EXPECT_EQ(t.acilis[0].hesap, yerelPara());
    EXPECT_EQ(t.acilis[0].gelir, 800);
    EXPECT_EQ(t.acilis[0].gider, 300);
    EXPECT_EQ(t.acilis[0].bakiye(), 500);
    ASSERT_EQ(t.rapor.size(), 1);
    EXPECT_EQ(t.rapor[0].devir, 0);
    EXPECT_EQ(t.rapor[0].bakiye(), 70);

    KasaFiltresi genelRapor;
    genelRapor.tarihIlk = Bugun;
    genelRapor.devirEkle = true;
    t = toplamlar(genelRapor);
    ASSERT_EQ(t.rapor.size(), 2);
    EXPECT_EQ(t.rapor[0].devir, 500);
    EXPECT_EQ(t.rapor[0].gelir, 100);
    EXPECT_EQ(t.rapor[0].gider, 30);
    EXPECT_EQ(t.rapor[0].bakiye(), 570);
    EXPECT_EQ(t.rapor[1].hesap, QStringLiteral("$"));
    EXPECT_EQ(t.rapor[1].gelir, 0);
    EXPECT_EQ(t.rapor[1].devir, 25);
    EXPECT_EQ(t.rapor[1].bakiye(), 25);

    // Without a from-date: no opening totals and no carry-over.
    KasaFiltresi tarihsiz;
    tarihsiz.devirEkle = true;
    t = toplamlar(tarihsiz);
    EXPECT_FALSE(t.acilisVar);
    EXPECT_TRUE(t.acilis.isEmpty());
    ASSERT_EQ(t.rapor.size(), 2);
    EXPECT_EQ(t.rapor[0].devir, 0);
    EXPECT_EQ(t.rapor[0].bakiye(), 570);
}

// Typed filter values are bound, compared in Turkish upper case; quotes and
// LIKE wildcards are plain characters.
TEST_F(KasaKuralTest, FiltrelerBaglanir)
{
    kasaYaz(1, Bugun, false, 10, yerelPara(), QStringLiteral("Çeşme"), QStringLiteral("ıslak'kod"),
            QStringLiteral("A%1"), QStringLiteral("İlker"), QStringLiteral("şule"));
    kasaYaz(2, Bugun, true, 20, yerelPara(), QStringLiteral("Kira"), QStringLiteral("ISLAK"), QStringLiteral("AB1"),
            QStringLiteral("Ayşe"), QStringLiteral("Ayşe"));
    kasaYaz(3, Bugun, true, 300, yerelPara());
    struct Durum {
        const char* ad;
        std::function<void(KasaFiltresi&)> kur;
        int beklenen;
    };
    const Durum durumlar[] = {
        {"grup Türkçe büyük harf", [](KasaFiltresi& f) { f.grubu = QStringLiteral("çeşme"); }, 1},
        {"grup boşluk = hepsi", [](KasaFiltresi& f) { f.grubu = QStringLiteral(" "); }, 3},
        {"özel kod tırnaklı", [](KasaFiltresi& f) { f.ozelKodu = QStringLiteral("ISLAK'"); }, 1},
        {"özel kod ile başlar, ı büyük I", [](KasaFiltresi& f) { f.ozelKodu = QStringLiteral("ıslak"); }, 2},
        {"özel kod ı ile I ayrı", [](KasaFiltresi& f) { f.ozelKodu = QStringLiteral("islak"); }, 0},
        {"evrak no yüzde düz", [](KasaFiltresi& f) { f.evrakNo = QStringLiteral("a%"); }, 1},
        {"evrak no ile başlar", [](KasaFiltresi& f) { f.evrakNo = QStringLiteral("a"); }, 2},
        {"kaydeden içerir", [](KasaFiltresi& f) { f.kaydeden = QStringLiteral("ilk"); }, 1},
        {"düzenleyen içerir", [](KasaFiltresi& f) { f.duzenleyen = QStringLiteral("ŞU"); }, 1},
        {"tür gider", [](KasaFiltresi& f) { f.tutarTuru = QStringLiteral("1"); }, 2},
        {"tutar aralığı", [](KasaFiltresi& f) { f.tutarMin = 15; f.tutarMax = 25; }, 1},
        {"bil kodu aralığı", [](KasaFiltresi& f) { f.bilIlk = QStringLiteral("2"); f.bilSon = QStringLiteral("3"); }, 2},
        {"tarih aralığı dışı", [](KasaFiltresi& f) { f.tarihIlk = Bugun.addDays(1); }, 0},
    };
    for (const Durum& d : durumlar) {
        KasaFiltresi f;
        d.kur(f);
        EXPECT_EQ(listelenen(f), d.beklenen) << d.ad;
        double gelir = 0, gider = 0;
        for (const KasaToplami& s : toplamlar(f).rapor) {
            gelir += s.gelir;
            gider += s.gider;
        }
        EXPECT_EQ(gelir + gider > 0, d.beklenen > 0) << d.ad;
    }
    KasaFiltresi bozuk;
    bozuk.bilIlk = QStringLiteral("1 OR 1=1");
    EXPECT_THROW(listelenen(bozuk), VeriSetiHatasi);
}
