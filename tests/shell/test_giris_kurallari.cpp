// The login's rules that need no database: what the window shows, the key
// filters, the version messages, the password change's refusals, the splash.

#include "ShellTest.h"
#include "shell/GirisKurallari.h"
#include "shell/SplashU.h"

#include <QLabel>

namespace {

AyarIni istemci(const QString& kullanici)
{
    AyarIni a;
    a.ServerClient = false;
    a.USERNAME = kullanici;
    return a;
}

}  // namespace

// A default settings object stands for the server installation. It shows the fixed name "Yetkili"
// in a disabled user box and puts the focus on the password. Because the remember flag is false,
// the typed password is cleared.
TEST(GirisGosterimi, SunucuVeIstemci)
{
    AyarIni sunucu;
    sunucu.USERNAME = QStringLiteral("AHMET");  // the server installation ignores it
    GirisGorunumu g = GirisGosterimi(sunucu, QStringLiteral("yazilan"), false);
    EXPECT_EQ(g.kullanici, QStringLiteral("Yetkili"));
    EXPECT_FALSE(g.kullaniciEtkin);
    EXPECT_TRUE(g.sifreyeOdaklan);
    EXPECT_TRUE(g.sifre.isEmpty());  // not remembered: cleared

    // A client installation shows its saved name, which stays editable. Focus goes to the password
    // only when a name is saved: with an empty name it stays on the user box.
    g = GirisGosterimi(istemci("AHMET"), {}, false);
    EXPECT_EQ(g.kullanici, QStringLiteral("AHMET"));
    EXPECT_TRUE(g.kullaniciEtkin);
    EXPECT_TRUE(g.sifreyeOdaklan);
    EXPECT_FALSE(GirisGosterimi(istemci({}), {}, false).sifreyeOdaklan);

    AyarIni hatirlanan = istemci("AHMET");
    hatirlanan.PWDHAT = true;
    hatirlanan.USERPWD = QStringLiteral("gizli");
    // With PWDHAT set, the remembered USERPWD fills the password field and the remember box comes
    // up ticked.
    g = GirisGosterimi(hatirlanan, {}, false);
    EXPECT_TRUE(g.hatirla);
    EXPECT_EQ(g.sifre, QStringLiteral("gizli"));

    // A password typed with the box ticked survives the network settings window.
    EXPECT_EQ(GirisGosterimi(istemci("AHMET"), QStringLiteral("yeni"), true).sifre, QStringLiteral("yeni"));
}

TEST(GirisKullaniciAdi, HarfSuzgeci)
{
    // Each case pairs typed text with what the user-name filter keeps. Letters are upper-cased and
    // Turkish letters folded ("şule" → "SULE", "İlkay Çağ" → "ILKAYCAG"). Digits and underscores
    // stay; hyphens and spaces go ("a-b" → "AB").
    const struct {
        const char* yazilan;
        const char* kalan;
    } durumlar[] = {{"ahmet_1", "AHMET_1"}, {"şule", "SULE"}, {"a-b", "AB"}, {"İlkay Çağ", "ILKAYCAG"}};
    for (const auto& d : durumlar)
        EXPECT_EQ(KullaniciAdiSuz(QString::fromUtf8(d.yazilan)), QString::fromUtf8(d.kalan)) << d.yazilan;
    // The password filter only removes spaces and keeps case: " gi zli " → "gizli".
    EXPECT_EQ(ParolaSuz(QStringLiteral(" gi zli ")), QStringLiteral("gizli"));
}

// The message strips the leading "s" from both versions. With the flag false it gives one piece of
// advice: install the server's version here. With it true, a line advising the client's version on
// the server comes first.
TEST(SurumKontrol, UyumsuzlukMesajlari)
{
    EXPECT_EQ(SurumUyumsuzMesaji(QStringLiteral("s3.05.05"), QStringLiteral("s3.05.04"), false),
              QStringLiteral("Problem :\r\n    Server-Client sürüm uyuşmazlığı;\r\n"
                             "    Server Bilgisayarda kullanılan sürüm : 3.05.05\r\n"
                             "    Client Bilgisayarda kullanılan sürüm : 3.05.04\r\n\r\n"
                             "Çözüm : \r\n"
                             "    Bilgisayarınıza Kavelmont 3.05.05 sürümünü yükleyiniz..."));
    EXPECT_EQ(SurumUyumsuzMesaji(QStringLiteral("s3.05.03"), QStringLiteral("s3.05.04"), true),
              QStringLiteral("Problem :\r\n    Server-Client sürüm uyuşmazlığı;\r\n"
                             "    Server Bilgisayarda kullanılan sürüm : 3.05.03\r\n"
                             "    Client Bilgisayarda kullanılan sürüm : 3.05.04\r\n\r\n"
                             "Çözüm : \r\n"
                             "    Server Bilgisayara Kavelmont 3.05.04 sürümünü yükleyiniz veya\r\n"
                             "    Bilgisayarınıza Kavelmont 3.05.03 sürümünü yükleyiniz..."));
}

// oturum is the session's current password, which the typed old password must equal. A new
// password of exactly 16 characters passes and yields an empty message, while 17 is refused.
TEST(SifreDegisikligi, Reddedilenler)
{
    const QString oturum = QStringLiteral("masterkey");
    const struct {
        const char* eski;
        const char* yeni;
        const char* tekrar;
        const char* mesaj;
    } durumlar[] = {
        {"masterkey", "", "", "Yeni şifreyi girmelisiniz."},
        {"yanlis", "yeni1", "yeni1", "Hatalı Eski Şifre..."},
        {"masterkey", "yeni1", "yeni2", "Girdiğiniz yeni şifreler uyumsuz.Lütfen yeniden giriniz."},
        // The login could never take these back.
        {"masterkey", "yeni sifre", "yeni sifre", "Yeni şifre boşluk içeremez. Lütfen boşluksuz bir şifre giriniz."},
        {"masterkey", "12345678901234567", "12345678901234567", "Yeni şifre en fazla 16 karakter olabilir."},
        {"masterkey", "1234567890123456", "1234567890123456", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(SifreDegisikligiHatasi(QString::fromUtf8(d.eski), QString::fromUtf8(d.yeni),
                                         QString::fromUtf8(d.tekrar), oturum),
                  QString::fromUtf8(d.mesaj))
            << d.yeni;
}

// A three-part version is shown unchanged, and a fourth part becomes a beta suffix: "s3.05.04.b1"
// → "s3.05.04 (Beta-b1)".
TEST(Splash, SurumMetni)
{
    EXPECT_EQ(SplashSurumMetni(QStringLiteral("s3.05.04")), QStringLiteral("s3.05.04"));
    EXPECT_EQ(SplashSurumMetni(QStringLiteral("s3.05.04.b1")), QStringLiteral("s3.05.04 (Beta-b1)"));
    TSplashF splash;
    // The splash window has a fixed 450×200 size.
    EXPECT_EQ(splash.size(), QSize(450, 200));
    EXPECT_EQ(splash.ProgramLabel->text(), QStringLiteral("Kavelmont"));
}
