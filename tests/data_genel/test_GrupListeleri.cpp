// Group and user-name lists, and the group-name check.
#include "GenelFixture.h"

#include <QComboBox>

namespace {

QStringList ogeler(const QComboBox& c)
{
    QStringList s;
    for (int i = 0; i < c.count(); ++i)
        s << c.itemText(i);
    return s;
}

}  // namespace

TEST_F(GenelTest, GrupVarMiTurkceBuyukHarfle)
{
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (1, 'şişli')"));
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
    EXPECT_THROW(genel->GrupVarMi(QStringLiteral("CARIGRUP; DROP"), QStringLiteral("x")), VeriSetiHatasi);
}

TEST_F(GenelTest, GrupComboDoldur)
{
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (2, 'İZMİR')"));
    yaz(QStringLiteral("INSERT INTO CARIGRUP (BLCGKODU, GRUP_ADI) VALUES (1, 'ANKARA')"));
    genel->CariGrup_Ds.sql() = {QStringLiteral("SELECT * FROM CARIGRUP"), QStringLiteral("ORDER BY BLCGKODU")};
    QComboBox filtre, kart;
    filtre.addItem(QStringLiteral("eski"));
    genel->GrupComboDoldur(genel->CariGrup_Ds, filtre);
    genel->GrupComboDoldur(genel->CariGrup_Ds, kart, false);
    EXPECT_EQ(ogeler(filtre), (QStringList{" ", "ANKARA", "İZMİR"}));
    EXPECT_EQ(ogeler(kart), (QStringList{"ANKARA", "İZMİR"}));
    EXPECT_FALSE(genel->CariGrup_Ds.isOpen());
}

TEST_F(GenelTest, KullaniciComboDoldur)
{
    yaz(QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME) VALUES (1, 'ZEYNEP')"));
    yaz(QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, USERNAME) VALUES (2, 'AHMET')"));
    QComboBox kaydeden, duzenleyen;
    genel->KullaniciComboDoldur(kaydeden, &duzenleyen);
    const QStringList beklenen{" ", "Yetkili", "AHMET", "ZEYNEP"};
    EXPECT_EQ(ogeler(kaydeden), beklenen);
    EXPECT_EQ(ogeler(duzenleyen), beklenen);
}
