// The version check: its rules, and the window against a loopback HTTP server
// that answers, answers badly, or never answers.
#include "tools/SurumKontrol.h"
#include "tools/SurumKontrolU7.h"

#include "data/MesajServisi.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SurumKontrolKurallari, SurumKarsilastirmaVeCevap)
{
    struct Durum {
        const char* sunucu;
        const char* kurulu;
        bool gerekli;
    };
    const Durum durumlar[] = {
        {"3.05.05", "s3.05.04", true},  {"3.05.04", "s3.05.04", false}, {"3.05.03", "s3.05.04", false},
        {"3.10.00", "s3.9.00", false},  {"4.00.00", "s3.05.04", true},  {"3.05.04.b2", "s3.05.04.b1", true},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(GuncellemeGerekli(QString::fromLatin1(d.sunucu), QString::fromLatin1(d.kurulu)), d.gerekli)
            << d.sunucu << " / " << d.kurulu;

    // Fields are split on <br> in either case and also on <BR/>. A value runs past its first "=",
    // so the query in the link survives, and unknown keys such as DIGER are ignored.
    const SurumCevabi c = SurumCevabiCoz(QStringLiteral("SURUM=3.06.01<br>DOWNLOADLINK=http://x/indir?a=1<BR/>DIGER=1"));
    EXPECT_EQ(c.surum, QStringLiteral("3.06.01"));
    EXPECT_EQ(c.indirmeAdresi, QStringLiteral("http://x/indir?a=1"));
    // An answer without a SURUM field yields an empty version.
    EXPECT_TRUE(SurumCevabiCoz(QStringLiteral("<html>Not found</html>")).surum.isEmpty());

    EXPECT_EQ(SurumIstegi(QStringLiteral("http://h/versiyonkontrol.php")).toString(),
              QStringLiteral("http://h/versiyonkontrol.php?prg=KAVELMONT"));
    // The news page sits in the same directory as the check address. surum drops the leading "s3."
    // (s3.05.04 becomes 05.04), and id stays empty.
    EXPECT_EQ(GuncelHaberAdresi(QStringLiteral("http://h/d/versiyonkontrol.php"), QStringLiteral("s3.05.04")).toString(),
              QStringLiteral("http://h/d/guncelhaber.php?id=&surum=05.04"));
}

TEST(SurumKontrolKurallari, AyarDosyasi)
{
    QTemporaryDir d;
    const QString yol = d.filePath(SurumAyarDosyaAdi);
    // A file that does not exist gives the defaults: auto-check on, interval 7, default address.
    SurumAyari bos = SurumAyariOku(yol);
    EXPECT_TRUE(bos.otoKontrol);
    EXPECT_EQ(bos.aralik, 7);
    EXPECT_EQ(bos.adres, VarsayilanSurumAdresi);

    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // CRLF lines with an unknown key. "False" reads as off, and "abc" for ARALIK keeps the default
    // 7.
    f.write("BASKA=kalsin\r\nOTOKONTROL=False\r\nARALIK=abc\r\nADRES=http://127.0.0.1:1/v.php\r\n");
    f.close();
    SurumAyari ayar = SurumAyariOku(yol);
    EXPECT_FALSE(ayar.otoKontrol);
    EXPECT_EQ(ayar.aralik, 7) << "a value that is not a number keeps the default";
    EXPECT_EQ(ayar.adres, QStringLiteral("http://127.0.0.1:1/v.php"));

    ayar.aralik = 30;
    ASSERT_TRUE(SurumAyariYaz(yol, ayar));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Writing keeps the unknown key and the line order, changes only ARALIK, and keeps CRLF
    // endings.
    EXPECT_EQ(f.readAll(), QByteArray("BASKA=kalsin\r\nOTOKONTROL=False\r\nARALIK=30\r\nADRES=http://127.0.0.1:1/v.php\r\n"));
}

// A loopback HTTP server: answers every request with `cevap` (the whole HTTP
// answer), or keeps the connection open without a word when it is empty.
class DenemeSunucusu : public QTcpServer {
public:
    QByteArray cevap;
    QByteArray sonIstek;
    DenemeSunucusu()
    {
        // No port is given, so the system picks a free one, and adres() reads it back with
        // serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in several chunks, so it is gathered until the blank
                    // line that ends the headers. sonIstek is never cleared, so it collects every
                    // request this server gets.
                    sonIstek += s->readAll();
                    // An empty cevap never writes, so the connection stays open and silent; this
                    // is the "no answer" case.
                    if (!sonIstek.contains("\r\n\r\n") || cevap.isEmpty())
                        return;
                    s->write(cevap);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString adres() const { return QStringLiteral("http://127.0.0.1:%1/versiyonkontrol.php").arg(serverPort()); }
    static QByteArray http(int durum, const QByteArray& govde)
    {
        // Content-Length is the body size, and Connection: close matches the disconnect after the
        // write.
        return "HTTP/1.1 " + QByteArray::number(durum) + " X\r\nContent-Type: text/html\r\nContent-Length: "
               + QByteArray::number(govde.size()) + "\r\nConnection: close\r\n\r\n" + govde;
    }
};

class AdresYakalayici : public QObject {
    Q_OBJECT
public:
    QList<QUrl> acilan;
public slots:
    // ac is called by name through QDesktopServices, so it must be a slot; hence Q_OBJECT and the
    // moc include at the file's end.
    void ac(const QUrl& url) { acilan << url; }
};

class SurumKontrolPenceresi : public ::testing::Test {
protected:
    SurumKontrolPenceresi()
    {
        // Every http URL the window opens is routed to yakalayici instead of a browser; the
        // destructor removes the handler again.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &yakalayici, "ac");
        ayarDosyasi = klasor.filePath(SurumAyarDosyaAdi);
    }
    ~SurumKontrolPenceresi() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }

    // Opens the window on the address and waits for its verdict (at most 10 s).
    bool calistir(TSurumKontrolF& p, QElapsedTimer* sure = nullptr)
    {
        // The spy exists before show(), so a verdict emitted as soon as the window appears is not
        // missed.
        QSignalSpy bitti(&p, &TSurumKontrolF::kontrolBitti);
        p.show();
        QElapsedTimer t;
        t.start();
        if (!bitti.wait(10000))
            ADD_FAILURE() << "no verdict";
        if (sure)
            *sure = t;
        // The verdict is the first argument of the first emission; with no emission the result is
        // false.
        return !bitti.isEmpty() && bitti.first().first().toBool();
    }
    void adresYaz(const QString& adres)
    {
        SurumAyari a;
        // Only the address is set; the other settings keep the SurumAyari defaults.
        a.adres = adres;
        SurumAyariYaz(ayarDosyasi, a);
    }

    // Declaration order is construction order: klasor exists before the constructor builds
    // ayarDosyasi from it, and servis is built from mesajlar, which comes before it.
    QTemporaryDir klasor;
    QString ayarDosyasi;
    AdresYakalayici yakalayici;
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi servis{mesajlar};
    DenemeSunucusu sunucu;
};

TEST_F(SurumKontrolPenceresi, YeniSurumVarIndirmeAdresiAcilir)
{
    sunucu.cevap = DenemeSunucusu::http(200, "SURUM=3.06.00<br>DOWNLOADLINK=http://127.0.0.1:9/indir/kavelmont");
    adresYaz(sunucu.adres());
    TSurumKontrolF p(ayarDosyasi, QStringLiteral("s3.05.04"));
    // Before any event loop runs, the label already shows the waiting text.
    EXPECT_EQ(p.DurumLabel->text(), QStringLiteral("Lütfen Bekleyiniz..."));
    ASSERT_TRUE(calistir(p));
    EXPECT_TRUE(sunucu.sonIstek.startsWith("GET /versiyonkontrol.php?prg=KAVELMONT HTTP/1.1")) << sunucu.sonIstek.toStdString();
    EXPECT_EQ(p.DurumLabel->text(), QStringLiteral("Güncelleme Yapılmalı."));
    EXPECT_EQ(p.SunucuSurumLabel->text(), QStringLiteral("3.06.00"));
    // The installed version is shown without its leading "s".
    EXPECT_EQ(p.KuruluSurumLabel->text(), QStringLiteral("3.05.04"));
    EXPECT_TRUE(p.GuncelleBtn->isVisible());
    EXPECT_TRUE(p.KapatBtn->isVisible());
    EXPECT_FALSE(p.TamamBtn->isVisible());
    p.GuncelleBtn->click();
    ASSERT_EQ(yakalayici.acilan.size(), 1);
    EXPECT_EQ(yakalayici.acilan.first(), QUrl(QStringLiteral("http://127.0.0.1:9/indir/kavelmont")));

    // closing writes the settings back
    p.AralikBox->setValue(14);
    // Closing writes the interval 14 back and keeps the address, and no message is shown.
    p.KapatBtn->click();
    EXPECT_EQ(SurumAyariOku(ayarDosyasi).aralik, 14);
    EXPECT_EQ(SurumAyariOku(ayarDosyasi).adres, sunucu.adres());
    EXPECT_TRUE(mesajlar.metinler().isEmpty());
}

TEST_F(SurumKontrolPenceresi, SonSurumIndirmeAdresiYoksaHaberSayfasi)
{
    sunucu.cevap = DenemeSunucusu::http(200, "SURUM=3.05.04");
    adresYaz(sunucu.adres());
    TSurumKontrolF p(ayarDosyasi, QStringLiteral("s3.05.04"));
    ASSERT_TRUE(calistir(p));
    EXPECT_EQ(p.DurumLabel->text(), QStringLiteral("Şu anda programın son sürümünü kullanmaktasınız."));
    EXPECT_TRUE(p.TamamBtn->isVisible());
    EXPECT_FALSE(p.GuncelleBtn->isVisible());
    // With no DOWNLOADLINK in the answer, Guncelle opens the news page for the installed version.
    p.Guncelle();
    ASSERT_EQ(yakalayici.acilan.size(), 1);
    EXPECT_EQ(yakalayici.acilan.first().path(), QStringLiteral("/guncelhaber.php"));
    EXPECT_EQ(yakalayici.acilan.first().query(), QStringLiteral("id=&surum=05.04"));
}

TEST_F(SurumKontrolPenceresi, CevapsizSunucuKapaliPortVeBozukCevapAcikcaSoylenir)
{
    // the port of a server that was closed: nobody listens there
    quint16 kapaliPort = 0;
    {
        // The server is closed when this block ends, so its port is left with nothing listening
        // and the connection is refused.
        QTcpServer s;
        s.listen(QHostAddress::LocalHost);
        kapaliPort = s.serverPort();
    }
    struct Durum {
        const char* ne;
        QByteArray cevap;
        QString adres;
    };
    const Durum durumlar[] = {
        {"no answer", QByteArray(), sunucu.adres()},
        {"nobody listening", QByteArray(), QStringLiteral("http://127.0.0.1:%1/versiyonkontrol.php").arg(kapaliPort)},
        {"server error", DenemeSunucusu::http(500, "SURUM=9.99.99"), sunucu.adres()},
        {"answer without a version", DenemeSunucusu::http(200, "<html>bakim</html>"), sunucu.adres()},
    };
    for (const Durum& d : durumlar) {
        // Messages are cleared per case, so each case expects exactly one.
        mesajlar.temizle();
        sunucu.cevap = d.cevap;
        adresYaz(d.adres);
        TSurumKontrolF p(ayarDosyasi, QStringLiteral("s3.05.04"));
        // The short timeout ends the "no answer" case quickly; the 5000 ms bound below checks that
        // the wait stops.
        p.ZamanAsimiMs = 500;
        QElapsedTimer sure;
        EXPECT_FALSE(calistir(p, &sure)) << d.ne;
        EXPECT_LT(sure.elapsed(), 5000) << d.ne << ": the wait is bounded";
        // All four failures, whether silence, refusal, HTTP 500 or an answer without a version,
        // produce the same timeout message, and the window closes.
        EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("İstek zaman aşımına uğradı.\r\n"
                                                                  "Lütfen internet bağlantınızı kontrol ediniz.")})
            << d.ne;
        EXPECT_FALSE(p.isVisible()) << d.ne << ": the window closes";
    }
}

TEST_F(SurumKontrolPenceresi, BeklerkenKapatmakSessizdir)
{
    sunucu.cevap.clear();
    adresYaz(sunucu.adres());
    TSurumKontrolF p(ayarDosyasi, QStringLiteral("s3.05.04"));
    p.show();
    QTest::qWait(300);
    // Rejecting while the request is pending must show no message. The short wait afterwards gives
    // any late failure a chance to surface.
    p.reject();
    QTest::qWait(100);
    EXPECT_TRUE(mesajlar.metinler().isEmpty()) << "closing is no failed request";
}

}  // namespace

#include "test_SurumKontrol.moc"
