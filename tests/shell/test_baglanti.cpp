/*
 * Checks the shell's connection setup in four groups. The first is which Firebird client version
 * strings IstemciSurumuUygun accepts and what IstemciKontrol shows for a rejected one. The second
 * is how IstemciVeritabaniAdlari builds the DENTAL.FDB and DOSYA.FDB connection strings from a
 * client AyarIni, and how BaglantiHazirla fills both fb::ConnectParams and the shared AktifOturum.
 * For server installations the tests steer which local server port is asked through
 * YerelSunucuPortuAyarla, and the fixture puts the port and the session back after each test. The
 * last group maps on-disk structure versions and Firebird errors to OdsDurumu.
 */
#include "ShellTest.h"
#include "shell/Baglanti.h"
#include "support/FbTest.h"

#include <QDir>
#include <QFile>


namespace {

// Builds a client-installation AyarIni with ServerClient false and the server, folder and protocol
// given; every other field keeps its default.
AyarIni istemci(const QString& server, const QString& yol, const QString& prt)
{
    AyarIni a;
    a.ServerClient = false;
    a.ServerAdi = server;
    a.DBYolu = yol;
    a.IletisimPrt = prt;
    return a;
}

}  // namespace

// ---- Database client ------------------------------------------------------

TEST(IstemciKontrol, SurumTablosu)
{
    // One version string as the client library reports it, and whether it must be accepted.
    struct Durum {
        const char* surum;
        bool uygun;
    };
    const Durum durumlar[] = {
        {"LI-V3.0.11.33637 Firebird 3.0", true},
        {"LI-V6.3.11.33637 Firebird 3.0", true},
        {"WI-V3.0.7.33374", true},
        {"LI-V2.5.9.27139 Firebird 2.5", false},
        {"LI-V6.3.0.1 Firebird 2.5", false},  // "3.0" inside another version
        {"LI-V4.0.2.2816 Firebird 4.0", false},
        {"WI-V4.0.13.0 Firebird 4.0", false},
        {"Firebird 3.05", false},
        {"", false},
    };
    // A failing row names its version string through the streamed message.
    for (const Durum& d : durumlar)
        EXPECT_EQ(IstemciSurumuUygun(QString::fromLatin1(d.surum)), d.uygun) << d.surum;
    // The client this build links passes.
    EXPECT_TRUE(IstemciSurumuUygun(fb::clientVersion())) << fb::clientVersion().toStdString();
}

// Gives IstemciKontrol the ProgramKlasoruTest fixture, whose mesajlar and acici the test reads to
// see which messages were raised and which files were opened.
class IstemciKontrolTest : public ProgramKlasoruTest {};

TEST_F(IstemciKontrolTest, UyumsuzIstemciMesajVeKurulumYardimi)
{
    // An accepted version returns true with no message and no file opened.
    EXPECT_TRUE(IstemciKontrol(QStringLiteral("LI-V6.3.11.33637 Firebird 3.0")));
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
    EXPECT_TRUE(acici.acilanlar.isEmpty());

    // A rejected version returns false and raises exactly one Tamam-only message. The message
    // names the version in use and the required 3.0.xxxx, and FIREBIRD3KURULUM.TXT in the program
    // folder kok() is opened.
    EXPECT_FALSE(IstemciKontrol(QStringLiteral("LI-V2.5.9.27139 Firebird 2.5")));
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    const KayitliMesaj& m = mesajlar.mesajlar().front();
    EXPECT_EQ(m.baslik, QStringLiteral("Bilgi"));
    EXPECT_EQ(m.dugmeler, Dugmeler(Dugme::Tamam));
    EXPECT_EQ(m.metin, QStringLiteral("Uyumsuz firebird sürümü : \r\nKullanılan Sürüm : LI-V2.5.9.27139 Firebird "
                                      "2.5\r\nGerekli Sürüm : 3.0.xxxx"));
    EXPECT_EQ(acici.acilanlar, QStringList{kok() + "FIREBIRD3KURULUM.TXT"});

    // An empty version string is rejected too; the message then leaves the version in use blank.
    EXPECT_FALSE(IstemciKontrol(QString()));
    EXPECT_EQ(mesajlar.mesajlar().back().metin,
              QStringLiteral("Uyumsuz firebird sürümü : \r\nKullanılan Sürüm : \r\nGerekli Sürüm : 3.0.xxxx"));
}

