// A one-workstation installation on a machine where a Firebird server answers
// with a SYSDBA password of its own (the loopback test server stands in for
// it): backups take the embedded engine as the login does, a failed backup
// leaves its minute free, and what the engine refuses is told in Turkish.
#include "BakimTest.h"
#include "data/AyarIni.h"
#include "data/Dizinler.h"
#include "maintenance/YedekDosyalari.h"
#include "maintenance/YedekIslemleri.h"
#include "maintenance/YedekMotoru.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"
#include "support/ProgramCalismasi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

const QString FirebirdKoku = QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0");

bool klasorKopyala(const QString& kaynak, const QString& hedef)
{
    QDir().mkpath(hedef);
    QDirIterator it(kaynak, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString yeni = hedef + yol.mid(kaynak.size());
        if (it.fileInfo().isDir() ? !QDir().mkpath(yeni) : !QFile::copy(yol, yeni))
            return false;
    }
    return true;
}

// A client configuration (for the FIREBIRD variable) under which plain
// "localhost" is the test server: the desktop's own system server, answering
// on the port every program tries first, with another SYSDBA password.
QString sistemSunucusuOlanMakine(const QTemporaryDir& t, const TestServer& srv)
{
    const QString kok = t.filePath(QStringLiteral("firebird"));
    QDir().mkpath(kok);
    for (const char* ad : {"plugins", "firebird.msg", "plugins.conf"})
        QFile::link(FirebirdKoku + QLatin1Char('/') + QLatin1String(ad), kok + QLatin1Char('/') + QLatin1String(ad));
    // The engine does not find its character sets through a linked folder.
    EXPECT_TRUE(klasorKopyala(FirebirdKoku + QStringLiteral("/intl"), kok + QStringLiteral("/intl")));
    dosyaYaz(kok + QStringLiteral("/firebird.conf"),
             QStringLiteral("RemoteServicePort = %1\n").arg(srv.host.section(QLatin1Char('/'), 1)).toUtf8());
    return kok;
}

Calisma kavelmontDb(const QStringList& argumanlar, const QString& firebird)
{
    return programCalistir(QStringLiteral(KAVELMONT_DB_PROGRAM), argumanlar, {},
                           {QStringLiteral("FIREBIRD=") + firebird});
}

const QDateTime Zaman(QDate(2024, 3, 15), QTime(9, 7));

}  // namespace

// The administrators' tool, run as a script would on such a machine with no
// option: the backup goes through the embedded engine, and it restores.
TEST(SunucuYanindaYedek, KavelmontDbYedeklerVeGeriYukler)
{
    KV_REQUIRE_TEST_SERVER(srv);
    LabVeritabani lab;
    QTemporaryDir t;
    const QString firebird = sistemSunucusuOlanMakine(t, srv);
    // The stand-in holds: under this configuration "localhost" is a server
    // that refuses the laboratory's password.
    const Calisma isql = programCalistir(QStringLiteral("isql-fb"),
                                         {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                          QStringLiteral("-password"), LabVeritabani::yetkiliSifre(),
                                          QStringLiteral("localhost:") + lab.dentalYolu()},
                                         "quit;\n", {QStringLiteral("FIREBIRD=") + firebird});
    ASSERT_TRUE((isql.cikti + isql.hata).contains(QStringLiteral("user name and password")))
        << (isql.cikti + isql.hata).toStdString();

    denemeSatiriEkle(lab.dental(), QStringLiteral("sunucunun yanında"));
    const QStringList once = parmakIzi(lab.dental());
    const Calisma y = kavelmontDb({QStringLiteral("backup"), lab.klasor(), t.filePath(QStringLiteral("Yedek"))}, firebird);
    ASSERT_EQ(y.cikis, 0) << y.cikti.toStdString() << y.hata.toStdString();
    EXPECT_TRUE(y.cikti.contains(YedekMetni::Tamamlandi)) << y.cikti.toStdString();
    const QStringList bilgiler = DosyaListesi(lab.klasor() + QStringLiteral("/BACKUPINF"), QStringLiteral("*.IBD"));
    ASSERT_EQ(bilgiler.size(), 1);

    denemeSatiriEkle(lab.dental(), QStringLiteral("yedekten sonra"));
    const Calisma g = kavelmontDb({QStringLiteral("restore"), bilgiler[0]}, firebird);
    ASSERT_EQ(g.cikis, 0) << g.cikti.toStdString() << g.hata.toStdString();
    EXPECT_EQ(parmakIzi(lab.dental()), once);

    // Asked for the server by name, the refused password still leaves a backup.
    const Calisma s = kavelmontDb({QStringLiteral("backup"), lab.klasor(), t.filePath(QStringLiteral("Yedek2")),
                                   QStringLiteral("--server"), QStringLiteral("localhost")},
                                  firebird);
    EXPECT_EQ(s.cikis, 0) << s.cikti.toStdString() << s.hata.toStdString();
    EXPECT_FALSE((s.cikti + s.hata).contains(QStringLiteral("user name"))) << s.hata.toStdString();
}

