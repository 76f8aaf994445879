// A save that fails half-way must not leave what it wrote pending for the
// next unrelated commit.
#include "GenelFixture.h"

namespace {

enum class Ariza { SessizIptalKuralda, SunucuSatiriReddeder, ZorunluAlanBos, KayitSonrasiKuralHatasi };

struct ArizaDurumu {
    const char* ad;
    Ariza ariza;
    DatasetBase::State kalanDurum;  // the save that failed before the write keeps the typed row
};

const ArizaDurumu Arizalar[] = {
    {"silent refusal after a rule wrote", Ariza::SessizIptalKuralda, DatasetBase::State::Insert},
    {"the server refuses the row", Ariza::SunucuSatiriReddeder, DatasetBase::State::Insert},
    {"a required field is empty", Ariza::ZorunluAlanBos, DatasetBase::State::Insert},
    {"an after-post rule fails", Ariza::KayitSonrasiKuralHatasi, DatasetBase::State::Browse},
};

}  // namespace

TEST_F(GenelTest, YarimKalanKayitIzBirakmaz)
{
    // A row the server refuses (values too long for a column no longer reach it).
    yaz(QStringLiteral("ALTER TABLE CARIHR ADD CONSTRAINT SUNUCU_REDDI CHECK (EVRAK_NO <> 'RED')"));
    for (const ArizaDurumu& d : Arizalar) {
        SCOPED_TRACE(d.ad);
        auto g = yeniGenel();
        TabloVeriSeti& ds = g->CariHr_Ds;
        // Every save of a movement first writes a row elsewhere, as the job
        // postings or the cash mirror do.
        ds.kurallar.beforePost.ekle([&](TabloVeriSeti&) {
            g->Genel_Sql.calistir(QStringLiteral("INSERT INTO RENK (BLKODU, RENK) VALUES (900, 'YARIM')"));
        });
        switch (d.ariza) {
        case Ariza::SessizIptalKuralda:
            ds.kurallar.anahtarSonrasi.ekle([](TabloVeriSeti&) { throw SessizIptal(); });
            break;
        case Ariza::SunucuSatiriReddeder:
            break;
        case Ariza::ZorunluAlanBos:
            ds.open();
            ds.field(QStringLiteral("TARIHI")).setRequired(true);
            break;
        case Ariza::KayitSonrasiKuralHatasi:
            ds.kurallar.afterPost.ekle([&](TabloVeriSeti&) {
                g->Genel_Sql.calistir(QStringLiteral("INSERT INTO OLMAYAN_TABLO VALUES (1)"));
            });
            break;
        }
        // A cash movement: its mirror row is written inside the same save.
        yeniHareket(*g, QStringLiteral("Nakit"), 100);
        if (d.ariza == Ariza::SunucuSatiriReddeder)
            ds.field(QStringLiteral("EVRAK_NO")).setValue(QStringLiteral("RED"));
        if (d.ariza == Ariza::ZorunluAlanBos)
            ds.field(QStringLiteral("TARIHI")).clear();

        EXPECT_ANY_THROW(ds.post());
        EXPECT_EQ(ds.state(), d.kalanDurum);
        EXPECT_EQ(g->islemDerinligi(), 0);
        if (ds.isEditing())
            ds.cancel();
        EXPECT_EQ(ds.recordCount(), 0);

        ilgisizKayit(*g);
        EXPECT_EQ(sayi(QStringLiteral("RENK"), QStringLiteral("BLKODU=900")), 0);
        EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
        EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
        EXPECT_EQ(g->islemDerinligi(), 0);
    }
}

// After a refused save the same dataset saves normally, and the next save's
// work is committed.
TEST_F(GenelTest, ReddenSonraKayitNormalCalisir)
{
    bool reddet = true;
    genel->CariHr_Ds.kurallar.beforePost.ekle([&](TabloVeriSeti&) {
        genel->Genel_Sql.calistir(QStringLiteral("UPDATE OR INSERT INTO RENK (BLKODU, RENK) VALUES (900, 'YAN')"));
        if (reddet)
            throw SessizIptal();
    });
    yeniHareket(*genel, QStringLiteral("Havale"), 100);
    EXPECT_THROW(genel->CariHr_Ds.post(), SessizIptal);
    reddet = false;
    genel->CariHr_Ds.post();
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("RENK"), QStringLiteral("BLKODU=900")), 1);
}