// ---- Client installation --------------------------------------------------

TEST(IstemciVeritabaniAdlari, ProtokolTablosu)
{
    // A server, folder and protocol, and the two connection strings expected for them.
    struct Durum {
        const char* server;
        const char* yol;
        const char* prt;
        const char* dental;
        const char* dosya;
    };
    // The protocol picks the form: TCP/IP gives server:path, NetBEUI gives \\server\path and SPX
    // gives server@path, so SRV with D:\DATA over NetBEUI gives \\SRV\D:\DATA\DENTAL.FDB. The
    // separator before the file name is "/" for a folder written with forward slashes and "\"
    // otherwise. The folder is joined as stored, so a trailing separator doubles. Protocol names
    // match in any case, and a server carrying /port is copied unchanged.
    const Durum durumlar[] = {
        {"SRV", "C:\\VELMORIX\\KAVELMONT3\\DATA", "TCP/IP", "SRV:C:\\VELMORIX\\KAVELMONT3\\DATA\\DENTAL.FDB",
         "SRV:C:\\VELMORIX\\KAVELMONT3\\DATA\\DOSYA.FDB"},
        {"SRV", "D:\\DATA", "NetBEUI", "\\\\SRV\\D:\\DATA\\DENTAL.FDB", "\\\\SRV\\D:\\DATA\\DOSYA.FDB"},
        {"SRV", "D:\\DATA", "SPX", "SRV@D:\\DATA\\DENTAL.FDB", "SRV@D:\\DATA\\DOSYA.FDB"},
        // A folder stored with its trailing backslash keeps it: two backslashes.
        {"SRV", "D:\\DATA\\", "TCP/IP", "SRV:D:\\DATA\\\\DENTAL.FDB", "SRV:D:\\DATA\\\\DOSYA.FDB"},
        // A Linux server: "\" would be part of the file name there.
        {"10.0.0.5", "/var/lib/kavelmont/Data", "TCP/IP", "10.0.0.5:/var/lib/kavelmont/Data/DENTAL.FDB",
         "10.0.0.5:/var/lib/kavelmont/Data/DOSYA.FDB"},
        {"10.0.0.5/3051", "/data/", "TCP/IP", "10.0.0.5/3051:/data//DENTAL.FDB", "10.0.0.5/3051:/data//DOSYA.FDB"},
        {"SRV", "/data", "SPX", "SRV@/data/DENTAL.FDB", "SRV@/data/DOSYA.FDB"},
        {"SRV", "D:\\DATA", "tcp/ip", "SRV:D:\\DATA\\DENTAL.FDB", "SRV:D:\\DATA\\DOSYA.FDB"},
    };
    for (const Durum& d : durumlar) {
        // Each row is built as a client installation; a failure names the protocol and folder.
        const VeritabaniAdlari a = IstemciVeritabaniAdlari(istemci(d.server, d.yol, d.prt));
        EXPECT_EQ(a.dental, QString::fromLatin1(d.dental)) << d.prt << " " << d.yol;
        EXPECT_EQ(a.dosya, QString::fromLatin1(d.dosya)) << d.prt << " " << d.yol;
    }
}

