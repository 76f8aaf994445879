/*
 * Tests IniFile, which keeps sections and keys in memory, fills them from disk with load() and
 * writes them back with save(). The fixture gives each test an empty temporary folder, plus
 * helpers that write and read raw bytes, so most tests compare the exact file contents rather than
 * only the values read back. The tests cover a round trip of Turkish text through cp1254,
 * case-insensitive names, lenient reading of hand-written files, UTF-8 input with a BOM, bool and
 * int parsing, removal, line breaks inside values, and paths that cannot be read or written.
 */
#include "platform/text/IniFile.h"

#include "MetinYazdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class IniFileTest : public ::testing::Test
{
protected:
    // QTemporaryDir deletes its folder when the fixture is destroyed, so files never carry over
    // from one test to the next.
    QTemporaryDir tmp;
    // Names may contain '/', as in "Data/Ini/Alt/Ayar.Ini"; they are joined as they stand under
    // the temporary folder.
    QString yol(const QString& ad = QStringLiteral("Ayar.Ini")) const { return tmp.path() + u'/' + ad; }

    // ASSERT_TRUE inside a void helper only returns from the helper; the calling test goes on with
    // the file unwritten.
    static void yaz(const QString& dosya, const QByteArray& veri)
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(veri);
    }
    // A file that cannot be opened reads as an empty array, so it never matches expected content
    // that is not empty.
    static QByteArray oku(const QString& dosya)
    {
        QFile f(dosya);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(IniFileTest, TurkceDegerDosyadanAynenGecer)
{
    const QString turkce = QStringLiteral("Veri Tabanı ĞÜŞİÖÇ ğüşiöç € = ; \"x\" ");
    {
        // The inner block destroys this object before the bytes are checked and before the second
        // object is created, so only what save() wrote reaches the second object.
        IniFile ini(yol());
        ini.setValue("TAnaF", "DBYolu", turkce);
        ini.setBool("TAnaF", "ServerClient", false);
        ini.setValue("Baska", "A", "1");
        ini.setInt("TAnaF", "YEDEKTURU", -2);
        // An empty value is still written as "Bos=", so on reload hasKey is true and value()
        // returns the empty string instead of the supplied default.
        ini.setValue("TAnaF", "Bos", QString());
        ASSERT_TRUE(ini.save());
    }
    // cp1254, CR LF, sections and keys in the order they were first written.
    EXPECT_EQ(oku(yol()), QByteArray("[TAnaF]\r\n"
                                     "DBYolu=Veri Taban\xFD \xD0\xDC\xDE\xDD\xD6\xC7 \xF0\xFC\xFEi\xF6\xE7 \x80 = ; \"x\" \r\n"
                                     "ServerClient=False\r\n"
                                     "YEDEKTURU=-2\r\n"
                                     "Bos=\r\n"
                                     "\r\n"
                                     "[Baska]\r\n"
                                     "A=1\r\n"));

    IniFile ini(yol());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("TAnaF", "DBYolu"), turkce);  // blanks, quotes and '=' kept
    EXPECT_EQ(ini.sections(), QStringList({"TAnaF", "Baska"}));
    EXPECT_EQ(ini.keys("TAnaF"), QStringList({"DBYolu", "ServerClient", "YEDEKTURU", "Bos"}));
    EXPECT_TRUE(ini.hasKey("TAnaF", "Bos"));
    EXPECT_EQ(ini.value("TAnaF", "Bos", "varsayilan"), QString());
    EXPECT_EQ(ini.intValue("TAnaF", "YEDEKTURU", 0), -2);
    EXPECT_FALSE(ini.boolValue("TAnaF", "ServerClient", true));

    // Saving what was loaded changes nothing on disk.
    const QByteArray once = oku(yol());
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(oku(yol()), once);
}

