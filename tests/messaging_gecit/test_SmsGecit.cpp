// The SMS gateway against a loopback provider (saglayici.py): a hand-off file
// sent with its log, a repeated run, failures, time-outs, invalid numbers,
// the credit, the settings' secret, and the program itself.
#include "data/Dizinler.h"
#include "messaging/SmsGecit.h"
#include "messaging/gecit/SmsGonderici.h"
#include "messaging/gecit/ui/SmsGecitPencereleri.h"
#include "platform/text/Cp1254.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Answers the gateway's modal windows in turn: each step is offered the
// active modal window until it takes it (returns true). A button is clicked
// from the event loop, so the window it opens gets the next step.
void sirayla(QList<std::function<bool(QWidget*)>> adimlar)
{
    // Heap-allocated so it outlives this call. It polls every 20 ms until every step has taken a
    // window, then stops and deletes itself.
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(20);
    // The list is captured by value in a mutable lambda, so removals persist from one tick to the
    // next.
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, adimlar]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        // Does nothing while no modal window is visible, such as between one dialog closing and
        // the next opening.
        if (!w || !w->isVisible() || adimlar.isEmpty())
            return;
        if (adimlar.first()(w))
            adimlar.removeFirst();
        if (adimlar.isEmpty()) {
            zamanlayici->stop();
            zamanlayici->deleteLater();
        }
    });
    zamanlayici->start();
}

// Queued, so the click and any modal loop it starts run after the current timer callback has
// returned.
void tikla(QAbstractButton* b) { QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection); }

// Each test starts the provider with a fresh request log, reads its port and builds settings for
// it. The destructor kills the provider and resets the program directory.
class SmsGecitTest : public ::testing::Test {
protected:
    SmsGecitTest()
    {
        ProgramDiziniAyarla(program.path());
        // The provider writes each request it receives to istekDosyasi, one JSON object per line.
        saglayici.start(QStringLiteral("python3"), {QStringLiteral(SAGLAYICI_BETIGI), istekDosyasi()});
        EXPECT_TRUE(saglayici.waitForStarted(10000));
        EXPECT_TRUE(saglayici.waitForReadyRead(10000));
        // The provider's first output line is its port.
        port = saglayici.readLine().trimmed().toInt();
        EXPECT_GT(port, 0);
        const QString kok = QStringLiteral("http://127.0.0.1:%1").arg(port);
        // For sending: URL, method, a body template whose {kullanici}, {sifre}, {numara}, {metin}
        // and {baslik} are filled per message, content type, and the reply pattern for success.
        ayar.gonder = {kok + QStringLiteral("/sms"), QStringLiteral("POST"),
                       QStringLiteral("usr={kullanici}&pwd={sifre}&to={numara}&msg={metin}&from={baslik}"),
                       QStringLiteral("application/x-www-form-urlencoded"), QStringLiteral("^OK")};
        // Captures the provider's message number from a successful reply; the report query is
        // given it as {mesajno}.
        ayar.mesajNoIfadesi = QStringLiteral("^OK (\\d+)");
        ayar.kontor = {kok + QStringLiteral("/kredi?u={kullanici}"), QStringLiteral("GET"), {}, {},
                       QStringLiteral("KREDI=(\\d+)")};
        ayar.rapor = {kok + QStringLiteral("/rapor?id={mesajno}"), QStringLiteral("GET"), {}, {},
                      QStringLiteral("DURUM=(\\w+)")};
        // A 400 ms time-out and two tries with no pause, so a failing send costs at most two
        // requests, which the counts below rely on.
        ayar.zamanAsimiMs = 400;
        ayar.denemeSayisi = 2;
        ayar.denemeAraligiMs = 0;
        ayar.kullanici = QStringLiteral("lab");
        // The & and = make sure values are form-encoded: the decoded pwd must read back exactly.
        ayar.sifre = QStringLiteral("gizli&=1");
        ayar.baslik = QStringLiteral("KAVELMONT");
    }
    ~SmsGecitTest() override
    {
        saglayici.kill();
        saglayici.waitForFinished();
        ProgramDiziniAyarla(QString());
    }
    QString istekDosyasi() const { return program.filePath(QStringLiteral("istekler.jsonl")); }
    // The requests the provider received: (method, path, form fields).
    QList<QUrlQuery> gonderimler() const
    {
        QList<QUrlQuery> l;
        QFile f(istekDosyasi());
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& s : f.readAll().split('\n'))
                if (!s.isEmpty()) {
                    const QJsonObject o = QJsonDocument::fromJson(s).object();
                    // Only POST bodies are kept, so the GET credit and report queries are skipped.
                    if (o[QStringLiteral("yontem")].toString() == QLatin1String("POST")) {
                        QString g = o[QStringLiteral("govde")].toString();
                        // QUrlQuery does not read + as a space, so form-encoded spaces are
                        // converted first.
                        l << QUrlQuery(g.replace(QLatin1Char('+'), QLatin1Char(' ')));
                    }
                }
        return l;
    }
    int gonderimSayisi(const QString& numara) const
    {
        int n = 0;
        // Counts the sends whose decoded "to" equals the given number.
        for (const QUrlQuery& q : gonderimler())
            n += q.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded) == numara;
        return n;
    }
    QString teslimYaz(const QByteArray& icerik)
    {
        QDir().mkpath(SmsDizini());
        // A fixed 14-digit name, the same one the program test passes on its command line.
        const QString yol = SmsDizini() + QStringLiteral("20240131143005.txt");
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        // The file is closed when f leaves scope, flushing it before the caller uses the path.
        return yol;
    }

    QTemporaryDir program;
    QProcess saglayici;
    int port = 0;
    SmsSaglayiciAyari ayar;
};