// The laboratory's server workstation (Ayar.Ini SunucuIstasyonu) goes through
// the local server; every other installation, or none recorded, takes the
// embedded engine.
TEST(SunucuYanindaYedek, MotorGirisinSeciminiIzler)
{
    QTemporaryDir t;
    const QString data = t.filePath(QStringLiteral("Data"));
    EXPECT_TRUE(VeriKlasoruSunucuAdresi(data, QStringLiteral("localhost")).isEmpty());
    AyarIni ayar;
    ASSERT_TRUE(ayar.yaz(data + QStringLiteral("/Ini/Ayar.Ini")));
    EXPECT_TRUE(VeriKlasoruSunucuAdresi(data, QStringLiteral("localhost")).isEmpty());
    ayar.SunucuIstasyonu = true;
    ASSERT_TRUE(ayar.yaz(data + QStringLiteral("/Ini/Ayar.Ini")));
    EXPECT_EQ(VeriKlasoruSunucuAdresi(data, QStringLiteral("localhost/3051")), QStringLiteral("localhost/3051"));
    ayar.ServerClient = false;  // a client workstation has no files of its own
    EXPECT_TRUE(YedekSunucuAdresi(ayar, QStringLiteral("localhost")).isEmpty());
}

// A backup that stopped leaves no dated folder behind, so the next try in the
// same minute is not refused with "Hedef Dizin Mevcut...".
TEST(SunucuYanindaYedek, DurdurulanYedekKlasorunuBirakmaz)
{
    LabVeritabani lab;
    QTemporaryDir t;
    const QString bozuk = lab.klasor() + QStringLiteral("/BOZUK.FDB");
    dosyaYaz(bozuk, QByteArray(8192, 'x'));
    const YedekAyarlari a = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")),
                                          t.filePath(QStringLiteral("BACKUPINF")), {}, {});
    ProgramDiziniAyarla(t.path());
    QStringList sorulan;
    const YedeklemeSonucu ilk = Yedekle(a, YedekTuru::Manuel, {{}, [&](const QString& hata) {
                                                                 sorulan << hata;
                                                                 return false;
                                                             }},
                                        Zaman);
    ProgramDiziniAyarla({});
    EXPECT_EQ(ilk.durum, YedeklemeSonucu::Durum::Durduruldu);
    EXPECT_FALSE(QFileInfo::exists(ilk.klasor)) << ilk.klasor.toStdString();
    // The question names the failure in Turkish, not in the engine's words.
    ASSERT_EQ(sorulan.size(), 1);
    EXPECT_TRUE(sorulan[0].contains(QStringLiteral("geçerli bir veritabanı değil"))) << sorulan[0].toStdString();

    QFile::remove(bozuk);
    const YedeklemeSonucu ikinci = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
    EXPECT_TRUE(ikinci.basarili()) << ikinci.mesaj.toStdString();

    // A folder that was there before (the earlier backup) is never removed.
    dosyaYaz(bozuk, QByteArray(8192, 'x'));
    YedekAyarlari uzerine = a;
    uzerine.UzerineYaz = true;
    ProgramDiziniAyarla(t.path());
    const YedeklemeSonucu ucuncu = Yedekle(uzerine, YedekTuru::Manuel, {{}, [](const QString&) { return false; }}, Zaman);
    ProgramDiziniAyarla({});
    EXPECT_FALSE(ucuncu.basarili());
    EXPECT_TRUE(QFileInfo(ikinci.klasor).isDir());
}

// Real refusals of the engine, as the user reads them: Turkish, and none of
// the engine's English words.
TEST(SunucuYanindaYedek, MotorunReddiTurkceAnlatilir)
{
    KV_REQUIRE_TEST_SERVER(srv);
    LabVeritabani lab;
    QTemporaryDir t;
    dosyaYaz(t.filePath(QStringLiteral("BOS.FDB")), QByteArray(8192, 'x'));

    fb::ConnectParams yanlisParola = srv.params(lab.dentalYolu());
    yanlisParola.password = QStringLiteral("baska-parola");
    fb::ConnectParams yok = embedded(t.filePath(QStringLiteral("YOK.FDB")));
    const struct {
        const char* ad;
        fb::ConnectParams baglanti;
        const char* beklenen;
    } durumlar[] = {
        {"parola", yanlisParola, "parolayı kabul etmedi"},
        {"dosya yok", yok, "açılamadı"},
        {"veritabanı değil", embedded(t.filePath(QStringLiteral("BOS.FDB"))), "geçerli bir veritabanı değil"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        try {
            fb::Database db;
            db.attach(d.baglanti);
            ADD_FAILURE() << "the engine did not refuse";
        } catch (const fb::FbError& e) {
            const QString metin = MotorHatasiMetni(e);
            EXPECT_TRUE(metin.contains(QString::fromUtf8(d.beklenen))) << metin.toStdString();
            EXPECT_FALSE(metin.contains(e.text().section(QLatin1Char('\n'), 0, 0))) << metin.toStdString();
        }
    }

    // The database held open by the server: the embedded engine of this
    // program cannot open it, and says so in Turkish.
    fb::Database sunucuda;
    sunucuda.attach(srv.params(lab.dentalYolu()));
    try {
        fb::Database db;
        db.attach(lab.dental());
        db.detach();
        GTEST_SKIP() << "this engine shares the file with the server";
    } catch (const fb::FbError& e) {
        const QString metin = MotorHatasiMetni(e);
        EXPECT_FALSE(metin.contains(QStringLiteral("engine")) || metin.contains(QStringLiteral("lock")))
            << metin.toStdString();
        EXPECT_FALSE(metin.contains(QStringLiteral("hata kodu"))) << e.text().toStdString() << " -> " << metin.toStdString();
    }
    sunucuda.detach();
}
