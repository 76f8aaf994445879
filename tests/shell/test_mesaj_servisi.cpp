/*
 * Checks the recording message service. While a GeciciMesajServisi keeps it active, it answers
 * each question box with the next scripted answer in order. It records every message shown,
 * including those that throw, and stops being the active service once that scope ends.
 */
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
        // The first queued answer, Hayir, goes to this box, leaving the Evet queued second for the
        // next box.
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

    // All five messages are kept, including the two that threw.
    ASSERT_EQ(k.mesajlar().size(), 5);
    EXPECT_EQ(k.metinler(), (QStringList{"bir", "iki", "üç", "dört", "beş"}));
    EXPECT_EQ(k.mesajlar()[1].baslik, QStringLiteral("Soru"));
    EXPECT_EQ(k.mesajlar()[1].tur, MesajTuru::Soru);
    EXPECT_EQ(k.mesajlar()[1].varsayilan, Dugme::Hayir);
}
