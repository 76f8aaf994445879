// The start-up message's steps in order, for a normal start, a refused login,
// restore mode and a staff session.

#include "ShellTest.h"
#include "data/AyarIni.h"
#include "data/Oturum.h"
#include "shell/Baslangic.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One start-up scenario: the login result and session the fake girisAc produces, whether the
// database counts as attached, and the steps and flags expected afterwards.
struct Durum {
    const char* ad;
    bool geriYukleme;        // "-g"
    GirisSonucu giris;
    bool bagli;
    const char* kullanici;
    bool yetkili;
    QStringList beklenen;
    bool bekliyorSonra;      // BaslangicBekliyor afterwards
};

}  // namespace

TEST(WMAPPStatup, AdimSirasi)
{
    // Only a completed authorised login runs otoYedek; staff skip it, and both go on to load
    // notlar. A login that ends in anything but Tamam closes the main window and leaves
    // BaslangicBekliyor set. A GeriYukleme result runs geriYukle before closing, while
    // ProgramBitsin in restore mode does not.
    const Durum durumlar[] = {
        {"yetkili", false, GirisSonucu::Tamam, true, "Yetkili", true,
         {"giris", "otoYedek", "notlar"}, false},
        {"personel", false, GirisSonucu::Tamam, true, "AYSE", false, {"giris", "notlar"}, false},
        {"vazgecildi", false, GirisSonucu::ProgramBitsin, false, "Yetkili", true, {"giris", "kapat"}, true},
        {"geri yukleme", true, GirisSonucu::GeriYukleme, false, "Yetkili", true,
         {"giris", "geriYukle", "kapat"}, true},
        // A refused restore login given up with "Vazgeç" restores nothing.
        {"geri yukleme vazgecildi", true, GirisSonucu::ProgramBitsin, false, "Yetkili", true,
         {"giris", "kapat"}, true},
    };
    for (const Durum& d : durumlar) {
        // The globals are reset before each row because WMAPPStatup reads and changes them, and no
        // row may see another's state.
        BaslangicBekliyor() = true;
        GeriYuklemeModu() = false;
        QStringList adimlar;
        BaslangicAdimlari a;
        // Records the step and sets AktifOturum as a real login would, then returns the row's
        // result.
        a.girisAc = [&] {
            adimlar << QStringLiteral("giris");
            AktifOturum().OturumKullanici = QString::fromUtf8(d.kullanici);
            AktifOturum().OturumYetkili = d.yetkili;
            return d.giris;
        };
        a.veritabaniBagli = [&] { return d.bagli; };
        a.geriYukle = [&] { adimlar << QStringLiteral("geriYukle"); };
        a.otoYedekKontrol = [&] { adimlar << QStringLiteral("otoYedek"); };
        a.notlariYukle = [&] { adimlar << QStringLiteral("notlar"); };
        a.anaPencereyiKapat = [&] { adimlar << QStringLiteral("kapat"); };
        KomutSatiri k;
        k.geriYuklemeModu = d.geriYukleme;
        WMAPPStatup(a, k);
        EXPECT_EQ(adimlar, d.beklenen) << d.ad;
        EXPECT_EQ(BaslangicBekliyor(), d.bekliyorSonra) << d.ad;
        // GeriYuklemeModu ends up equal to the command line's geriYuklemeModu in every row,
        // including the refused ones.
        EXPECT_EQ(GeriYuklemeModu(), d.geriYukleme) << d.ad;
    }
    // Restores the globals for the tests that follow.
    AktifOturum() = Oturum{};
    BaslangicBekliyor() = true;
    GeriYuklemeModu() = false;
}

class BaslangicOnarimiTest : public ProgramKlasoruTest {};

TEST_F(BaslangicOnarimiTest, YarimKalanlarOnarilirVeTekMesajlaSoylenir)
{
    // With nothing left over, BaslangicOnarimlari returns an empty string and shows no message.
    EXPECT_TRUE(BaslangicOnarimlari().isEmpty());
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());

    AyarIni a;
    a.ServerClient = false;
    ASSERT_TRUE(a.yaz());
    // Overwrites the settings file after a good copy was saved, and leaves a .YENI file beside the
    // live DENTAL.FDB.
    yaz(AyarIni::dosyaYolu(), QByteArray("\x01\x02\x03\xff\x00\x10", 6));
    QDir().mkpath(DataDizini());
    yaz(DataDizini() + QStringLiteral("DENTAL.FDB"), "canlı");
    yaz(DataDizini() + QStringLiteral("DENTAL.FDB.YENI"), "yarım kalmış geri yüklemeden");

    // Both repairs are reported in one message whose text is also the return value. The .YENI file
    // is deleted and the live database keeps its content. The settings read back ServerClient
    // false, the value saved before the overwrite.
    const QString metin = BaslangicOnarimlari();
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_EQ(mesajlar.mesajlar()[0].metin, metin);
    EXPECT_TRUE(metin.contains(QStringLiteral("kalan dosyalar silindi"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("son sağlam kopyasından"))) << metin.toStdString();
    EXPECT_FALSE(QFile::exists(DataDizini() + QStringLiteral("DENTAL.FDB.YENI")));
    EXPECT_EQ(oku(DataDizini() + QStringLiteral("DENTAL.FDB")), QByteArray("canlı"));
    EXPECT_FALSE(AyarIni::oku().ServerClient);
}