TEST(IstemciVeritabaniAdlari, KullanilamayanAyarAciklanir)
{
    // The thrown BaglantiAyarHatasi carries the user-facing text: the unrecognised protocol in
    // quotes, the three accepted ones and where to change it. IPX/SPX is rejected although it
    // contains SPX, so the match is on the whole name.
    try {
        IstemciVeritabaniAdlari(istemci("SRV", "/data", "IPX/SPX"));
        FAIL() << "unknown protocol accepted";
    } catch (const BaglantiAyarHatasi& e) {
        EXPECT_EQ(e.mesaj(), QStringLiteral("Network ayarlarındaki iletişim protokolü tanınmıyor : \"IPX/SPX\"\r\n"
                                            "Kullanılabilecek protokoller : \"TCP/IP\", \"NetBEUI\", \"SPX\"\r\n"
                                            "Lütfen Network Ayarları'ndan iletişim protokolünü seçiniz."));
    }
    // An empty protocol, server or folder each throws BaglantiAyarHatasi as well.
    EXPECT_THROW(IstemciVeritabaniAdlari(istemci("SRV", "/data", "")), BaglantiAyarHatasi);
    EXPECT_THROW(IstemciVeritabaniAdlari(istemci("", "/data", "TCP/IP")), BaglantiAyarHatasi);
    EXPECT_THROW(IstemciVeritabaniAdlari(istemci("SRV", "", "TCP/IP")), BaglantiAyarHatasi);
}

// Fixture for BaglantiHazirla and UdfKur, which change process-wide state: the local server port
// and AktifOturum.
class BaglantiHazirlaTest : public ProgramKlasoruTest {
protected:
    void TearDown() override
    {
        // Port 0 and a default Oturum put back what the tests changed, before the base class's
        // TearDown runs.
        YerelSunucuPortuAyarla(0);
        AktifOturum() = Oturum{};
        ProgramKlasoruTest::TearDown();
    }
};

TEST_F(BaglantiHazirlaTest, IstemciKurulumu)
{
    // Set beforehand so the test can show that a client login leaves OturumAdi as it was.
    AktifOturum().OturumAdi = QStringLiteral("ESKI");
    // On a client installation the typed user and password go into both connection parameters,
    // with charset WIN1254 and dialect 3. The session records them as a non-authorised user, and
    // no message is raised.
    const BaglantiAyari b =
        BaglantiHazirla(QStringLiteral("AHMET"), QStringLiteral("gizli"), istemci("SRV", "/data", "TCP/IP"));
    EXPECT_FALSE(b.programKapanmali);
    EXPECT_EQ(b.dental.database, QStringLiteral("SRV:/data/DENTAL.FDB"));
    EXPECT_EQ(b.dosya.database, QStringLiteral("SRV:/data/DOSYA.FDB"));
    for (const fb::ConnectParams* p : {&b.dental, &b.dosya}) {
        EXPECT_EQ(p->user, QStringLiteral("AHMET"));
        EXPECT_EQ(p->password, QStringLiteral("gizli"));
        EXPECT_EQ(p->charset, QStringLiteral("WIN1254"));
        EXPECT_EQ(p->dialect, 3);
    }
    EXPECT_EQ(AktifOturum().OturumKullanici, QStringLiteral("AHMET"));
    EXPECT_EQ(AktifOturum().OturumSifre, QStringLiteral("gizli"));
    EXPECT_FALSE(AktifOturum().OturumYetkili);
    EXPECT_EQ(AktifOturum().OturumAdi, QStringLiteral("ESKI"));  // the login fills it from PERSONEL
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
}

TEST_F(BaglantiHazirlaTest, BilinmeyenProtokolOturumaDokunmaz)
{
    AktifOturum().OturumKullanici = QStringLiteral("ONCEKI");
    // The unknown protocol throws before the session is written, so the previous OturumKullanici
    // is still there afterwards.
    EXPECT_THROW(BaglantiHazirla("AHMET", "x", istemci("SRV", "/data", "IPX")), BaglantiAyarHatasi);
    EXPECT_EQ(AktifOturum().OturumKullanici, QStringLiteral("ONCEKI"));
}

TEST_F(BaglantiHazirlaTest, AyarIniDosyasindanOkur)
{
    // Called without an AyarIni, BaglantiHazirla reads the settings file from disk, so the SPX
    // form written here shows up in the database name.
    ASSERT_TRUE(istemci("SRV", "/data", "SPX").yaz());
    EXPECT_EQ(BaglantiHazirla("AHMET", "x").dental.database, QStringLiteral("SRV@/data/DENTAL.FDB"));
}

// ---- Server installation --------------------------------------------------

