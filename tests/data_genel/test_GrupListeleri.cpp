// Group and user-name lists, and the group-name check.
#include "GenelFixture.h"

// Names match under Turkish case rules, where i pairs with İ and ı pairs with I. So 'ŞIŞLI'
// lowercases to 'şışlı' and misses 'şişli', and 'irmak' misses 'Irmak'.
TEST_F(GenelTest, GrupVarMiTurkceBuyukHarfle)
{
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (1, 'şişli')"));
    // The doubled quote stores O'Neil. Below, that name and the "' OR 1=1 --" text are matched
    // only as literal names.
    yaz(QStringLiteral("INSERT INTO KASAGRUP (BLKGKODU, GRUP_ADI) VALUES (1, 'O''Neil Ofis')"));
    yaz(QStringLiteral("INSERT INTO STOKGRUP (BLSTKODU, GRUP_ADI) VALUES (1, 'Irmak')"));
    struct Durum {
        const char* tablo;
        QString ad;
        bool var;
    } const durumlar[] = {
        {"CARIGRUP", QStringLiteral("şişli"), true},
        {"CARIGRUP", QStringLiteral("ŞİŞLİ"), true},
        {"CARIGRUP", QStringLiteral("Şişli"), true},
        {"CARIGRUP", QStringLiteral("ŞIŞLI"), false},  // dotless I is another letter
        {"KASAGRUP", QStringLiteral("o'neil ofis"), true},
        {"KASAGRUP", QStringLiteral("O'Neil"), false},
        {"STOKGRUP", QStringLiteral("ırmak"), true},
        {"STOKGRUP", QStringLiteral("irmak"), false},
        {"CARIGRUP", QStringLiteral("' OR 1=1 --"), false},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(genel->GrupVarMi(QLatin1String(d.tablo), d.ad), d.var) << d.tablo << " " << d.ad.toStdString();
    // A table argument that is not a bare name is rejected with VeriSetiHatasi.
    EXPECT_THROW(genel->GrupVarMi(QStringLiteral("CARIGRUP; DROP"), QStringLiteral("x")), VeriSetiHatasi);
}

TEST_F(GenelTest, GrupAdlari)
{
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (2, 'İZMİR')"));
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (1, 'ANKARA')"));
    // The dataset's query orders by key, so ANKARA (key 1) comes before İZMİR (key 2) even though
    // İZMİR was inserted first.
    genel->CariGrup_Ds.sql() = {QStringLiteral("SELECT * FROM CARIGRUP"), QStringLiteral("ORDER BY BLCGKODU")};
    // By default a single-space entry comes first, and passing false leaves it out. The dataset is
    // closed again after reading.
    EXPECT_EQ(genel->GrupAdlari(genel->CariGrup_Ds), (QStringList{" ", "ANKARA", "İZMİR"}));
    EXPECT_EQ(genel->GrupAdlari(genel->CariGrup_Ds, false), (QStringList{"ANKARA", "İZMİR"}));
    EXPECT_FALSE(genel->CariGrup_Ds.isOpen());
}

TEST_F(GenelTest, KullaniciAdlari)
{
    yaz(QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME) VALUES (1, 'ZEYNEP')"));
    yaz(QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME) VALUES (2, 'AHMET')"));
    // " " and "Yetkili" always lead. AHMET precedes ZEYNEP although ZEYNEP has the lower key.
    EXPECT_EQ(genel->KullaniciAdlari(), (QStringList{" ", "Yetkili", "AHMET", "ZEYNEP"}));
}
