/*
 * Checks that passwords are scrambled into uppercase hex and read back, and then the settings
 * file, AyarIni. Scrambling is checked for every code page 1254 character, and for passing through
 * an IniFile line intact. A scrambled value that SifreKaristir did not produce reads back empty,
 * with a flag saying it was foreign. The AyarIni tests write into the test program folder and
 * cover four cases: no file, a partial file, a full write that keeps other sections and uses CRLF
 * line endings, and a damaged file replaced from its last good copy.
 */
#include "ShellTest.h"
#include "platform/text/Cp1254.h"
#include "platform/text/IniFile.h"
#include "data/AyarIni.h"
#include "data/SifreKaristir.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Every character code page 1254 has, printable ASCII and the whole upper half
// (Turkish letters, €, ı and ş whose raised bytes wrap round).
QString tumCp1254Harfleri()
{
    // Bytes 0x20 to 0xFF without 0x7F give 223 bytes, and Cp1254 turns them into the text to
    // scramble.
    QByteArray b;
    for (int i = 0x20; i <= 0xFF; ++i)
        if (i != 0x7F)
            b.append(char(i));
    return Cp1254::toUnicode(b);
}

}  // namespace

TEST(SifreKaristir, HerHarfGidipGelir)
{
    const QString hepsi = tumCp1254Harfleri();
    const QString turkce = QStringLiteral("ÇçĞğİıÖöŞşÜü€");
    for (const QString& sifre : {hepsi, turkce, QStringLiteral("masterkey"), QStringLiteral("ışş")}) {
        const QString saklanan = SifreKaristir(sifre);
        // The scrambled form must never equal the input, even for plain ASCII like masterkey.
        EXPECT_NE(saklanan, sifre);
        // Only hex digits reach the file.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]+$")).match(saklanan).hasMatch());
        bool gecerli = false;
        // The gecerli flag is checked together with the text, so an empty result can be told apart
        // from a failed read.
        EXPECT_EQ(SifreCoz(saklanan, &gecerli), sifre);
        EXPECT_TRUE(gecerli);
    }
    // Each character on its own, so that one wrong table entry shows by name.
    for (const QChar c : hepsi)
        EXPECT_EQ(SifreCoz(SifreKaristir(QString(c))), QString(c)) << int(c.unicode());
}

TEST(SifreKaristir, YalnizKendiYazdiginiOkur)
{
    bool gecerli = true;
    // An empty stored value counts as valid: no password was saved.
    EXPECT_EQ(SifreCoz(QString(), &gecerli), QString());
    EXPECT_TRUE(gecerli);  // nothing remembered
    // None of these strings came from SifreKaristir, so each comes back empty with gecerli false
    // rather than as a guessed password.
    for (const char* yabanci : {"masterkey", "ABC", "6a6b", "G1", "7A 7B"}) {
        gecerli = true;
        EXPECT_EQ(SifreCoz(QString::fromLatin1(yabanci), &gecerli), QString()) << yabanci;
        EXPECT_FALSE(gecerli) << yabanci;
    }
    // A character without a cp1254 byte would come back as '?': not remembered at all.
    EXPECT_EQ(SifreKaristir(QStringLiteral("ab\u0142")), QString());
}

TEST(SifreKaristir, IniDosyasindanGecer)
{
    QTemporaryDir tmp;
    const QString yol = tmp.path() + "/Ayar.Ini";
    const QString sifre = tumCp1254Harfleri();
    {
        IniFile ini(yol);
        ini.setValue("TAnaF", "USERPWD", SifreKaristir(sifre));
        // A second key after the password shows that the scrambled text stays on its own line in
        // the file.
        ini.setValue("TAnaF", "SONRAKI", "var");
        ASSERT_TRUE(ini.save());
    }
    IniFile ini(yol);
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(SifreCoz(ini.value("TAnaF", "USERPWD")), sifre);
    EXPECT_EQ(ini.value("TAnaF", "SONRAKI"), QStringLiteral("var"));  // the line did not break
}

class AyarIniTest : public ProgramKlasoruTest {};

