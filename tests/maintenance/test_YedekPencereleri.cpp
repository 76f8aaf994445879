// The backup, restore and maintenance windows driven offscreen.
#include "BakimTest.h"
#include "support/FbTest.h"
#include "support/LabVeritabani.h"
#include "maintenance/GeriYuklemeF.h"
#include "maintenance/OVIBYedek.h"
#include "maintenance/OtoYedeklemeF.h"
#include "maintenance/VeritabaniBakimF.h"
#include "maintenance/VeritabaniBakimi.h"
#include "maintenance/YedekDosyalari.h"
#include "maintenance/YedeklemeF.h"
#include "platform/desktop/DosyaAcici.h"
#include "data/MesajServisi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kvtest;

namespace {

// Appends each durumDegisti text to durumlar in the order it is emitted. The connection ends when
// the window is destroyed, but the list is captured by reference, so it must stay alive as long as
// the window can still emit.
void kaydet(YedekPenceresi& f, QStringList& durumlar)
{
    QObject::connect(&f, &YedekPenceresi::durumDegisti, &f, [&durumlar](const QString& m) { durumlar << m; });
}

// The service's own lines lie between the first and the last status text.
void siraliMi(const QStringList& durumlar, const QString& ilk, const QString& son)
{
    // Three is the least a run can give: the opening text, at least one line from the service, and
    // the closing text. On failure every collected text is printed, one per line. A failed ASSERT
    // here only leaves this helper, and the calling test goes on.
    ASSERT_GE(durumlar.size(), 3) << durumlar.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(durumlar.first(), ilk);
    EXPECT_EQ(durumlar.last(), son);
}

}  // namespace

TEST(YedekPencereleri, InteractiveBackupShowsTheServiceLinesAndAsksAboutAFailedFile)
{
    LabVeritabani lab;
    QTemporaryDir t;
    // This is a file with the database extension that holds 8192 'x' bytes. Its backup fails while
    // the lab's own databases are backed up, so one run has both kinds of result.
    dosyaYaz(lab.klasor() + QStringLiteral("/BOZUK.FDB"), QByteArray(8192, 'x'));
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi gecici(mesajlar);
    // One Evet answer is queued for the Hata Oluştu question, which asks whether to go on after
    // the failed file. The earlier Bilgi message needs no answer.
    mesajlar.cevapEkle(Dugme::Evet);

    // The empty second argument leaves the backup folder unset, and the first click depends on
    // that.
    TYedeklemeF f(motorAyarlari(lab.klasor(), QString(), t.filePath(QStringLiteral("BACKUPINF")), {}, {}));
    f.show();
    QStringList durumlar;
    kaydet(f, durumlar);

    // No backup folder: refused with a message, nothing run.
    QTest::mouseClick(f.yedekleDugmesi(), Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_EQ(mesajlar.mesajlar()[0].baslik, QStringLiteral("Bilgi"));
    EXPECT_TRUE(durumlar.isEmpty());

    // With a target folder set, the whole backup runs inside the click. The status texts and
    // messages can therefore be checked as soon as mouseClick returns.
    f.hedefDizin()->setText(t.filePath(QStringLiteral("Yedek")));
    QTest::mouseClick(f.yedekleDugmesi(), Qt::LeftButton);
    siraliMi(durumlar, QStringLiteral("Yedekleme işlemi başlatılıyor ..."),
             QStringLiteral("Yedekleme işlemi tamamlanamadı: 1 dosya yedeklenemedi. Bu yedek kaydedilmedi, geri "
                            "yüklenemez..."));
    ASSERT_EQ(mesajlar.mesajlar().size(), 2);
    EXPECT_EQ(mesajlar.mesajlar()[1].baslik, QStringLiteral("Hata Oluştu"));
    EXPECT_TRUE(mesajlar.mesajlar()[1].metin.endsWith(QStringLiteral("\r\ndevam etmek istiyormusunuz!")));
    // After a failed run, both the back and close buttons stay usable, and the window's own status
    // equals the last text it emitted.
    EXPECT_TRUE(f.geriDugmesi()->isEnabled());
    EXPECT_TRUE(f.kapatDugmesi()->isEnabled());
    EXPECT_EQ(f.durum(), durumlar.last());
    // Two backup files were made, one for each database of the lab, and none for the damaged file,
    // even though the run as a whole is reported as failed.
    EXPECT_EQ(f.sonuc().yedekler.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(f.sonuc().klasor + QStringLiteral("/BOZUK.IBK")));
}

TEST(YedekPencereleri, AutomaticBackupClosesItselfOnlyAfterSuccess)
{
    LabVeritabani lab;
    QTemporaryDir t;
    {
        // With a valid target the window starts the backup by itself once shown, and bitti fires
        // at the end. The 60 s limit covers a real backup of the lab.
        TOtoYedeklemeF f(motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")),
                                       t.filePath(QStringLiteral("BACKUPINF")), {}, {}));
        QStringList durumlar;
        kaydet(f, durumlar);
        QSignalSpy bitti(&f, &TOtoYedeklemeF::bitti);
        f.show();
        ASSERT_TRUE(bitti.wait(60000));
        EXPECT_TRUE(f.basarili());
        // Only the last text is pinned, to YedekMetni::Tamamlandi. The first text is compared with
        // itself because its wording is not under test here.
        siraliMi(durumlar, durumlar.first(), YedekMetni::Tamamlandi);
        // Closed at once: no delay keeps the user waiting.
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    {
        // A folder name the engine refuses: the window stays open with the reason.
        TOtoYedeklemeF f(motorAyarlari(lab.klasor(), QString(), t.filePath(QStringLiteral("BACKUPINF")), {}, {}));
        QSignalSpy bitti(&f, &TOtoYedeklemeF::bitti);
        f.show();
        ASSERT_TRUE(bitti.wait(10000));
        // The first argument of bitti is the success flag. It is false because no folder was
        // given.
        EXPECT_FALSE(bitti.first().first().toBool());
        EXPECT_FALSE(f.durum().isEmpty());
        // Waiting 300 ms lets any close that was scheduled after bitti happen, so the window still
        // being visible shows that it really stays open.
        QTest::qWait(300);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.kapatDugmesi()->isVisible());
    }
}

