// A bad day at a client installation: the database server goes away while a
// card is being typed into. The user is told that the connection was lost and
// what was not saved while the typed values are still on screen; the
// session's windows close and the login opens again, and once the server is
// back the user logs in without restarting the program.

#include "GirisFixture.h"
#include "accounts/K_CariU.h"
#include "components/window/KartGezgini.h"
#include "data/Sabitler.h"
#include "shell/AnaFormU.h"
#include "shell/AnaMenu.h"
#include "shell/HataYakalayici.h"
#include "shell/K_PasswordU.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

// A database server of the test's own, started and stopped by the script
// that ./test uses for its server (own folder, port and SYSDBA password).
class OzelSunucu {
public:
    OzelSunucu() : dizin_(QStringLiteral("/tmp/kv-oturum-kaybi-%1").arg(::getpid())), port_(kvtest::bosPort()) {}
    ~OzelSunucu()
    {
        calistir("stop");
        QDir(dizin_).removeRecursively();
    }
    bool calistir(const char* komut) const
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("KAVELMONT_TEST_FB_DIR"), dizin_);
        e.insert(QStringLiteral("KAVELMONT_TEST_FB_PORT"), QString::number(port_));
        e.insert(QStringLiteral("KAVELMONT_TEST_FB_PASSWORD"), parola());
        p.setProcessEnvironment(e);
        p.start(QStringLiteral("bash"), {QStringLiteral(KAVELMONT_TEST_SERVER_SCRIPT), QString::fromLatin1(komut)});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString adres() const { return QStringLiteral("127.0.0.1/%1").arg(port_); }
    static QString parola() { return QStringLiteral("kopuk_1"); }

private:
    QString dizin_;
    int port_;
};

// The message service that also notes what the card showed when each
// message came.
class GozlemciMesajServisi : public KayitliMesajServisi {
public:
    Dugme goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                 Dugme varsayilan) override
    {
        if (gosterilirken)
            gosterilirken();
        return KayitliMesajServisi::goster(baslik, metin, tur, dugmeler, varsayilan);
    }
    std::function<void()> gosterilirken;
};

template <class T>
T* gorunen()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<T*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

}  // namespace

class OturumKaybiTest : public GirisTest {
protected:
    void TearDown() override
    {
        ana.reset();
        GirisTest::TearDown();
    }
    ProgramModulleri moduller;
    std::unique_ptr<TAnaF> ana;
};

