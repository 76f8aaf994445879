// Names, information files and folders of the backup engine, without a database.
#include "BakimTest.h"
#include "maintenance/VeritabaniBakimi.h"
#include "maintenance/YedekDosyalari.h"
#include "maintenance/YedekServisi.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

// Builds a local date and time with zero seconds, so each timestamp case only has to give year,
// month, day, hour and minute.
QDateTime an(int y, int a, int g, int s, int d) { return QDateTime(QDate(y, a, g), QTime(s, d)); }

// A manual-backup record whose source folder is fixed and whose last member is empty; only date,
// time and target folder change between cases.
YedekBilgisi bilgi(const QString& tarih, const QString& saat, const QString& klasor)
{
    return {ManuelYedekleme, tarih, saat, QStringLiteral("/lab/Data"), klasor, {}};
}

}  // namespace

// No field is padded: 15 March 2024 09:07 becomes "2024" "3" "15" "_" "9" "7", that is
// "2024315_97". Different moments can therefore share a stamp, as the dated-folder test below
// relies on.
TEST(YedekDosyalari, TimeStampHasNoLeadingZeros)
{
    const struct {
        QDateTime zaman;
        const char* damga;
    } durumlar[] = {
        {an(2024, 3, 15, 9, 7), "2024315_97"},
        {an(2025, 1, 5, 14, 30), "202515_1430"},
        {an(2024, 11, 1, 0, 0), "2024111_00"},
        {an(2024, 12, 31, 23, 59), "20241231_2359"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(YedekZamanDamgasi(d.zaman), QString::fromLatin1(d.damga));
}

// Backup names keep only the base name and take ".IBK". Maintenance names keep the folder and map
// the extension whatever its case: FDB to FBK, GDB to GBK.
TEST(YedekDosyalari, FileNamesOfBackupsAndMaintenance)
{
    EXPECT_EQ(YedekDosyaAdi(QStringLiteral("/x/DENTAL.FDB")), QStringLiteral("DENTAL.IBK"));
    EXPECT_EQ(YedekDosyaAdi(QStringLiteral("/x/Dosya.fdb")), QStringLiteral("Dosya.IBK"));
    EXPECT_EQ(BakimYedekAdi(QStringLiteral("/x/DENTAL.FDB")), QStringLiteral("/x/DENTAL.FBK"));
    EXPECT_EQ(BakimYedekAdi(QStringLiteral("/x/dental.fDb")), QStringLiteral("/x/dental.FBK"));
    EXPECT_EQ(BakimYedekAdi(QStringLiteral("/x/ESKI.GDB")), QStringLiteral("/x/ESKI.GBK"));
    // The information file is named "BACKUP_" followed by the last component of the folder path
    // and ".IBD".
    EXPECT_EQ(YedekBilgiDosyaAdi(QStringLiteral("/y/2024111_115_2")), QStringLiteral("BACKUP_2024111_115_2.IBD"));

    QTemporaryDir t;
    const QString fbk = t.filePath(QStringLiteral("DENTAL.FBK"));
    // While the name is free, it comes back unchanged.
    EXPECT_EQ(BosDosyaAdi(fbk), fbk);
    dosyaYaz(fbk, "kullanıcının dosyası");
    dosyaYaz(t.filePath(QStringLiteral("DENTAL_2.FBK")), "bir tane daha");
    // With DENTAL.FBK and DENTAL_2.FBK both taken, the next number is 3, so the user's files are
    // never chosen as targets.
    EXPECT_EQ(BosDosyaAdi(fbk), t.filePath(QStringLiteral("DENTAL_3.FBK")));
}

// The information file is five lines: type text, date, time, source folder and target folder.
// Every line ends in CR LF, the last one too.
TEST(YedekDosyalari, InformationFileIsFiveCp1254LinesWithCrLf)
{
    QTemporaryDir t;
    const QString dosya = t.filePath(QStringLiteral("BILGI/BACKUP_2024315_97.IBD"));
    const YedekBilgisi b{OtomatikYedekleme, QStringLiteral("15.03.2024"), QStringLiteral("09:07:41"),
                         QStringLiteral("/lab/Data"), QStringLiteral("/yedek/Şube/2024315_97"), {}};
    ASSERT_TRUE(YedekBilgisiYaz(dosya, b));
    // The non-ASCII letter of the target path must appear as a single byte here, not as the two
    // bytes UTF-8 would use.
    EXPECT_EQ(dosyaBaytlari(dosya), QByteArray("Otomatik Yedekleme\r\n15.03.2024\r\n09:07:41\r\n/lab/Data\r\n"
                                               "/yedek/\xDE" "ube/2024315_97\r\n"));
    // Reading the file back returns the same target and type, so writing and reading agree on the
    // encoding.
    const auto okunan = YedekBilgisiOku(dosya);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->hedefDizin, b.hedefDizin);
    EXPECT_EQ(okunan->tip, OtomatikYedekleme);
}

TEST(YedekDosyalari, DateLineIsTheProgramsShortFormWhateverTheLocaleAndBothFormsAreRead)
{
    // The default locale is switched to C only around the call and then restored, so the written
    // date is shown not to depend on locale and later tests still see the previous default.
    const QLocale onceki;
    QLocale::setDefault(QLocale::c());
    const QString yazilan = YedekTarihMetni(QDate(2026, 12, 13));
    QLocale::setDefault(onceki);
    // The program's form is day.month.year with a two-digit month.
    EXPECT_EQ(yazilan, QStringLiteral("13.12.2026"));

    // The reader accepts the program's form with a one- or two-digit month, the C locale's "13 Dec
    // 2026" and the short "12/13/26". Text that is not a date gives an invalid QDate.
    const struct {
        const char* metin;
        QDate tarih;
    } durumlar[] = {
        {"13.12.2026", QDate(2026, 12, 13)}, {"5.01.2025", QDate(2025, 1, 5)}, {"5.1.2025", QDate(2025, 1, 5)},
        {"13 Dec 2026", QDate(2026, 12, 13)}, {"12/13/26", QDate(2026, 12, 13)}, {"tarih değil", QDate()},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(YedekTarihiCoz(QString::fromUtf8(d.metin)), d.tarih) << d.metin;

    // An information file of the C locale lists with the program's form.
    QTemporaryDir t;
    const QString dosya = t.filePath(QStringLiteral("BACKUP_20261213_10.IBD"));
    dosyaYaz(dosya, "Manuel Yedekleme\r\n13 Dec 2026\r\n10:00:00\r\n/lab/Data\r\n/yedek/20261213_10\r\n");
    // A date written in the C locale's form is handed back in the program's form, so the restore
    // list shows one format.
    EXPECT_EQ(YedekBilgisiOku(dosya)->tarih, QStringLiteral("13.12.2026"));
}

TEST(YedekDosyalari, RestoreListSkipsGoneFoldersAndShortFilesAndIsSortedByPath)
{
    QTemporaryDir t;
    const QString bilgiDizini = t.filePath(QStringLiteral("BACKUPINF"));
    // The folder for information files exists before anything is written into it.
    QDir().mkpath(bilgiDizini);
    // Path order, not time order: 1 November 2024 ("2024111_") sorts before
    // 9 February 2024 ("202429_").
    const QString k1 = t.filePath(QStringLiteral("2024111_1000"));
    const QString k2 = t.filePath(QStringLiteral("202429_1000"));
    QDir().mkpath(k1);
    QDir().mkpath(k2);
    ASSERT_TRUE(YedekBilgisiYaz(bilgiDizini + QStringLiteral("/BACKUP_202429_1000.IBD"),
                                bilgi(QStringLiteral("9.02.2024"), QStringLiteral("10:00:10"), k2)));
    ASSERT_TRUE(YedekBilgisiYaz(bilgiDizini + QStringLiteral("/BACKUP_2024111_1000.IBD"),
                                bilgi(QStringLiteral("1.11.2024"), QStringLiteral("10:00:10"), k1)));
    // Its backup folder was deleted.
    ASSERT_TRUE(YedekBilgisiYaz(bilgiDizini + QStringLiteral("/BACKUP_2024101_10.IBD"),
                                bilgi(QStringLiteral("1.10.2024"), QStringLiteral("01:00:00"),
                                      t.filePath(QStringLiteral("2024101_10")))));
    // Fewer than five lines: skipped, the others still listed.
    dosyaYaz(bilgiDizini + QStringLiteral("/BACKUP_2024100_00.IBD"), "Manuel Yedekleme\r\n1.10.2024\r\n");

    // The missing-folder entry and the short file are both dropped without setting an error; only
    // the two complete entries remain.
    const YedekListesi l = YedekListesiOku(bilgiDizini);
    EXPECT_TRUE(l.hata.isEmpty()) << l.hata.toStdString();
    ASSERT_EQ(l.satirlar.size(), 2);
    EXPECT_EQ(l.satirlar[0].hedefDizin, k1);
    EXPECT_EQ(l.satirlar[1].hedefDizin, k2);

    // Resetting removes every .IBD file and returns an empty error text, but the backup folders
    // themselves stay.
    EXPECT_TRUE(YedekBilgileriniSifirla(bilgiDizini).isEmpty());
    EXPECT_TRUE(YedekListesiOku(bilgiDizini).satirlar.isEmpty());
    EXPECT_TRUE(DosyaListesi(bilgiDizini, QStringLiteral("*.IBD")).isEmpty());
    EXPECT_TRUE(QFileInfo(k1).isDir());
}

TEST(YedekDosyalari, DatedFolderOfAnotherMomentGetsTheNextNumber)
{
    QTemporaryDir t;
    // 11 January 01:15 and 1 November 11:05 share the stamp "2024111_115".
    const QDateTime ocak = an(2024, 1, 11, 1, 15);
    const QDateTime kasim = an(2024, 11, 1, 11, 5);
    // On an empty base folder, the first path is the bare stamp and is not marked as existing.
    const TarihliKlasor ilk = TarihliYedekKlasoru(t.path(), ocak);
    EXPECT_EQ(ilk.yol, t.filePath(QStringLiteral("2024111_115")));
    EXPECT_FALSE(ilk.mevcut);
    QDir().mkpath(ilk.yol);
    // The information file in the folder records January's date. That record is what lets later
    // calls tell this same moment apart from another moment with the same stamp.
    ASSERT_TRUE(YedekBilgisiYaz(ilk.yol + QLatin1Char('/') + YedekBilgiDosyaAdi(ilk.yol),
                                bilgi(YedekTarihMetni(ocak.date()), QStringLiteral("01:15:30"), ilk.yol)));

    // The same moment maps back to the same folder, now marked as existing; a second manual backup
    // in that minute is refused on this basis.
    const TarihliKlasor ayniDakika = TarihliYedekKlasoru(t.path(), ocak);
    EXPECT_EQ(ayniDakika.yol, ilk.yol);
    EXPECT_TRUE(ayniDakika.mevcut);

    // A trailing slash on the base folder does not double the separator. A different moment with
    // the same stamp gets the suffix "_2".
    const TarihliKlasor baska = TarihliYedekKlasoru(t.path() + QLatin1Char('/'), kasim);
    EXPECT_EQ(baska.yol, t.filePath(QStringLiteral("2024111_115_2")));
    EXPECT_FALSE(baska.mevcut);
}

TEST(YedekDosyalari, EmptyOrRelativeTargetIsRefusedAndNothingWritten)
{
    QTemporaryDir t;
    // Covers an empty target, one of only spaces, and a relative path.
    for (const QString& hedef : {QString(), QStringLiteral("   "), QStringLiteral("OV_YEDEK/KAVELMONT3")}) {
        YedekAyarlari a = motorAyarlari(t.path(), hedef, t.filePath(QStringLiteral("BACKUPINF")), {}, {});
        const YedeklemeSonucu s = Yedekle(a, YedekTuru::Otomatik, {});
        EXPECT_EQ(s.durum, YedeklemeSonucu::Durum::GecersizHedef) << hedef.toStdString();
        EXPECT_FALSE(s.mesaj.isEmpty());
        EXPECT_FALSE(s.basarili());
    }
    // Nothing at all was created under the temporary folder, not even the information folder, so
    // the check comes before any write.
    EXPECT_TRUE(QDir(t.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(YedekDosyalari, FailedSwapPutsTheOriginalBack)
{
    QTemporaryDir t;
    const QString hedef = t.filePath(QStringLiteral("DENTAL.FDB"));
    dosyaYaz(hedef, "asıl veritabanı");
    // A user's own file under the name the aside copy would take first.
    dosyaYaz(hedef + QStringLiteral(".ESKI"), "kullanıcının");
    // The rebuilt file is missing: the rename fails after the original was moved aside.
    EXPECT_THROW(YeniDosyayiYerlestir(hedef, t.filePath(QStringLiteral("DENTAL.FDB2"))), std::runtime_error);
    // The original is back under its name and the user's ".ESKI" file is unchanged, so the aside
    // copy used some other name. The count of two shows that no aside file was left over.
    EXPECT_EQ(dosyaBaytlari(hedef), QByteArray("asıl veritabanı"));
    EXPECT_EQ(dosyaBaytlari(hedef + QStringLiteral(".ESKI")), QByteArray("kullanıcının"));
    EXPECT_EQ(QDir(t.path()).entryList(QDir::Files).size(), 2);

    dosyaYaz(t.filePath(QStringLiteral("DENTAL.FDB2")), "yeni");
    // When the swap succeeds, the new content takes the name, the ".FDB2" file is consumed and the
    // aside copy is removed: still exactly two files.
    YeniDosyayiYerlestir(hedef, t.filePath(QStringLiteral("DENTAL.FDB2")));
    EXPECT_EQ(dosyaBaytlari(hedef), QByteArray("yeni"));
    EXPECT_EQ(dosyaBaytlari(hedef + QStringLiteral(".ESKI")), QByteArray("kullanıcının"));
    EXPECT_EQ(QDir(t.path()).entryList(QDir::Files).size(), 2);
}

TEST(YedekDosyalari, ServiceParametersComeFromTheConnectionLines)
{
    const QStringList satirlar = {QStringLiteral("USER_NAME=SYSDBA"), QStringLiteral("lc_ctype=WIN1254"),
                                  QStringLiteral("password=gizli=1")};
    // Only the user name and password lines are kept, whether their key is upper or lower case as
    // here. The character-set line is dropped.
    EXPECT_EQ(ServisParametreleri(satirlar), (QStringList{satirlar[0], satirlar[2]}));
    // The value is split at the first '=', so a password containing '=' survives whole; the server
    // address is passed through as given.
    const ServisAyari a = ServisAyariOku(ServisParametreleri(satirlar), QStringLiteral("localhost/3057"));
    EXPECT_EQ(a.kullanici, QStringLiteral("SYSDBA"));
    EXPECT_EQ(a.sifre, QStringLiteral("gizli=1"));
    EXPECT_EQ(a.sunucu, QStringLiteral("localhost/3057"));
}
