// kavelmont-db backup and restore, run as the program.
#include "BakimTest.h"
#include "maintenance/YedekDosyalari.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"

#include <QDir>
#include <QTemporaryDir>
#include "support/ProgramCalismasi.h"

#include <gtest/gtest.h>

using namespace kvtest;

namespace {

// Runs the built program named by KAVELMONT_DB_PROGRAM with the given arguments. It returns the
// exit code (cikis), the standard output (cikti) and the standard error (hata).
kvtest::Calisma calistir(const QStringList& argumanlar)
{
    return kvtest::programCalistir(QStringLiteral(KAVELMONT_DB_PROGRAM), argumanlar);
}

}  // namespace

TEST(KavelmontDbYedek, BackupThenRestoreThroughTheEmbeddedEngine)
{
    LabVeritabani lab;
    QTemporaryDir t;
    denemeSatiriEkle(lab.dental(), QStringLiteral("komut satırından"));
    const QStringList once = parmakIzi(lab.dental());

    // The arguments are: the data folder, the target folder, and --embedded. The information file
    // lands in the data folder's BACKUPINF, and the backup folder gets one .IBK per database, two
    // here.
    const Calisma y = calistir({QStringLiteral("backup"), lab.klasor(), t.filePath(QStringLiteral("Yedek")),
                                QStringLiteral("--embedded")});
    ASSERT_EQ(y.cikis, 0) << y.hata.toStdString();
    EXPECT_TRUE(y.cikti.contains(YedekMetni::Tamamlandi));
    const QStringList bilgiler = DosyaListesi(lab.klasor() + QStringLiteral("/BACKUPINF"), QStringLiteral("*.IBD"));
    ASSERT_EQ(bilgiler.size(), 1);
    const auto bilgi = YedekBilgisiOku(bilgiler[0]);
    ASSERT_TRUE(bilgi);
    EXPECT_EQ(DosyaListesi(bilgi->hedefDizin, QStringLiteral("*.IBK")).size(), 2);

    denemeSatiriEkle(lab.dental(), QStringLiteral("sonradan"));
    // The same backup as an older version recorded it, without checksums:
    // no one to ask, so only --unverified restores it.
    YedekBilgisi eski = *bilgi;
    // With ozetler cleared there are no checksums to verify. The restore ends with exit 1, points
    // to --unverified, and leaves DENTAL untouched.
    eski.ozetler.clear();
    const QString eskiBilgi = t.filePath(QStringLiteral("ESKI.IBD"));
    ASSERT_TRUE(YedekBilgisiYaz(eskiBilgi, eski));
    const QByteArray dentalOnce = dosyaBaytlari(lab.dentalYolu());
    const Calisma ret = calistir({QStringLiteral("restore"), eskiBilgi, QStringLiteral("--embedded")});
    EXPECT_EQ(ret.cikis, 1);
    EXPECT_TRUE(ret.hata.contains(QStringLiteral("--unverified"))) << ret.hata.toStdString();
    EXPECT_TRUE(dosyaBaytlari(lab.dentalYolu()) == dentalOnce);

    // The information file with checksums restores. The output names the pre-restore copy, and the
    // rows return to how they were at backup time, so the later marker is dropped.
    const Calisma g = calistir({QStringLiteral("restore"), bilgiler[0], QStringLiteral("--embedded")});
    ASSERT_EQ(g.cikis, 0) << g.hata.toStdString();
    EXPECT_TRUE(g.cikti.contains(QStringLiteral("DENTAL_GERIYUKLEME_ONCESI_"))) << g.cikti.toStdString();
    EXPECT_EQ(parmakIzi(lab.dental()), once);
}