TEST(YedekPencereleri, RestoreWindowListsBackupsClosesConnectionsAndRestores)
{
    LabVeritabani lab;
    QTemporaryDir t;
    // This marker row goes into the backup. The row added after the backup has to be gone once the
    // good backup is restored.
    denemeSatiriEkle(lab.dental(), QStringLiteral("yedekteki"));
    const QString bilgiDizini = t.filePath(QStringLiteral("BACKUPINF"));
    const YedekAyarlari a = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")), bilgiDizini, {}, {});
    // The good backup is made directly through Yedekle, not through the window, with the same
    // settings the window gets.
    const YedeklemeSonucu y = Yedekle(a, YedekTuru::Otomatik, {});
    ASSERT_TRUE(y.basarili()) << y.mesaj.toStdString();
    const QStringList yedektekiVeri = parmakIzi(lab.dental());
    denemeSatiriEkle(lab.dental(), QStringLiteral("sonradan"));
    // A second, damaged backup listed before the good one.
    const QString kotu = t.filePath(QStringLiteral("Yedek/2000101_00"));
    QDir().mkpath(kotu);
    // The damaged backup holds one DENTAL.IBK of 30000 'q' bytes. Its information file is dated
    // 1.01.2000, which puts it in row 0, before the good backup.
    dosyaYaz(kotu + QStringLiteral("/DENTAL.IBK"), QByteArray(30000, 'q'));
    ASSERT_TRUE(YedekBilgisiYaz(bilgiDizini + QStringLiteral("/BACKUP_2000101_00.IBD"),
                                {ManuelYedekleme, QStringLiteral("1.01.2000"), QStringLiteral("00:00:01"),
                                 lab.klasor(), kotu, {}}));

    KayitliMesajServisi mesajlar;
    GeciciMesajServisi gecici(mesajlar);
    int kapatilan = 0;
    // Two closing callbacks, each counting into kapatilan. Both are expected to run on the first
    // restore click, before any selection is checked.
    TGeriYuklemeF f(a, {[&] { ++kapatilan; }, [&] { ++kapatilan; }});
    QSignalSpy kapandi(&f, &TGeriYuklemeF::baglantilarKapandi);
    QStringList durumlar;
    kaydet(f, durumlar);
    f.show();
    ASSERT_EQ(f.liste()->rowCount(), 2);

    // Nothing chosen.
    QTest::mouseClick(f.otomatikGeriYukleDugmesi(), Qt::LeftButton);
    // The connections are closed before the selection is checked. Both callbacks ran and
    // baglantilarKapandi fired once, even though no row was chosen.
    EXPECT_EQ(kapatilan, 2);
    EXPECT_EQ(kapandi.size(), 1);
    ASSERT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Geri Yükleme için yedeklemelerden birini seçmelisiniz...")});

    // The damaged backup: the warning, the databases as they were.
    const QByteArray dentalOnce = dosyaBaytlari(lab.dentalYolu());
    f.liste()->selectRow(0);
    QTest::mouseClick(f.otomatikGeriYukleDugmesi(), Qt::LeftButton);
    ASSERT_EQ(mesajlar.mesajlar().size(), 2);
    EXPECT_EQ(mesajlar.mesajlar()[1].baslik, QStringLiteral("Dikkat"));
    EXPECT_TRUE(mesajlar.mesajlar()[1].metin.startsWith(QStringLiteral("Geri Yüklemede bir sorun ile karşılaşıldı...\r\n")));
    EXPECT_TRUE(dosyaBaytlari(lab.dentalYolu()) == dentalOnce);
    EXPECT_TRUE(f.isEnabled());

    // Cleared so that siraliMi sees only the texts of the good restore.
    durumlar.clear();
    f.liste()->selectRow(1);
    QTest::mouseClick(f.otomatikGeriYukleDugmesi(), Qt::LeftButton);
    siraliMi(durumlar, QStringLiteral("Geri Yükleme işlemi başlatılıyor ..."),
             QStringLiteral("Geri Yükleme işlemi tamamlandı..."));
    EXPECT_TRUE(durumlar.contains(QStringLiteral("Yedek dosyası kapatılıyor...")));
    EXPECT_EQ(parmakIzi(lab.dental()), yedektekiVeri);
    ASSERT_EQ(mesajlar.mesajlar().size(), 3);
    // The third message names the copy of the database as it was before restoring, which can be
    // told by its DENTAL_GERIYUKLEME_ONCESI_ prefix.
    EXPECT_TRUE(mesajlar.mesajlar()[2].metin.contains(QStringLiteral("DENTAL_GERIYUKLEME_ONCESI_")));

    // Esc after the connections were closed: the caller still learns it.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    // Esc is not the close button, yet baglantilarKapatildi still reports the closing done by the
    // earlier clicks.
    EXPECT_FALSE(f.kapatIleKapandi());
    EXPECT_TRUE(f.baglantilarKapatildi());
}

