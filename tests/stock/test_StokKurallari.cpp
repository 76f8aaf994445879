// The stock rules on the shared data module and the movement list's
// statements, on a real laboratory database.

#include "stock/StokFixture.h"

#include "data/PencereKaydi.h"
#include "jobs/IslemStokKurallari.h"
#include "platform/dataset/Query.h"
#include "stock/StokHareketSorgusu.h"
#include "stock/StokResmi.h"

#include <QImage>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

// Registers a window as open for the lifetime of the object.
class AcikPencere {
public:
    // Registers the window under the given name, using the address of nesne_ as its identity; the
    // destructor unregisters by that same pointer, so the name stays open exactly as long as this
    // object lives.
    explicit AcikPencere(const QString& ad) { Pencereler().acildi(ad, &nesne_); }
    ~AcikPencere() { Pencereler().kapandi(&nesne_); }

private:
    // Holds no data and is used only for its address; because QObject cannot be copied,
    // AcikPencere cannot be copied either, so the registered pointer never has to follow a copy.
    QObject nesne_;
};

}  // namespace

// Movements from the three writers: the list computes VAT only on prices
// that exclude it, and the totals and balance match hand-computed figures.
TEST_F(StokTest, ListeTutarlariVeToplamlar)
{
    // The last argument marks whether the invoice's prices include VAT; rows tied to invoice 1 are
    // split back out of a gross price, and rows tied to invoice 2 get VAT added on top.
    faturaYaz(1, 1, QStringLiteral("ALIS-1"), QStringLiteral("1"));  // prices include VAT
    faturaYaz(2, 1, QStringLiteral("ALIS-2"), QStringLiteral("2"));  // prices exclude VAT
    const QDate nisan(2024, 4, 1);
    // A row with no invoice is treated as net: 10 × 20 = 200, and 18% of that is 36, giving 236.
    hareketYaz(1, 1, StokGiren, 10, 20, 18, QDate(2024, 3, 1));                 // hand: in 10, 200 + 36
    // Gross price: 2 × 59 = 118 including VAT, so the net is 118 / 1.18 = 100 and the VAT is 18.
    hareketYaz(2, 1, StokGiren, 2, 59, 18, nisan, 1, 0, 1, QStringLiteral("ALIS-1"));  // 100 + 18 = 118
    // Net price: 2 × 50 = 100, VAT 18, total 118, which is the same total reached from the other
    // direction.
    hareketYaz(3, 1, StokGiren, 2, 50, 18, nisan, 2, 0, 1, QStringLiteral("ALIS-2"));  // 100 + 18 = 118
    hareketYaz(4, 1, StokCikan, 3, 30, 0, QDate(2024, 4, 5), 0, 77, 1);         // job line: out 3, 90
    // Card 2 and the document number with an apostrophe; this row is kept out of the card 1 list
    // and is used only by the filter cases below.
    hareketYaz(5, 2, StokCikan, 1, 35, 8, QDate(2024, 4, 6), 0, 0, 2, QStringLiteral("O'Brien"));

    Query liste(genel->Dental_Tr);
    StokHareketFiltresi f;
    // Lower case on purpose: the card's code is matched regardless of case.
    f.stokKodu = QStringLiteral("zr-01");
    StokHareketSorgusuKur(liste, f, 0, false);
    liste.open();
    struct Beklenen {
        double kdv, ara, toplam;
        const char* tur;
    };
    const Beklenen beklenen[] = {{36, 200, 236, "Giren"}, {18, 100, 118, "Giren"}, {18, 100, 118, "Giren"},
                                 {0, 90, 90, "Çıkan"}};
    // Only rows 1 to 4 belong to card 1, and with ordering 0 they come in the order the array
    // expects.
    ASSERT_EQ(liste.recordCount(), 4);
    for (const Beklenen& b : beklenen) {
        // Puts the row key into any failure message, so a mismatch names its row.
        SCOPED_TRACE(liste.field(QStringLiteral("BLSHKODU")).asInt());
        EXPECT_NEAR(liste.field(QStringLiteral("KDVTUTARI")).asDouble(), b.kdv, 1e-9);
        EXPECT_NEAR(liste.field(QStringLiteral("ARATUTAR")).asDouble(), b.ara, 1e-9);
        EXPECT_NEAR(liste.field(QStringLiteral("TOPLAMTUTAR")).asDouble(), b.toplam, 1e-9);
        EXPECT_EQ(liste.field(QStringLiteral("ISLEM_TURU_STR")).asString(), QString::fromUtf8(b.tur));
        liste.next();
    }
    // In = 10 + 2 + 2 = 14, out = 3, balance = 14 − 3 = 11; with more in than out, the direction
    // is "Giren".
    const StokBakiyesi kart1 = StokHareketToplamlari(genel->Dental_Tr, f);
    EXPECT_DOUBLE_EQ(kart1.giren, 14);
    EXPECT_DOUBLE_EQ(kart1.cikan, 3);
    EXPECT_DOUBLE_EQ(kart1.bakiye, 11);
    EXPECT_EQ(kart1.gcs, QStringLiteral("Giren"));

    // All cards; then filters that bind typed text: Turkish upper case in
    // the Turkish collation, an apostrophe, a day.
    const StokBakiyesi hepsi = StokHareketToplamlari(genel->Dental_Tr, {});
    // Without a filter, card 2's single outgoing unit joins in: out = 3 + 1 = 4.
    EXPECT_DOUBLE_EQ(hepsi.giren, 14);
    EXPECT_DOUBLE_EQ(hepsi.cikan, 4);
    struct Durum {
        const char* ad;
        std::function<void(StokHareketFiltresi&)> ayarla;
        double giren, cikan;
    };
    // Each case builds a fresh filter and gives the in and out totals expected over the five rows
    // above. For example, "one day" keeps only rows 2 and 3 (2 + 2 in), and "cards from 1 in
    // April" has no upper bounds, so rows 2 to 5 give 4 in and 3 + 1 out.
    const Durum durumlar[] = {
        {"name in Turkish lower case", [](StokHareketFiltresi& x) { x.stokAdi = QStringLiteral("implant"); }, 0, 1},
        {"apostrophe", [](StokHareketFiltresi& x) { x.evrakNo = QStringLiteral("o'brien"); }, 0, 1},
        {"one day", [](StokHareketFiltresi& x) { x.tarihIlk = x.tarihSon = QDate(2024, 4, 1); }, 4, 0},
        {"out only", [](StokHareketFiltresi& x) { x.islemTuru = StokCikan; }, 0, 4},
        {"accounts 1 to 1", [](StokHareketFiltresi& x) { x.bilCrKoduIlk = x.bilCrKoduSon = QStringLiteral("1"); }, 4, 3},
        {"cards 2 to 2", [](StokHareketFiltresi& x) { x.bilStKoduIlk = x.bilStKoduSon = QStringLiteral("2"); }, 0, 1},
        {"cards from 1 in April",
         [](StokHareketFiltresi& x) {
             x.bilStKoduIlk = QStringLiteral("1");
             x.tarihIlk = QDate(2024, 4, 1);
         },
         4, 4},
        {"stock group", [](StokHareketFiltresi& x) { x.stokGrubu = QStringLiteral("implant"); }, 0, 1},
        {"percent sign is a character", [](StokHareketFiltresi& x) { x.stokAdi = QStringLiteral("%"); }, 0, 0},
    };
    // For each case, the totals statement and the list statement are built from the same filter,
    // so each case checks both queries.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        StokHareketFiltresi x;
        d.ayarla(x);
        const StokBakiyesi b = StokHareketToplamlari(genel->Dental_Tr, x);
        EXPECT_DOUBLE_EQ(b.giren, d.giren);
        EXPECT_DOUBLE_EQ(b.cikan, d.cikan);
        // Uses a different ordering and the other flag than above; the check only compares
        // emptiness, so the list and the totals must agree on whether any row matches.
        StokHareketSorgusuKur(liste, x, 6, true);
        liste.open();
        EXPECT_EQ(liste.recordCount() > 0, d.giren + d.cikan > 0);
    }
    // An account bound that is not a number makes the totals throw VeriSetiHatasi rather than
    // return figures.
    StokHareketFiltresi harf;
    harf.bilShKoduIlk = QStringLiteral("1a");
    EXPECT_THROW(StokHareketToplamlari(genel->Dental_Tr, harf), VeriSetiHatasi);
}