TEST_F(IniFileTest, AdlarBuyukKucukHarfGozetmez)
{
    // Only the section is written in lower case; the lookups below use other cases and must still
    // find both the section and the key.
    yaz(yol(), "[tanaf]\r\nServerAdi=x\r\n");
    IniFile ini(yol());
    ASSERT_TRUE(ini.load());
    EXPECT_TRUE(ini.hasKey("TANAF", "serveradi"));
    EXPECT_EQ(ini.value("TAnaF", "SERVERADI"), QStringLiteral("x"));
    ini.setValue("TANAF", "SERVERADI", "y");  // overwrites, keeps the written case
    ini.setValue("TANAF", "Yeni", "z");
    // The section keeps the case it first had in the file, even though later calls spelled it
    // "TANAF".
    EXPECT_EQ(ini.sections(), QStringList({"tanaf"}));
    EXPECT_EQ(ini.keys("TaNaF"), QStringList({"ServerAdi", "Yeni"}));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(oku(yol()), QByteArray("[tanaf]\r\nServerAdi=y\r\nYeni=z\r\n"));
}

TEST_F(IniFileTest, ElleYazilmisDosyaOkunur)
{
    // A key before any section, comment lines, blank lines, a line without '=' and a line with an
    // empty name are all dropped. Blanks around section names and keys are trimmed, and only the
    // first '=' splits a line.
    yaz(yol(),
        "Sahipsiz=1\n"
        "; yorum\n"
        "\n"
        "  [ Ilk ]  \n"
        "  Anahtar  =a=b;c\r\n"
        "Tekrar=ilk\n"
        "Tekrar=ikinci\n"
        "esittir yok\n"
        "=adsiz\n"
        "[Ikinci]\n"
        "B=2\n"
        "[ilk]\n"
        "Sonra=3\n");
    IniFile ini(yol());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.sections(), QStringList({"Ilk", "Ikinci"}));
    EXPECT_EQ(ini.value("Ilk", "Anahtar"), QStringLiteral("a=b;c"));
    EXPECT_EQ(ini.value("Ilk", "Tekrar"), QStringLiteral("ilk"));  // the first one counts
    EXPECT_EQ(ini.value("Ilk", "Sonra"), QStringLiteral("3"));     // a repeated section adds to the first
    EXPECT_FALSE(ini.hasKey("Ilk", "Sahipsiz"));
    ASSERT_TRUE(ini.save());
    // Saving rewrites the file in the normal form: CR LF line ends, no stray lines, and one blank
    // line between sections.
    EXPECT_EQ(oku(yol()), QByteArray("[Ilk]\r\nAnahtar=a=b;c\r\nTekrar=ilk\r\nSonra=3\r\n\r\n[Ikinci]\r\nB=2\r\n"));
}

