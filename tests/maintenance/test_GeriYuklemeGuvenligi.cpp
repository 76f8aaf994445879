// A restore never takes the wrong data and never leaves the data folder
// half-swapped: refused restores leave the live files byte for byte as they
// were, a swap killed at any rename is repaired by the next start.
#include "BakimTest.h"
#include "data/Dizinler.h"
#include "maintenance/GeriYuklemeGunlugu.h"
#include "maintenance/YedekDosyalari.h"
#include "maintenance/YedekIslemleri.h"
#include "maintenance/YedekServisi.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"
#include "support/ProgramCalismasi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace kvtest;

namespace {

// One fixed moment, handed to every backup and restore call, so each run gives them the same time.
const QDateTime Zaman(QDate(2024, 3, 15), QTime(9, 7));
// The live folder's full file list in name order, as adlar returns it; any extra file (a leftover
// .YENI, a moved original) or a missing one breaks equality.
const QStringList IkiVeritabani{QStringLiteral("DENTAL.FDB"), QStringLiteral("DOSYA.FDB")};

// The file's inode: the same file whatever name it has been given.
ino_t dosyaNo(const QString& yol)
{
    struct stat st {};
    // A file that cannot be stat'ed gives 0.
    return ::stat(QFile::encodeName(yol).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList adlar(const QString& klasor, const QString& desen = QStringLiteral("*"))
{
    // Only plain files are listed, sorted by name; folders such as a DENTAL.IBK directory or Eski
    // are not.
    return QDir(klasor).entryList({desen}, QDir::Files, QDir::Name);
}

void unvanYaz(const fb::ConnectParams& p, const QString& unvan)
{
    fb::Database db;
    db.attach(p);
    {
        fb::Transaction tr(db);
        tr.start();
        // Keyed on BLAYARKODU 1, this keeps one settings row whatever the database held before;
        // the case 'başka bir laboratuvarın yedeği' shows that a changed TICARIUNVAN makes the
        // restore ask BaskaLaboratuvar.
        fb::execSql(tr, QStringLiteral("update or insert into AYAR (BLAYARKODU, TICARIUNVAN) values (1, ?)\n"
                                       "matching (BLAYARKODU)"),
                    {unvan});
        tr.commit();
    }
    db.detach();
}

// The backup folder's files copied into a new folder (a case mutates the copy).
QString kopyala(const QString& kaynak, const QString& hedef)
{
    // The target is emptied first, so the copy holds exactly the backup folder's files.
    QDir(hedef).removeRecursively();
    QDir().mkpath(hedef);
    for (const QString& ad : adlar(kaynak))
        QFile::copy(kaynak + QLatin1Char('/') + ad, hedef + QLatin1Char('/') + ad);
    return hedef;
}

// Rewrites the information file of a folder with the checksums of what it now holds.
void ozetleriYenile(const QString& klasor)
{
    // The first .IBD file by name is the folder's information file; its read result is
    // dereferenced unchecked, so the folder must hold a readable one.
    const QString ibd = klasor + QLatin1Char('/') + adlar(klasor, QStringLiteral("*.IBD")).value(0);
    YedekBilgisi b = *YedekBilgisiOku(ibd);
    b.ozetler.clear();
    // Checksums are keyed by upper-case file name and cover every .IBK now present, so a replaced
    // or swapped backup file passes the checksum test and must be caught by a later check.
    for (const QString& ad : adlar(klasor, QStringLiteral("*.IBK")))
        b.ozetler.insert(ad.toUpper(), DosyaOzeti(klasor + QLatin1Char('/') + ad));
    // An ASSERT in a void helper ends only this helper; the calling test goes on.
    ASSERT_TRUE(YedekBilgisiYaz(ibd, b));
}

QString bilgiDosyasi(const QString& klasor)
{
    return klasor + QLatin1Char('/') + adlar(klasor, QStringLiteral("*.IBD")).value(0);
}

// Both live database files as bytes, read before and after a refused restore; the defaulted ==
// compares them byte for byte, and a missing file reads as empty.
struct Canli {
    QByteArray dental, dosya;
    static Canli oku(const QString& klasor)
    {
        return {dosyaBaytlari(klasor + QStringLiteral("/DENTAL.FDB")), dosyaBaytlari(klasor + QStringLiteral("/DOSYA.FDB"))};
    }
    bool operator==(const Canli&) const = default;
};

}  // namespace

// One good backup is taken, then each case mutates its own copy and checks that the restore is
// refused with the expected reason, leaves the live files untouched and asks exactly the expected
// question.
TEST(GeriYuklemeGuvenligi, RefusedRestoresLeaveTheLiveFilesByteIdenticalAndSayWhy)
{
    LabVeritabani lab;
    QTemporaryDir t;
    unvanYaz(lab.dental(), QStringLiteral("Kavelmont Diş Laboratuvarı"));
    denemeSatiriEkle(lab.dental(), QStringLiteral("yedekteki satır"));
    // Empty sunucu selects the embedded engine; the password is empty as well.
    const YedekAyarlari a = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")),
                                          t.filePath(QStringLiteral("BACKUPINF")), {}, {});
    const YedeklemeSonucu y = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
    ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();
    const QStringList yedektekiVeri = parmakIzi(lab.dental());
    // This row exists only in the live database, so the final restore can be told apart: only the
    // backup's data matches yedektekiVeri.
    denemeSatiriEkle(lab.dental(), QStringLiteral("yedekten sonra"));

    // A database of some other program, backed up under the main database's name.
    const QString yabanci = t.filePath(QStringLiteral("YABANCI.FDB"));
    {
        fb::Database db;
        // A real database with a table unknown to the laboratory, later backed up under DENTAL's
        // name.
        db.create(embedded(yabanci));
        {
            fb::Transaction tr(db);
            tr.start();
            fb::execSql(tr, QStringLiteral("create table FATURALAR (ID integer)"));
            tr.commit();
        }
        db.detach();
    }

    const struct {
        const char* ad;
        std::function<void(const QString& vaka)> hazirla;
        const char* neden;
        std::optional<GeriYuklemeSorusu> soru;
    } durumlar[] = {
        {"bir bayt değişmiş",
         [](const QString& v) {
             QByteArray b = dosyaBaytlari(v + QStringLiteral("/DENTAL.IBK"));
             // Flips the lowest bit of the middle byte: the size stays the same, so only the
             // checksum can reveal the change.
             b[b.size() / 2] = char(b[b.size() / 2] ^ 0x01);
             dosyaYaz(v + QStringLiteral("/DENTAL.IBK"), b);
         },
         "özetle uyuşmuyor", std::nullopt},
        // The engine fails on it too while its checksum is checked beside
        // the restore: the damaged file is the reason given.
        {"yarısı kesilmiş",
         [](const QString& v) {
             const QByteArray b = dosyaBaytlari(v + QStringLiteral("/DENTAL.IBK"));
             // Keeps the first half, for example 1000 bytes become 500.
             dosyaYaz(v + QStringLiteral("/DENTAL.IBK"), b.left(b.size() / 2));
         },
         "özetle uyuşmuyor", std::nullopt},
        {"başka bir programın veritabanı",
         [&](const QString& v) {
             QFile::remove(v + QStringLiteral("/DENTAL.IBK"));
             // A backup of the foreign database replaces DENTAL.IBK and the checksums are
             // refreshed, so the checksum passes and the refusal has to come from what the backup
             // contains.
             YedekServisi(ServisAyari{QString(), QStringLiteral("SYSDBA"), {}})
                 .yedekle(yabanci, v + QStringLiteral("/DENTAL.IBK"), {});
             ozetleriYenile(v);
         },
         "DENTAL veritabanının yedeği değil", std::nullopt},
        {"iki yedeğin adları yer değiştirmiş",
         [](const QString& v) {
             // The two backup files trade names through the temporary name ARA; with refreshed
             // checksums, only their content shows each belongs to the other database.
             QFile::rename(v + QStringLiteral("/DENTAL.IBK"), v + QStringLiteral("/ARA"));
             QFile::rename(v + QStringLiteral("/DOSYA.IBK"), v + QStringLiteral("/DENTAL.IBK"));
             QFile::rename(v + QStringLiteral("/ARA"), v + QStringLiteral("/DOSYA.IBK"));
             ozetleriYenile(v);
         },
         "veritabanının yedeği değil", std::nullopt},
        {"DENTAL.IBK bir klasör",
         [](const QString& v) {
             QFile::remove(v + QStringLiteral("/DENTAL.IBK"));
             // A folder under the backup file's name must be refused as not being a backup file.
             QDir().mkpath(v + QStringLiteral("/DENTAL.IBK"));
         },
         "bir yedek dosyası değil", std::nullopt},
        {"fazladan EVIL.IBK",
         [](const QString& v) { QFile::copy(v + QStringLiteral("/DOSYA.IBK"), v + QStringLiteral("/EVIL.IBK")); },
         "bu programa ait olmayan bir yedek dosyası var", std::nullopt},
        {"eski sürümün özetsiz bilgi dosyası",
         [](const QString& v) {
             YedekBilgisi b = *YedekBilgisiOku(bilgiDosyasi(v));
             // An empty checksum table cannot be verified, so the restore asks DogrulanamayanYedek
             // and the refusing callback then cancels it.
             b.ozetler.clear();
             ASSERT_TRUE(YedekBilgisiYaz(bilgiDosyasi(v), b));
         },
         "Doğrulanamayan yedek geri yüklenmedi", GeriYuklemeSorusu::DogrulanamayanYedek},
        {"başka bir laboratuvarın yedeği",
         [&](const QString&) { unvanYaz(lab.dental(), QStringLiteral("Başka Diş Laboratuvarı")); },
         "Başka bir laboratuvarın yedeği", GeriYuklemeSorusu::BaskaLaboratuvar},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case gets its own copy Vaka1, Vaka2 and so on, so mutations never add up.
        const QString vaka = kopyala(y.klasor, t.filePath(QStringLiteral("Vaka%1").arg(++n)));
        d.hazirla(vaka);
        // The snapshot is taken after hazirla, because the last case changes the live database
        // itself.
        const Canli once = Canli::oku(lab.klasor());
        QList<GeriYuklemeSorusu> sorulan;
        GeriYuklemeGeriBildirimi gb;
        // Every question is recorded and refused, so any question leads to a cancelled restore.
        gb.onay = [&](GeriYuklemeSorusu s, const QString&) {
            sorulan << s;
            return false;
        };
        gb.bilgiDosyasi = bilgiDosyasi(vaka);
        const GeriYuklemeSonucu g = GeriYukle(a, vaka, lab.klasor(), gb, Zaman);
        EXPECT_FALSE(g.basarili);
        // Every refusal, asked or not, must be reported as iptal and not only as a failure.
        EXPECT_TRUE(g.iptal);
        EXPECT_TRUE(g.hata.contains(QString::fromUtf8(d.neden))) << g.hata.toStdString();
        EXPECT_TRUE(Canli::oku(lab.klasor()) == once);
        EXPECT_EQ(adlar(lab.klasor()), IkiVeritabani);
        // Cases without a question must ask nothing; the two that ask must ask exactly once.
        EXPECT_EQ(sorulan, d.soru ? QList<GeriYuklemeSorusu>{*d.soru} : QList<GeriYuklemeSorusu>{});
    }

    // Told it is the laboratory's own backup after all, the user gets it back.
    GeriYuklemeGeriBildirimi evet;
    // Accepting every question lets the untouched backup in y.klasor restore, although the last
    // case left the live title changed.
    evet.onay = [](GeriYuklemeSorusu, const QString&) { return true; };
    const GeriYuklemeSonucu g = GeriYukle(a, y.klasor, lab.klasor(), evet, Zaman);
    ASSERT_TRUE(g.basarili) << g.hata.toStdString();
    // The data equals the fingerprint taken right after the backup, so the row added after it is
    // gone.
    EXPECT_EQ(parmakIzi(lab.dental()), yedektekiVeri);
}

namespace {

// Another program holding a database through its own embedded engine, as a
// second Kavelmont on the same machine does.
class TutanProgram {
public:
    // Runs isql-fb on the database and returns once BAGLI has been read, or after 20 seconds
    // without output, so the database is normally attached when the constructor returns.
    explicit TutanProgram(const QString& veritabani)
    {
        p_.setProcessChannelMode(QProcess::MergedChannels);
        p_.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                            QStringLiteral("-ch"), QStringLiteral("WIN1254"), veritabani});
        p_.waitForStarted();
        p_.write("select 'BAGLI' from rdb$database;\n");
        while (!p_.readAll().contains("BAGLI") && p_.waitForReadyRead(20000)) {
        }
    }
    ~TutanProgram()
    {
        // quit followed by closing stdin ends isql, which lets go of the database before the scope
        // ends.
        p_.write("quit;\n");
        p_.closeWriteChannel();
        p_.waitForFinished(20000);
    }

private:
    QProcess p_;
};

}  // namespace

