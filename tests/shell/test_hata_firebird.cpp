// Errors made by a real Firebird 3, through the whole error handler: each must
// reach the rule written for it, with its message and its recovery steps.
#include "HataYakalayiciTest.h"

#include "data/D_GenelU.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// A loopback relay to the test server that can be cut like a network cable:
// one connection, carried by a thread until kes().
class AgKablosu {
public:
    // sin_port is left at zero by the value-initialization, so bind lets the system pick a free
    // loopback port, which getsockname reads back. The backlog is 1 because only one connection is
    // relayed.
    explicit AgKablosu(int hedefPort)
    {
        dinleyen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        ::bind(dinleyen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(dinleyen_, 1);
        ::getsockname(dinleyen_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        is_ = std::thread([this, hedefPort] { tasi(hedefPort); });
    }
    // kes() first: the thread checks the flag at least every 50 ms, so join returns shortly. The
    // listener is closed only after the thread has stopped polling it.
    ~AgKablosu()
    {
        kes();
        is_.join();
        ::close(dinleyen_);
    }
    int port() const { return port_; }
    // Only raises the flag. The relay thread sees it within one 50 ms poll and closes both ends,
    // which the client experiences as a dropped connection.
    void kes() { kesildi_ = true; }

private:
    // Waits for a single client in 50 ms polls, so a cut before anyone connects still ends the
    // thread. It then connects to the target port and copies bytes in both directions.
    void tasi(int hedefPort)
    {
        pollfd bekle{dinleyen_, POLLIN, 0};
        while (!kesildi_ && ::poll(&bekle, 1, 50) == 0) {
        }
        if (kesildi_)
            return;
        const int istemci = ::accept(dinleyen_, nullptr, nullptr);
        const int sunucu = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(hedefPort);
        ::connect(sunucu, reinterpret_cast<sockaddr*>(&a), sizeof a);
        pollfd uclar[2] = {{istemci, POLLIN, 0}, {sunucu, POLLIN, 0}};
        char tampon[65536];
        while (!kesildi_) {
            if (::poll(uclar, 2, 50) <= 0)
                continue;
            for (int i = 0; i < 2; ++i) {
                // POLLHUP and POLLERR also lead to a read, so a closed end shows up as read
                // returning 0 or -1.
                if (!(uclar[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = ::read(uclar[i].fd, tampon, sizeof tampon);
                // End of stream, a read error or a short write on either side cuts the whole
                // relay, not just one direction.
                if (n <= 0 || ::write(uclar[1 - i].fd, tampon, size_t(n)) != n)
                    kesildi_ = true;
            }
        }
        ::shutdown(istemci, SHUT_RDWR);
        ::close(istemci);
        ::close(sunucu);
    }

    int dinleyen_ = -1;
    int port_ = 0;
    // Atomic because the test thread writes it through kes() while the relay thread both reads and
    // writes it.
    std::atomic<bool> kesildi_{false};
    std::thread is_;
};

// The expected text for a duplicate CARIKODU names the table and the field, with CRLF line breaks.
const QString cariKoduMesaji = QStringLiteral(
    "Problem  :\r\n   Bu \"CARİ KODU\" daha önceden kaydedilmiş...\r\n   Veri Tablosu : CARI\r\n   Veri Alanı  : CARIKODU"
    "\r\n\r\nÇözüm  :\r\n   \"CARİ KODU\" veri alanını değiştirerek yeniden kaydediniz...");

class HataFirebirdTest : public HataYakalayiciTest {
protected:
    // Each test gets a fresh data module attached to the lab's database and handed to the handler.
    // The session name set here appears in the "Kullanıcı Adı" line of staff-style messages.
    void SetUp() override
    {
        HataYakalayiciTest::SetUp();
        genel = yeniGenel();
        yakalayici.genelAta(genel.get());
        oncekiOturum = AktifOturum();
        AktifOturum().OturumAdi = QStringLiteral("Ahmet");
        AktifOturum().OturumSoyadi = QStringLiteral("Yılmaz");
    }
    // Restores the session saved in SetUp, so the name set there does not leak into later tests.
    void TearDown() override
    {
        AktifOturum() = oncekiOturum;
        HataYakalayiciTest::TearDown();
    }

    // Every call builds a separate data module with its own attachment, which lets a test act as a
    // second workstation. The machine name is fixed so messages do not depend on the host.
    std::unique_ptr<TD_Genel> yeniGenel()
    {
        auto g = std::make_unique<TD_Genel>([] { return OturumKimligi{}; });
        g->makinaAdi = [] { return QStringLiteral("LAB-PC1"); };
        g->Dental_DBBaglan(lab.dental());
        return g;
    }

    // A duplicate code fails at post(), leaving the dataset in insert state, which is why the
    // callers cancel afterwards.
    void cariEkle(TD_Genel& g, const QString& kod)
    {
        g.Cari_Ds.open();
        g.Cari_Ds.append();
        g.Cari_Ds.field(QStringLiteral("CARIKODU")).setValue(kod);
        g.Cari_Ds.field(QStringLiteral("ADI")).setValue(QStringLiteral("Ayşe"));
        g.Cari_Ds.post();
    }

    kvtest::LabVeritabani lab;
    std::unique_ptr<TD_Genel> genel;
    Oturum oncekiOturum;
};

}  // namespace

// After the duplicate, the error must be recoverable: the transaction depth is back to 0, no
// window step is taken, and the database stays attached.
TEST_F(HataFirebirdTest, IkinciCariKoduSutunuAdlandirir)
{
    cariEkle(*genel, QStringLiteral("H001"));
    yakala([&] { cariEkle(*genel, QStringLiteral("H001")); });

    EXPECT_EQ(mesajlar.metinler(), QStringList{cariKoduMesaji});
    EXPECT_EQ(genel->islemDerinligi(), 0);
    EXPECT_TRUE(pencereler.adimlar.isEmpty());
    EXPECT_TRUE(genel->Dental_DB.isAttached());
    // The log keeps the server's own words.
    const QStringList log = logSatirlari();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log[0].contains(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"INTEG_")));
    genel->Cari_Ds.cancel();
}

// The first module keeps the record in edit. The second module's attempt to edit the same row
// fails, and the message describes the record as held elsewhere.
TEST_F(HataFirebirdTest, BaskaIsIstasyonununTuttuguKayit)
{
    cariEkle(*genel, QStringLiteral("H001"));
    genel->Cari_Ds.edit();
    auto ikinci = yeniGenel();
    ikinci->Cari_Ds.open();
    yakala([&] { ikinci->Cari_Ds.edit(); });

    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(
        QStringLiteral("Problem  :\r\n   İşlem yapmaya çalıştığınız kayıt başka bir\r\n")));
    EXPECT_TRUE(pencereler.adimlar.isEmpty());
    genel->Cari_Ds.cancel();
}

// The second staff row with the same USERNAME fails at post. The message starts with the session's
// name set in SetUp.
TEST_F(HataFirebirdTest, AyniKullaniciAdindaIkinciPersonel)
{
    for (int i = 0; i < 2; ++i) {
        genel->Personel_Ds.open();
        genel->Personel_Ds.append();
        genel->Personel_Ds.field(QStringLiteral("USERNAME")).setValue(QStringLiteral("AYSE"));
        if (i == 0)
            genel->Personel_Ds.post();
        else
            yakala([&] { genel->Personel_Ds.post(); });
    }
    EXPECT_EQ(mesajlar.metinler(),
              QStringList{QStringLiteral("Kullanıcı Adı   : Ahmet Yılmaz\r\nBilgi Mesajı    : Bu kullanıcı adı daha önce "
                                         "kaydedilmiş. Lütfen değiştiriniz.")});
    genel->Personel_Ds.cancel();
}

// A missing file at the login: the message quotes the path, and the handler opens the network
// settings and then reloads the login, in that order.
TEST_F(HataFirebirdTest, GiristeVeritabaniDosyasiYok)
{
    TD_Genel giris([] { return OturumKimligi{}; });
    yakalayici.genelAta(&giris);
    pencereler.girisAcik = true;
    const QString yol = lab.klasor() + QStringLiteral("/YOK/DENTAL.FDB");
    yakala([&] { giris.Dental_DBBaglan(kvtest::embedded(yol)); });

    EXPECT_EQ(mesajlar.metinler(),
              QStringList{QStringLiteral("Problem  :\r\n   \"") + yol
                          + QStringLiteral("\"\r\n   Veri tabanı dosyasına bağlanılamadı...\r\n\r\nÇözüm  :\r\n   Yolun "
                                           "doğruluğunu kontrol edip yeniden deneyiniz..")});
    EXPECT_EQ(pencereler.adimlar, (QStringList{QStringLiteral("agAyarlari"), QStringLiteral("girisiYenile")}));
}

// A file that is no database: said in Turkish, with the advice to restore
// from a backup; the network settings stay closed.
TEST_F(HataFirebirdTest, GecerliVeritabaniOlmayanDosya)
{
    TD_Genel giris([] { return OturumKimligi{}; });
    yakalayici.genelAta(&giris);
    pencereler.girisAcik = true;
    const QString yol = lab.klasor() + QStringLiteral("/BOZUK.FDB");
    // 65536 bytes, each computed from its index, written out as the whole file.
    QByteArray cop(64 * 1024, '\0');
    for (int i = 0; i < cop.size(); ++i)
        cop[i] = char((i * 7919 + 13) & 0xFF);
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cop);
    }
    yakala([&] { giris.Dental_DBBaglan(kvtest::embedded(yol)); });
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    const QString m = mesajlar.metinler().first();
    EXPECT_TRUE(m.contains(QStringLiteral("geçerli bir veritabanı değil"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("son yedeğinden geri yükleyiniz"))) << m.toStdString();
    EXPECT_TRUE(m.contains(yol)) << m.toStdString();
    EXPECT_TRUE(pencereler.adimlar.isEmpty()) << pencereler.adimlar.join(',').toStdString();
}

