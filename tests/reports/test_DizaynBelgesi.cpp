// The designer's model: every change is one undoable step, the modified mark
// follows the saved state, and the edits of its commands (invoice set-up,
// alignment, character numbers, clipboard fragments) on the design itself.
#include "RaporFixture.h"

#include "reports/DizaynBelgesi.h"

#include <QTemporaryDir>

using namespace raportest;

TEST(DizaynBelgesi, ChangesUndoRedoAndTheModifiedMarkFollowsTheSavedState)
{
    QTemporaryDir klasor;
    DizaynBelgesi b;
    RaporTanimi r = Rapor(Sayfa(QStringLiteral("LISTE"), {Bant(BantTuru::Detay, 6, {Yazi(1, 1, QStringLiteral("A"))})}));
    b.yukle(r, QString());
    EXPECT_FALSE(b.degisti());
    b.secimAyarla({KalemYeri{0, 0}});
    // A change that changes nothing is no step.
    EXPECT_FALSE(b.secilenleriDegistir(QStringLiteral("Sol"), [](KalemTanimi& k) { k.sol = 1; }));
    EXPECT_TRUE(b.secilenleriDegistir(QStringLiteral("Sol"), [](KalemTanimi& k) { k.sol = 7; }));
    EXPECT_TRUE(b.degisti());
    ASSERT_TRUE(b.kaydet(klasor.filePath(QStringLiteral("a.orp"))));
    EXPECT_FALSE(b.degisti());
    // Three nudges in a row are one step; undo goes back to the saved state.
    for (int i = 0; i < 3; ++i)
        b.secilenleriDegistir(QStringLiteral("Taşı"), [](KalemTanimi& k) { k.ust += 1; }, {}, 1);
    EXPECT_EQ(b.kalem({0, 0})->ust, 4);
    EXPECT_EQ(b.yigin().count(), 2);
    b.yigin().undo();
    EXPECT_EQ(b.kalem({0, 0})->ust, 1);
    EXPECT_FALSE(b.degisti());
    b.yigin().undo();
    EXPECT_TRUE(b.rapor() == r);
    EXPECT_TRUE(b.degisti());
    b.yigin().redo();
    b.yigin().redo();
    EXPECT_EQ(b.kalem({0, 0})->ust, 4);
    EXPECT_EQ(b.secim(), (QList<KalemYeri>{KalemYeri{0, 0}}));
    EXPECT_TRUE(RaporDosyasiOku(klasor.filePath(QStringLiteral("a.orp"))).sayfalar[0].bantlar[0].kalemler[0].sol == 7);
}

TEST(DizaynBelgesi, InvoiceSettingsSizeTheBandsOfTheForm)
{
    // Text form: 66 lines, the line area from line 16 for 35 lines, margins 1.
    RaporSayfasi metin = YeniDizaynSayfasi(true, 1);
    FaturaSayfasiKur(metin);
    FaturaAyarlariYaz(metin, {66, 16, 35, 99});
    EXPECT_EQ(metin.bant(BantTuru::SayfaBasligi)->yukseklik, 15);
    EXPECT_EQ(metin.bant(BantTuru::Detay)->yukseklik, 35);
    EXPECT_EQ(metin.bant(BantTuru::SayfaAltligi)->yukseklik, 14);
    EXPECT_EQ(metin.yukseklik, 66);
    EXPECT_EQ(metin.ipucu.deger(QStringLiteral("HAREKETSAYISI")), QStringLiteral("35"));

    // Band form: the header ends where the line area starts; other hint lines stay.
    RaporSayfasi bant = YeniDizaynSayfasi(false, 1);
    bant.ipucu.ayarla(QStringLiteral("DATASET"), QStringLiteral("FATURA"));
    FaturaSayfasiKur(bant);
    EXPECT_TRUE(bant.faturaFormu());
    const FaturaAyarlari ilk = FaturaAyarlariOku(bant);
    EXPECT_EQ(ilk.baslangic, 75);
    EXPECT_EQ(ilk.hareketSayisi, 40);
    FaturaAyarlariYaz(bant, {148, 60.5, 70, 12});
    EXPECT_EQ(bant.bant(BantTuru::SayfaBasligi)->yukseklik, 55.5);
    EXPECT_EQ(bant.bant(BantTuru::Detay)->yukseklik, 70);
    EXPECT_EQ(bant.yukseklik, 148);
    EXPECT_EQ(bant.ipucu.deger(QStringLiteral("HAREKETSAYISI")), QStringLiteral("12"));
    EXPECT_EQ(bant.ipucu.deger(QStringLiteral("HAREKETBASLANGIC")), QStringLiteral("60.5"));
    EXPECT_EQ(bant.veriSeti(), QStringLiteral("FATURA"));
    // The bands stay in print order.
    EXPECT_EQ(bant.bantlar.front().tur, BantTuru::SayfaBasligi);
}

