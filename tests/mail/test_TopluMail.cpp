// The bulk e-mail: the body's pictures and placeholders, the recipients read
// from the account rows, and whole runs of the window and the sender against a
// loopback SMTP server started here; the messages it received are read back
// with Python's e-mail parser.
#include "mail/MailAlicilari.h"
#include "mail/MailAyari.h"
#include "mail/MailGovdesi.h"
#include "mail/TopluMail.h"
#include "mail/ui/MailFormU.h"

#include "data/MesajServisi.h"
#include "platform/dataset/Query.h"
#include "support/LabVeritabani.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString Betikler = QStringLiteral(KAVELMONT_TEST_MAIL);
// Debian's python, where python3-aiosmtpd is installed (not one a user put first in PATH).
const QString DebianPython = QStringLiteral("/usr/bin/python3");

// python3-aiosmtpd on 127.0.0.1; the received messages in klasor().
class SmtpSunucusu {
public:
    // Starts the server script on the temporary folder and takes the first line it prints as the
    // port. If nothing is printed within 20 s, port_ stays 0, which the window test checks before
    // going on.
    SmtpSunucusu()
    {
        surec_.start(DebianPython, {Betikler + QStringLiteral("/smtp_sunucusu.py"), dizin_.path()});
        if (surec_.waitForReadyRead(20000))
            port_ = surec_.readLine().trimmed().toInt();
    }
    // The script's input is closed first, and the process is killed only if it is still running
    // after 10 s. The last wait lets a killed process finish before QProcess is destroyed.
    ~SmtpSunucusu()
    {
        surec_.closeWriteChannel();
        if (!surec_.waitForFinished(10000))
            surec_.kill();
        surec_.waitForFinished(5000);
    }
    int port() const { return port_; }
    QString klasor() const { return dizin_.path(); }