// A second program holds the database through its own embedded engine (here
// the server's command-line tool, another process): the user is told that
// another Kavelmont on this computer has it open, not that the path is
// wrong, and the network settings are not opened. Once the other program
// ends, the same attempt goes through.
TEST_F(HataFirebirdTest, GomuluVeritabaniBaskaProgramdaAcik)
{
    const QString yol = lab.klasor() + QStringLiteral("/DENTAL.FDB");
    // Detaches the fixture's own attachment, so only the other process holds the file.
    genel->Dental_DBKes();
    QProcess diger;
    // The test waits up to 20 s for the query's "ACIK" output, which proves the other process has
    // the database open. If the process exits first, the assertion prints its stderr.
    diger.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), yol});
    ASSERT_TRUE(diger.waitForStarted());
    diger.write("SELECT 'ACIK' FROM RDB$DATABASE;\n");
    QByteArray cikti;
    QTest::qWaitFor(
        [&] {
            cikti += diger.readAllStandardOutput();
            return cikti.contains("ACIK") || diger.state() != QProcess::Running;
        },
        20000);
    ASSERT_TRUE(cikti.contains("ACIK")) << (cikti + diger.readAllStandardError()).toStdString();

    TD_Genel giris([] { return OturumKimligi{}; });
    yakalayici.genelAta(&giris);
    pencereler.girisAcik = true;
    yakala([&] { giris.Dental_DBBaglan(kvtest::embedded(yol)); });
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    const QString m = mesajlar.metinler().first();
    EXPECT_TRUE(m.contains(QStringLiteral("başka bir Kavelmont programı tarafından kullanılıyor"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("kapatıp yeniden deneyiniz"))) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("Yolun doğruluğunu"))) << m.toStdString();
    EXPECT_TRUE(pencereler.adimlar.isEmpty()) << pencereler.adimlar.join(',').toStdString();
    EXPECT_FALSE(giris.Dental_DB.isAttached());

    // Closing stdin ends the other process, which releases the file, so the same embedded attach
    // then succeeds.
    diger.closeWriteChannel();
    ASSERT_TRUE(diger.waitForFinished(20000));
    giris.Dental_DBBaglan(kvtest::embedded(yol));
    EXPECT_TRUE(giris.Dental_DB.isAttached());
    giris.Dental_DBKes();
}

