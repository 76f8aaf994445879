// Logins through a real database server: a client installation whose staff
// member is a server user, and the wrong password the server refuses.

#include "GirisFixture.h"
#include "data/Sabitler.h"
#include "shell/HataYakalayici.h"
#include "shell/K_IBAyarU.h"
#include "shell/K_PasswordU.h"

#include <QCheckBox>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Window hooks for the error handler that always report the login window as open and otherwise do
// nothing, so no real window is opened or closed.
class BosPencereler : public HataPencereleri {
public:
    bool girisPenceresiAcik() const override { return true; }
    void agAyarlariniAc() override {}
    void girisiYenile() override {}
    void anaPencereyiKapat() override {}
};

}  // namespace

class SunucuGirisTest : public GirisTest {
protected:
    // The laboratory's databases in the server's folder, with a settings row of
    // version `surum`, a staff member AYŞE KAYA and a server user for her.
    void hazirla(const kvtest::TestServer& srv, const QString& surum)
    {
        // The folder name carries the process id and a per-fixture counter, so concurrent test
        // processes and repeated calls never share files. A leftover folder of the same name is
        // removed first.
        klasor = srv.dataDir + QStringLiteral("/giris_%1_%2").arg(QCoreApplication::applicationPid()).arg(++sayac);
        QDir(klasor).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(klasor));
        // Copies both databases from the laboratory fixture, so the server works on private copies
        // that can be altered freely.
        for (const QString& ad : {QStringLiteral("DENTAL.FDB"), QStringLiteral("DOSYA.FDB")})
            ASSERT_TRUE(QFile::copy(lab.klasor() + QLatin1Char('/') + ad, klasor + QLatin1Char('/') + ad));
        // The server user name also carries the process id, so runs against the same server do not
        // collide.
        kullanici = QStringLiteral("KVGIRIS%1").arg(QCoreApplication::applicationPid());
        {
            fb::Database db;
            db.attach(srv.params(klasor + QStringLiteral("/DENTAL.FDB")));
            fb::Transaction tr(db);
            tr.start();
            // The settings row holds the version given by the caller. The login compares it with
            // the program's own, which is how the mismatch test forces its message with
            // "s9.99.99".
            fb::execSql(tr, QStringLiteral("INSERT INTO AYAR (BLAYARKODU, PROG_SURUM, TICARIUNVAN) VALUES (1, ?, ?)"),
                        {surum, QStringLiteral("Gülüş")});
            fb::execSql(tr, QStringLiteral("INSERT INTO PERSONEL (BLPERKODU, ADI, SOYADI, USERNAME) VALUES (1, ?, ?, ?)"),
                        {QStringLiteral("AYŞE"), QStringLiteral("KAYA"), kullanici});
            // What a staff member holds: the staff names through the view, not the table.
            for (const char* tablo : {"AYAR", "PERSONEL_ADLARI"})
                fb::execSql(tr, QStringLiteral("GRANT SELECT ON %1 TO \"%2\"").arg(QLatin1String(tablo), kullanici));
            tr.commit();
            db.detach();
        }
        // A SYSDBA services attachment manages the server's users. A user left from an earlier run
        // with the same process id is deleted first, and the error raised when there is none is
        // swallowed.
        fb::Service s;
        s.attach(srv.host, QStringLiteral("SYSDBA"), srv.password);
        try {
            s.deleteUser(kullanici);
        } catch (const fb::FbError&) {
        }
        fb::UserInfo u;
        u.userName = kullanici;
        u.password = QStringLiteral("gizli1");
        // The test types this password as the correct one.
        s.addUser(u);
        s.detach();
        sunucu = srv;