    // Runs the reader script over the folder and parses its standard output as a JSON array. A
    // non-zero exit fails the test with the script's error text. Output that is not a JSON array
    // gives an empty array, so the size checks in the callers fail.
    QJsonArray mesajlar() const
    {
        QProcess p;
        p.start(DebianPython, {Betikler + QStringLiteral("/mime_oku.py"), dizin_.path()});
        p.waitForFinished(30000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    }

private:
    // Declared before surec_, so the folder exists before the server gets its path and is removed
    // only after the process has been stopped.
    QTemporaryDir dizin_;
    QProcess surec_;
    int port_ = 0;
};

// Listening on port 0 lets the system pick a free port. The server closes when s leaves scope, so
// nothing listens on the returned port.
int kapaliPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Returns the bytes it was given, not bytes read back. A failed open is not checked here.
QByteArray dosyaYaz(const QString& yol, const QByteArray& veri)
{
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(veri);
    return veri;
}

TEST(MailGovdesi, ResimlerAlanlarVeBasliklar)
{
    QTemporaryDir d;
    const QString logo = d.filePath(QStringLiteral("logo 1.png"));
    dosyaYaz(logo, "png");
    const QString url = QUrl::fromLocalFile(logo).toString();
    // The logo is named twice, once as a file URL and once as a plain path, with an upper-case
    // IMG/SRC in the first tag. The http picture and the file that does not exist are left
    // untouched.
    const HazirGovde g = ResimleriGom(QStringLiteral("<p><IMG alt=\"a\" SRC=\"%1\"></p><img src='http://x.tr/a.png'>"
                                                     "<img src=\"%2\"><img src=\"file:///yok/dosya.png\">")
                                          .arg(url, logo));
    ASSERT_EQ(g.resimler.size(), 1);  // one file named twice travels once
    EXPECT_EQ(g.resimler[0].id, QStringLiteral("Image1"));
    EXPECT_EQ(g.resimler[0].dosya, logo);
    // Only the src values change. The tag's case, its other attributes and the quote style stay as
    // written.
    EXPECT_EQ(g.html, QStringLiteral("<p><IMG alt=\"a\" SRC=\"cid:Image1\"></p><img src='http://x.tr/a.png'>"
                                     "<img src=\"cid:Image1\"><img src=\"file:///yok/dosya.png\">"));

    const QList<MailAlani> alanlar{{QStringLiteral("CARI.ADI"), QStringLiteral("Ayşe & <Oğuz>")},
                                   {QStringLiteral("E_MAIL"), QStringLiteral("a@b.tr")}};
    // With true, values are HTML-escaped (& and angle brackets). Placeholders match regardless of
    // case, so [cari.adi] is filled too. A name with no field, [YOK], stays as typed.
    EXPECT_EQ(AlanlariDoldur(QStringLiteral("[CARI.ADI] [cari.adi] [E_MAIL] [YOK]"), alanlar, true),
              QStringLiteral("Ayşe &amp; &lt;Oğuz&gt; Ayşe &amp; &lt;Oğuz&gt; a@b.tr [YOK]"));
    EXPECT_EQ(AlanlariDoldur(QStringLiteral("Sayın [CARI.ADI]"), alanlar, false), QStringLiteral("Sayın Ayşe & <Oğuz>"));

    // Plain ASCII passes unchanged. Non-ASCII text becomes a base64 UTF-8 encoded word.
    EXPECT_EQ(KodluBaslik(QStringLiteral("Plain subject")), QStringLiteral("Plain subject"));
    // A line break typed into the subject cannot start a header of its own.
    EXPECT_EQ(KodluBaslik(QStringLiteral("Konu\r\nBcc: x@y.tr")), QStringLiteral("Konu Bcc: x@y.tr"));
    EXPECT_TRUE(KodluBaslik(QStringLiteral("Çağrı")).startsWith(QLatin1String("=?UTF-8?B?")));

    for (const char* iyi : {"hekim@ornek.com.tr", "a.b+c@x-y.tr"})
        EXPECT_TRUE(MailAdresiGecerli(QString::fromLatin1(iyi))) << iyi;
    // The rejects cover no address, no at-sign, no dot in the domain, a space, a doubled at-sign,
    // angle brackets, consecutive dots and a CRLF that could add an SMTP command.
    for (const char* kotu : {"", "hekim", "a@b", "a b@c.tr", "a@@c.tr", "<a@c.tr>", "a..b@c.tr", "a@c.tr\r\nRCPT"})
        EXPECT_FALSE(MailAdresiGecerli(QString::fromLatin1(kotu))) << kotu;
}

TEST(MailAyari, ParolaYalnizSahibineAcik)
{
    QTemporaryDir d;
    SmtpAyari a;
    a.gonderen = QStringLiteral("lab@ornek.tr");
    a.sunucu = QStringLiteral("smtp.ornek.tr");
    a.kullanici = QStringLiteral("lab");
    a.parola = QStringLiteral("gizli=ş;1");
    a.port = 587;
    a.guvenlik = SmtpGuvenlik::StartTls;
    a.okunduOnayi = true;
    const QString klasor = d.filePath(QStringLiteral("Ini"));
    // The settings folder "Ini" does not exist yet, so writing must create it.
    ASSERT_TRUE(MailAyariYaz(klasor, a));
    const SmtpAyari b = MailAyariOku(klasor);
    EXPECT_EQ(b.gonderen, a.gonderen);
    EXPECT_EQ(b.sunucu, a.sunucu);
    EXPECT_EQ(b.kullanici, a.kullanici);
    EXPECT_EQ(b.parola, a.parola);
    EXPECT_EQ(b.port, 587);
    EXPECT_EQ(b.guvenlik, SmtpGuvenlik::StartTls);
    EXPECT_TRUE(b.okunduOnayi);
    // Owner, group and others: the owner alone reads and writes.
    EXPECT_EQ(QFile(QDir(klasor).filePath(MailParolaDosyaAdi)).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The password is kept only in its own file, so the settings file must not contain any part of
    // it.
    QFile ini(QDir(klasor).filePath(MailAyarDosyaAdi));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("gizli"));
}

TEST(TopluMailGonderici, AdressizGecersizVeUlasilamayanSunucu)
{
    SmtpAyari a;
    a.sunucu = QStringLiteral("127.0.0.1");
    // Nothing listens on this port, so the connection attempt fails quickly instead of running
    // into the 10 s timeout.
    a.port = kapaliPort();
    a.gonderen = QStringLiteral("lab@ornek.tr");
    a.zamanAsimiSn = 10;
    MailIcerigi icerik{QStringLiteral("Konu"), QStringLiteral("<p>x</p>"), true, {}};
    // The rows are, in order: no address, a malformed address, and two valid addresses that need
    // the unreachable server.
    const QList<MailAlicisi> alicilar{{QStringLiteral("7"), QString(), {}, {}, {}},
                                      {QStringLiteral("8"), QStringLiteral("hekim.at.ornek.tr"), {}, {}, {}},
                                      {QStringLiteral("9"), QStringLiteral("h@ornek.tr"), {}, {}, {}},
                                      {QStringLiteral("10"), QStringLiteral("k@ornek.tr"), {}, {}, {}}};
    std::atomic_bool iptal{false};
    QList<int> ilerleme;
    TopluMailGonderici g(a);
    // The callback receives the number of rows handled so far, once per row.
    const GonderimSonucu s = g.gonder(icerik, alicilar, iptal, [&](int n) { ilerleme << n; });
    EXPECT_EQ(s.gonderilen, 0);
    // The two rows without a usable address are listed without a connection;
    // the server that cannot be reached stops the run at the third.
    EXPECT_EQ(s.islenen, 3);
    EXPECT_EQ(ilerleme, (QList<int>{1, 2, 3}));
    // The stop reason is the same text that starts the third error line.
    EXPECT_EQ(s.durmaNedeni, BaglantiHatasi);
    ASSERT_EQ(s.hatalar.size(), 3);
    EXPECT_EQ(s.hatalar[0], QStringLiteral("Bilg.Kodu : 7 - Mail adresi belirtilmemis."));
    EXPECT_EQ(s.hatalar[1], QStringLiteral("Bilg.Kodu : 8 - Geçersiz mail adresi : hekim.at.ornek.tr"));
    EXPECT_TRUE(s.hatalar[2].startsWith(BaglantiHatasi)) << s.hatalar[2].toStdString();

    // The flag is set before the run starts, so no row is handled and the result is marked as
    // cancelled. The progress callback may be omitted.
    iptal = true;
    const GonderimSonucu iptalli = g.gonder(icerik, alicilar, iptal);
    EXPECT_TRUE(iptalli.iptalEdildi);
    EXPECT_EQ(iptalli.islenen, 0);
}

// Five doctors from the account table through the window: the one whose
// address the server refuses is listed, the other four receive their own copy.
TEST(TopluMailPenceresi, BesHekimBiriReddedilir)
{
    SmtpSunucusu sunucu;
    ASSERT_GT(sunucu.port(), 0) << "python3-aiosmtpd ile yerel SMTP sunucusu başlatılamadı";

    kvtest::LabVeritabani lab;
    fb::Database db;
    db.attach(lab.dental());
    // The rows are inserted in this transaction and never committed; the query below reads them
    // through the same transaction.
    fb::Transaction tr(db);
    struct Hekim {
        int kod;
        const char* adi;
        const char* soyadi;
        const char* adres;
    };
    // The server is expected to refuse the third address (code 3). The test later requires one
    // error line for code 3 carrying SMTP code 550.
    const Hekim hekimler[] = {{1, "Şükrü", "Öztürk", "sukru@ornek.com.tr"},
                              {2, "Ayşe", "Çelik", "ayse@ornek.com.tr"},
                              {3, "İsmail", "Güneş", "ismail@red.invalid"},
                              {4, "Gülay", "Ünal", "gulay@ornek.com.tr"},
                              {5, "Ömer", "Işık", "omer@ornek.com.tr"}};
    for (const Hekim& h : hekimler) {
        Query ekle(tr);
        ekle.sql() << QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, E_MAIL)")
                   << QStringLiteral("VALUES (:K, :C, :U, :A, :S, :E)");
        ekle.setParam(QStringLiteral("K"), h.kod);
        ekle.setParam(QStringLiteral("C"), QStringLiteral("H%1").arg(h.kod));
        ekle.setParam(QStringLiteral("U"), QStringLiteral("Dt. ") + QString::fromUtf8(h.adi));
        ekle.setParam(QStringLiteral("A"), QString::fromUtf8(h.adi));
        ekle.setParam(QStringLiteral("S"), QString::fromUtf8(h.soyadi));
        ekle.setParam(QStringLiteral("E"), QString::fromUtf8(h.adres));
        ekle.execSql();
    }
    Query liste(tr);
    liste.sql() << QStringLiteral("SELECT * FROM CARI") << QStringLiteral("WHERE BLCRKODU>0")
                << QStringLiteral("ORDER BY BLCRKODU");
    liste.open();
    // The placeholder fields come from the query's columns, named as table.column, e.g.
    // CARI.SOYADI.
    const QList<MailAlanTanimi> alanlar = MailAlanlari(liste);
    EXPECT_TRUE(std::any_of(alanlar.begin(), alanlar.end(),
                            [](const MailAlanTanimi& a) { return a.alan == QLatin1String("CARI.SOYADI"); }));
    // Addresses are read from the E_MAIL column, one recipient per row, so all five doctors are
    // included.
    const QList<MailAlicisi> alicilar = MailAlicilari(liste, QStringLiteral("E_MAIL"));
    ASSERT_EQ(alicilar.size(), 5);