TEST(GeriYuklemeGuvenligi, DatabaseHeldByAnotherEmbeddedProgramIsNotSwapped)
{
    LabVeritabani lab;
    QTemporaryDir t;
    const YedekAyarlari a = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")),
                                          t.filePath(QStringLiteral("BACKUPINF")), {}, {});
    const YedeklemeSonucu y = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
    ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();
    {
        // The holder lives only inside this block; the retry after it shows the refusal came from
        // the holding program.
        TutanProgram baska(lab.dentalYolu());
        const Canli once = Canli::oku(lab.klasor());
        const GeriYuklemeSonucu g = GeriYukle(a, y.klasor, lab.klasor(), {}, Zaman);
        EXPECT_FALSE(g.basarili);
        EXPECT_TRUE(g.hata.contains(QStringLiteral("kullanımda"))) << g.hata.toStdString();
        EXPECT_TRUE(Canli::oku(lab.klasor()) == once);
        EXPECT_EQ(adlar(lab.klasor()), IkiVeritabani);
    }
    // The same backup with the same settings succeeds once the holder is gone.
    const GeriYuklemeSonucu g = GeriYukle(a, y.klasor, lab.klasor(), {}, Zaman);
    EXPECT_TRUE(g.basarili) << g.hata.toStdString();
}