TEST_F(BaglantiHazirlaTest, SunucuYokkenGomuluMotor)
{
    // With the local server port set to kvtest::bosPort(), UdfKur returns YerelSunucu::Yok, and
    // BaglantiHazirla then takes the embedded-engine path.
    YerelSunucuPortuAyarla(kvtest::bosPort());
    EXPECT_EQ(UdfKur(QStringLiteral("herhangi")), YerelSunucu::Yok);

    // The files are found whatever case the disk holds them in.
    QDir().mkpath(DataDizini());
    // Only a lower-case dental.fdb exists. The expected names show that an existing file is used
    // under its on-disk name, while the missing DOSYA.FDB keeps the upper-case default.
    yaz(DataDizini() + "dental.fdb", "");
    // A server installation, the default AyarIni, ignores the typed user. Both connections use
    // SYSDBA with the typed password and the Providers=Engine12 config of the embedded engine, and
    // the session becomes the authorised Yetkili.
    const BaglantiAyari b = BaglantiHazirla(QStringLiteral("yazilan ad"), QStringLiteral("parola"), AyarIni{});
    EXPECT_FALSE(b.programKapanmali);
    EXPECT_EQ(b.dental.database, DataDizini() + "dental.fdb");
    EXPECT_EQ(b.dosya.database, DataDizini() + "DOSYA.FDB");
    for (const fb::ConnectParams* p : {&b.dental, &b.dosya}) {
        EXPECT_EQ(p->user, QStringLiteral("SYSDBA"));
        EXPECT_EQ(p->password, QStringLiteral("parola"));
        EXPECT_EQ(p->charset, QStringLiteral("WIN1254"));
        EXPECT_EQ(p->config, QStringLiteral("Providers=Engine12"));
    }
    EXPECT_EQ(AktifOturum().OturumKullanici, QStringLiteral("Yetkili"));
    EXPECT_EQ(AktifOturum().OturumSifre, QStringLiteral("parola"));
    EXPECT_TRUE(AktifOturum().OturumYetkili);
    EXPECT_EQ(b.oturum.OturumAdi, QStringLiteral("Yetkili"));
}

TEST_F(BaglantiHazirlaTest, CalisanYerelSunucuUzerinden)
{
    // srv.host carries host/port; section('/', 1) takes the port, so UdfKur and BaglantiHazirla
    // ask this running server.
    KV_REQUIRE_TEST_SERVER(srv);
    YerelSunucuPortuAyarla(srv.host.section('/', 1).toInt());

    // A database of the installation's Data folder, made by the embedded engine.
    QDir().mkpath(DataDizini());
    {
        // Created in its own block so this Database object is gone before the server is asked.
        fb::Database db;
        db.create(kvtest::embedded(DataDizini() + "DENTAL.FDB"));
    }

    // With a server answering, UdfKur returns Var for the right administrator password. For a
    // wrong one it throws fb::FbError carrying the login code.
    EXPECT_EQ(UdfKur(srv.password), YerelSunucu::Var);
    try {
        UdfKur(QStringLiteral("yanlis-parola"));
        FAIL() << "wrong administrator password accepted";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.has(fb::gds::login)) << e.text().toStdString();
    }
    // A new installation leaves the running server alone: the embedded
    // engine opens its files, whatever password is typed.
    EXPECT_EQ(BaglantiHazirla("", "masterkey", AyarIni{}).dental.config, QStringLiteral("Providers=Engine12"));

    // The laboratory's server workstation goes through the server; a wrong
    // password stops the configuration before anything is set up.
    AyarIni sunucuIstasyonu;
    // SunucuIstasyonu makes a server installation connect through the running server, which checks
    // the password first, so a wrong one makes BaglantiHazirla throw fb::FbError.
    sunucuIstasyonu.SunucuIstasyonu = true;
    EXPECT_THROW(BaglantiHazirla("", "yanlis-parola", sunucuIstasyonu), fb::FbError);

    // An empty user is accepted here as on the embedded path, and the returned parameters are then
    // used for a real attachment.
    const BaglantiAyari b = BaglantiHazirla(QString(), srv.password, sunucuIstasyonu);
    fb::Database db;
    db.attach(b.dental);
    fb::Transaction tr(db);
    tr.start();
    // Through the server's network layer, not the embedded engine.
    const QVariant protokol = fb::scalar(
        tr, "select mon$remote_protocol from mon$attachments where mon$attachment_id = current_connection");
    // mon$remote_protocol is null for an embedded attachment and names the network protocol for a
    // remote one, so a TCP prefix shows the attachment went through the server.
    EXPECT_TRUE(protokol.toString().startsWith("TCP")) << protokol.toString().toStdString();
    tr.commit();
    db.detach();
}