    QTemporaryDir dosyalar;
    QImage resim(8, 6, QImage::Format_RGB32);
    resim.fill(Qt::darkCyan);
    const QString logo = dosyalar.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(resim.save(logo));
    QFile logoDosyasi(logo);
    ASSERT_TRUE(logoDosyasi.open(QIODevice::ReadOnly));
    const QByteArray logoBaytlari = logoDosyasi.readAll();
    QByteArray ekBaytlari;
    // Deterministic bytes that are not text, so the attachment must survive as binary.
    for (int i = 0; i < 3000; ++i)
        ekBaytlari.append(char((i * 7919) & 0xFF));
    // A name with Turkish letters checks that the attachment's file name arrives intact.
    const QString ek = dosyalar.filePath(QStringLiteral("Fiyat listesi ğüş.pdf"));
    dosyaYaz(ek, ekBaytlari);

    // While the guard lives, messages go to the recorder instead of a dialog, and the test can
    // read their texts.
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi servis(mesajlar);
    // The last argument is the settings folder; after a run, the form stores the typed server
    // settings there.
    TMailFormF form(alicilar, alanlar, dosyalar.filePath(QStringLiteral("Ini")));
    form.show();
    form.EditHost->setText(QStringLiteral("127.0.0.1"));
    form.EditPort->setValue(sunucu.port());
    form.EditGONMAIL->setText(QStringLiteral("lab@kavelmont.test"));
    form.EditKulAdi->setText(QStringLiteral("lab"));
    form.EditGonPas->setText(QStringLiteral("parola"));
    form.modSec(TMailFormF::MetinHtml);
    form.govdeAta(QStringLiteral("<html><body><p>Sayın [CARI.ADI] [CARI.SOYADI],</p>"
                                 "<img src=\"%1\"><img src=\"http://ornek.com.tr/uzak.png\"></body></html>")
                      .arg(QUrl::fromLocalFile(logo).toString()));
    form.ekEkle(ek);