TEST_F(AyarIniTest, DosyaYokkenVarsayilanlar)
{
    const AyarIni a = AyarIni::oku();
    // The settings file lives under the test folder's Data/Ini, which is why each fixture starts
    // without it.
    EXPECT_EQ(AyarIni::dosyaYolu(), kok() + "Data/Ini/Ayar.Ini");
    EXPECT_TRUE(a.ServerClient);
    EXPECT_EQ(a.IletisimPrt, QStringLiteral("TCP/IP"));
    EXPECT_EQ(a.ServerAdi, QStringLiteral("127.0.0.1"));
    // With no file, the database path still defaults to an absolute path.
    EXPECT_TRUE(a.DBYolu.startsWith('/'));
    EXPECT_TRUE(a.OTOYEDEK);
    EXPECT_FALSE(a.PWDHAT);
    EXPECT_FALSE(a.RENKLER);
    EXPECT_EQ(a.YEDEKTURU, 0);
    EXPECT_TRUE(a.USERNAME.isEmpty());
    EXPECT_TRUE(a.USERPWD.isEmpty());
    EXPECT_FALSE(a.SunucuIstasyonu);
}

TEST_F(AyarIniTest, EksikAnahtarlarVarsayilanKalir)
{
    // Only the two keys present change; every other field keeps the value from the no-file case.
    yaz(IniDizini() + "Ayar.Ini", "[TAnaF]\r\nServerClient=False\r\nYEDEKTURU=2\r\n");
    const AyarIni a = AyarIni::oku();
    EXPECT_FALSE(a.ServerClient);
    EXPECT_EQ(a.YEDEKTURU, 2);
    EXPECT_EQ(a.IletisimPrt, QStringLiteral("TCP/IP"));
    EXPECT_TRUE(a.OTOYEDEK);
}

TEST_F(AyarIniTest, KaydetHepsiniYazarVeGeriOkunur)
{
    // Another section in the file stays.
    yaz(IniDizini() + "Ayar.Ini", "[Baska]\r\nA=1\r\n");
    AyarIni a;
    a.ServerClient = false;
    a.ServerAdi = QStringLiteral("lab-sunucu");
    a.DBYolu = QStringLiteral("/srv/Veri Tabanı");
    a.IletisimPrt = QStringLiteral("NetBEUI");
    a.USERNAME = QStringLiteral("AHMET_1");
    a.PWDHAT = true;
    a.USERPWD = QStringLiteral("şifre1");
    a.SunucuIstasyonu = true;
    a.OTOYEDEK = false;
    a.YEDEKDIZIN = QStringLiteral("/yedek");
    a.YEDEKTURU = 3;
    a.RENKLER = true;
    ASSERT_TRUE(a.yaz());

    // The raw bytes are checked so encoding and line endings are tested, not just the read-back
    // values.
    const QByteArray disk = oku(IniDizini() + "Ayar.Ini");
    for (const char* satir :
         {"[TAnaF]\r\n", "ServerClient=False\r\n", "ServerAdi=lab-sunucu\r\n", "DBYolu=/srv/Veri Taban\xFD\r\n",
          "IletisimPrt=NetBEUI\r\n", "USERNAME=AHMET_1\r\n", "PWDHAT=True\r\n", "OTOYEDEK=False\r\n",
          "YEDEKDIZIN=/yedek\r\n", "YEDEKTURU=3\r\n", "RENKLER=True\r\n", "RaporlarDuzenle=False\r\n",
          "USTBOSLUK=0\r\n", "SOLBOSLUK=0\r\n", "SunucuIstasyonu=True\r\n", "APWD=\r\n", "[Baska]\r\n",
          "A=1\r\n"})
        EXPECT_TRUE(disk.contains(satir)) << satir;
    // The password must appear in neither UTF-8 nor Cp1254, only as the scrambled hex on the
    // USERPWD line.
    EXPECT_FALSE(disk.contains("şifre1"));
    EXPECT_FALSE(disk.contains(Cp1254::fromUnicode(QStringLiteral("şifre1"))));
    EXPECT_TRUE(disk.contains("USERPWD=" + SifreKaristir(QStringLiteral("şifre1")).toLatin1() + "\r\n"));
    // Every newline in the file must be part of a CRLF pair.
    EXPECT_EQ(disk.count('\n'), disk.count("\r\n"));

    const AyarIni b = AyarIni::oku();
    EXPECT_FALSE(b.ServerClient);
    EXPECT_EQ(b.ServerAdi, a.ServerAdi);
    EXPECT_EQ(b.DBYolu, a.DBYolu);
    EXPECT_EQ(b.IletisimPrt, a.IletisimPrt);
    EXPECT_EQ(b.USERNAME, a.USERNAME);
    EXPECT_TRUE(b.PWDHAT);
    EXPECT_EQ(b.USERPWD, a.USERPWD);
    EXPECT_TRUE(b.SunucuIstasyonu);
    EXPECT_FALSE(b.OTOYEDEK);
    EXPECT_EQ(b.YEDEKDIZIN, a.YEDEKDIZIN);
    EXPECT_EQ(b.YEDEKTURU, 3);
    EXPECT_TRUE(b.RENKLER);
}

