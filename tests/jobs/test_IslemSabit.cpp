// The price list and shade rules, the procedure search and the pricing of a
// picked procedure.
#include "IslemFixture.h"

#include "jobs/IslemAramasi.h"
#include "jobs/IslemToplamlari.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/Exceptions.h"

namespace {

// Opens the query, collects each row's ISLEMTANIMI in query order, then closes the query so it can
// be rebuilt for the next case.
QStringList tanimlar(Query& q)
{
    q.open();
    QStringList t;
    for (q.first(); !q.eof(); q.next())
        t << q.field(QStringLiteral("ISLEMTANIMI")).asString();
    q.close();
    return t;
}

}  // namespace

TEST_F(IslemTest, FiyatListesiVeRenkKurallari)
{
    TabloVeriSeti& sabit = genel->IslemSabit_Ds;
    sabit.open();
    sabit.append();
    // A new price-list row starts with 8% VAT and TL. Posting it without a name is cancelled
    // silently after one message, and the row is saved once a name is set.
    EXPECT_EQ(sabit.field(QStringLiteral("KDVORANI")).asDouble(), 8.0);
    EXPECT_EQ(sabit.field(QStringLiteral("PARABIRIMI")).asString(), QStringLiteral("TL"));
    EXPECT_THROW(sabit.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler(), QStringList{"İşlem tanımını giriniz."});
    sabit.field(QStringLiteral("ISLEMTANIMI")).setValue(QStringLiteral("Zirkon Kron"));
    sabit.post();
    EXPECT_EQ(sayi(QStringLiteral("ISLEMSABIT")), 1);

    // Clears the messages so the shade check sees only its own message.
    mesajlar.temizle();
    TabloVeriSeti& renk = genel->Renk_Ds;
    renk.open();
    renk.append();
    EXPECT_THROW(renk.post(), SessizIptal);
    EXPECT_EQ(mesajlar.metinler(), QStringList{"Renk ismini giriniz."});
    renk.field(QStringLiteral("RENK")).setValue(QStringLiteral("A2"));
    renk.post();
    EXPECT_EQ(sayi(QStringLiteral("RENK")), 1);
}

// "Contains", Turkish case rules, bound text; by name or by group.
TEST_F(IslemTest, IslemAramasi)
{
    // Entries chosen so that Turkish-aware case-insensitive containment, "%" as a letter, an
    // apostrophe and a quote-breaking text can each be told apart.
    const char* const satirlar[][2] = {
        {"ÇELİK KRON", "METAL"},        {"Metal Çelik Destek", "METAL"}, {"Zirkon Kron", "Zirkonyum"},
        {"İnley %50", "Kompozit"},      {"O'Neil Köprü", "Köprü"},
    };
    int anahtar = 0;
    for (const auto& s : satirlar)
        yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, GRUP, FIYAT, PARABIRIMI) VALUES (?, ?, ?, 1, 'TL')"),
            {++anahtar, QString::fromUtf8(s[0]), QString::fromUtf8(s[1])});
    struct Durum {
        IslemAramaAlani alan;
        const char* metin;
        QStringList beklenen;
    };
    // "inley" finds "İnley" while "ınley" finds nothing, so i pairs with İ and ı only with I. "%"
    // finds only "İnley %50", and the injection-shaped text finds nothing. "zirkon" matches the
    // group "Zirkonyum". With Yok the text is ignored and every row returns in an unchecked order,
    // so both sides are sorted before comparing.
    const Durum durumlar[] = {
        {IslemAramaAlani::IslemTanimi, "çelik", {"ÇELİK KRON", "Metal Çelik Destek"}},
        {IslemAramaAlani::IslemTanimi, "KRON", {"ÇELİK KRON", "Zirkon Kron"}},
        {IslemAramaAlani::IslemTanimi, "inley", {"İnley %50"}},
        {IslemAramaAlani::IslemTanimi, "ınley", {}},
        {IslemAramaAlani::IslemTanimi, "%50", {"İnley %50"}},
        {IslemAramaAlani::IslemTanimi, "%", {"İnley %50"}},
        {IslemAramaAlani::IslemTanimi, "o'neil", {"O'Neil Köprü"}},
        {IslemAramaAlani::IslemTanimi, "x') OR 1=1 --", {}},
        {IslemAramaAlani::Grup, "zirkon", {"Zirkon Kron"}},
        {IslemAramaAlani::Grup, "köprü", {"O'Neil Köprü"}},
        {IslemAramaAlani::Yok, "zirkon", {"ÇELİK KRON", "Metal Çelik Destek", "Zirkon Kron", "İnley %50", "O'Neil Köprü"}},
    };
    Query q(genel->Dental_Tr);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin);
        IslemAramaSorgusuKur(q, d.alan, QString::fromUtf8(d.metin));
        QStringList bulunan = tanimlar(q);
        if (d.alan == IslemAramaAlani::Yok)
            std::sort(bulunan.begin(), bulunan.end());
        QStringList beklenen = d.beklenen;
        if (d.alan == IslemAramaAlani::Yok)
            std::sort(beklenen.begin(), beklenen.end());
        EXPECT_EQ(bulunan, beklenen);
    }
}