TEST(YedekPencereleri, ManualRestorePageReadsTheChosenFileAndResetEmptiesTheList)
{
    QTemporaryDir t;
    const QString bilgiDizini = t.filePath(QStringLiteral("BACKUPINF"));
    // The same information is written both inside the backup folder and in the information
    // directory. The second copy is what gives the restore list its one row.
    const QString klasor = t.filePath(QStringLiteral("Yedek/2024315_97"));
    QDir().mkpath(klasor);
    const QString ibd = klasor + QStringLiteral("/BACKUP_2024315_97.IBD");
    const YedekBilgisi b{ManuelYedekleme, QStringLiteral("15.03.2024"), QStringLiteral("09:07:10"),
                         t.filePath(QStringLiteral("Data")), klasor, {}};
    ASSERT_TRUE(YedekBilgisiYaz(ibd, b));
    ASSERT_TRUE(YedekBilgisiYaz(bilgiDizini + QStringLiteral("/BACKUP_2024315_97.IBD"), b));

    KayitliMesajServisi mesajlar;
    GeciciMesajServisi gecici(mesajlar);
    TGeriYuklemeF f(motorAyarlari(t.filePath(QStringLiteral("Data")), t.filePath(QStringLiteral("Yedek")), bilgiDizini,
                                  {}, {}),
                    {});
    f.show();
    f.bilgiDosyasi()->setText(ibd);
    // bilgiDosyasiniGoster reads the chosen file into the manual page. Field 0 shows the backup
    // type and field 4 the backup folder.
    f.bilgiDosyasiniGoster();
    EXPECT_EQ(f.manuelAlan(0)->text(), ManuelYedekleme);
    EXPECT_EQ(f.manuelAlan(4)->text(), klasor);

    // No backup file next to the information file: told, nothing restored.
    QTest::mouseClick(f.manuelGeriYukleDugmesi(), Qt::LeftButton);
    EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Geri Yüklenecek dosya bulunamadı...")});

    // A path that does not exist empties the fields. The manual restore then complains about the
    // information file instead of the backup file.
    f.bilgiDosyasi()->setText(ibd + QStringLiteral(".yok"));
    f.bilgiDosyasiniGoster();
    EXPECT_TRUE(f.manuelAlan(0)->text().isEmpty());
    QTest::mouseClick(f.manuelGeriYukleDugmesi(), Qt::LeftButton);
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Geri Yükleme için Hedef bilgi dosyası bulunamadı..."));

    ASSERT_EQ(f.liste()->rowCount(), 1);
    // Evet answers the Soru confirmation of the reset button. The reset then deletes the listed
    // file from the information directory but leaves the copy in the backup folder.
    mesajlar.cevapEkle(Dugme::Evet);
    QTest::mouseClick(f.sifirlaDugmesi(), Qt::LeftButton);
    EXPECT_EQ(mesajlar.mesajlar().last().baslik, QStringLiteral("Soru"));
    EXPECT_EQ(f.liste()->rowCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(bilgiDizini + QStringLiteral("/BACKUP_2024315_97.IBD")));
    EXPECT_TRUE(QFileInfo::exists(ibd));
}