TEST_F(HataFirebirdTest, SunucuyaUlasilamiyor)
{
    fb::ConnectParams p = lab.dental();
    // The port comes from bosPort(), so the connection attempt finds nothing listening.
    p.database = QStringLiteral("127.0.0.1/%1:/lab/DENTAL.FDB").arg(kvtest::bosPort());
    p.config.clear();

    // At the login: the network settings, then the login again.
    TD_Genel giris([] { return OturumKimligi{}; });
    yakalayici.genelAta(&giris);
    pencereler.girisAcik = true;
    yakala([&] { giris.Dental_DBBaglan(p); });
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(
        QStringLiteral("Problem  :\r\n   \"LABSERVER\" isim/IP li Server Bilgisayar\r\n")));
    EXPECT_EQ(pencereler.adimlar, (QStringList{QStringLiteral("agAyarlari"), QStringLiteral("girisiYenile")}));

    // During a session: the main database is closed and the program ends.
    yakalayici.genelAta(genel.get());
    pencereler.girisAcik = false;
    pencereler.adimlar.clear();
    fb::Database dosya;
    yakala([&] { dosya.attach(p); });
    EXPECT_FALSE(genel->Dental_DB.isAttached());
    EXPECT_EQ(pencereler.adimlar, QStringList{QStringLiteral("anaPencereyiKapat")});
}