TEST(SmsNumarasi, TurkMobilBicimineGetirilir)
{
    // Each accepted form reduces to 90 followed by ten digits. A 0212 number, a short one, an
    // empty one and one with too many digits give no value.
    const std::pair<const char*, const char*> durumlar[] = {
        {"0532 123 45 67", "905321234567"},   {"5321234567", "905321234567"},
        {"+90 (532) 123-45-67", "905321234567"}, {"90-532-1234567", "905321234567"},
        {"0090 532 123 45 67", "905321234567"}, {"0212 123 45 67", ""},
        {"532-12", ""},                       {"", ""},
        {"05321234567890", ""},
    };
    for (const auto& [girdi, beklenen] : durumlar)
        EXPECT_EQ(SmsNumarasi(QString::fromUtf8(girdi)).value_or(QString()), QLatin1String(beklenen)) << girdi;
}

TEST_F(SmsGecitTest, TopluGonderimGunlukVeTekrarCalisma)
{
    const QString teslim = teslimYaz(Cp1254::fromUnicode(QStringLiteral(
        "SAYIN #1 #2, BU BIR DENEME  MESAJIDIR.\r\n"
        "90-532-1234567|ŞÜKRÜ ÖZTÜRK|ŞÜKRÜ|ÖZTÜRK\r\n"
        "90-533-7654321|AHMET YILMAZ|AHMET|YILMAZ\r\n"
        "????????????|BOŞ NUMARA|BOŞ|NUMARA\r\n"
        "90-555-0000000|HATA VEREN|HATA|VEREN\r\n"
        "90-555-1111111|GEC KALAN|GEC|KALAN\r\n"
        "90-555-2222222|RED EDILEN|RED|EDILEN\r\n")));

    // Six recipients: two sent, the line without digits invalid, and three failed. hatalar holds
    // one entry per failure plus one for the invalid line, so 3 + 1 = 4: a time-out, an HTTP 500,
    // the ERR 21 refusal and the invalid line.
    TopluSonuc s = TopluSmsGonder(ayar, teslim);
    EXPECT_EQ(s.gonderilen, 2);
    EXPECT_EQ(s.gecersiz, 1);
    EXPECT_EQ(s.hatali, 3);
    EXPECT_EQ(s.hatalar.size(), 4);
    EXPECT_TRUE(s.hatalar.filter(QStringLiteral("Zaman aşımı")).size() == 1) << s.hatalar.join('\n').toStdString();
    EXPECT_TRUE(s.hatalar.filter(QStringLiteral("HTTP 500")).size() == 1);
    EXPECT_TRUE(s.hatalar.filter(QStringLiteral("ERR 21")).size() == 1);

    // What the provider got: the canonical number, the text as the sample shows it, the account.
    const QList<QUrlQuery> g = gonderimler();
    ASSERT_FALSE(g.isEmpty());
    // The request carries the number as 90 plus ten digits with no dashes, the text with
    // placeholders filled and Turkish letters folded, and the password decoded back intact.
    EXPECT_EQ(g[0].queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded), QStringLiteral("905321234567"));
    EXPECT_EQ(g[0].queryItemValue(QStringLiteral("msg"), QUrl::FullyDecoded),
              QStringLiteral("SAYIN SUKRU OZTURK, BU BIR DENEME  MESAJIDIR."));
    EXPECT_EQ(g[0].queryItemValue(QStringLiteral("pwd"), QUrl::FullyDecoded), QStringLiteral("gizli&=1"));
    EXPECT_EQ(g[0].queryItemValue(QStringLiteral("from"), QUrl::FullyDecoded), QStringLiteral("KAVELMONT"));
    // Failures on the way are tried again, a refusal and an invalid number are not.
    EXPECT_EQ(gonderimSayisi(QStringLiteral("905550000000")), 2);
    EXPECT_EQ(gonderimSayisi(QStringLiteral("905552222222")), 1);
    // Seven requests: 2 sent once, plus 2 failures tried twice each, plus 1 refusal once. The
    // invalid line is never sent.
    EXPECT_EQ(g.size(), 2 + 2 + 2 + 1);

    const QList<GunlukSatiri> gunluk = GunlukOku(GunlukDosyasi(teslim));
    // One log line per recipient, in file order: index 2 is the invalid line and index 3 the first
    // failing number.
    ASSERT_EQ(gunluk.size(), 6);
    EXPECT_EQ(gunluk[0].numara, QStringLiteral("905321234567"));
    EXPECT_EQ(gunluk[0].durum, SmsDurumu::Gonderildi);
    // The number that mesajNoIfadesi captured from the provider's reply.
    EXPECT_EQ(gunluk[0].mesajNo, QStringLiteral("1"));
    EXPECT_EQ(gunluk[0].metin, QStringLiteral("SAYIN SUKRU OZTURK, BU BIR DENEME  MESAJIDIR."));
    EXPECT_TRUE(gunluk[0].zaman.isValid());
    EXPECT_EQ(gunluk[2].durum, SmsDurumu::Gecersiz);
    EXPECT_EQ(gunluk[3].durum, SmsDurumu::Hata);
    // The report query fills {mesajno} with it and returns the DURUM capture.
    EXPECT_EQ(IletimDurumuSorgula(ayar, gunluk[0].mesajNo), QStringLiteral("ILETILDI"));

    // The same file again: the two sent are not sent again; the failed ones are tried anew.
    s = TopluSmsGonder(ayar, teslim);
    // Nothing new succeeds. The failing numbers fail again, so 905550000000 reaches 4 requests.
    // The two logged as sent count as oncedenGonderilmis without any request.
    EXPECT_EQ(s.gonderilen, 0);
    EXPECT_EQ(s.oncedenGonderilmis, 2);
    EXPECT_EQ(gonderimSayisi(QStringLiteral("905321234567")), 1);
    EXPECT_EQ(gonderimSayisi(QStringLiteral("905337654321")), 1);
    EXPECT_EQ(gonderimSayisi(QStringLiteral("905550000000")), 4);
}