TEST(YedekPencereleri, MaintenanceRebuildsEachDatabaseAndKeepsAFailedOneIntact)
{
    LabVeritabani lab;
    denemeSatiriEkle(lab.dental(), QStringLiteral("bakımdan önce"));
    const QStringList dentalOnce = parmakIzi(lab.dental());
    const QStringList dosyaOnce = parmakIzi(lab.dosya());
    const QString alt = lab.klasor() + QStringLiteral("/Eski");
    QDir().mkpath(alt);
    // 16384 bytes of 0x33 under an old extension in a subfolder make a database whose maintenance
    // fails. It must be left byte for byte as it was.
    const QByteArray bozuk(16384, '\x33');
    dosyaYaz(alt + QStringLiteral("/ESKI.GDB"), bozuk);
    // A file of the user's under the name the backup would take.
    dosyaYaz(lab.klasor() + QStringLiteral("/DENTAL.FBK"), "kullanıcının");
    const QString log = lab.klasor() + QStringLiteral("/DBRepair.Log");

    KayitliMesajServisi mesajlar;
    GeciciMesajServisi gecici(mesajlar);
    KayitliDosyaAcici acici;
    GeciciDosyaAcici geciciAcici(acici);
    // Two Evet answers are queued for the first two of the four messages counted below. The last
    // two messages are the warning and the completion note.
    mesajlar.cevapEkle(Dugme::Evet);
    mesajlar.cevapEkle(Dugme::Evet);

    // The window lists three files: the two lab databases and the old file in the subfolder.
    TVeritabaniBakimF f(lab.klasor(), log, BaglantiParametreSatirlari(lab.dental()), QStringLiteral("VELMORIX Kavelmont"),
                        QString());
    f.show();
    ASSERT_EQ(f.dosyalar()->count(), 3);
    QTest::mouseClick(f.baslaDugmesi(), Qt::LeftButton);

    // Each database is rebuilt by a backup and a restore, and keeps the same rows.
    EXPECT_EQ(parmakIzi(lab.dental()), dentalOnce);
    EXPECT_EQ(parmakIzi(lab.dosya()), dosyaOnce);
    EXPECT_TRUE(dosyaBaytlari(alt + QStringLiteral("/ESKI.GDB")) == bozuk);
    EXPECT_EQ(dosyaBaytlari(lab.klasor() + QStringLiteral("/DENTAL.FBK")), QByteArray("kullanıcının"));
    // The log is the only new file in the lab folder. No intermediate backup is left behind, and
    // the user's DENTAL.FBK keeps its own bytes.
    EXPECT_EQ(QDir(lab.klasor()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("DBRepair.Log"), QStringLiteral("DENTAL.FBK"), QStringLiteral("DENTAL.FDB"),
                           QStringLiteral("DOSYA.FDB")}));
    EXPECT_TRUE(QDir(alt).entryList(QDir::Files) == QStringList{QStringLiteral("ESKI.GDB")});
    EXPECT_EQ(f.tamamlanamayanlar(), QStringList{alt + QStringLiteral("/ESKI.GDB")});

    const QString logMetni = QString::fromLatin1(dosyaBaytlari(log));
    // The log gives each database path followed by its backup and restore steps, each on its own
    // CRLF-ended line.
    EXPECT_TRUE(logMetni.startsWith(lab.dentalYolu() + QStringLiteral("\r\nYedekleniyor : OK...\r\nGeri Yukleniyor : OK...\r\n")))
        << logMetni.toStdString();
    EXPECT_TRUE(logMetni.contains(alt + QStringLiteral("/ESKI.GDB\r\nYedekleniyor : ")));

    const QStringList metinler = mesajlar.metinler();
    ASSERT_EQ(metinler.size(), 4);
    EXPECT_EQ(metinler[2], QStringLiteral("Dikkat : Bazı veritabanlarının bakımı tamamlanamadı.\r\n"
                                          "Lütfen yetkili satıcınızla irtibat kurunuz."));
    EXPECT_EQ(metinler[3], QStringLiteral("Veritabanı bakımı işlemi tamamlandı.\r\nBakım log dosyası \"%1\" olarak kaydedildi.")
                               .arg(log));
    // At the end the log is handed once to the file opener, and the window closes itself.
    EXPECT_EQ(acici.acilanlar, QStringList{log});
    EXPECT_FALSE(f.isVisible());
}