TEST_F(HataFirebirdTest, SunucuBaglantiyiKapatti)
{
    // A record being typed when the connection goes.
    genel->Cari_Ds.open();
    genel->Cari_Ds.append();
    genel->Cari_Ds.field(QStringLiteral("CARIKODU")).setValue(QStringLiteral("H001"));
    // The connection id is read through the session's own attachment, so the delete below targets
    // exactly that connection.
    qint64 baglanti = 0;
    {
        fb::Transaction tr(genel->Dental_DB);
        baglanti = fb::scalar(tr, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")).toLongLong();
        tr.commit();
    }
    {
        fb::Database yonetici;
        yonetici.attach(lab.dental());
        fb::Transaction tr(yonetici);
        // Deleting a row of MON$ATTACHMENTS makes the server end that attachment. The next post
        // through it then fails.
        fb::execSql(tr, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"), {baglanti});
        tr.commit();
    }
    yakala([&] { genel->Cari_Ds.post(); });

    // Said as a lost connection, naming the record that was being saved; the
    // session's windows close and the login follows.
    EXPECT_EQ(mesajlar.metinler(), QStringList{BaglantiKoptuMesaji({QStringLiteral("Hekim / cari kartı: yeni kayıt")}, false)});
    EXPECT_FALSE(genel->Dental_DB.isAttached());
    EXPECT_EQ(pencereler.adimlar, QStringList{QStringLiteral("oturumPencereleriniKapat")});
}

// ---- against the test server ---------------------------------------------------------------

class HataSunucuTest : public HataFirebirdTest {
protected:
    // A database of the server holding SIRKET and CARI, and a staff user who
    // may only read CARI.
    void sunucuHazirla(const kvtest::TestServer& srv)
    {
        // The process id goes into both the file name and the user name, so concurrent runs on one
        // server do not clash.
        sunucu = srv;
        yol = srv.dataDir + QStringLiteral("/hata_%1.fdb").arg(::getpid());
        kullanici = QStringLiteral("HATA_%1").arg(::getpid());
        QFile::remove(yol);
        fb::Database db;
        db.create(srv.params(yol));
        {
            fb::Transaction tr(db);
            fb::execSql(tr, QStringLiteral("CREATE TABLE SIRKET (ADI VARCHAR(20))"));
            fb::execSql(tr, QStringLiteral("CREATE TABLE CARI (CARIKODU VARCHAR(20))"));
            // The staff user gets no grant on SIRKET or AYAR and only SELECT on CARI, which drives
            // each case of the permission test.
            fb::execSql(tr, QStringLiteral("CREATE TABLE AYAR (PARA_HAS INTEGER)"));
            tr.commit();
        }
        {
            fb::Transaction tr(db);
            fb::execSql(tr, QStringLiteral("INSERT INTO CARI VALUES ('H001')"));
            // A grant names the user as plain text, so it can be given before the server user
            // exists.
            fb::execSql(tr, QStringLiteral("GRANT SELECT ON CARI TO %1").arg(kullanici));
            tr.commit();
        }
        db.detach();
        // Set once the database exists, so TearDown drops it even if a later step fails. Tests
        // that never call sunucuHazirla touch no server in TearDown.
        hazir = true;
        kullaniciyiSil();  // left over from an earlier run with the same process id
        fb::UserInfo u;
        u.userName = kullanici;
        u.password = QStringLiteral("ayse1");
        servis()->addUser(u);
    }
    void TearDown() override
    {
        if (hazir) {
            kullaniciyiSil();
            // A failed drop is swallowed, so the base TearDown still runs.
            try {
                fb::Database db;
                db.attach(sunucu.params(yol));
                db.drop();
            } catch (const fb::FbError&) {
            }
        }
        HataFirebirdTest::TearDown();
    }

    // A services attachment of its own for every action: one that has just
    // failed may still count as busy on its attachment.
    std::unique_ptr<fb::Service> servis() const
    {
        auto s = std::make_unique<fb::Service>();
        s->attach(sunucu.host, QStringLiteral("SYSDBA"), sunucu.password);
        return s;
    }
    void kullaniciyiSil() const
    {
        // Deletes only a user that is listed, compared ignoring case, so a missing user raises
        // nothing.
        for (const fb::UserInfo& u : servis()->listUsers())
            if (u.userName.compare(kullanici, Qt::CaseInsensitive) == 0)
                servis()->deleteUser(kullanici);
    }

    fb::ConnectParams personelParametreleri() const
    {
        // The test database opened as the restricted staff user instead of SYSDBA.
        fb::ConnectParams p = sunucu.params(yol);
        p.user = kullanici;
        p.password = QStringLiteral("ayse1");
        return p;
    }

    kvtest::TestServer sunucu;
    QString yol;
    QString kullanici;
    bool hazir = false;
};

TEST_F(HataSunucuTest, YanlisParola)
{
    KV_REQUIRE_TEST_SERVER(srv);
    pencereler.girisAcik = true;
    fb::ConnectParams p = srv.params(srv.dataDir + QStringLiteral("/hata_yok.fdb"));
    p.password = QStringLiteral("yanlis");
    fb::Database db;
    yakala([&] { db.attach(p); });
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler()[0].startsWith(QStringLiteral("Problem  :\r\n   Geçersiz kullanıcı adı veya parolası...")));
    // A wrong password is reported without any window step, even with the login open.
    EXPECT_TRUE(pencereler.adimlar.isEmpty());
}

TEST_F(HataSunucuTest, PersonelinYetkisiOlmayanIslemleri)
{
    KV_REQUIRE_TEST_SERVER(srv);
    sunucuHazirla(srv);
    fb::Database db;
    db.attach(personelParametreleri());
    const QString oneki = QStringLiteral("Kullanıcı Adı   : Ahmet Yılmaz\r\nBilgi Mesajı    : ");
    struct Durum {
        const char* sql;
        bool girisAcik;
        QString mesaj;
    };
    // Reading SIRKET gives the general no-permission message. The same AYAR query gives that
    // general message when the login is open, but a "view records" message during a session. Each
    // other statement kind maps to its own message.
    const Durum durumlar[] = {
        {"SELECT ADI FROM SIRKET", false, QStringLiteral("VELMORIX Kavelmont programını kullanmak için yetkiniz yok!..")},
        {"SELECT PARA_HAS FROM AYAR", true, QStringLiteral("VELMORIX Kavelmont programını kullanmak için yetkiniz yok!..")},
        {"SELECT PARA_HAS FROM AYAR", false, oneki + QStringLiteral("Kayıtları görüntülemek için yetkiniz yok.")},
        {"INSERT INTO CARI VALUES ('H002')", false, oneki + QStringLiteral("Kayıt eklemek için yetkiniz yok.")},
        {"UPDATE CARI SET CARIKODU = 'H003'", false, oneki + QStringLiteral("Kayıt düzenleme için yetkiniz yok.")},
        {"DELETE FROM CARI", false, oneki + QStringLiteral("Kayıt silmek için yetkiniz yok.")},
    };
    for (const Durum& d : durumlar) {
        mesajlar.temizle();
        pencereler.girisAcik = d.girisAcik;
        // A fresh transaction for each case, so one refused statement leaves nothing behind for
        // the next.
        fb::Transaction tr(db);
        yakala([&] { fb::execSql(tr, QString::fromLatin1(d.sql)); });
        EXPECT_EQ(mesajlar.metinler(), QStringList{d.mesaj}) << d.sql;
        EXPECT_TRUE(pencereler.adimlar.isEmpty()) << d.sql;
    }
}

TEST_F(HataSunucuTest, SunucudaAyniKullaniciAdi)
{
    KV_REQUIRE_TEST_SERVER(srv);
    sunucuHazirla(srv);
    fb::UserInfo u;
    u.userName = kullanici;
    u.password = QStringLiteral("baska");
    // Adding a user the server already has yields the same message as a duplicate staff row in the
    // database.
    yakala([&] { servis()->addUser(u); });
    EXPECT_EQ(mesajlar.metinler(),
              QStringList{QStringLiteral("Kullanıcı Adı   : Ahmet Yılmaz\r\nBilgi Mesajı    : Bu kullanıcı adı daha önce "
                                         "kaydedilmiş. Lütfen değiştiriniz.")});
}

TEST_F(HataSunucuTest, AgBaglantisiKoptu)
{
    KV_REQUIRE_TEST_SERVER(srv);
    sunucuHazirla(srv);
    // The relay forwards to the port taken from srv.host ("host/port").
    AgKablosu kablo(srv.host.section(QLatin1Char('/'), 1).toInt());
    fb::ConnectParams p = sunucu.params(yol);
    p.database = QStringLiteral("127.0.0.1/%1:%2").arg(kablo.port()).arg(yol);
    // The session's main database goes through the cable.
    genel.reset();
    genel = std::make_unique<TD_Genel>([] { return OturumKimligi{}; });
    genel->Dental_DBBaglan(p);
    yakalayici.genelAta(genel.get());
    fb::Transaction tr(genel->Dental_DB);
    // This first query proves that the relay really carries the session.
    ASSERT_EQ(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM CARI")).toInt(), 1);

    kablo.kes();
    // After the cut, the next query in the same transaction fails. With no record being edited,
    // the message lists none, and the session's windows close.
    yakala([&] { fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM CARI")); });
    EXPECT_EQ(mesajlar.metinler(), QStringList{BaglantiKoptuMesaji({}, false)});
    EXPECT_FALSE(genel->Dental_DB.isAttached());
    EXPECT_EQ(pencereler.adimlar, QStringList{QStringLiteral("oturumPencereleriniKapat")});
}