// One card's movements are read through the movements' own card index, not
// by joining every movement to its card first; the totals join only the
// tables their filters read.
TEST_F(StokTest, KartSuzgeciHareketIndeksiniKullanir)
{
    // Joins the statement's lines, turns each :P<n> parameter into a positional "?" so a raw
    // statement can prepare it, starts the transaction if needed, and returns the engine's access
    // plan as text.
    const auto plan = [this](const StokHareketCumlesi& c) {
        QString sql = c.satirlar.join(QLatin1Char('\n'));
        sql.replace(QRegularExpression(QStringLiteral(":P\\d+")), QStringLiteral("?"));
        if (!genel->Dental_Tr.isActive())
            genel->Dental_Tr.start();
        return fb::Statement(genel->Dental_Tr, sql).plan().toStdString();
    };
    StokHareketFiltresi kart;
    kart.bilStKoduIlk = kart.bilStKoduSon = QStringLiteral("1");
    StokHareketFiltresi donem = kart;
    donem.tarihIlk = QDate(2024, 4, 1);
    donem.tarihSon = QDate(2024, 4, 30);
    StokHareketFiltresi kartlar;
    kartlar.bilStKoduIlk = QStringLiteral("1");
    kartlar.bilStKoduSon = QStringLiteral("2");
    // In a Firebird plan, "STOK_HR NATURAL" means a full scan of the movements; each card filter
    // must instead reach STOK_HR through one of its card indexes.
    const ::testing::Matcher<std::string> kartIndeksi =
        ::testing::AllOf(::testing::ContainsRegex("IX_STOK_HR_(BLSTKODU|KART_TARIH)"),
                         ::testing::Not(::testing::HasSubstr("STOK_HR NATURAL")));
    // One card, one card within a period, and a range of cards; each is checked for the totals
    // statement and for the list under orderings 0 and 6.
    for (const StokHareketFiltresi& f : {kart, donem, kartlar}) {
        EXPECT_THAT(plan(StokHareketToplamCumlesi(f)), kartIndeksi);
        for (int siralama : {0, 6})
            EXPECT_THAT(plan(StokHareketListeCumlesi(f, siralama, false)), kartIndeksi) << siralama;
    }
    // One card in date order: its rows in the order of the card's date index.
    EXPECT_THAT(plan(StokHareketListeCumlesi(kart, 6, false)), ::testing::HasSubstr("ORDER IX_STOK_HR_KART_TARIH"));
    // With no filter, the totals statement must not touch the account, invoice or card tables.
    // "STOK " ends in a space so that STOK_HR does not match.
    const std::string hepsi = plan(StokHareketToplamCumlesi({}));
    EXPECT_THAT(hepsi, ::testing::Not(::testing::ContainsRegex("CARI|FATURA|STOK ")));
    StokHareketFiltresi grup;
    grup.stokGrubu = QStringLiteral("Seramik");
    // A group filter needs the card table, read by index, but still no account table.
    EXPECT_THAT(plan(StokHareketToplamCumlesi(grup)),
                ::testing::AllOf(::testing::HasSubstr("STOK INDEX"), ::testing::Not(::testing::HasSubstr("CARI"))));
}