TEST(KavelmontDbYedek, FailuresEndWithAMessageAndNonZeroStatus)
{
    QTemporaryDir t;
    const QString data = t.filePath(QStringLiteral("Data"));
    QDir().mkpath(data);
    // An 8192-byte DENTAL.FDB of 'x' is found, but backing it up fails.
    dosyaYaz(data + QStringLiteral("/DENTAL.FDB"), QByteArray(8192, 'x'));
    // Exit 2 is for usage errors (no target folder, an unknown option), and 1 is for failures of
    // the run itself. Each message is matched as a substring of standard error.
    const struct {
        QStringList argumanlar;
        int cikis;
        const char* mesaj;
    } durumlar[] = {
        {{QStringLiteral("backup"), data}, 2, "hedef klasörü verin"},
        {{QStringLiteral("backup"), data, QString(), QStringLiteral("--embedded")}, 1, "Yedekleme dizini belirtilmemiş"},
        {{QStringLiteral("backup"), data, t.filePath(QStringLiteral("Yedek")), QStringLiteral("--embedded")}, 1,
         "Yedekleme başarısız oldu"},
        {{QStringLiteral("backup"), t.filePath(QStringLiteral("yok")), t.filePath(QStringLiteral("Yedek"))}, 1,
         "Veri klasörü bulunamadı"},
        {{QStringLiteral("restore"), t.filePath(QStringLiteral("yok.IBD"))}, 1, "Hedef bilgi dosyası bulunamadı"},
        {{QStringLiteral("restore"), QStringLiteral("--bilinmeyen")}, 2, "Bilinmeyen seçenek"},
    };
    for (const auto& d : durumlar) {
        const Calisma c = calistir(d.argumanlar);
        EXPECT_EQ(c.cikis, d.cikis) << d.argumanlar.join(QLatin1Char(' ')).toStdString();
        // fromUtf8 is needed because the expected messages contain Turkish letters written as
        // UTF-8 literals.
        EXPECT_TRUE(c.hata.contains(QString::fromUtf8(d.mesaj))) << c.hata.toStdString();
    }
    // The failed backup left no backup file behind.
    EXPECT_TRUE(DosyaListesi(t.filePath(QStringLiteral("Yedek")), QStringLiteral("*")).isEmpty());
}