    // Without a subject nothing is sent.
    form.GonderClick();
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Mail konusunu giriniz.")});
    EXPECT_FALSE(form.gonderiliyor());

    const QString konu = QStringLiteral("Randevu hatırlatması: Şubat ayı işlerinizin teslim çizelgesi ve ÇĞİÖŞÜ");
    form.EditKonu->setText(konu);
    // The spy is created before the click so that a quickly emitted finish signal is not missed.
    QSignalSpy bitti(&form, &TMailFormF::gonderimBitti);
    form.GonderClick();
    // Waiting runs the event loop, which the sending uses, for up to 90 s.
    ASSERT_TRUE(bitti.wait(90000));
    ASSERT_EQ(form.Hatalar->count(), 1);
    EXPECT_TRUE(form.Hatalar->item(0)->text().startsWith(QLatin1String("Bilg.Kodu : 3 - Hata : ")))
        << form.Hatalar->item(0)->text().toStdString();
    EXPECT_TRUE(form.Hatalar->item(0)->text().contains(QLatin1String("550")));
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Gonderim tamamlandi. Fakat bazi hatalar olustu."));
    // After a run, the port typed into the form was written to the settings folder.
    EXPECT_EQ(MailAyariOku(dosyalar.filePath(QStringLiteral("Ini"))).port, sunucu.port());

