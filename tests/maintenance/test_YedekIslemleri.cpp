// Backups and restores through the embedded engine and through the test server.
#include "BakimTest.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"
#include "data/CariBakiyeOzeti.h"
#include "data/Dizinler.h"
#include "maintenance/YedekDosyalari.h"
#include "maintenance/YedekIslemleri.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace kvtest;

namespace {

// The fixed moment 15 March 2024 09:07 gives the dated folder "2024315_97" in every test of this
// file.
const QDateTime Zaman(QDate(2024, 3, 15), QTime(9, 7));

QStringList adlar(const QString& klasor, const QString& desen = QStringLiteral("*"))
{
    // Returns only file names, sorted by name, so they can be compared with sorted literal lists.
    return QDir(klasor).entryList({desen}, QDir::Files, QDir::Name);
}

// Status lines the engine wrote in English and nobody put into Turkish.
QStringList ingilizceSatirlar(const QStringList& satirlar)
{
    // A line counts as English if "gbak" appears anywhere, or if one of the listed words appears
    // as a whole word, in any case. The expression is static, so it is built once.
    static const QRegularExpression ingilizce(
        QStringLiteral("gbak|\\b(writing|restoring|records?|table|index|creating|committing|finishing)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList s;
    for (const QString& satir : satirlar)
        if (ingilizce.match(satir).hasMatch())
            s << satir;
    return s;
}

}  // namespace

TEST(YedekIslemleri, EmbeddedBackupThenRestoreBringsTheDataBackAndKeepsTheOldFiles)
{
    LabVeritabani lab;
    QTemporaryDir t;
    denemeSatiriEkle(lab.dental(), QStringLiteral("İlk çalışma ğüşöç"));
    const QStringList once = parmakIzi(lab.dental());
    const QString bilgiDizini = t.filePath(QStringLiteral("BACKUPINF"));
    const YedekAyarlari a = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")), bilgiDizini, {}, {});

    QStringList durumlar;
    // Only the status callback is given; the question member is left empty. The run is automatic.
    const YedeklemeSonucu y = Yedekle(a, YedekTuru::Otomatik, {[&](const QString& m) { durumlar << m; }, {}}, Zaman);
    ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();
    EXPECT_EQ(y.klasor, t.filePath(QStringLiteral("Yedek/2024315_97")));
    // The dated folder holds a copy of the information file and one .IBK per database.
    EXPECT_EQ(adlar(y.klasor), (QStringList{QStringLiteral("BACKUP_2024315_97.IBD"), QStringLiteral("DENTAL.IBK"),
                                            QStringLiteral("DOSYA.IBK")}));
    // More than ten lines shows that the service's own progress lines were passed through, not
    // just a final message.
    EXPECT_GT(durumlar.size(), 10);  // the service's lines
    EXPECT_EQ(ingilizceSatirlar(durumlar), QStringList());
    // The last status is the completion text, so nothing is reported after it.
    EXPECT_EQ(durumlar.last(), YedekMetni::Tamamlandi);
    const auto bilgi = YedekBilgisiOku(bilgiDizini + QStringLiteral("/BACKUP_2024315_97.IBD"));
    ASSERT_TRUE(bilgi);
    EXPECT_EQ(bilgi->tip, OtomatikYedekleme);
    EXPECT_EQ(bilgi->kaynakDizin, lab.klasor());
    EXPECT_EQ(bilgi->hedefDizin, y.klasor);

    denemeSatiriEkle(lab.dental(), QStringLiteral("yedekten sonra"));
    durumlar.clear();
    // Restores the folder just written into the live lab folder, collecting status lines the same
    // way.
    const GeriYuklemeSonucu g = GeriYukle(a, y.klasor, lab.klasor(), {[&](const QString& m) { durumlar << m; }, {}, {}}, Zaman);
    ASSERT_TRUE(g.basarili) << g.hata.toStdString();
    // The data matches the state before the second row: the row added after the backup is gone.
    EXPECT_EQ(parmakIzi(lab.dental()), once);
    EXPECT_TRUE(durumlar.contains(YedekMetni::YedekKapatiliyor));
    EXPECT_EQ(ingilizceSatirlar(durumlar), QStringList());
    EXPECT_EQ(durumlar.last(), YedekMetni::GeriTamamlandi);
    // One safety copy per database, in the order shown. Each name is the base name,
    // "_GERIYUKLEME_ONCESI_", the date and time of Zaman as 20240315_0907, the original extension
    // and ".ESKI". The copy holds the data as it was just before the restore.
    ASSERT_EQ(g.emniyetKopyalari.size(), 2);
    EXPECT_EQ(QFileInfo(g.emniyetKopyalari[0]).fileName(), QStringLiteral("DENTAL_GERIYUKLEME_ONCESI_20240315_0907.FDB.ESKI"));
    EXPECT_TRUE(parmakIzi(embedded(g.emniyetKopyalari[0])).contains(QStringLiteral("1=yedekten sonra")));
    // Only the two databases answer to "*.FDB": a later backup takes no safety copy along.
    EXPECT_EQ(adlar(lab.klasor(), QStringLiteral("*.FDB")), (QStringList{QStringLiteral("DENTAL.FDB"), QStringLiteral("DOSYA.FDB")}));
    // No temporary ".YENI" files remain after the swap.
    EXPECT_TRUE(adlar(lab.klasor(), QStringLiteral("*.YENI*")).isEmpty());
}

// A restore makes its database with the page size of the database that was
// backed up, not a fixed one; the balances the database keeps come back
// right and keep following new movements; the checksums report their
// progress on the way.
TEST(YedekIslemleri, RestoreKeepsThePageSizeOfTheBackup)
{
    LabVeritabani lab;
    QTemporaryDir t;
    // Opens its own connection for each statement and commits, so each change is on disk before
    // the backup reads the file.
    const auto yaz = [&](const QString& sql) {
        fb::Database db;
        db.attach(lab.dental());
        fb::Transaction tr(db);
        fb::execSql(tr, sql);
        tr.commit();
        db.detach();
    };
    // Spreads 80 movements over accounts 1 to 3. For example, i = 3 goes to account 1 + 0 = 1 with
    // debit 7.5, and i = 4 goes to account 2 with debit 10.
    for (int i = 1; i <= 80; ++i)
        yaz(QStringLiteral("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, PARABIRIMI, TUTAR_BRC, TUTAR_ALC) "
                           "VALUES (%1, %2, 'TL', %3, 1)")
                .arg(i)
                .arg(1 + i % 3)
                .arg(i * 2.5));
    // Reads the page size the open database reports through the monitoring table.
    const auto sayfa = [](const fb::ConnectParams& p) {
        fb::Database db;
        db.attach(p);
        fb::Transaction tr(db);
        const int boyut = fb::scalar(tr, QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")).toInt();
        tr.commit();
        db.detach();
        return boyut;
    };
    const int once = sayfa(lab.dental());
    ASSERT_NE(once, 4096);  // the size restores were once forced to
    const YedekAyarlari a = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")), {}, {}, {});
    // Progress values are collected separately for the backup and for the restore.
    QList<int> yedekIlerleme, geriIlerleme;
    YedeklemeGeriBildirimi yb;
    yb.ilerleme = [&](int y) { yedekIlerleme << y; };
    const YedeklemeSonucu y = Yedekle(a, YedekTuru::Otomatik, yb, Zaman);
    ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();
    GeriYuklemeGeriBildirimi gb;
    gb.ilerleme = [&](int y) { geriIlerleme << y; };
    const GeriYuklemeSonucu g = GeriYukle(a, y.klasor, lab.klasor(), gb, Zaman);
    ASSERT_TRUE(g.basarili) << g.hata.toStdString();
    // The restored database has the same page size as the one that was backed up.
    EXPECT_EQ(sayfa(lab.dental()), once);
    // The deletion comes after the restore, so the checks below show that the stored balances
    // still follow new movements.
    yaz(QStringLiteral("DELETE FROM CARIHR WHERE BLCHKODU = 5"));
    {
        fb::Database db;
        db.attach(lab.dental());
        // No account shows a difference, and account 3's stored debit equals the sum of its
        // remaining movements.
        EXPECT_EQ(CariBakiyeFarklari(db), QStringList());
        fb::Transaction tr(db);
        EXPECT_EQ(fb::scalar(tr, QStringLiteral("SELECT TUTAR_BRC FROM CARI_BAKIYESI(3)")).toDouble(),
                  fb::scalar(tr, QStringLiteral("SELECT SUM(TUTAR_BRC) FROM CARIHR WHERE BLCRKODU = 3")).toDouble());
        tr.commit();
        db.detach();
    }
    // Both files' checksums, each ending at the whole file.
    for (const QList<int>& l : {yedekIlerleme, geriIlerleme}) {
        // At least two values of 100 means at least two files were summed to completion. Values up
        // to the first 100 never decrease.
        EXPECT_GE(l.count(100), 2);
        EXPECT_TRUE(std::is_sorted(l.cbegin(), l.cbegin() + l.indexOf(100) + 1));
    }
}

TEST(YedekIslemleri, SecondManualBackupOfTheSameMinuteNeedsOverwrite)
{
    LabVeritabani lab;
    QTemporaryDir t;
    YedekAyarlari a = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")),
                                    t.filePath(QStringLiteral("BACKUPINF")), {}, {});
    const YedeklemeSonucu ilk = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
    ASSERT_TRUE(ilk.basarili()) << ilk.mesaj.toStdString();
    const QByteArray ilkYedek = dosyaBaytlari(ilk.klasor + QStringLiteral("/DENTAL.IBK"));

    denemeSatiriEkle(lab.dental(), QStringLiteral("ikinci yedekte olacak"));
    // The same Zaman leads to the existing dated folder, so the second manual run is refused with
    // HedefMevcut and the first backup file is left byte for byte.
    const YedeklemeSonucu ret = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
    EXPECT_EQ(ret.durum, YedeklemeSonucu::Durum::HedefMevcut);
    EXPECT_EQ(ret.mesaj, YedekMetni::HedefMevcut);
    EXPECT_EQ(dosyaBaytlari(ilk.klasor + QStringLiteral("/DENTAL.IBK")), ilkYedek);

    // With overwrite allowed, the same folder is reused and now holds the newer data.
    a.UzerineYaz = true;
    const YedeklemeSonucu ikinci = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
    ASSERT_TRUE(ikinci.basarili()) << ikinci.mesaj.toStdString();
    EXPECT_EQ(ikinci.klasor, ilk.klasor);
    // The overwritten backup holds the new row: restore it into an empty folder.
    QTemporaryDir bos;
    // Restoring into an empty folder takes no safety copies, because nothing is there to set
    // aside.
    const GeriYuklemeSonucu g = GeriYukle(a, ikinci.klasor, bos.path(), {});
    ASSERT_TRUE(g.basarili) << g.hata.toStdString();
    EXPECT_TRUE(g.emniyetKopyalari.isEmpty());
    EXPECT_TRUE(parmakIzi(embedded(bos.filePath(QStringLiteral("DENTAL.FDB"))))
                    .contains(QStringLiteral("0=ikinci yedekte olacak")));
}

TEST(YedekIslemleri, FailedFileIsRemovedCountedAndNotRecordedAsDone)
{
    LabVeritabani lab;
    QTemporaryDir t;
    // 8192 bytes of text are not a database, so this file's backup fails while the two real ones
    // succeed.
    dosyaYaz(lab.klasor() + QStringLiteral("/BOZUK.FDB"), QByteArray(8192, 'x'));
    const QString bilgiDizini = t.filePath(QStringLiteral("BACKUPINF"));
    const YedekAyarlari a = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")), bilgiDizini, {}, {});

    // Interactive, going on after the failure: the two good files are kept but
    // not recorded, since a restore of them would pair a new DENTAL with an
    // older DOSYA; the failure is in Hata.Ini.
    ProgramDiziniAyarla(t.path());
    QStringList sorulan;
    // Answering true to the question lets the run go on after the failure.
    const YedeklemeSonucu m = Yedekle(
        a, YedekTuru::Manuel, {{}, [&](const QString& hata) {
                                   sorulan << hata;
                                   return true;
                               }},
        Zaman);
    EXPECT_EQ(m.durum, YedeklemeSonucu::Durum::EksikKaldi);
    // Exactly one file failed and the user was asked exactly once.
    EXPECT_EQ(m.hataliDosya, 1);
    EXPECT_EQ(sorulan.size(), 1);
    EXPECT_TRUE(m.mesaj.startsWith(QStringLiteral("Yedekleme işlemi tamamlanamadı: 1 dosya yedeklenemedi."))) << m.mesaj.toStdString();
    EXPECT_EQ(adlar(m.klasor, QStringLiteral("*.IBK")), (QStringList{QStringLiteral("DENTAL.IBK"), QStringLiteral("DOSYA.IBK")}));
    // No .IBD exists in the backup folder or in the information folder, so the incomplete backup
    // is not offered for restore.
    EXPECT_TRUE(adlar(m.klasor, QStringLiteral("*.IBD")).isEmpty());
    EXPECT_TRUE(adlar(bilgiDizini).isEmpty());
    const QString hataIni = QString::fromUtf8(dosyaBaytlari(t.filePath(QStringLiteral("Data/Ini/Hata.Ini"))));
    ProgramDiziniAyarla({});
    EXPECT_TRUE(hataIni.contains(QStringLiteral("BOZUK.FDB"))) << hataIni.toStdString();

    // Interactive, answered No: stopped, nothing recorded.
    const YedeklemeSonucu hayir = Yedekle(a, YedekTuru::Manuel, {{}, [](const QString&) { return false; }}, Zaman.addDays(2));
    EXPECT_EQ(hayir.durum, YedeklemeSonucu::Durum::Durduruldu);
    EXPECT_EQ(hayir.mesaj, YedekMetni::Durduruldu);
    EXPECT_TRUE(adlar(bilgiDizini).isEmpty());

    // Automatic: the first failure stops the run, nothing more is recorded.
    const YedeklemeSonucu o = Yedekle(a, YedekTuru::Otomatik, {}, Zaman.addDays(1));
    EXPECT_FALSE(o.basarili());
    EXPECT_EQ(o.durum, YedeklemeSonucu::Durum::Durduruldu);
    EXPECT_TRUE(adlar(o.klasor, QStringLiteral("BOZUK*")).isEmpty());
    EXPECT_TRUE(adlar(bilgiDizini).isEmpty());
}

TEST(YedekIslemleri, BackupsAreReadableByTheirOwnerOnlyAndAFailingTargetLeavesNoRecord)
{
    LabVeritabani lab;
    QTemporaryDir t;
    // The folder above decides whether the group may read: a private one, and
    // one the laboratory shares with the database group.
    const QString paylasilan = t.filePath(QStringLiteral("Paylasilan"));
    QDir().mkpath(paylasilan);
    QFile::setPermissions(paylasilan, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup);
    // Expected bits for owner-only folders and files, and the group's read and search bits.
    const QFile::Permissions rwx = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions grup = QFile::ReadGroup | QFile::ExeGroup;
    const struct {
        QString ust;
        QFile::Permissions klasor, dosya;
    } durumlar[] = {{t.path(), rwx, rw}, {paylasilan, rwx | grup, rw | QFile::ReadGroup}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ust.toStdString());
        const QString bilgiDizini = d.ust + QStringLiteral("/Data/BACKUPINF");
        const YedeklemeSonucu y = Yedekle(
            motorAyarlari(lab.klasor(), d.ust + QStringLiteral("/Yedek/Lab"), bilgiDizini, {}, {}), YedekTuru::Manuel, {}, Zaman);
        ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();
        // Only the nine rwx bits are compared, so other bits of the mode do not affect the result.
        const QFile::Permissions sahipVeGrup = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                             | QFile::ExeOther;
        // The intermediate folders that the backup created (Yedek and Yedek/Lab) are checked along
        // with the dated folder.
        for (const QString& k : {d.ust + QStringLiteral("/Yedek"), d.ust + QStringLiteral("/Yedek/Lab"), y.klasor})
            EXPECT_EQ(QFileInfo(k).permissions() & sahipVeGrup, d.klasor) << k.toStdString();
        // Covers the backup files and the information files alike.
        for (const QString& f : DosyaListesi(y.klasor, QStringLiteral("*")) + DosyaListesi(bilgiDizini, QStringLiteral("*")))
            EXPECT_EQ(QFileInfo(f).permissions() & sahipVeGrup, d.dosya) << f.toStdString();
        // The recorded checksums are those of the files written.
        const auto b = YedekBilgisiOku(DosyaListesi(bilgiDizini, QStringLiteral("*.IBD")).value(0));
        ASSERT_TRUE(b);
        // The record maps each .IBK name to its checksum, with one entry for each of the two
        // backup files.
        EXPECT_EQ(b->ozetler.value(QStringLiteral("DENTAL.IBK")), DosyaOzeti(y.klasor + QStringLiteral("/DENTAL.IBK")));
        EXPECT_EQ(b->ozetler.size(), 2);
    }

    // A target that cannot take DOSYA.IBK (something else sits under its
    // name), the user going on with "Evet": DENTAL.IBK is kept, nothing is
    // recorded, the failure is in Hata.Ini.
    ProgramDiziniAyarla(t.path());
    const QString hedef = t.filePath(QStringLiteral("Dolu"));
    // A directory with content sits where DOSYA.IBK would go, so writing that file fails.
    // Overwrite is set below because the dated folder already exists.
    QDir().mkpath(hedef + QStringLiteral("/2024315_97/DOSYA.IBK/dolu"));
    YedekAyarlari a = motorAyarlari(lab.klasor(), hedef, t.filePath(QStringLiteral("BILGI")), {}, {});
    a.UzerineYaz = true;
    const YedeklemeSonucu e = Yedekle(a, YedekTuru::Manuel, {{}, [](const QString&) { return true; }}, Zaman);
    const QString hataIni = QString::fromUtf8(dosyaBaytlari(t.filePath(QStringLiteral("Data/Ini/Hata.Ini"))));
    ProgramDiziniAyarla({});
    EXPECT_EQ(e.durum, YedeklemeSonucu::Durum::EksikKaldi);
    EXPECT_EQ(adlar(e.klasor), QStringList{QStringLiteral("DENTAL.IBK")});
    // The information folder was never even created, since nothing was recorded.
    EXPECT_FALSE(QFileInfo::exists(t.filePath(QStringLiteral("BILGI"))));
    EXPECT_TRUE(hataIni.contains(QStringLiteral("DOSYA.FDB yedeklenemedi"))) << hataIni.toStdString();
}

// ---- Through the test server ---------------------------------------------------

namespace {

// The two lab databases copied into a folder the server may open.
struct SunucuVerisi {
    // The temporary folder is made under the server's data folder using Qt's XXXXXX pattern. The
    // lab databases get an extra row before they are copied. Since lab is declared first, it is
    // built before this body uses it.
    explicit SunucuVerisi(const TestServer& srv) : dir(srv.dataDir + QStringLiteral("/hd-XXXXXX"))
    {
        data = dir.filePath(QStringLiteral("Data"));
        QDir().mkpath(data);
        denemeSatiriEkle(lab.dental(), QStringLiteral("sunucudaki satır"));
        for (const QString& ad : {QStringLiteral("DENTAL.FDB"), QStringLiteral("DOSYA.FDB")})
            QFile::copy(lab.klasor() + QLatin1Char('/') + ad, data + QLatin1Char('/') + ad);
    }
    LabVeritabani lab;
    QTemporaryDir dir;
    QString data;
};

}  // namespace

TEST(YedekIslemleriSunucu, BackupWritesBothBackupsAndGbakRestoresTheSameData)
{
    KV_REQUIRE_TEST_SERVER(srv);
    SunucuVerisi v(srv);
    const QString bilgiDizini = v.data + QStringLiteral("/BACKUPINF");
    // Giving the server address and password sends the backup through the test server instead of
    // the embedded engine.
    const YedekAyarlari a = motorAyarlari(v.data, v.dir.filePath(QStringLiteral("Yedek")), bilgiDizini, srv.host,
                                          srv.password);
    const YedeklemeSonucu y = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
    ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();
    EXPECT_EQ(adlar(y.klasor, QStringLiteral("*.IBK")), (QStringList{QStringLiteral("DENTAL.IBK"), QStringLiteral("DOSYA.IBK")}));
    const QString ibd = QStringLiteral("/BACKUP_2024315_97.IBD");
    // The copy in the backup folder and the one in the information folder are byte-identical.
    EXPECT_EQ(dosyaBaytlari(y.klasor + ibd), dosyaBaytlari(bilgiDizini + ibd));
    EXPECT_TRUE(dosyaBaytlari(y.klasor + ibd).startsWith("Manuel Yedekleme\r\n"));

    const QString gbak = gbakYolu();
    ASSERT_FALSE(gbak.isEmpty()) << "gbak is not installed";
    QTemporaryDir geri;
    for (const QString& ad : {QStringLiteral("DENTAL"), QStringLiteral("DOSYA")}) {
        const QString hedef = geri.filePath(ad + QStringLiteral(".FDB"));
        QProcess p;
        // gbak -c creates a new database from each backup. Its content is compared with the
        // original read through the server.
        p.start(gbak, {QStringLiteral("-c"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                       y.klasor + QLatin1Char('/') + ad + QStringLiteral(".IBK"), hedef});
        // Allows up to two minutes for each restore.
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(parmakIzi(embedded(hedef)), parmakIzi(srv.params(v.data + QLatin1Char('/') + ad + QStringLiteral(".FDB"))))
            << ad.toStdString();
    }
}

TEST(YedekIslemleriSunucu, RestoreReplacesLiveDataButABadBackupLeavesTheFilesAlone)
{
    KV_REQUIRE_TEST_SERVER(srv);
    SunucuVerisi v(srv);
    const QString dental = v.data + QStringLiteral("/DENTAL.FDB");
    const QString dosya = v.data + QStringLiteral("/DOSYA.FDB");
    const YedekAyarlari a = motorAyarlari(v.data, v.dir.filePath(QStringLiteral("Yedek")),
                                          v.data + QStringLiteral("/BACKUPINF"), srv.host, srv.password);
    const YedeklemeSonucu y = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
    ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();
    const QStringList yedektekiVeri = parmakIzi(srv.params(dental));

    // Bad backups: the second file truncated or not a backup at all. The first
    // one restores fine, so a half-done restore would show.
    const QByteArray iyiDosyaYedegi = dosyaBaytlari(y.klasor + QStringLiteral("/DOSYA.IBK"));
    // Two bad second files: the first half of the good backup, and 40000 bytes that are not a
    // backup.
    const QByteArray bozuklar[] = {iyiDosyaYedegi.left(iyiDosyaYedegi.size() / 2), QByteArray(40000, '\x5a')};
    for (const QByteArray& bozuk : bozuklar) {
        const QString kotu = v.dir.filePath(QStringLiteral("Kotu"));
        // The bad folder is rebuilt from scratch on each pass, so the first case leaves nothing
        // behind for the second.
        QDir(kotu).removeRecursively();
        QDir().mkpath(kotu);
        QFile::copy(y.klasor + QStringLiteral("/DENTAL.IBK"), kotu + QStringLiteral("/DENTAL.IBK"));
        dosyaYaz(kotu + QStringLiteral("/DOSYA.IBK"), bozuk);
        const QByteArray dentalOnce = dosyaBaytlari(dental);
        const QByteArray dosyaOnce = dosyaBaytlari(dosya);
        // A folder without an information file: restored only when the user agrees.
        const GeriYuklemeSonucu g = GeriYukle(a, kotu, v.data, {{}, [](GeriYuklemeSorusu, const QString&) { return true; }, {}});
        EXPECT_FALSE(g.basarili);
        EXPECT_FALSE(g.hata.isEmpty());
        // Both live files are unchanged byte for byte, even though DENTAL's backup alone was good.
        EXPECT_TRUE(dosyaBaytlari(dental) == dentalOnce);
        EXPECT_TRUE(dosyaBaytlari(dosya) == dosyaOnce);
        // No safety copies or temporary files remain in the data folder.
        EXPECT_EQ(adlar(v.data), (QStringList{QStringLiteral("DENTAL.FDB"), QStringLiteral("DOSYA.FDB")}));
    }

    // A row is added through the server so that a successful restore visibly removes it.
    denemeSatiriEkle(srv.params(dental), QStringLiteral("yedekten sonra"));
    ASSERT_NE(parmakIzi(srv.params(dental)), yedektekiVeri);
    const GeriYuklemeSonucu g = GeriYukle(a, y.klasor, v.data, {});
    ASSERT_TRUE(g.basarili) << g.hata.toStdString();
    EXPECT_EQ(parmakIzi(srv.params(dental)), yedektekiVeri);
    // The successful restore takes a safety copy of each of the two databases.
    EXPECT_EQ(g.emniyetKopyalari.size(), 2);
}

TEST(YedekIslemleriSunucu, RestoreRefusesADatabaseInUse)
{
    KV_REQUIRE_TEST_SERVER(srv);
    SunucuVerisi v(srv);
    const QString dental = v.data + QStringLiteral("/DENTAL.FDB");
    const YedekAyarlari a = motorAyarlari(v.data, v.dir.filePath(QStringLiteral("Yedek")),
                                          v.data + QStringLiteral("/BACKUPINF"), srv.host, srv.password);
    const YedeklemeSonucu y = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
    ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();

    // A second attachment through the server stays open during the restore, as another
    // workstation's would, and is detached only after the checks.
    fb::Database baskaIstasyon;
    baskaIstasyon.attach(srv.params(dental));
    const QByteArray once = dosyaBaytlari(dental);
    const GeriYuklemeSonucu g = GeriYukle(a, y.klasor, v.data, {});
    EXPECT_FALSE(g.basarili);
    // The refusal names other users in Turkish, and the database file and folder listing are left
    // as they were.
    EXPECT_TRUE(g.hata.contains(QStringLiteral("başka kullanıcılar"))) << g.hata.toStdString();
    EXPECT_TRUE(dosyaBaytlari(dental) == once);
    EXPECT_EQ(adlar(v.data), (QStringList{QStringLiteral("DENTAL.FDB"), QStringLiteral("DOSYA.FDB")}));
    baskaIstasyon.detach();
}