TEST_F(OturumKaybiTest, SunucuGidinceGirisEkraninaDonulur)
{
    KV_REQUIRE_TEST_SERVER(srv);
    OzelSunucu sunucu;
    ASSERT_TRUE(sunucu.calistir("start"));

    // The laboratory's files on the server, with their settings row.
    QTemporaryDir veri;
    ASSERT_TRUE(veri.isValid());
    for (const QString& ad : {QStringLiteral("DENTAL.FDB"), QStringLiteral("DOSYA.FDB")})
        ASSERT_TRUE(QFile::copy(QDir(lab.klasor()).filePath(ad), veri.filePath(ad)));
    {
        fb::Database db;
        fb::ConnectParams p;
        p.database = sunucu.adres() + QLatin1Char(':') + veri.filePath(QStringLiteral("DENTAL.FDB"));
        p.user = QStringLiteral("SYSDBA");
        p.password = OzelSunucu::parola();
        p.charset = QStringLiteral("WIN1254");
        db.attach(p);
        fb::Transaction tr(db);
        tr.start();
        fb::execSql(tr, QStringLiteral("INSERT INTO AYAR (BLAYARKODU, PROG_SURUM, TICARIUNVAN) VALUES (1, ?, ?)"),
                    {ProgSurum, QStringLiteral("Gülüş")});
        tr.commit();
        db.detach();
    }
    // This workstation is a client of that server.
    AyarIni ayar;
    ayar.ServerClient = false;
    ayar.ServerAdi = sunucu.adres();
    ayar.DBYolu = veri.path();
    ayar.USERNAME = QStringLiteral("SYSDBA");
    ASSERT_TRUE(ayar.yaz());

    GozlemciMesajServisi gozlemci;
    GeciciMesajServisi gozlemciKurulu(gozlemci);
    moduller.genel = genel.get();
    moduller.resim = resim.get();
    BaslangicBekliyor() = false;
    ana = std::make_unique<TAnaF>(moduller, false);
    ana->show();
    HataYakalayici yakalayici;
    yakalayici.genelAta(genel.get());
    yakalayici.pencerelerAta(ana->hataPencereleri());
    arayuzHataIsleyiciAta([&](std::exception_ptr e) { yakalayici.AppEventsException(e); });

    // The user at the login window: the second time only once the card has
    // gone, and after the server is back.
    int girisler = 0;
    bool kartGiristeAcikti = false;
    QTimer kullanici;
    kullanici.setInterval(20);
    QObject::connect(&kullanici, &QTimer::timeout, [&] {
        TK_PasswordF* g = TK_PasswordF::acik();
        if (!g || !g->isVisible() || g->property("cevaplandi").toBool())
            return;
        g->setProperty("cevaplandi", true);
        if (++girisler == 2) {
            kartGiristeAcikti = gorunen<TK_CariF>() != nullptr;
            EXPECT_TRUE(sunucu.calistir("start"));
        }
        g->EditPass->setText(OzelSunucu::parola());
        g->TamamBtn->click();
    });
    kullanici.start();
    ASSERT_EQ(ana->girisAcici(), GirisSonucu::Tamam) << gozlemci.metinler().join('\n').toStdString();
    ASSERT_TRUE(genel->Dental_DB.isAttached());

    // A new account typed into the card; the server stops before "Kaydet".
    QString ekrandakiKod;
    gozlemci.gosterilirken = [&] {
        if (TK_CariF* k = gorunen<TK_CariF>())
            ekrandakiKod = k->findChild<QLineEdit*>(QStringLiteral("CariKodu"))->text();
    };
    bool kartAcildi = false;
    QTimer::singleShot(0, [&] {
        TK_CariF* kart = gorunen<TK_CariF>();
        if (!kart)
            return;
        kartAcildi = true;
        kart->findChild<QAbstractButton*>(QStringLiteral("YeniBtn"))->click();
        QTest::keyClicks(kart->findChild<QLineEdit*>(QStringLiteral("CariKodu")), QStringLiteral("KOPUK-1"));
        QTest::keyClicks(kart->findChild<QLineEdit*>(QStringLiteral("Unvani")), QStringLiteral("Kopuk Klinik"));
        EXPECT_TRUE(sunucu.calistir("stop"));
        kart->findChild<QAbstractButton*>(QStringLiteral("KaydetBtn"))->click();
    });
    ana->eylem(AnaMenuAdi::CariKartKaydi)->trigger();
    ASSERT_TRUE(kartAcildi);

    // The first message says the connection was lost and what was not saved,
    // while the typed code was still on screen.
    ASSERT_FALSE(gozlemci.metinler().isEmpty());
    const QString ilk = gozlemci.metinler().first();
    EXPECT_TRUE(ilk.contains(QStringLiteral("bağlantı koptu"))) << ilk.toStdString();
    EXPECT_TRUE(ilk.contains(QStringLiteral("Hekim / cari kartı: yeni kayıt"))) << ilk.toStdString();
    EXPECT_EQ(ekrandakiKod, QStringLiteral("KOPUK-1"));
    for (const QString& m : gozlemci.metinler())
        EXPECT_FALSE(m.contains(QStringLiteral("kurulamadı"))) << m.toStdString();

    // The card closed, the login came back, the server is back: logged in
    // again in the same program; the main window never closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return girisler == 2 && genel->Dental_DB.isAttached(); }, 60000))
        << gozlemci.metinler().join('\n').toStdString();
    EXPECT_FALSE(kartGiristeAcikti);
    EXPECT_TRUE(ana->isVisible());
    EXPECT_EQ(gozlemci.metinler().size(), 1) << gozlemci.metinler().join('\n').toStdString();
    EXPECT_TRUE(ana->Label1->text().startsWith(QStringLiteral("Client - "))) << ana->Label1->text().toStdString();
    fb::Transaction tr(genel->Dental_DB);
    tr.start();
    EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT COUNT(*) FROM CARI WHERE CARIKODU = 'KOPUK-1'")).toInt(), 0);
    tr.commit();
    genel->Dental_DBKes();
    resim->Dosya_DBKes();
    kullanici.stop();
}