// The price of the doctor's level, FIYAT when that price is 0 or the level is
// not one of 1-5; a picked procedure replaces a shown line's name, price,
// currency and VAT and keeps its quantity.
TEST_F(IslemTest, SecilenIslemSatiraFiyatlanir)
{
    // Level prices: FIYAT 100, FIYAT_2 90, FIYAT_3 0, FIYAT_4 70, FIYAT_5 NULL.
    yaz(QStringLiteral("INSERT INTO ISLEMSABIT (BLKODU, ISLEMTANIMI, FIYAT, FIYAT_2, FIYAT_3, FIYAT_4, FIYAT_5, "
                       "PARABIRIMI, KDVORANI) VALUES (1, 'Zirkon Kron', 100, 90, 0, 70, NULL, '€', 18)"));
    Query islem(genel->Dental_Tr);
    // The query holds the single entry, and IslemSatirinaUygula reads its current row.
    IslemAramaSorgusuKur(islem, IslemAramaAlani::IslemTanimi, QString());
    islem.open();
    yeniIs(QStringLiteral("Ali"), QStringLiteral("Veli"));
    // Levels 2 and 4 get 90 and 70. Level 3's 0 and level 5's NULL fall back to FIYAT's 100, as do
    // levels 0, 1, 6 and -1.
    const std::pair<int, double> seviyeler[] = {{0, 100}, {1, 100}, {2, 90}, {3, 100}, {4, 70}, {5, 100}, {6, 100}, {-1, 100}};
    for (const auto& [seviye, fiyat] : seviyeler) {
        SCOPED_TRACE(seviye);
        genel->IslemDetay_Ds.append();
        IslemSatirinaUygula(genel->IslemDetay_Ds, islem, seviye);
        EXPECT_EQ(satir("BIRIMFIYAT").asDouble(), fiyat);
        EXPECT_EQ(satir("ADET").asInt(), 1);
        EXPECT_EQ(satir("TUTAR").asDouble(), fiyat);
        EXPECT_EQ(satir("PARABIRIMI").asString(), QStringLiteral("€"));
        EXPECT_EQ(satir("KDV").asDouble(), 18.0);
        // Cancel drops each trial line so none of them is saved.
        genel->IslemDetay_Ds.cancel();
    }
    satirGir(QStringLiteral("Eski"), 3, 5, QStringLiteral("TL"), QDate(2024, 3, 1));
    genel->IslemDetay_Ds.post();
    genel->IslemDetay_Ds.edit();
    // Edits a posted line of quantity 3. Name, price, currency and VAT come from the entry while
    // the quantity stays, so TUTAR is 3 × 70 = 210.
    IslemSatirinaUygula(genel->IslemDetay_Ds, islem, 4);
    EXPECT_EQ(satir("ISLEMTANIMI").asString(), QStringLiteral("Zirkon Kron"));
    EXPECT_EQ(satir("ADET").asInt(), 3);
    EXPECT_EQ(satir("TUTAR").asDouble(), 210.0);
    genel->Islem_Ds.post();
    EXPECT_TRUE(butunluk().tamam());
}

// Totals of a job in three currencies and one the settings have no rate for.
TEST_F(IslemTest, IslemToplamlari)
{
    const double isKodu = yeniIs(QStringLiteral("Ali"), QStringLiteral("Veli"));
    satirGir(QStringLiteral("Kron"), 1, 60, QStringLiteral("TL"), QDate(2024, 3, 1));
    satirGir(QStringLiteral("Abutment"), 1, 10, QStringLiteral("$"), QDate(2024, 3, 1));
    satirGir(QStringLiteral("Köprü"), 2, 20, QStringLiteral("TL"), QDate(2024, 3, 1));
    satirGir(QStringLiteral("İmplant Kron"), 1, 5, QStringLiteral("€"), QDate(2024, 3, 1));
    satirGir(QStringLiteral("Model"), 1, 7, QStringLiteral("£"), QDate(2024, 3, 1));
    genel->Islem_Ds.post();
    MemTable t;
    IslemToplamTablosuKur(t);
    // TL is the local currency, with rate 1.5 for the dollar and 2 for the euro; no pound rate is
    // given.
    IslemToplamTablosuDoldur(t, genel->Dental_Tr, isKodu, {QStringLiteral("TL"), 1.5, 2});
    QStringList satirlar;
    for (t.first(); !t.eof(); t.next())
        satirlar << QStringLiteral("%1 %2 %3 %4")
                        .arg(t.field(QStringLiteral("PARABIRIMI")).asString(),
                             t.field(QStringLiteral("TOPLAM")).isNull() ? QStringLiteral("-")
                                                                        : QString::number(t.field(QStringLiteral("TOPLAM")).asDouble()),
                             t.field(QStringLiteral("KPB")).asBool() ? QStringLiteral("KPB") : QStringLiteral("."),
                             t.field(QStringLiteral("KARSILIK")).isNull()
                                 ? QStringLiteral("-")
                                 : QString::number(t.field(QStringLiteral("KARSILIK")).asDouble()));
    // TL is 60 + 2 × 20 = 100. $10 gives 15 at 1.5, €5 gives 10 at 2, and £7 has no equivalent.
    // GENEL TOP. sums the equivalents, 100 + 15 + 10 = 125, with no total of its own. Only the
    // first and last positions are checked.
    ASSERT_EQ(satirlar.size(), 5);
    EXPECT_EQ(satirlar.first(), QStringLiteral("TL 100 KPB 100"));
    EXPECT_TRUE(satirlar.contains(QStringLiteral("$ 10 . 15")));
    EXPECT_TRUE(satirlar.contains(QStringLiteral("€ 5 . 10")));
    EXPECT_TRUE(satirlar.contains(QStringLiteral("£ 7 . -")));
    EXPECT_EQ(satirlar.last(), QStringLiteral("GENEL TOP. - . 125"));
}