TEST(GeriYuklemeGuvenligi, KillAtEachRenameOfTheSwapIsRepairedByTheNextStart)
{
    // Step 0: the journal written; 1-4: after each rename (two per database).
    // The last case loses a restored file before the next start: undone.
    for (int adim = 0; adim <= 5; ++adim) {
        SCOPED_TRACE(adim);
        // Case 5 is stopped at step 1 like case 1, then loses DOSYA's restored files before the
        // next start, so the repair must undo instead of finish.
        const bool yeniKayboldu = adim == 5;
        LabVeritabani lab;
        QTemporaryDir t;
        denemeSatiriEkle(lab.dental(), QStringLiteral("yedekteki"));
        const YedekAyarlari a = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")),
                                              lab.klasor() + QStringLiteral("/BACKUPINF"), {}, {});
        const YedeklemeSonucu y = Yedekle(a, YedekTuru::Manuel, {}, Zaman);
        ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();
        const QStringList yedekteki = parmakIzi(lab.dental());
        denemeSatiriEkle(lab.dental(), QStringLiteral("yedekten sonra"));
        const QStringList canli = parmakIzi(lab.dental());

        // The variable tells the restore where to stop; it is set only around the interrupted run,
        // so the next start runs through.
        qputenv("KAVELMONT_GERIYUKLEME_KES", QByteArray::number(yeniKayboldu ? 1 : adim));
        const Calisma kesilen = programCalistir(QStringLiteral(KAVELMONT_DB_PROGRAM),
                                                {QStringLiteral("restore"), bilgiDosyasi(y.klasor), QStringLiteral("--embedded")});
        qunsetenv("KAVELMONT_GERIYUKLEME_KES");
        // The stopped run must end with cikis -1 and leave its journal behind, otherwise there is
        // nothing to repair.
        ASSERT_EQ(kesilen.cikis, -1) << kesilen.cikti.toStdString() << kesilen.hata.toStdString();
        ASSERT_TRUE(QFileInfo::exists(GeriYuklemeGunlugu(lab.klasor())));
        if (yeniKayboldu)
            for (const QString& yeni : DosyaListesi(lab.klasor(), QStringLiteral("DOSYA*.YENI")))
                QFile::remove(yeni);

        // The next start of the administrators' tool repairs before its own work.
        const Calisma sonraki = programCalistir(QStringLiteral(KAVELMONT_DB_PROGRAM),
                                                {QStringLiteral("backup"), lab.klasor(), t.filePath(QStringLiteral("Sonra")),
                                                 QStringLiteral("--embedded")});
        EXPECT_EQ(sonraki.cikis, 0) << sonraki.hata.toStdString();
        EXPECT_TRUE(sonraki.cikti.contains(yeniKayboldu ? QStringLiteral("geri alındı") : QStringLiteral("tamamlandı;")))
            << sonraki.cikti.toStdString();
        // Whatever the step, the journal is gone, the two databases hold their own names and no
        // .YENI file is left.
        EXPECT_FALSE(QFileInfo::exists(GeriYuklemeGunlugu(lab.klasor())));
        EXPECT_EQ(adlar(lab.klasor(), QStringLiteral("*.FDB")), IkiVeritabani);
        EXPECT_TRUE(adlar(lab.klasor(), QStringLiteral("*.YENI")).isEmpty());
        // DENTAL holds the backup's data after a finished swap, and the live data after an undone
        // one.
        EXPECT_EQ(parmakIzi(lab.dental()), yeniKayboldu ? canli : yedekteki);
        // DOSYA must read as its table DOSYA with no rows in every case.
        EXPECT_EQ(parmakIzi(lab.dosya()), QStringList{QStringLiteral("DOSYA:0")});
        if (!yeniKayboldu) {
            // A finished restore keeps exactly one copy of the previous DENTAL, named
            // DENTAL_GERIYUKLEME_ONCESI_*, and it still holds the live data.
            const QStringList eski = DosyaListesi(lab.klasor(), QStringLiteral("DENTAL_GERIYUKLEME_ONCESI_*"));
            ASSERT_EQ(eski.size(), 1);
            EXPECT_EQ(parmakIzi(embedded(eski[0])), canli);
        }
    }
}