// A doctor's kept balance broken by hand (one row changed, another doctor's
// removed): bakiye-denetle names both and fails, bakiye-derle rebuilds them
// from the movements, and the check passes again.
TEST(KavelmontDbBakiye, DenetimBozulanBakiyeyiBulurDerlemeOnarir)
{
    LabVeritabani lab;
    // Each statement is committed on its own, so the program, which runs afterwards as a separate
    // process, sees it.
    auto yaz = [&](const QString& sql) {
        fb::Database db;
        db.attach(lab.dental());
        fb::Transaction tr(db);
        tr.start();
        fb::execSql(tr, sql);
        tr.commit();
    };
    // Three movements: doctor 7 is debited 100 and credited 40 in TL, and doctor 8 is debited 5 in
    // EUR. The check passes right after these inserts, so the kept balance must already follow the
    // movements.
    yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) VALUES (1, 7, 'TL', 100, 0)"));
    yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) VALUES (2, 7, 'TL', 0, 40)"));
    yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) VALUES (3, 8, 'EUR', 5, 0)"));
    const QStringList denetle{QStringLiteral("bakiye-denetle"), lab.klasor(), QStringLiteral("--embedded")};
    const Calisma saglam = calistir(denetle);
    EXPECT_EQ(saglam.cikis, 0) << saglam.hata.toStdString();
    EXPECT_TRUE(saglam.cikti.contains(QStringLiteral("Cari bakiyeler hareketlerle aynı."))) << saglam.cikti.toStdString();

    // Changing doctor 7's credit from 40 to 4 and deleting doctor 8's row breaks two balances. The
    // report shows the movement sums beside the kept ones, for example alacak 40.00 against 4.00,
    // both over 2 movements.
    yaz(QStringLiteral("UPDATE CARI_BAKIYE SET TUTAR_ALC = 4 WHERE BLCRKODU = 7 AND TUTAR_ALC = 40"));
    yaz(QStringLiteral("DELETE FROM CARI_BAKIYE WHERE BLCRKODU = 8"));
    const Calisma bozuk = calistir(denetle);
    EXPECT_EQ(bozuk.cikis, 1);
    EXPECT_TRUE(bozuk.cikti.contains(QStringLiteral("Cari 7 (TL): hareketlerde borç 100.00, alacak 40.00, 2 hareket; "
                                                    "tutulan bakiyede borç 100.00, alacak 4.00, 2 hareket")))
        << bozuk.cikti.toStdString();
    EXPECT_TRUE(bozuk.cikti.contains(QStringLiteral("Cari 8 (EUR)"))) << bozuk.cikti.toStdString();
    EXPECT_TRUE(bozuk.hata.contains(QStringLiteral("2 cari bakiye hareketlerle aynı değil"))) << bozuk.hata.toStdString();
    EXPECT_TRUE(bozuk.hata.contains(QStringLiteral("bakiye-derle"))) << bozuk.hata.toStdString();

    // bakiye-derle rebuilds the kept balances from the movements, after which the same check
    // passes again.
    const Calisma derle = calistir({QStringLiteral("bakiye-derle"), lab.klasor(), QStringLiteral("--embedded")});
    EXPECT_EQ(derle.cikis, 0) << derle.hata.toStdString();
    EXPECT_TRUE(derle.cikti.contains(QStringLiteral("yeniden kuruldu"))) << derle.cikti.toStdString();
    const Calisma sonra = calistir(denetle);
    EXPECT_EQ(sonra.cikis, 0) << sonra.cikti.toStdString() << sonra.hata.toStdString();

    // Usage errors and a folder without a database.
    QTemporaryDir bos;
    // Exit 2 comes from the missing folder and from --overwrite, which bakiye-derle rejects. A
    // folder with no database ends with exit 1 instead.
    EXPECT_EQ(calistir({QStringLiteral("bakiye-denetle")}).cikis, 2);
    EXPECT_EQ(calistir({QStringLiteral("bakiye-derle"), lab.klasor(), QStringLiteral("--overwrite")}).cikis, 2);
    const Calisma yok = calistir({QStringLiteral("bakiye-denetle"), bos.path(), QStringLiteral("--embedded")});
    EXPECT_EQ(yok.cikis, 1);
    EXPECT_TRUE(yok.hata.contains(QStringLiteral("Veritabanı bulunamadı"))) << yok.hata.toStdString();
}

// The administrators' tool runs where there is no screen: the program needs
// no widget library at all.
TEST(KavelmontDb, PencereKutuphanesiGerekmez)
{
    // readelf -d lists the shared libraries the binary needs. Qt's core library must be among them
    // and the widgets library must not.
    const Calisma r = kvtest::programCalistir(QStringLiteral("readelf"),
                                              {QStringLiteral("-d"), QStringLiteral(KAVELMONT_DB_PROGRAM)});
    ASSERT_EQ(r.cikis, 0) << r.hata.toStdString();
    EXPECT_TRUE(r.cikti.contains(QStringLiteral("libQt6Core"))) << r.cikti.toStdString();
    EXPECT_FALSE(r.cikti.contains(QStringLiteral("libQt6Widgets"))) << r.cikti.toStdString();
}

// ---- kavelmont-db rapor: a design printed by the window that owns it -------------------