        // Writes a client settings file that points at the server host and the copied folder, with
        // the new user as the saved name. The login window reads this file when it is built.
        AyarIni ayar;
        ayar.ServerClient = false;
        ayar.ServerAdi = srv.host;
        ayar.DBYolu = klasor;
        ayar.USERNAME = kullanici;
        ASSERT_TRUE(ayar.yaz());
    }
    // Both databases are detached before the user and the folder go. The server part runs only
    // when sunucu.available holds, and sunucu is filled only by hazirla.
    void TearDown() override
    {
        genel->Dental_DBKes();
        resim->Dosya_DBKes();
        if (sunucu.available) {
            fb::Service s;
            s.attach(sunucu.host, QStringLiteral("SYSDBA"), sunucu.password);
            try {
                s.deleteUser(kullanici);
            } catch (const fb::FbError&) {
            }
            s.detach();
            QDir(klasor).removeRecursively();
        }
        GirisTest::TearDown();
    }

    // The field is cleared before typing, so a second attempt does not append to the first
    // password.
    void girisYap(TK_PasswordF& w, const QString& sifre)
    {
        w.EditPass->clear();
        QTest::keyClicks(w.EditPass, sifre);
        QTest::mouseClick(w.TamamBtn, Qt::LeftButton);
    }

    // The program's error handler answers the login's errors.
    void hataYakalayiciKur()
    {
        // The handler gets the data module, the no-op windows and an empty window order, and
        // becomes the UI error sink. Exceptions raised inside the login window's slots therefore
        // reach AppEventsException and end up as the messages the tests read.
        yakalayici.genelAta(genel.get());
        yakalayici.pencerelerAta(&pencereler);
        yakalayici.pencereSirasiAta([] { return QList<QWidget*>{}; });
        arayuzHataIsleyiciAta([this](std::exception_ptr e) { yakalayici.AppEventsException(e); });
    }

    kvtest::TestServer sunucu;
    QString klasor;
    QString kullanici;
    int sayac = 0;
    HataYakalayici yakalayici;
    BosPencereler pencereler;
};

// A wrong password first: exactly one refusal message, and the window stays. Then the right
// password logs in as non-authorized staff. The first and last names come from the staff row whose
// USERNAME matches the server user.
TEST_F(SunucuGirisTest, PersonelOturumuVeYanlisParola)
{
    KV_REQUIRE_TEST_SERVER(srv);
    hazirla(srv, ProgSurum);
    hataYakalayiciKur();

    TK_PasswordF giris(cevre);
    giris.show();
    EXPECT_EQ(giris.EditUser->text(), kullanici);
    EXPECT_TRUE(giris.EditUser->isEnabled());

    girisYap(giris, QStringLiteral("yanlis"));
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler().first().contains(QStringLiteral("Geçersiz kullanıcı adı veya parolası...")))
        << mesajlar.metinler().first().toStdString();
    EXPECT_TRUE(giris.isVisible());

    girisYap(giris, QStringLiteral("gizli1"));
    ASSERT_EQ(giris.sonuc(), GirisSonucu::Tamam) << mesajlar.metinler().join('\n').toStdString();
    const Oturum& o = AktifOturum();
    EXPECT_FALSE(o.OturumYetkili);
    EXPECT_EQ(o.OturumKullanici, kullanici);
    EXPECT_EQ(o.OturumAdi, QStringLiteral("AYŞE"));
    EXPECT_EQ(o.OturumSoyadi, QStringLiteral("KAYA"));
    ASSERT_TRUE(acilis.has_value());
    EXPECT_EQ(acilis->etiket, QStringLiteral("Client - AYŞE KAYA"));
    EXPECT_FALSE(acilis->yetkili);
    // The toolbar file is per user: IniDizini() + "Speed_" + user name + ".Ini".
    EXPECT_EQ(acilis->aracCubuguDosyasi, IniDizini() + QStringLiteral("Speed_") + kullanici + QStringLiteral(".Ini"));
    // A staff login without "Şifremi hatırla" keeps no password.
    EXPECT_TRUE(SifreIzleri(kok(), QStringLiteral("gizli1")).isEmpty());
}

