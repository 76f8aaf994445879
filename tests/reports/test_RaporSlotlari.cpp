// Print slots: which design a print button uses, its settings file, and the
// data dictionary the designer offers.
#include "reports/RaporSlotlari.h"
#include "reports/VeriSozlugu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes `icerik` to a fixed settings path under Ini/, creating the folder. Truncating means each
// call replaces the previous contents, so the tests below reuse one file.
QString Yaz(const QTemporaryDir& klasor, const QByteArray& icerik)
{
    const QString yol = klasor.filePath(QStringLiteral("Ini/F_CariF_ToolButtonYazdir.ini"));
    QDir().mkpath(klasor.filePath(QStringLiteral("Ini")));
    QFile f(yol);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(icerik);
    return yol;
}

}  // namespace

TEST(RaporSlotlari, SettingsFileDecidesWhichDesignPrints)
{
    QTemporaryDir klasor;
    const QString varsayilan = QStringLiteral("/p/DefDizayn/cariliste.orp");
    int soruldu = 0;
    // Counts how often the user is asked and answers with an empty string, as if the list were
    // closed.
    auto sec = [&] {
        ++soruldu;
        return QString();  // the user closed the list
    };
    // No settings file: the default design, nothing asked.
    EXPECT_EQ(RaporDosyasiBul(klasor.filePath(QStringLiteral("yok.ini")), varsayilan, false, sec), varsayilan);

    // [def] marks the second entry as the default, so it is chosen. The PRINTER and COPY lines do
    // not change the choice.
    const QString ikiRapor = Yaz(klasor, "/r/birinci.orp|Birinci\r\n[def]/r/ikinci.orp|Ikinci\r\n[*]PRINTER=\r\n[*]COPY=1\r\n");
    EXPECT_EQ(RaporDosyasiBul(ikiRapor, varsayilan, false, sec), QStringLiteral("/r/ikinci.orp"));

    // The RAPORSECENEKLERINIGOSTER line makes the lookup ask. An empty answer yields an empty
    // path.
    const QString soran = Yaz(klasor, "/r/birinci.orp|Birinci\r\n[def]/r/ikinci.orp|Ikinci\r\n[*]RAPORSECENEKLERINIGOSTER\r\n");
    EXPECT_EQ(RaporDosyasiBul(soran, varsayilan, false, sec), QString());  // closing the list prints nothing
    EXPECT_EQ(soruldu, 1);
    // Designing the active report never asks.
    EXPECT_EQ(RaporDosyasiBul(soran, varsayilan, true, sec), QStringLiteral("/r/ikinci.orp"));
    EXPECT_EQ(soruldu, 1);

    // A single entry without [def] is not chosen, and the program's default design is returned.
    const QString eklenmis = Yaz(klasor, "/r/birinci.orp|Birinci\r\n");
    EXPECT_EQ(RaporDosyasiBul(eklenmis, varsayilan, false, sec), varsayilan);
}

TEST(RaporSlotlari, SettingsFileWrittenIsReadBack)
{
    QTemporaryDir klasor;
    // The folders in this path do not exist yet, and writing must still succeed.
    const QString yol = klasor.filePath(QStringLiteral("yeni/Ini/K_FaturaF_ToolButtonYazdir.ini"));
    SlotAyarlari a;
    // The second entry has no description, so its line ends right after the "|".
    a.raporlar = {{QStringLiteral("/r/fatura1.orp"), QStringLiteral("Beyaz kâğıt")}, {QStringLiteral("/r/fatura2.orp"), QString()}};
    a.varsayilan = 1;
    a.secenekleriGoster = true;
    a.yazici = QStringLiteral("Nokta Vuruşlu");
    a.kopya = 3;
    ASSERT_TRUE(SlotAyarlariYaz(yol, a));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The expected bytes: the reports first with [def] on the default, then the options flag,
    // printer and copy count, each line ending in CRLF.
    EXPECT_EQ(f.readAll(), QByteArray("/r/fatura1.orp|Beyaz k\xe2\xf0\xfdt\r\n[def]/r/fatura2.orp|\r\n[*]RAPORSECENEKLERINIGOSTER\r\n"
                                          "[*]PRINTER=Nokta Vuru\xfelu\r\n[*]COPY=3\r\n"));
    const SlotAyarlari o = SlotAyarlariOku(yol);
    ASSERT_EQ(o.raporlar.size(), 2);
    EXPECT_EQ(o.raporlar[0].aciklama, QStringLiteral("Beyaz kâğıt"));
    EXPECT_EQ(o.varsayilan, 1);
    EXPECT_TRUE(o.secenekleriGoster);
    EXPECT_EQ(o.yazici, a.yazici);
    EXPECT_EQ(o.kopya, 3);

    QTemporaryDir bozuk;
    // A copy count that is not a number reads back as 1.
    EXPECT_EQ(SlotAyarlariOku(Yaz(bozuk, "[*]COPY=iki\r\n")).kopya, 1);
}

TEST(RaporSlotlari, DictionaryListsEveryDatasetOfThePrograms)
{
    const QList<SozlukAlani> alanlar = VeriSozluguCoz(VeriSozluguSatirlari());
    const QStringList veriSetleri = SozlukVeriSetleri(alanlar);
    // The dictionary must name exactly 31 datasets, each listed below.
    EXPECT_EQ(veriSetleri.size(), 31);
    for (const char* ad : {"CARILISTE", "AYAR", "ISLEM", "ISLEMDETAY", "CARIHR", "CARIHRALT", "CARIHRARA", "CARIHRUST",
                           "CARIBAKIYE", "CARIBAKIYEALT", "KASA", "KASAALT", "KASAUST", "ALTISLEM", "ALTISLEMALT",
                           "ISLEMKARTI", "FATURA", "FATURAALT", "FATURAHR", "FATURAOZEL", "ANALIZ", "ALTISLEMLERSTOK",
                           "STOKHAREKET", "STOKALISFATURASI", "STOKFATURA", "DISACIKLAMA", "DISLER", "DELETELOG", "ISLEMTOPLAM", "DONUS",
                           "DONUSOZET"})
        EXPECT_TRUE(veriSetleri.contains(QLatin1String(ad))) << ad;

    // A line whose first parts are comma lists belongs to each of those datasets.
    const auto ortak = VeriSozluguCoz({QStringLiteral("// yorum"), QString(),
                                       QStringLiteral("KASA,FATURA|Kasa,Fatura|KASA,FATURA|Kasa Raporu,Fatura|PARABIRIMI|Para Birimi|")});
    // The comment line and the blank line give nothing. The line whose first parts list
    // KASA,FATURA gives one field for each dataset, and the second field takes the second group
    // title.
    ASSERT_EQ(ortak.size(), 2);
    EXPECT_EQ(ortak[1].grupBasligi, QStringLiteral("Fatura"));
    EXPECT_EQ(ortak[1].veriSeti, QStringLiteral("FATURA"));
    EXPECT_EQ(ortak[1].alan, QStringLiteral("PARABIRIMI"));
}