    const QJsonArray alinan = sunucu.mesajlar();
    ASSERT_EQ(alinan.size(), 4);
    // The received messages are expected in recipient order, skipping the refused third doctor
    // (index 2).
    const int alanlar4[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        const Hekim& h = hekimler[alanlar4[i]];
        const QJsonObject m = alinan[i].toObject();
        const QString adSoyad = QString::fromUtf8(h.adi) + QLatin1Char(' ') + QString::fromUtf8(h.soyadi);
        SCOPED_TRACE(adSoyad.toStdString());
        // The To header is built as first name, surname and address in angle brackets.
        EXPECT_EQ(m[QStringLiteral("to")].toString(), adSoyad + QStringLiteral(" <") + QString::fromUtf8(h.adres) + QLatin1Char('>'));
        EXPECT_EQ(m[QStringLiteral("subject")].toString(), konu);
        EXPECT_TRUE(m[QStringLiteral("subject_raw")].toString().startsWith(QLatin1String("Subject: =?UTF-8?B?")));
        EXPECT_EQ(m[QStringLiteral("from")].toString(), QStringLiteral("lab@kavelmont.test"));
        const QString html = m[QStringLiteral("html")].toString();
        EXPECT_TRUE(html.contains(QStringLiteral("Sayın ") + adSoyad + QLatin1Char(','))) << html.toStdString();
        EXPECT_TRUE(html.contains(QLatin1String("src=\"cid:Image1\"")));
        EXPECT_TRUE(html.contains(QLatin1String("http://ornek.com.tr/uzak.png")));
        EXPECT_FALSE(html.contains(QLatin1String("file:")));
        EXPECT_TRUE(m[QStringLiteral("text")].toString().contains(QStringLiteral("Sayın ") + adSoyad));
        // The MIME parts are expected in this order: the alternative text and HTML inside the
        // related part with the inline picture, and the attachment last in the mixed part.
        EXPECT_EQ(m[QStringLiteral("tree")].toVariant().toStringList(),
                  (QStringList{"multipart/mixed", "multipart/related", "multipart/alternative", "text/plain",
                               "text/html", "image/png", "application/pdf"}));
        // The reader script returns part bodies as hex, so the original bytes are compared in hex.
        EXPECT_EQ(m[QStringLiteral("cid")].toObject()[QStringLiteral("Image1")].toString().toLatin1(), logoBaytlari.toHex());
        EXPECT_EQ(m[QStringLiteral("ekler")].toObject()[QStringLiteral("Fiyat listesi ğüş.pdf")].toString().toLatin1(),
                  ekBaytlari.toHex());
    }
}

}  // namespace