TEST_F(SmsGecitTest, KontorVeUlasilamayanSaglayici)
{
    // The credit is the KREDI capture from the provider's reply.
    EXPECT_EQ(KontorSorgula(ayar), QStringLiteral("1234"));
    SmsSaglayiciAyari kapali = ayar;
    // Nothing is expected to answer on port 1, so KontorSorgula throws SmsAyarHatasi.
    kapali.kontor.adres = QStringLiteral("http://127.0.0.1:1/kredi");
    try {
        KontorSorgula(kapali);
        ADD_FAILURE() << "no error";
    } catch (const SmsAyarHatasi& e) {
        EXPECT_TRUE(e.mesaj().startsWith(QStringLiteral("Kontör bilgisi alınamadı: Sağlayıcıya ulaşılamadı"))) << e.what();
    }
    // An empty send address is not thrown: SmsGonder returns Hata with the reason in cevap.
    kapali.gonder.adres.clear();
    const SmsSonucu s = SmsGonder(kapali, QStringLiteral("05321234567"), QStringLiteral("x"));
    EXPECT_EQ(s.durum, SmsDurumu::Hata);
    EXPECT_TRUE(s.cevap.contains(QStringLiteral("adresi ayarlanmamış")));
}

TEST_F(SmsGecitTest, AyarlarVeSifreDosyasi)
{
    // A first read writes the empty settings for the installer to fill in.
    EXPECT_TRUE(SmsAyarOku().gonder.adres.isEmpty());
    EXPECT_TRUE(QFile::exists(SmsAyarDosyasi()));
    // The password goes to a separate file readable and writable only by its owner (0600), and the
    // INI holds none of it. SmsAyarOku joins the two again.
    SmsAyarYaz(ayar);
    struct stat durum {};
    ASSERT_EQ(stat(QFile::encodeName(SmsSifreDosyasi()).constData(), &durum), 0);
    EXPECT_EQ(durum.st_mode & 0777, 0600u);
    QFile ini(SmsAyarDosyasi());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("gizli"));
    const SmsSaglayiciAyari geri = SmsAyarOku();
    EXPECT_EQ(geri.sifre, ayar.sifre);
    EXPECT_EQ(geri.gonder.govde, ayar.gonder.govde);
    EXPECT_EQ(geri.kontor.basariIfadesi, ayar.kontor.basariIfadesi);
    EXPECT_EQ(geri.zamanAsimiMs, 400);
}