TEST_F(AyarIniTest, OkunamayanSifreBosGelir)
{
    // A password left by another program's scrambling is not guessed at.
    yaz(IniDizini() + "Ayar.Ini", "[TAnaF]\r\nPWDHAT=True\r\nUSERPWD=tnzalyrl\r\n");
    const AyarIni a = AyarIni::oku();
    EXPECT_TRUE(a.PWDHAT);
    // PWDHAT keeps its value, but the foreign USERPWD decodes to empty, so no login is attempted
    // with it.
    EXPECT_TRUE(a.USERPWD.isEmpty());
}

TEST_F(AyarIniTest, BozukDosyaSonSaglamKopyadanGeriGelir)
{
    AyarIni a;
    a.ServerClient = false;
    a.ServerAdi = QStringLiteral("lab-sunucu");
    a.YEDEKDIZIN = QStringLiteral("/yedek/lab");
    ASSERT_TRUE(a.yaz());
    // Writing the settings also leaves a byte-identical good copy.
    const QByteArray saglam = oku(AyarIni::dosyaYolu());
    EXPECT_EQ(oku(AyarIni::saglamKopyaYolu()), saglam);
    const QFile::Permissions baskalari = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::WriteOther | QFile::ExeOther;
    // The good copy must grant no group or other permissions.
    EXPECT_EQ(QFileInfo(AyarIni::saglamKopyaYolu()).permissions() & baskalari, QFile::Permissions());

    // 1500 bytes of patterned garbage stand in for a damaged file.
    QByteArray cop(1500, '\0');
    for (int i = 0; i < cop.size(); ++i)
        cop[i] = char((i * 131 + 7) % 256);
    yaz(AyarIni::dosyaYolu(), cop);
    // While the program runs the good copy stands in: a client stays a client.
    EXPECT_FALSE(AyarIni::oku().ServerClient);
    EXPECT_EQ(AyarIni::oku().YEDEKDIZIN, a.YEDEKDIZIN);

    // The next start puts the good copy back and says so.
    const QString mesaj = AyarIni::onar();
    EXPECT_TRUE(mesaj.contains(QStringLiteral("son sağlam kopyasından geri yüklendi"))) << mesaj.toStdString();
    EXPECT_EQ(oku(AyarIni::dosyaYolu()), saglam);
    EXPECT_EQ(oku(AyarIni::dosyaYolu() + QStringLiteral(".BOZUK")), cop);
    // Once the file is sound, onar has nothing to report.
    EXPECT_TRUE(AyarIni::onar().isEmpty());

    // Without a good copy: the defaults, and the user is told to check them.
    QFile::remove(AyarIni::saglamKopyaYolu());
    yaz(AyarIni::dosyaYolu(), cop);
    // With no good copy, onar removes the damaged file, so the next oku returns defaults such as
    // ServerClient true.
    EXPECT_TRUE(AyarIni::onar().contains(QStringLiteral("varsayılan değerlerine döndü")));
    EXPECT_FALSE(QFile::exists(AyarIni::dosyaYolu()));
    EXPECT_TRUE(AyarIni::oku().ServerClient);
}