TEST_F(IniFileTest, Utf8BomluDosyaOkunur)
{
    // With a BOM the file is read as UTF-8. save() then writes cp1254 without a BOM, so the
    // two-byte 'ş' becomes a single byte.
    yaz(yol(), "\xEF\xBB\xBF[S]\r\nA=\xC5\x9F\r\n");
    IniFile ini(yol());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("S", "A"), QStringLiteral("ş"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(oku(yol()), QByteArray("[S]\r\nA=\xFE\r\n"));
}

TEST_F(IniFileTest, MantiksalVeTamSayiDegerleri)
{
    yaz(yol(), "[S]\r\nT=True\r\nK=true\r\nF=FALSE\r\nBir=1\r\nSifir=0\r\nIki=2\r\nBosluklu= 7 \r\n"
               "Evet=evet\r\nBos=\r\nOndalik=1.5\r\nEksi=-3\r\n");
    IniFile ini(yol());
    ASSERT_TRUE(ini.load());
    struct Durum
    {
        const char* anahtar;
        bool mantik;  // with default false; the same key read with default true
        bool mantikVarsayilanTrue;
        int sayi;  // with default 99
    };
    // Bool values accept True/False in any case and whole numbers, where only zero is false.
    // Anything else, including an empty value, "1.5" or a missing key, gives the default. Int
    // values trim blanks (" 7 " is 7) and fall back to 99 for text or decimals.
    const Durum durumlar[] = {
        {"T", true, true, 99},         {"K", true, true, 99},         {"F", false, false, 99},
        {"Bir", true, true, 1},        {"Sifir", false, false, 0},    {"Iki", true, true, 2},
        {"Bosluklu", true, true, 7},   {"Evet", false, true, 99},     {"Bos", false, true, 99},
        {"Ondalik", false, true, 99},  {"Eksi", true, true, -3},      {"Yok", false, true, 99},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(ini.boolValue("S", d.anahtar, false), d.mantik) << d.anahtar;
        EXPECT_EQ(ini.boolValue("S", d.anahtar, true), d.mantikVarsayilanTrue) << d.anahtar;
        EXPECT_EQ(ini.intValue("S", d.anahtar, 99), d.sayi) << d.anahtar;
    }
    ini.setBool("S", "Bir", true);
    ini.setBool("S", "Sifir", false);
    EXPECT_EQ(ini.value("S", "Bir"), QStringLiteral("True"));
    EXPECT_EQ(ini.value("S", "Sifir"), QStringLiteral("False"));
}

TEST_F(IniFileTest, SilmeSirayiVeAramayiBozmaz)
{
    IniFile ini(yol());
    for (const char* b : {"A", "B", "C"})
        for (const char* k : {"k1", "k2", "k3"})
            ini.setValue(b, k, QString::fromLatin1(b) + k);
    // Names are matched without regard to case here too; removing a missing key or section changes
    // nothing.
    ini.removeKey("a", "K1");
    ini.removeKey("A", "yok");
    ini.removeKey("yok", "k1");
    ini.eraseSection("b");
    ini.eraseSection("yok");
    EXPECT_EQ(ini.sections(), QStringList({"A", "C"}));
    EXPECT_EQ(ini.keys("A"), QStringList({"k2", "k3"}));
    // Lookups after removal still find the right entries.
    EXPECT_EQ(ini.value("A", "k3"), QStringLiteral("Ak3"));
    EXPECT_EQ(ini.value("C", "k1"), QStringLiteral("Ck1"));
    EXPECT_FALSE(ini.hasKey("A", "k1"));
    EXPECT_FALSE(ini.hasKey("B", "k2"));
    ini.setValue("A", "k1", "yeni");  // comes back at the end
    ini.setValue("B", "k1", "yeni");
    EXPECT_EQ(ini.keys("A"), QStringList({"k2", "k3", "k1"}));
    EXPECT_EQ(ini.sections(), QStringList({"A", "C", "B"}));
    EXPECT_EQ(ini.value("C", "k3"), QStringLiteral("Ck3"));
}

TEST_F(IniFileTest, SatirSonuDegereAnahtarEkleyemez)
{
    {
        IniFile ini(yol());
        // On save, each CR and LF in a value becomes a space, which is why two spaces stand before
        // "[Baska]" in the value read back. The text therefore cannot start a new section or key.
        ini.setValue("S", "A", "x\r\n[Baska]\r\nB=kotu");
        ini.setValue("S", "C", "son");
        ASSERT_TRUE(ini.save());
    }
    IniFile ini(yol());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.sections(), QStringList({"S"}));
    EXPECT_EQ(ini.keys("S"), QStringList({"A", "C"}));
    EXPECT_EQ(ini.value("S", "A"), QStringLiteral("x  [Baska]  B=kotu"));
}

TEST_F(IniFileTest, DosyaYokVeYazilamaz)
{
    // The file does not exist, so load() fails and what was set in memory before the call stays in
    // place.
    IniFile yok(yol("yok.ini"));
    yok.setValue("S", "A", "bellekte");
    EXPECT_FALSE(yok.load());
    EXPECT_EQ(yok.value("S", "A"), QStringLiteral("bellekte"));  // a failed load keeps the contents
    EXPECT_EQ(yok.path(), yol("yok.ini"));

    // Missing folders are created.
    IniFile derin(yol("Data/Ini/Alt/Ayar.Ini"));
    derin.setValue("S", "A", "1");
    ASSERT_TRUE(derin.save());
    EXPECT_EQ(oku(yol("Data/Ini/Alt/Ayar.Ini")), QByteArray("[S]\r\nA=1\r\n"));

    // A folder cannot be read as a file; a file cannot hold a folder.
    EXPECT_FALSE(IniFile(tmp.path()).load());
    yaz(yol("dosya"), "x");
    IniFile altinda(yol("dosya/Ayar.Ini"));
    altinda.setValue("S", "A", "1");
    // One step of the path is an existing file, so the folders cannot be created; save() fails and
    // leaves that file's bytes as they were.
    EXPECT_FALSE(altinda.save());
    EXPECT_EQ(oku(yol("dosya")), QByteArray("x"));
}