TEST(YedekPencereleri, OtoYedekReportsSuccessOrFailureToTheCaller)
{
    LabVeritabani lab;
    QTemporaryDir t;
    TOVIBYedek motor;
    // Only the YedekAyarlari part of the engine is assigned, by slicing through a base reference.
    // The engine's other state stays as constructed.
    static_cast<YedekAyarlari&>(motor) = motorAyarlari(lab.klasor(), t.filePath(QStringLiteral("Yedek")),
                                                       t.filePath(QStringLiteral("BACKUPINF")), {}, {});
    EXPECT_TRUE(motor.OtoYedek());  // closes itself

    // A failed run stays open until the user closes it, and is not a success.
    motor.HedefDizin.clear();
    // OtoYedek waits on a modal window. Every 200 ms this timer looks for the active modal
    // TOtoYedeklemeF and clicks its close button once it appears, which is what lets the failed
    // call return.
    QTimer kapatici;
    bool kapatildi = false;
    QObject::connect(&kapatici, &QTimer::timeout, [&] {
        auto* f = qobject_cast<TOtoYedeklemeF*>(QApplication::activeModalWidget());
        if (f && f->kapatDugmesi()->isVisible()) {
            kapatildi = true;
            f->kapatDugmesi()->click();
        }
    });
    kapatici.start(200);
    EXPECT_FALSE(motor.OtoYedek());
    EXPECT_TRUE(kapatildi);
}