TEST_F(SmsGecitTest, HesapVeTekSmsPencereleri)
{
    // Written first, so the dialog opens with these values. Fields left untouched, such as the
    // body template, come back unchanged.
    SmsAyarYaz(ayar);
    // Waits for a dialog that has a Sifre field, fills the password and header, and saves.
    sirayla({[](QWidget* w) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || !d->findChild<QLineEdit*>(QStringLiteral("Sifre")))
            return false;
        d->findChild<QLineEdit*>(QStringLiteral("Sifre"))->setText(QStringLiteral("yeni sifre"));
        d->findChild<QLineEdit*>(QStringLiteral("Baslik"))->setText(QStringLiteral("LAB"));
        tikla(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save));
        return true;
    }});
    EXPECT_EQ(AyarPenceresi(), 0);
    SmsSaglayiciAyari geri = SmsAyarOku();
    EXPECT_EQ(geri.sifre, QStringLiteral("yeni sifre"));
    EXPECT_EQ(geri.baslik, QStringLiteral("LAB"));
    EXPECT_EQ(geri.gonder.govde, ayar.gonder.govde);

    QString cevap;
    // Three steps: fill the single-SMS window and press Gonder, read and accept the result box,
    // then reject the window itself. The last step skips message boxes, so it acts only once the
    // window is active again.
    sirayla({[](QWidget* w) {
                 auto* numara = w->findChild<QLineEdit*>(QStringLiteral("Numara"));
                 if (!numara)
                     return false;
                 numara->setText(QStringLiteral("0532 999 88 77"));
                 w->findChild<QPlainTextEdit*>(QStringLiteral("Metin"))->setPlainText(QStringLiteral("Çay hazır"));
                 tikla(w->findChild<QPushButton*>(QStringLiteral("Gonder")));
                 return true;
             },
             [&cevap](QWidget* w) {
                 auto* m = qobject_cast<QMessageBox*>(w);
                 if (!m)
                     return false;
                 cevap = m->text();
                 m->accept();
                 return true;
             },
             [](QWidget* w) {
                 if (qobject_cast<QMessageBox*>(w))
                     return false;
                 static_cast<QDialog*>(w)->reject();
                 return true;
             }});
    EXPECT_EQ(TekSmsPenceresi(), 0);
    EXPECT_EQ(cevap, QStringLiteral("SMS gönderildi."));
    const QList<QUrlQuery> g = gonderimler();
    ASSERT_EQ(g.size(), 1);
    // The typed 0532 999 88 77 reaches the provider as 905329998877, with the text folded to ASCII
    // and the password just saved.
    EXPECT_EQ(g[0].queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded), QStringLiteral("905329998877"));
    EXPECT_EQ(g[0].queryItemValue(QStringLiteral("msg"), QUrl::FullyDecoded), QStringLiteral("Cay hazir"));
    EXPECT_EQ(g[0].queryItemValue(QStringLiteral("pwd"), QUrl::FullyDecoded), QStringLiteral("yeni sifre"));
    // Single sends are logged under the name TEKSMS in the SMS directory.
    const QList<GunlukSatiri> gunluk = GunlukOku(GunlukDosyasi(SmsDizini() + QStringLiteral("TEKSMS")));
    ASSERT_EQ(gunluk.size(), 1);
    EXPECT_EQ(gunluk[0].durum, SmsDurumu::Gonderildi);
}