// In binary floating point, 0.1 + 0.2 − 0.3 leaves about 5.6e-17, not zero; the balance must be
// compared at money precision to come out as "Sıfır".
TEST_F(StokTest, BakiyeParaHassasiyetindeKarsilastirilir)
{
    hareketYaz(1, 1, StokGiren, 0.1, 1, 0, QDate(2024, 4, 1));
    hareketYaz(2, 1, StokGiren, 0.2, 1, 0, QDate(2024, 4, 1));
    hareketYaz(3, 1, StokCikan, 0.3, 1, 0, QDate(2024, 4, 1));
    const StokBakiyesi b = StokHareketToplamlari(genel->Dental_Tr, {});
    EXPECT_EQ(b.gcs, QStringLiteral("Sıfır"));
    // EXPECT_EQ rather than a near-comparison: the balance must be exactly zero, not merely close
    // to it.
    EXPECT_EQ(b.bakiye, 0.0);
    // 4 in and 10 out: the balance is the magnitude 6, and the direction "Çıkan" is carried
    // separately in gcs.
    EXPECT_EQ(StokBakiyesiHesapla(4, 10).gcs, QStringLiteral("Çıkan"));
    EXPECT_DOUBLE_EQ(StokBakiyesiHesapla(4, 10).bakiye, 6);
}

