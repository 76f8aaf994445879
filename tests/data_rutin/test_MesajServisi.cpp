#include "data/MesajServisi.h"

#include <gtest/gtest.h>

TEST(KayitliMesajServisi, KaydederVeSiraylaCevaplar)
{
    KayitliMesajServisi k;
    {
        GeciciMesajServisi gecici(k);
        EXPECT_EQ(&MesajServisi::aktif(), &k);
        k.cevapEkle(Dugme::Hayir);
        k.cevapEkle(Dugme::Evet);

        MesajServisi& m = MesajServisi::aktif();
        EXPECT_EQ(m.goster("Bilgi", "bir", MesajTuru::Bilgi), Dugme::Tamam);  // takes no answer
        EXPECT_EQ(m.goster("Soru", "iki", MesajTuru::Soru, Dugme::Evet | Dugme::Hayir, Dugme::Hayir),
                  Dugme::Hayir);
        EXPECT_EQ(m.goster("Soru", "üç", MesajTuru::Soru, Dugme::Evet | Dugme::Hayir), Dugme::Evet);
        EXPECT_EQ(k.kalanCevap(), 0);

        // A choice nobody scripted, or an answer the box does not offer, fails loudly.
        EXPECT_THROW(m.goster("Soru", "dört", MesajTuru::Soru, Dugme::Evet | Dugme::Hayir),
                     CevapsizMesaj);
        k.cevapEkle(Dugme::Iptal);
        EXPECT_THROW(m.goster("Soru", "beş", MesajTuru::Soru, Dugme::Evet | Dugme::Hayir), CevapsizMesaj);
    }
    EXPECT_NE(&MesajServisi::aktif(), &k);

    ASSERT_EQ(k.mesajlar().size(), 5);
    EXPECT_EQ(k.metinler(), (QStringList{"bir", "iki", "üç", "dört", "beş"}));
    EXPECT_EQ(k.mesajlar()[1].baslik, QStringLiteral("Soru"));
    EXPECT_EQ(k.mesajlar()[1].tur, MesajTuru::Soru);
    EXPECT_EQ(k.mesajlar()[1].varsayilan, Dugme::Hayir);
}

// Without a screen every message goes to the error output and a question is
// answered with its preselected button, else with the most cautious one.
TEST(KonsolMesajServisi, OnSeciliYaDaEnTemkinliCevap)
{
    struct Durum {
        Dugmeler dugmeler;
        Dugme varsayilan;
        Dugme cevap;
    } const durumlar[] = {
        {Dugme::Tamam, Dugme::Yok, Dugme::Tamam},
        {Dugme::Yok, Dugme::Yok, Dugme::Tamam},
        {Dugme::Evet | Dugme::Hayir, Dugme::Evet, Dugme::Evet},
        {Dugme::Evet | Dugme::Hayir, Dugme::Yok, Dugme::Hayir},
        {Dugme::Evet | Dugme::Hayir | Dugme::Iptal, Dugme::Yok, Dugme::Iptal},
        {Dugme::Evet | Dugme::Hayir, Dugme::Iptal, Dugme::Hayir},  // a preselection the box lacks
    };
    KonsolMesajServisi konsol;
    for (const Durum& d : durumlar)
        EXPECT_EQ(konsol.goster("Soru", "metin", MesajTuru::Soru, d.dugmeler, d.varsayilan), d.cevap)
            << d.dugmeler.toInt();

    // It is what a program without a screen gets; an installed default wins.
    EXPECT_NE(dynamic_cast<KonsolMesajServisi*>(&MesajServisi::aktif()), nullptr);
    KayitliMesajServisi kayitli;
    MesajServisi::varsayilanAta(&kayitli);
    EXPECT_EQ(&MesajServisi::aktif(), &kayitli);
    MesajServisi::varsayilanAta(nullptr);
}
