#include "platform/desktop/MesajServisi.h"

#include <gtest/gtest.h>

TEST(KayitliMesajServisi, KaydederVeSiraylaCevaplar)
{
    KayitliMesajServisi k;
    {
        GeciciMesajServisi gecici(k);
        EXPECT_EQ(&MesajServisi::aktif(), &k);
        k.cevapEkle(QMessageBox::No);
        k.cevapEkle(QMessageBox::Yes);

        MesajServisi& m = MesajServisi::aktif();
        EXPECT_EQ(m.goster("Bilgi", "bir", MesajTuru::Bilgi), QMessageBox::Ok);  // takes no answer
        EXPECT_EQ(m.goster("Soru", "iki", MesajTuru::Soru, QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                  QMessageBox::No);
        EXPECT_EQ(m.goster("Soru", "üç", MesajTuru::Soru, QMessageBox::Yes | QMessageBox::No), QMessageBox::Yes);
        EXPECT_EQ(k.kalanCevap(), 0);

        // A choice nobody scripted, or an answer the box does not offer, fails loudly.
        EXPECT_THROW(m.goster("Soru", "dört", MesajTuru::Soru, QMessageBox::Yes | QMessageBox::No),
                     CevapsizMesaj);
        k.cevapEkle(QMessageBox::Cancel);
        EXPECT_THROW(m.goster("Soru", "beş", MesajTuru::Soru, QMessageBox::Yes | QMessageBox::No), CevapsizMesaj);
    }
    EXPECT_NE(&MesajServisi::aktif(), &k);

    ASSERT_EQ(k.mesajlar().size(), 5);
    EXPECT_EQ(k.metinler(), (QStringList{"bir", "iki", "üç", "dört", "beş"}));
    EXPECT_EQ(k.mesajlar()[1].baslik, QStringLiteral("Soru"));
    EXPECT_EQ(k.mesajlar()[1].tur, MesajTuru::Soru);
    EXPECT_EQ(k.mesajlar()[1].varsayilan, QMessageBox::No);
}