TEST_F(StokTest, KartKurallari)
{
    TabloVeriSeti& s = genel->Stok_Ds;
    s.open();
    // A new card starts with the local currency and the fixture's user as KAYDEDEN.
    s.append();
    EXPECT_EQ(s.field(QStringLiteral("PARABIRIMI")).asString(), yerelPara());
    EXPECT_EQ(s.field(QStringLiteral("KAYDEDEN")).asString(), QStringLiteral("AHMET"));
    // Refusals in order, each keeping the card in edit.
    ayarDegistir(*genel, QStringLiteral("STOKOTOMATIK"), QStringLiteral("0"));
    s.append();
    // A currency made only of spaces counts as missing.
    s.field(QStringLiteral("PARABIRIMI")).setValue(QStringLiteral("  "));
    const char* beklenen[] = {"Para birimini belirtiniz...", "Stok adını belirtiniz...", "Birimi belirtiniz...",
                              "Stok Kodunu Giriniz..."};
    const std::function<void()> duzelt[] = {
        [&] { s.field(QStringLiteral("PARABIRIMI")).setValue(QStringLiteral("$")); },
        [&] { s.field(QStringLiteral("STOK_ADI")).setValue(QStringLiteral("Mum")); },
        [&] { s.field(QStringLiteral("BIRIMI")).setValue(StokBirimleri().at(1)); }, [] {}};
    // Each post must fail with SessizIptal, show the next message in order and leave the record in
    // edit; the matching fix is then applied, so the next post reaches the next check. The last
    // fix does nothing because the loop ends there.
    for (int i = 0; i < 4; ++i) {
        EXPECT_THROW(s.post(), SessizIptal);
        EXPECT_EQ(mesajlar.metinler().last(), QString::fromUtf8(beklenen[i]));
        EXPECT_TRUE(s.isEditing());
        duzelt[i]();
    }
    // Automatic codes: prefix, five digits, the next number in the settings.
    s.cancel();
    ayarDegistir(*genel, QStringLiteral("STOKOTOMATIK"), QStringLiteral("1"));
    ayarDegistir(*genel, QStringLiteral("STOKKODUBASI"), QStringLiteral("ST"));
    ayarDegistir(*genel, QStringLiteral("STOKBASAMAK"), QStringLiteral("5"));
    // Sets the generator to 41, so the next value is 42. With prefix "ST" and 5 digits, that gives
    // ST00042, and the setting then holds the following number, 43.
    uretec(QStringLiteral("STOKKODU_GEN"), 41);
    s.append();
    s.field(QStringLiteral("STOK_ADI")).setValue(QStringLiteral("Mum"));
    s.field(QStringLiteral("BIRIMI")).setValue(QStringLiteral("Adet"));
    s.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT STOK_KODU FROM STOK WHERE STOK_ADI='Mum'")).toString(),
              QStringLiteral("ST00042"));
    EXPECT_EQ(ayar(QStringLiteral("STOKKODU")).toInt(), 43);
}