namespace {

// pdftotext writes the layout-kept text to standard output because of "-". If it fails this
// returns an empty string, so the contains checks then fail and show the empty text.
QString pdfMetni(const QString& pdf)
{
    const Calisma r = kvtest::programCalistir(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return r.cikis == 0 ? r.cikti : QString();
}

// Path of a design shipped in the source tree, under the folder given by KAVELMONT_KAYNAK.
QString tasarim(const char* ad)
{
    return QStringLiteral(KAVELMONT_KAYNAK "/assets/program/DefDizayn/") + QLatin1String(ad);
}

class KavelmontDbRapor : public ::testing::Test {
protected:
    // One demo laboratory serves the whole suite, created once with 4 doctors and 12 jobs. The
    // tests only read from it and write their PDFs into cikti_.
    static void SetUpTestSuite()
    {
        klasor_ = new QTemporaryDir;
        const Calisma d = calistir({QStringLiteral("demo"), klasor_->path(), QStringLiteral("--doctors"),
                                    QStringLiteral("4"), QStringLiteral("--jobs"), QStringLiteral("12")});
        ASSERT_EQ(d.cikis, 0) << d.hata.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete klasor_;
        klasor_ = nullptr;
    }
    static QString lab() { return klasor_->path(); }
    // One value of the demo laboratory.
    static QVariant deger(const QString& sql)
    {
        fb::Database db;
        db.attach(kvtest::embedded(QDir(lab()).filePath(QStringLiteral("DENTAL.FDB"))));
        QVariant v;
        {
            fb::Transaction tr(db);
            tr.start();
            v = fb::scalar(tr, sql);
            tr.commit();
        }
        db.detach();
        return v;
    }
    // Runs the rapor command with the lab folder, the design, --pdf with the output path, and
    // --embedded, followed by any extra arguments.
    Calisma rapor(const QString& orp, const QString& pdf, const QStringList& ek = {})
    {
        return calistir(QStringList{QStringLiteral("rapor"), lab(), orp, QStringLiteral("--pdf"), pdf,
                                    QStringLiteral("--embedded")} + ek);
    }
    // A fresh output folder for each test, while klasor_ is shared by all of them.
    QTemporaryDir cikti_;
    static QTemporaryDir* klasor_;
};

QTemporaryDir* KavelmontDbRapor::klasor_ = nullptr;

}  // namespace

// The job card's design on one job (--kayit) holds that job's code and
// patient; the account list's design holds every doctor and their count.
TEST_F(KavelmontDbRapor, KartTasarimiBirKayitlaListeTasarimiButunSatirlarla)
{
    // The newest job by BLKODU. Its code and patient name are trimmed of padding before being
    // searched for in the PDF text.
    const qint64 is = deger(QStringLiteral("SELECT MAX(BLKODU) FROM ISLEM")).toLongLong();
    const QString kod = deger(QStringLiteral("SELECT ISLEMKODU FROM ISLEM WHERE BLKODU=%1").arg(is)).toString().trimmed();
    const QString hasta = deger(QStringLiteral("SELECT HASTAADI FROM ISLEM WHERE BLKODU=%1").arg(is)).toString().trimmed();
    ASSERT_FALSE(kod.isEmpty());
    const QString kart = cikti_.filePath(QStringLiteral("kart.pdf"));
    const Calisma k = rapor(tasarim("islemkarti.orp"), kart, {QStringLiteral("--kayit"), QString::number(is)});
    ASSERT_EQ(k.cikis, 0) << k.hata.toStdString();
    const QString kartMetni = pdfMetni(kart);
    EXPECT_TRUE(kartMetni.contains(kod)) << kod.toStdString() << "\n" << kartMetni.toStdString();
    EXPECT_TRUE(kartMetni.contains(hasta)) << hasta.toStdString() << "\n" << kartMetni.toStdString();

    const int hekimler = deger(QStringLiteral("SELECT COUNT(*) FROM CARI")).toInt();
    const QString liste = cikti_.filePath(QStringLiteral("liste.pdf"));
    const Calisma l = rapor(tasarim("cariliste.orp"), liste);
    ASSERT_EQ(l.cikis, 0) << l.hata.toStdString();
    const QString listeMetni = pdfMetni(liste);
    // The list's total line must give the row count of CARI, so with N doctors it must contain
    // "Toplam N hekim".
    EXPECT_TRUE(listeMetni.contains(QStringLiteral("Toplam %1 hekim").arg(hekimler))) << listeMetni.toStdString();

    // A card design without its record, and a record that is not there.
    const Calisma kayitsiz = rapor(tasarim("islemkarti.orp"), cikti_.filePath(QStringLiteral("yok1.pdf")));
    EXPECT_EQ(kayitsiz.cikis, 1);
    EXPECT_TRUE(kayitsiz.hata.contains(QStringLiteral("--kayit"))) << kayitsiz.hata.toStdString();
    // is + 1000 is above the largest BLKODU, so no job with that key exists.
    const Calisma olmayan = rapor(tasarim("islemkarti.orp"), cikti_.filePath(QStringLiteral("yok2.pdf")),
                                  {QStringLiteral("--kayit"), QString::number(is + 1000)});
    EXPECT_EQ(olmayan.cikis, 1);
    EXPECT_TRUE(olmayan.hata.contains(QStringLiteral("iş bulunamadı"))) << olmayan.hata.toStdString();
    // Neither failure may leave a PDF behind.
    EXPECT_FALSE(QFileInfo::exists(cikti_.filePath(QStringLiteral("yok1.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(cikti_.filePath(QStringLiteral("yok2.pdf"))));
}

// A broken design, a data set the program does not give, a wrong password and
// an existing output end non-zero with the Turkish message and write nothing.
TEST_F(KavelmontDbRapor, HatalarMesajlaBiterDosyaYazilmaz)
{
    const QString bozuk = cikti_.filePath(QStringLiteral("bozuk.orp"));
    // A design cut off in the middle of its text, so it cannot be parsed.
    dosyaYaz(bozuk, QByteArray("{ \"bantlar\": [ bozuk"));
    QByteArray yabanci = dosyaBaytlari(tasarim("cariliste.orp"));
    // The data set name is replaced with one the program does not provide. The error must name it.
    yabanci.replace("CARILISTE", "OLMAYANVERI");
    const QString bilinmeyen = cikti_.filePath(QStringLiteral("bilinmeyen.orp"));
    dosyaYaz(bilinmeyen, yabanci);
    const QString var = cikti_.filePath(QStringLiteral("var.pdf"));
    dosyaYaz(var, QByteArray("eski"));
    // Each case is a design, an output path, extra arguments, and the expected part of the error.
    // var.pdf already exists, so writing to it without --overwrite must be refused.
    const struct {
        QString orp, pdf;
        QStringList ek;
        QString mesaj;
    } durumlar[] = {
        {bozuk, cikti_.filePath(QStringLiteral("a.pdf")), {}, QStringLiteral("bozuk.orp")},
        {bilinmeyen, cikti_.filePath(QStringLiteral("b.pdf")), {}, QStringLiteral("OLMAYANVERI")},
        {tasarim("cariliste.orp"), var, {}, QStringLiteral("--overwrite")},
        {tasarim("cariliste.orp"), cikti_.filePath(QStringLiteral("c.pdf")),
         {QStringLiteral("--password"), QStringLiteral("yanlis")}, QStringLiteral("Yetkili parolası yanlış")},
    };
    for (const auto& d : durumlar) {
        const Calisma r = rapor(d.orp, d.pdf, d.ek);
        EXPECT_EQ(r.cikis, 1) << d.mesaj.toStdString() << "\n" << r.hata.toStdString();
        EXPECT_TRUE(r.hata.contains(d.mesaj)) << d.mesaj.toStdString() << "\n" << r.hata.toStdString();
        // The existing file is not checked for absence. Its old bytes are checked after the loop
        // instead.
        if (d.pdf != var)
            EXPECT_FALSE(QFileInfo::exists(d.pdf)) << d.pdf.toStdString();
    }
    EXPECT_EQ(dosyaBaytlari(var), QByteArray("eski"));
    // With --overwrite the same path is replaced by a real report, whose text mentions hekim.
    const Calisma uzerine = rapor(tasarim("cariliste.orp"), var, {QStringLiteral("--overwrite")});
    ASSERT_EQ(uzerine.cikis, 0) << uzerine.hata.toStdString();
    EXPECT_TRUE(pdfMetni(var).contains(QStringLiteral("hekim")));
}
