// The window registry: openers by name, open windows and their values.
#include "data/D_GenelU.h"
#include "data/PencereKaydi.h"

#include <QObject>
#include <gtest/gtest.h>

#include <memory>

TEST(PencereKaydi, AciciAdlaAcarVeGeriKoyar)
{
    PencereKaydi k;
    EXPECT_FALSE(k.varMi(PencereAdi::Devir));
    TD_Genel g([] { return OturumKimligi{}; });
    EXPECT_FALSE(k.ac(PencereAdi::Devir, g));

    QVariantMap alinan;
    k.kaydet(PencereAdi::Devir, [&](TD_Genel&, const QVariantMap& devir) { alinan = devir; });
    EXPECT_TRUE(k.varMi(PencereAdi::Devir));
    EXPECT_TRUE(k.ac(PencereAdi::Devir, g, {{QStringLiteral("OpenKey"), 7}}));
    EXPECT_EQ(alinan.value(QStringLiteral("OpenKey")).toInt(), 7);

    // An empty opener removes the window; the previous one is handed back.
    EXPECT_TRUE(bool(k.kaydet(PencereAdi::Devir, {})));
    EXPECT_FALSE(k.varMi(PencereAdi::Devir));

    // The process registry: a test's opener goes with its scope.
    {
        GeciciAcici gecici(PencereAdi::Fatura, [](TD_Genel&, const QVariantMap&) {});
        EXPECT_TRUE(Pencereler().varMi(PencereAdi::Fatura));
    }
    EXPECT_FALSE(Pencereler().varMi(PencereAdi::Fatura));
}

TEST(PencereKaydi, AcikPencereVeDegerleri)
{
    PencereKaydi k;
    EXPECT_FALSE(k.acikMi(PencereAdi::IslemKarti));
    EXPECT_FALSE(k.deger(PencereAdi::IslemKarti, PencereDegeri::Hekim).isValid());

    int hekim = 12;
    auto kart = std::make_unique<QObject>();
    k.acildi(PencereAdi::IslemKarti, kart.get(), [&](const QString& ad) {
        return ad == PencereDegeri::Hekim ? QVariant(hekim) : QVariant();
    });
    auto fatura = std::make_unique<QObject>();
    k.acildi(PencereAdi::Fatura, fatura.get());
    EXPECT_TRUE(k.acikMi(PencereAdi::IslemKarti));
    EXPECT_EQ(k.acikPencere(PencereAdi::IslemKarti), kart.get());
    EXPECT_EQ(k.deger(PencereAdi::IslemKarti, PencereDegeri::Hekim).toInt(), 12);
    hekim = 13;  // asked at the moment: the card's current doctor
    EXPECT_EQ(k.deger(PencereAdi::IslemKarti, PencereDegeri::Hekim).toInt(), 13);
    EXPECT_FALSE(k.deger(PencereAdi::Fatura, PencereDegeri::Alis).isValid());

    // A second card opened later answers first; closing or destroying a window removes it.
    auto ikinci = std::make_unique<QObject>();
    k.acildi(PencereAdi::IslemKarti, ikinci.get(), [](const QString&) { return QVariant(99); });
    EXPECT_EQ(k.deger(PencereAdi::IslemKarti, PencereDegeri::Hekim).toInt(), 99);
    k.kapandi(ikinci.get());
    EXPECT_EQ(k.deger(PencereAdi::IslemKarti, PencereDegeri::Hekim).toInt(), 13);
    kart.reset();
    EXPECT_FALSE(k.acikMi(PencereAdi::IslemKarti));
    EXPECT_TRUE(k.acikMi(PencereAdi::Fatura));
}