// A card with movements is not deleted; the message says how many.
TEST_F(StokTest, HareketliKartSilinmez)
{
    hareketYaz(1, 1, StokGiren, 5, 1, 0, QDate(2024, 4, 1));
    hareketYaz(2, 1, StokCikan, 2, 1, 0, QDate(2024, 4, 2));
    TabloVeriSeti& s = genel->Stok_Ds;
    // Opens the cards ordered by key, so the current record is card 1, which has the two
    // movements.
    TabloAc(s, QStringLiteral("STOK"), {}, QStringLiteral("BLSKKODU"));
    // The queued Yes answers the delete confirmation; the movement check still refuses, and its
    // message gives the count, 2.
    mesajlar.cevapEkle(Dugme::Evet);
    EXPECT_THROW(s.remove(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(),
              QStringLiteral("Bu stok kartına ait 2 stok hareketi var.\r\nÖncelikle hareketleri siliniz..."));
    EXPECT_EQ(sayi(QStringLiteral("STOK"), QStringLiteral("BLSKKODU=1")), 1);
    // Card 2 has no movements here, so after the single confirmation it is deleted.
    s.next();
    mesajlar.temizle();
    mesajlar.cevapEkle(Dugme::Evet);
    s.remove();
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?")});
    EXPECT_EQ(sayi(QStringLiteral("STOK"), QStringLiteral("BLSKKODU=2")), 0);
}

TEST_F(StokTest, GrupVeAltGrup)
{
    TabloVeriSeti& g = genel->StokGrup_Ds;
    g.open();
    g.append();
    // An empty group name is refused.
    EXPECT_THROW(g.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Grup Adını Boş Geçemezsiniz !"));
    g.field(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("Metal"));
    g.post();
    TabloVeriSeti& a = genel->StokAltGrup_Ds;
    a.open();
    // A new subgroup takes the current group's name ("Metal") as its parent name and gets a
    // positive key on save.
    a.append();
    a.field(QStringLiteral("GRUP_ADI")).setValue(QStringLiteral("Krom"));
    a.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT ANAGRUP_ADI FROM STOKALTGRUP")).toString(), QStringLiteral("Metal"));
    EXPECT_GT(gozcu(QStringLiteral("SELECT BLKODU FROM STOKALTGRUP")).toDouble(), 0);
}

// The movement card's rules: date, quantity and stock; the quantity goes to
// the column of the kind, and switching the kind moves it.
TEST_F(StokTest, ElHareketiKurallari)
{
    // The rules checked below apply while the movement card window is registered as open.
    AcikPencere kart(PencereAdi::StokHareketKarti);
    // Positions on card 2, whose price (35) and VAT rate (8) a new movement copies.
    TabloAcKonumla(genel->Stok_Ds, QStringLiteral("STOK"), QStringLiteral("BLSKKODU"), 2.0);
    TabloVeriSeti& h = genel->StokHr_Ds;
    TabloAc(h, QStringLiteral("STOK_HR"), QStringLiteral("BLSTKODU = 2 AND BLMASKODU = 0 AND BLFTKODU = 0"));
    h.append();
    EXPECT_DOUBLE_EQ(h.field(QStringLiteral("FIYAT")).asDouble(), 35);
    EXPECT_DOUBLE_EQ(h.field(QStringLiteral("KDV_ORANI")).asDouble(), 8);
    EXPECT_EQ(h.field(QStringLiteral("ISLEM_TURU")).asString(), StokGiren);
    h.field(QStringLiteral("KAYIT_TARIHI")).clear();
    EXPECT_THROW(h.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Tarihi belirtiniz..."));
    h.field(QStringLiteral("KAYIT_TARIHI")).setValue(QDate(2024, 5, 1));
    // 0.001 is refused as if no quantity had been given.
    h.field(QStringLiteral("MIKTAR")).setValue(0.001);
    EXPECT_THROW(h.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Miktarı belirtiniz..."));
    h.field(QStringLiteral("MIKTAR")).setValue(3);
    // With the kind set to Çıkan, the 3 is stored in CIKAN and GIREN stays 0; the card's code is
    // copied into STOK_KODU.
    h.field(QStringLiteral("ISLEM_TURU")).setValue(StokCikan);
    h.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT CAST(GIREN AS INTEGER) || '/' || CAST(CIKAN AS INTEGER) || '/' || STOK_KODU FROM STOK_HR")).toString(),
              QStringLiteral("0/3/IM-01"));
    // 3 × 35 = 105, plus 8% VAT, gives 113.4.
    EXPECT_DOUBLE_EQ(h.field(QStringLiteral("TOPLAMTUTAR")).asDouble(), 3 * 35 * 1.08);
    h.edit();
    // Switching back to Giren moves the 3 from CIKAN to GIREN.
    h.field(QStringLiteral("ISLEM_TURU")).setValue(StokGiren);
    h.post();
    EXPECT_EQ(gozcu(QStringLiteral("SELECT CAST(GIREN AS INTEGER) || '/' || CAST(CIKAN AS INTEGER) FROM STOK_HR")).toString(), QStringLiteral("3/0"));
    // Without a stock card.
    genel->Stok_Ds.close();
    h.append();
    h.field(QStringLiteral("MIKTAR")).setValue(1);
    EXPECT_THROW(h.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Stok belirtmelisiniz..."));
    h.cancel();
}

// An invoice's texts are cut to their columns instead of failing its save.
TEST_F(StokTest, FaturaSatiriMetinleriSigdirilir)
{
    // Invoice rules apply only while the invoice window is registered as open.
    AcikPencere fatura(PencereAdi::Fatura);
    TabloVeriSeti& h = genel->StokHr_Ds;
    TabloAc(h, QStringLiteral("STOK_HR"), QStringLiteral("BLFTKODU = 9"));
    FaturaStokSatiri s;
    s.faturaKodu = 9;
    s.cariKodu = 1;
    s.stokKodu = 1;
    s.stokKoduMetni = QStringLiteral("ZR-01");
    s.stokAdi = QStringLiteral("Zirkonyum Blok");
    s.miktar = 2;
    s.fiyat = 59;
    s.kdvOrani = 18;
    // 30 characters for the document number and 100 for the description, so the description
    // overflows once the prefix is added.
    s.faturaNo = QString(30, QLatin1Char('7'));
    s.aciklama = QString(100, QLatin1Char('x'));
    s.tarih = QDate(2024, 4, 1);
    FaturaStokSatiriYaz(h, s);
    EXPECT_EQ(gozcu(QStringLiteral("SELECT CHAR_LENGTH(ACIKLAMA) FROM STOK_HR")).toInt(), 100);
    // The prefix "<Fatura> " takes 9 characters, so only 91 of the 100 x's fit into the
    // 100-character column.
    EXPECT_EQ(gozcu(QStringLiteral("SELECT ACIKLAMA FROM STOK_HR")).toString(),
              (QStringLiteral("<Fatura> ") + s.aciklama).left(100));
    EXPECT_EQ(gozcu(QStringLiteral("SELECT EVRAKNO FROM STOK_HR")).toString(), s.faturaNo);
    // A purchase line's quantity goes into GIREN.
    EXPECT_EQ(gozcu(QStringLiteral("SELECT GIREN FROM STOK_HR")).toDouble(), 2.0);
    s.miktar = 0;
    EXPECT_THROW(FaturaStokSatiriYaz(h, s), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Miktar belirtmelisiniz..."));
}

// A job line's stock rows: the sentence once, the rows belong to the job's
// edit (gone with the line, back when the job is cancelled).
TEST_F(StokTest, IslemSatiriStoklari)
{
    const double is = yeniIs(QStringLiteral("Zeynep"), QStringLiteral("Öztürk"));
    satirGir(QStringLiteral("Zirkonyum kron"), 1, 100, QStringLiteral("TL"), QDate(2024, 3, 2));
    genel->Islem_Ds.post();
    // The key of the saved job line, which the stock row must carry in BLMASKODU.
    const double satirKodu = satir("BLKODU").asDouble();
    TabloVeriSeti& h = genel->StokHr_Ds;
    ASSERT_TRUE(h.isOpen());
    TabloAcKonumla(genel->Stok_Ds, QStringLiteral("STOK"), QStringLiteral("BLSKKODU"), 1.0);
    h.append();
    // Appending a stock row puts the job into edit, tying the row's save to the job's own save.
    EXPECT_TRUE(genel->Islem_Ds.isEditing()) << "a stock row puts the job into edit";
    EXPECT_THROW(h.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Miktar belirtmelisiniz..."));
    // A negative quantity is accepted: it is stored as a negative CIKAN.
    h.field(QStringLiteral("MIKTAR")).setValue(-2);  // a return is a negative use
    h.field(QStringLiteral("ACIKLAMA")).setValue(QStringLiteral(" fazla blok"));
    // On save, the usage sentence is put in front of the typed text; the typed leading space is
    // kept.
    h.post();
    const QString cumle = IslemStokCumlesi(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Zeynep"),
                                           QStringLiteral("Öztürk"), QStringLiteral("Zirkonyum kron"));
    EXPECT_EQ(h.field(QStringLiteral("ACIKLAMA")).asString(), cumle + QStringLiteral(" fazla blok"));
    h.edit();
    // Saving again leaves the description unchanged, because a text that already starts with the
    // sentence is not prefixed a second time.
    h.post();
    EXPECT_EQ(h.field(QStringLiteral("ACIKLAMA")).asString(), cumle + QStringLiteral(" fazla blok"))
        << "saved twice, the sentence once";
    EXPECT_EQ(h.field(QStringLiteral("ISLEM_TURU")).asString(), StokCikan);
    EXPECT_DOUBLE_EQ(h.field(QStringLiteral("CIKAN")).asDouble(), -2);
    EXPECT_DOUBLE_EQ(h.field(QStringLiteral("BLMASKODU")).asDouble(), satirKodu);
    EXPECT_DOUBLE_EQ(h.field(QStringLiteral("BLCRKODU")).asDouble(), 1);
    // The row takes its date from the job line (2024-03-02), not from today.
    EXPECT_EQ(h.field(QStringLiteral("KAYIT_TARIHI")).asDate(), QDate(2024, 3, 2));
    // sayi sees only committed rows, while the row so far exists only in the job's open
    // transaction.
    EXPECT_EQ(sayi(QStringLiteral("STOK_HR")), 0) << "nothing committed before the job";
    genel->Islem_Ds.post();
    EXPECT_EQ(sayi(QStringLiteral("STOK_HR"), QStringLiteral("BLMASKODU=%1").arg(satirKodu)), 1);

    // The line goes, and its rows with it; cancelling the job brings both back.
    mesajlar.cevapEkle(Dugme::Evet);
    genel->IslemDetay_Ds.remove();
    // Inside the transaction, removing the line also removes its stock row.
    EXPECT_EQ(fb::scalar(genel->Dental_Tr, QStringLiteral("SELECT COUNT(*) FROM STOK_HR")).toInt(), 0);
    // Cancelling the job rolls back both the removal and the row's loss, so the row and the line
    // come back.
    genel->Islem_Ds.cancel();
    EXPECT_EQ(fb::scalar(genel->Dental_Tr, QStringLiteral("SELECT COUNT(*) FROM STOK_HR")).toInt(), 1);
    EXPECT_EQ(sayi(QStringLiteral("STOK_HR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("ISLEM_DETAY"), QStringLiteral("BLISLEMKODU=%1").arg(is)), 1);
}

TEST(IslemStokAciklamasi, CumleBirKezVeSutunaSigar)
{
    const QString cumle = QStringLiteral("A B hekimin C D hastasının E tanımlı işlemde kullanılmıştır.");
    // The sentence is put in front of the note and the result is cut to the column width (100
    // here).
    EXPECT_EQ(IslemStokAciklamasi(cumle, QStringLiteral("not"), 100), cumle + QStringLiteral("not"));
    EXPECT_EQ(IslemStokAciklamasi(cumle, cumle + QStringLiteral("not"), 100), cumle + QStringLiteral("not"));
    // A sentence longer than the column: only the sentence is kept, once.
    const QString uzun = QString(120, QLatin1Char('x'));
    // A 120-character sentence is cut to 100, so the user's text is dropped entirely.
    const QString ilk = IslemStokAciklamasi(uzun, QStringLiteral("kullanıcı"), 100);
    EXPECT_EQ(ilk, uzun.left(100));
    // Fed its own result, the function sees the cut sentence already present and returns the text
    // unchanged.
    EXPECT_EQ(IslemStokAciklamasi(uzun, ilk, 100), ilk);
}

// The picture: stored as BMP bytes, replaced, removed.
TEST_F(StokTest, StokResmiBmpOlarakSaklanir)
{
    fb::Database dosya;
    dosya.attach(lab.dosya());
    {
        StokResmi depo(dosya);
        QImage kirmizi(8, 6, QImage::Format_RGB32);
        kirmizi.fill(Qt::red);
        EXPECT_TRUE(depo.kaydet(5, kirmizi));
        QImage mavi(4, 4, QImage::Format_RGB32);
        mavi.fill(Qt::blue);
        // A second save under the same key replaces the first picture.
        EXPECT_TRUE(depo.kaydet(5, mavi));
        // A null image is refused and leaves the stored picture as it was.
        EXPECT_FALSE(depo.kaydet(5, QImage()));
        const QImage okunan = depo.yukle(5);
        EXPECT_EQ(okunan.size(), QSize(4, 4));
        EXPECT_EQ(okunan.pixelColor(0, 0), QColor(Qt::blue));
        fb::Transaction tr(dosya);
        // Exactly one row for the key shows that the picture was replaced rather than added again.
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='STOK_5'")).toInt(), 1);
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT OZELKODU FROM DOSYA")).toString(), QStringLiteral("STOK"));
        // "BM" is the magic number that starts every BMP file.
        EXPECT_TRUE(fb::scalar(tr, QStringLiteral("SELECT FILEDATA FROM DOSYA")).toByteArray().startsWith("BM"));
        // Ends the reading transaction before the picture is removed.
        tr.commit();
        depo.kaldir(5);
        EXPECT_TRUE(depo.yukle(5).isNull());
    }
    // Detached only after the block ends, so that the StokResmi using this database has already
    // been destroyed.
    dosya.detach();
}