// The maintenance's rebuild swaps its file under the same journal: a kill at
// each step (journal written, original moved aside, rebuilt file in place)
// is finished by the next start, in the data folder and in a subfolder, with
// nothing left beside the database; a rebuilt file lost meanwhile puts the
// original file back.
TEST(GeriYuklemeGuvenligi, KillAtEachStepOfTheMaintenanceSwapIsRepairedByTheNextStart)
{
    // Odd steps rebuild a copy ESKI.FDB in the subfolder Eski, so the repair, started on the data
    // folder, must find the journal there; steps 0 and 2 rebuild DENTAL.FDB itself.
    for (int adim = 0; adim <= 3; ++adim) {
        SCOPED_TRACE(adim);
        // Case 3 is stopped at step 1, then loses its rebuilt file before the repair.
        const bool yeniKayboldu = adim == 3;
        LabVeritabani lab;
        denemeSatiriEkle(lab.dental(), QStringLiteral("bakımdan önce"));
        QString klasor = lab.klasor();
        QString hedef = lab.dentalYolu();
        QStringList dosyalar = IkiVeritabani;
        if (adim % 2 == 1) {
            klasor = lab.klasor() + QStringLiteral("/Eski");
            ASSERT_TRUE(QDir().mkpath(klasor));
            hedef = klasor + QStringLiteral("/ESKI.FDB");
            ASSERT_TRUE(QFile::copy(lab.dentalYolu(), hedef));
            dosyalar = QStringList{QStringLiteral("ESKI.FDB")};
        }
        const QStringList once = parmakIzi(embedded(hedef));
        // The inode marks the original file; case 3 checks that the repair puts this same file
        // back rather than a copy.
        const ino_t ilkDosya = dosyaNo(hedef);

        const Calisma kesilen =
            programCalistir(QStringLiteral(BAKIM_KESICI_PROGRAM), {hedef}, {},
                            {QStringLiteral("KAVELMONT_GERIYUKLEME_KES=%1").arg(yeniKayboldu ? 1 : adim)});
        ASSERT_EQ(kesilen.cikis, -1) << kesilen.cikti.toStdString() << kesilen.hata.toStdString();
        ASSERT_TRUE(QFileInfo::exists(GeriYuklemeGunlugu(klasor)));
        if (yeniKayboldu)
            ASSERT_TRUE(QFile::remove(hedef + QLatin1Char('2')));

        // What the program and the administrators' tool run at start.
        const QString mesaj = YarimKalanGeriYuklemeyiOnar(lab.klasor());
        EXPECT_TRUE(mesaj.contains(yeniKayboldu ? QStringLiteral("bakımı tamamlanamadığı için geri alındı")
                                                : QStringLiteral("bakımı tamamlandı")))
            << mesaj.toStdString();
        EXPECT_TRUE(mesaj.contains(QDir::toNativeSeparators(hedef))) << mesaj.toStdString();
        EXPECT_FALSE(QFileInfo::exists(GeriYuklemeGunlugu(klasor)));
        EXPECT_EQ(adlar(klasor), dosyalar);
        // The data equals the state before the maintenance either way, since a rebuild keeps the
        // rows.
        EXPECT_EQ(parmakIzi(embedded(hedef)), once);
        // The original file itself (its header changes at every attach).
        if (yeniKayboldu)
            EXPECT_EQ(dosyaNo(hedef), ilkDosya);
        // A second repair finds no journal and reports nothing.
        EXPECT_TRUE(YarimKalanGeriYuklemeyiOnar(lab.klasor()).isEmpty());
    }
}

TEST(GeriYuklemeGuvenligi, OrphanRestoredFilesAreRemovedAtStart)
{
    QTemporaryDir t;
    // With no journal present, the .YENI files beside the databases are leftovers to delete, while
    // the live DENTAL.FDB stays.
    dosyaYaz(t.filePath(QStringLiteral("DENTAL.FDB")), "canlı");
    dosyaYaz(t.filePath(QStringLiteral("DENTAL.FDB.YENI")), "öksüz");
    dosyaYaz(t.filePath(QStringLiteral("DOSYA.FDB_2.YENI")), "öksüz");
    const QString mesaj = YarimKalanGeriYuklemeyiOnar(t.path());
    EXPECT_TRUE(mesaj.contains(QStringLiteral("kalan dosyalar silindi"))) << mesaj.toStdString();
    EXPECT_EQ(adlar(t.path()), QStringList{QStringLiteral("DENTAL.FDB")});
    EXPECT_TRUE(YarimKalanGeriYuklemeyiOnar(t.path()).isEmpty());
}