// ---- On-disk structure ----------------------------------------------------

TEST(OdsKontrol, SurumCiftleri)
{
    struct Durum {
        int major, minor;
        OdsDurumu d;
    };
    // Only ODS 12.0 is Uygun. An older minor, 10.x, or a newer 13.0 all call for restoring from a
    // backup.
    const Durum durumlar[] = {
        {12, 0, OdsDurumu::Uygun},
        {11, 1, OdsDurumu::YedektenGeriYuklenmeli},
        {11, 2, OdsDurumu::YedektenGeriYuklenmeli},
        {10, 1, OdsDurumu::YedektenGeriYuklenmeli},
        {13, 0, OdsDurumu::YedektenGeriYuklenmeli},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(OdsKontrol(d.major, d.minor), d.d) << d.major << "." << d.minor;
    // An error unrelated to the on-disk structure, such as a login failure, maps to BaskaHata.
    EXPECT_EQ(OdsKontrol(fb::FbError("x", {fb::gds::login})), OdsDurumu::BaskaHata);
}

TEST(OdsKontrol, EskiYapidakiDosyaBaglantidaAyirtEdilir)
{
    // The database lives in a temporary folder that QTemporaryDir removes when tmp goes out of
    // scope.
    QTemporaryDir tmp;
    const QString yol = tmp.path() + "/ESKI.FDB";
    {
        fb::Database db;
        db.create(kvtest::embedded(yol));
        // A file freshly created by this client has the structure version the check accepts.
        EXPECT_EQ(OdsKontrol(db.odsMajor(), db.odsMinor()), OdsDurumu::Uygun);
    }
    // The header page keeps the structure version at byte 18 (with the
    // Firebird flag 0x8000); mark the file as written by an ODS 11 server.
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bas = f.read(20);
    // Guards the patch: byte 18 must hold 12 and byte 19 the flag before they are overwritten with
    // 11 and the same flag.
    ASSERT_EQ(quint8(bas[18]), 0x0C);
    ASSERT_EQ(quint8(bas[19]), 0x80);
    f.seek(18);
    f.write(QByteArray::fromHex("0B80"));
    f.close();

    fb::Database db;
    try {
        // Attaching the patched file fails. OdsKontrol must read that Firebird error as a
        // structure mismatch needing a restore, not as BaskaHata.
        db.attach(kvtest::embedded(yol));
        FAIL() << "an ODS 11 file was opened";
    } catch (const fb::FbError& e) {
        EXPECT_EQ(OdsKontrol(e), OdsDurumu::YedektenGeriYuklenmeli) << e.text().toStdString();
    }
}

TEST(OdsKontrol, Mesajlar)
{
    // The authorised user's text names the "-g" restore switch, while the staff text says to log
    // in as Yetkili. Both open with the same warning prefix and the restore sentence.
    const QString yetkili = OdsMesaji(true);
    const QString personel = OdsMesaji(false);
    for (const QString& m : {yetkili, personel}) {
        EXPECT_TRUE(m.startsWith(QStringLiteral("Dikkat : ")));
        EXPECT_TRUE(m.contains(QStringLiteral("yedekten geri yüklenmesi gerekiyor")));
    }
    EXPECT_TRUE(yetkili.contains(QStringLiteral("\"-g\"")));
    EXPECT_TRUE(personel.contains(QStringLiteral("\"Yetkili\" olarak oturum")));
}