TEST(DizaynBelgesi, AlignmentCommandsMoveTheSelectionToItsFirstObject)
{
    const QSizeF ebeveyn(100, 20);
    struct Durum {
        HizaKomutu komut;
        std::vector<QRectF> once, sonra;
    };
    const Durum durumlar[] = {
        {HizaKomutu::Sol, {{10, 0, 5, 5}, {30, 2, 8, 5}}, {{10, 0, 5, 5}, {10, 2, 8, 5}}},
        {HizaKomutu::Sag, {{10, 0, 5, 5}, {30, 2, 8, 5}}, {{10, 0, 5, 5}, {7, 2, 8, 5}}},
        {HizaKomutu::Alt, {{0, 10, 5, 5}, {0, 0, 5, 2}}, {{0, 10, 5, 5}, {0, 13, 5, 2}}},
        {HizaKomutu::YatayMerkez, {{10, 0, 10, 5}, {40, 0, 4, 5}}, {{10, 0, 10, 5}, {13, 0, 4, 5}}},
        // As a group, centred in the band.
        {HizaKomutu::YatayOrtala, {{0, 0, 10, 5}, {20, 0, 10, 5}}, {{35, 0, 10, 5}, {55, 0, 10, 5}}},
        // Equal steps by left edge, whatever the selection order.
        {HizaKomutu::YatayEsitAralik, {{60, 0, 5, 5}, {0, 0, 5, 5}, {10, 0, 5, 5}},
         {{60, 0, 5, 5}, {0, 0, 5, 5}, {30, 0, 5, 5}}},
        // Two objects cannot be spaced.
        {HizaKomutu::YatayEsitAralik, {{60, 0, 5, 5}, {0, 0, 5, 5}}, {{60, 0, 5, 5}, {0, 0, 5, 5}}},
        {HizaKomutu::Sol, {{60, 0, 5, 5}}, {{60, 0, 5, 5}}},
    };
    for (const auto& d : durumlar) {
        std::vector<QRectF> k = d.once;
        Hizala(k, d.komut, ebeveyn);
        EXPECT_EQ(k, d.sonra) << int(d.komut);
    }
}

TEST(DizaynBelgesi, CharacterNumbersFollowTheSelectionOrder)
{
    std::vector<KalemTanimi> kutular(4);
    // Selected right to left.
    OtomatikKarakterNo({&kutular[3], &kutular[2], &kutular[1], &kutular[0]});
    EXPECT_EQ(kutular[3].etiket, 1);
    EXPECT_EQ(kutular[0].etiket, 4);
    KalemTanimi tek;
    tek.etiket = 5;
    OtomatikKarakterNo({&tek});
    EXPECT_EQ(tek.etiket, 5);
}

TEST(DizaynBelgesi, ClipboardFragmentsCarryItemsWhole)
{
    KalemTanimi k = Veri(3, QStringLiteral("LISTE"), QStringLiteral("ADI"));
    k.kosul.ifade = QStringLiteral("ADI == 'Can'");
    k.yazi = YaziTanimi{};
    const std::vector<KalemTanimi> kalemler{k, Yazi(0, 0, QStringLiteral("Başlık"))};
    EXPECT_TRUE(KalemParcasiOku(KalemParcasiYaz(kalemler)) == kalemler);
    EXPECT_THROW(KalemParcasiOku("just some text"), RaporOkunamadi);
    EXPECT_THROW(KalemParcasiOku(RaporYaz(Rapor(Sayfa({}, {})))), RaporOkunamadi);
}
