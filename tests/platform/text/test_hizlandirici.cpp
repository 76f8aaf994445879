#include "platform/text/Hizlandirici.h"

#include "MetinYazdir.h"

#include <gtest/gtest.h>

// Marks the text carries stay and are served first; the others take a free
// word start, else any free letter; "i" and "ı" are one key (the menus
// compare upper case), "İ" is never chosen; a caption with no free letter
// stays without one.
TEST(Hizlandirici, EveryCaptionGetsALetterOfItsOwn)
{
    EXPECT_EQ(HizlandiriciAta({QStringLiteral("Stok"), QStringLiteral("Sabitler"), QStringLiteral("SMS"),
                               QStringLiteral("&Araçlar"), QStringLiteral("-"), QStringLiteral("Yetkili K&işi"),
                               QStringLiteral("İrtibat"), QStringLiteral("Kasa"), QStringLiteral("Ödeme && Tahsilat"),
                               QStringLiteral("SS"), QStringLiteral("Hekim / Cari")}),
              (QStringList{QStringLiteral("&Stok"), QStringLiteral("Sa&bitler"), QStringLiteral("S&MS"),
                           QStringLiteral("&Araçlar"), QStringLiteral("-"), QStringLiteral("Yetkili K&işi"),
                           QStringLiteral("İ&rtibat"), QStringLiteral("&Kasa"), QStringLiteral("&Ödeme && Tahsilat"),
                           QStringLiteral("SS"), QStringLiteral("&Hekim / Cari")}));
    EXPECT_EQ(HizlandiriciHarfi(QStringLiteral("Yetkili K&işi")), QChar(u'I'));
    EXPECT_EQ(HizlandiriciHarfi(QStringLiteral("Ödeme && Tahsilat")), QChar());
    // "ı" after "i": the same key, so the next letter
    EXPECT_EQ(HizlandiriciAta({QStringLiteral("iki"), QStringLiteral("ılık")}),
              (QStringList{QStringLiteral("&iki"), QStringLiteral("ı&lık")}));
}