// No error handler is installed here. The version mismatch must therefore arrive as a plain
// message rather than as a raised error, with the login still open and no opening data recorded.
TEST_F(SunucuGirisTest, PersonelSurumUyusmazligindaGirisAcikKalir)
{
    KV_REQUIRE_TEST_SERVER(srv);
    hazirla(srv, QStringLiteral("s9.99.99"));
    TK_PasswordF giris(cevre);
    giris.show();
    girisYap(giris, QStringLiteral("gizli1"));
    EXPECT_TRUE(giris.isVisible());
    EXPECT_TRUE(hatalar.empty()) << sonHata().toStdString();
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_EQ(mesajlar.metinler().first(), SurumUyumsuzMesaji(QStringLiteral("s9.99.99"), ProgSurum, false));
    EXPECT_FALSE(acilis.has_value());
}

// A desktop whose own Firebird server listens with another SYSDBA password:
// a new installation logs in with "masterkey" through the embedded engine;
// once the network settings make it the laboratory's server workstation, the
// program goes through that server (whose password then counts).
TEST_F(SunucuGirisTest, YeniKurulumCalisanSunucuyuKullanmaz)
{
    KV_REQUIRE_TEST_SERVER(srv);
    // The test only means something if the server's password differs from "masterkey"; otherwise
    // both logins would succeed alike.
    ASSERT_NE(srv.password, QStringLiteral("masterkey"));
    // srv.host has the form "host/port", so section 1 is the port number, which is passed to
    // YerelSunucuPortuAyarla.
    YerelSunucuPortuAyarla(srv.host.section('/', 1).toInt());
    hataYakalayiciKur();
    // MON$REMOTE_PROTOCOL is empty for an embedded attachment and starts with "TCP" for one over
    // the network. It is read for the current connection only.
    auto protokol = [&] {
        fb::Transaction tr(genel->Dental_DB);
        tr.start();
        const QVariant p = fb::scalar(tr, QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS\n"
                                                         "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
        tr.commit();
        return p.toString();
    };

    {
        // Scoped so that the first login window is destroyed before the databases are detached.
        TK_PasswordF giris(cevre);
        giris.show();
        girisYap(giris, QStringLiteral("masterkey"));
        ASSERT_EQ(giris.sonuc(), GirisSonucu::Tamam) << mesajlar.metinler().join('\n').toStdString();
        EXPECT_TRUE(protokol().isEmpty()) << protokol().toStdString();  // the embedded engine
        EXPECT_FALSE(AyarIni::oku().SunucuIstasyonu);
    }
    genel->Dental_DBKes();
    resim->Dosya_DBKes();

    // The laboratory sets this computer up as its server.
    {
        // Ticking the server-workstation box and pressing OK saves SunucuIstasyonu to the settings
        // file, which the assertion below reads back.
        TK_IBAyarF ayar;
        ayar.show();
        EXPECT_TRUE(ayar.SunucuIstasyonuCheck->isEnabled());
        EXPECT_FALSE(ayar.SunucuIstasyonuCheck->isChecked());
        ayar.SunucuIstasyonuCheck->setChecked(true);
        QTest::mouseClick(ayar.TamamBtn, Qt::LeftButton);
    }
    ASSERT_TRUE(AyarIni::oku().SunucuIstasyonu);
    // Resets the startup flag, the captured opening data and the messages, so the second login's
    // results are not mixed with the first.
    BaslangicBekliyor() = false;
    acilis.reset();
    mesajlar.temizle();
    TK_PasswordF giris(cevre);
    giris.show();
    // The login now goes through the server, which refuses "masterkey". The server's own password
    // then succeeds, over TCP.
    girisYap(giris, QStringLiteral("masterkey"));
    EXPECT_TRUE(giris.isVisible());
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler().first().contains(QStringLiteral("Geçersiz kullanıcı adı veya parolası")));
    girisYap(giris, srv.password);
    ASSERT_EQ(giris.sonuc(), GirisSonucu::Tamam) << mesajlar.metinler().join('\n').toStdString();
    EXPECT_TRUE(protokol().startsWith(QStringLiteral("TCP"))) << protokol().toStdString();
}