// The installed program as the laboratory program starts it.
TEST_F(SmsGecitTest, ProgramTopluSmsVeRapor)
{
    SmsAyarYaz(ayar);
    teslimYaz(Cp1254::fromUnicode(QStringLiteral("MERHABA #1\r\n90-532-1234567|ALİ VELİ|ALİ|VELİ\r\n"
                                                  "????????????|YOK NUMARA|YOK|NUMARA\r\n")));
    // Runs the built program in console mode on the temporary program directory, waits up to 30 s,
    // and returns the exit code with standard output.
    const auto calistir = [&](const QStringList& a) {
        QProcess p;
        p.start(QStringLiteral(SMSGECIT_PROGRAMI), QStringList{QStringLiteral("--konsol"), QStringLiteral("--dizin"),
                                                               program.path()} + a);
        EXPECT_TRUE(p.waitForFinished(30000));
        return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    };
    auto [kod, cikti] = calistir({QStringLiteral("TOPLUSMS"), QStringLiteral("20240131143005.txt")});
    EXPECT_EQ(kod, 1);  // one invalid number is reported
    EXPECT_TRUE(cikti.startsWith(QStringLiteral("gonderilen=1 oncedengonderilmis=0 gecersiz=1 hatali=0"))) << cikti.toStdString();
    // The whole command as one argument, with the file name after a space, names the same file.
    // Its one sent number counts as sent before and is not sent again.
    std::tie(kod, cikti) = calistir({QStringLiteral("TOPLUSMS 20240131143005.txt")});
    EXPECT_TRUE(cikti.startsWith(QStringLiteral("gonderilen=0 oncedengonderilmis=1"))) << cikti.toStdString();
    std::tie(kod, cikti) = calistir({QStringLiteral("RAPOR")});
    EXPECT_EQ(kod, 0);
    // RAPOR prints the logged number, status and sent text separated by tabs.
    EXPECT_TRUE(cikti.contains(QStringLiteral("905321234567\tGÖNDERİLDİ\tMERHABA ALI"))) << cikti.toStdString();
    std::tie(kod, cikti) = calistir({QStringLiteral("KONTOR")});
    // KONTOR prints only the credit.
    EXPECT_EQ(cikti.trimmed(), QStringLiteral("1234"));
    // Across both runs the provider got a single request for this number.
    EXPECT_EQ(gonderimSayisi(QStringLiteral("905321234567")), 1);
}

}  // namespace
