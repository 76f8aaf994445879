/*
 * Tests EskiVeritabaniTasi, which renames legacy .GDB databases directly in the Data folder to
 * .FDB. Any rename is announced once with UzantiMesaji. When both databases have both forms, the
 * existing .FDB files are kept under an _ESKI_ name stamped with the moment passed in, and a
 * second message lists them. When only one has both forms, that one is not moved: it is written to
 * FDBMessage.Ini, reported with HataMesaji and that list is opened. The call then returns
 * ProgramKapanmali, which BaglantiHazirla passes on as programKapanmali.
 */
#include "ShellTest.h"
#include "shell/Baglanti.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString UzantiMesaji = QStringLiteral(
    "Veri Tabanı Dosyalarınızın uzantıları \".FDB\" olarak Değiştirilecektir !\r\n"
    "Yedekleme Servisi v.b. programlar kullanıyorsanız dosya yollarını kontrol ediniz..");
const QString HataMesaji =
    QStringLiteral("Dikkat : Bazı database dosyalarının uzantıları değiştirilemedi. Lütfen kontrol ediniz.");

}  // namespace

// Fixture with a ready Data folder and a fixed moment an, so the kept file names are predictable.
class EskiVeritabani : public ProgramKlasoruTest {
protected:
    void SetUp() override
    {
        ProgramKlasoruTest::SetUp();
        QDir().mkpath(DataDizini());
    }
    // Names of the plain files directly in Data, sorted by name; subfolders never appear.
    QStringList dosyalar() const { return QDir(DataDizini()).entryList(QDir::Files, QDir::Name); }
    const QDateTime an{QDate(2026, 12, 12), QTime(15, 30)};
};

TEST_F(EskiVeritabani, EskiDosyaYoksaSessiz)
{
    yaz(DataDizini() + "DENTAL.FDB", "ana");
    // Without any .GDB file the call returns Devam, raises no message and leaves the folder
    // unchanged.
    EXPECT_EQ(EskiVeritabaniTasi(an), EskiVeritabaniSonucu::Devam);
    EXPECT_TRUE(mesajlar.mesajlar().isEmpty());
    EXPECT_EQ(dosyalar(), QStringList{"DENTAL.FDB"});
}

TEST_F(EskiVeritabani, IkiEskiDosyaTekMesajla)
{
    yaz(DataDizini() + "DENTAL.GDB", "ana");
    yaz(DataDizini() + "Dosya.gdb", "ek");  // extension in another case
    QDir().mkpath(DataDizini() + "Alt");
    yaz(DataDizini() + "Alt/YEDEK.GDB", "alt");  // subfolders are not touched

    EXPECT_EQ(EskiVeritabaniTasi(an), EskiVeritabaniSonucu::Devam);
    // The extension is matched in any case and replaced by upper-case .FDB, while the base name
    // keeps its case: Dosya.gdb becomes Dosya.FDB with its content.
    EXPECT_EQ(dosyalar(), (QStringList{"DENTAL.FDB", "Dosya.FDB"}));
    EXPECT_EQ(oku(DataDizini() + "DENTAL.FDB"), "ana");
    EXPECT_EQ(oku(DataDizini() + "Dosya.FDB"), "ek");
    // Only the Data folder itself is scanned; a .GDB in a subfolder stays.
    EXPECT_TRUE(QFileInfo::exists(DataDizini() + "Alt/YEDEK.GDB"));
    ASSERT_EQ(mesajlar.mesajlar().size(), 1);
    EXPECT_EQ(mesajlar.mesajlar()[0].baslik, QStringLiteral("Bilgi"));
    EXPECT_EQ(mesajlar.mesajlar()[0].tur, MesajTuru::Bilgi);
    EXPECT_EQ(mesajlar.mesajlar()[0].metin, UzantiMesaji);
    EXPECT_TRUE(acici.acilanlar.isEmpty());
}

TEST_F(EskiVeritabani, IkisiDeVarkenMevcutlarSaklanir)
{
    yaz(DataDizini() + "DENTAL.FDB", "yeni ana");
    yaz(DataDizini() + "DOSYA.FDB", "yeni ek");
    yaz(DataDizini() + "DENTAL.GDB", "eski ana");
    yaz(DataDizini() + "DOSYA.GDB", "eski ek");

    EXPECT_EQ(EskiVeritabaniTasi(an), EskiVeritabaniSonucu::Devam);
    // Each existing .FDB is moved aside to its base name plus _ESKI_ and the moment as year, month
    // and day, underscore, hour and minute. Then the legacy file takes the plain name with its
    // content.
    EXPECT_EQ(dosyalar(),
              (QStringList{"DENTAL.FDB", "DENTAL_ESKI_20261212_1530.FDB", "DOSYA.FDB", "DOSYA_ESKI_20261212_1530.FDB"}));
    EXPECT_EQ(oku(DataDizini() + "DENTAL.FDB"), "eski ana");
    EXPECT_EQ(oku(DataDizini() + "DOSYA.FDB"), "eski ek");
    EXPECT_EQ(oku(DataDizini() + "DENTAL_ESKI_20261212_1530.FDB"), "yeni ana");
    EXPECT_EQ(oku(DataDizini() + "DOSYA_ESKI_20261212_1530.FDB"), "yeni ek");

    ASSERT_EQ(mesajlar.mesajlar().size(), 2);
    EXPECT_EQ(mesajlar.mesajlar()[0].metin, UzantiMesaji);
    const QString& saklandi = mesajlar.mesajlar()[1].metin;
    // The second message lists the full paths of the kept copies.
    EXPECT_TRUE(saklandi.contains(DataDizini() + "DENTAL_ESKI_20261212_1530.FDB")) << saklandi.toStdString();
    EXPECT_TRUE(saklandi.contains(DataDizini() + "DOSYA_ESKI_20261212_1530.FDB")) << saklandi.toStdString();

    // Again within the same minute: the earlier kept files stay as they are.
    yaz(DataDizini() + "DENTAL.GDB", "daha eski ana");
    // A second run in the same minute finds the stamped name taken and adds _2, so the earlier
    // kept copy is not overwritten.
    EXPECT_EQ(EskiVeritabaniTasi(an), EskiVeritabaniSonucu::Devam);
    EXPECT_EQ(oku(DataDizini() + "DENTAL_ESKI_20261212_1530.FDB"), "yeni ana");
    EXPECT_EQ(oku(DataDizini() + "DENTAL_ESKI_20261212_1530_2.FDB"), "eski ana");
    EXPECT_EQ(oku(DataDizini() + "DENTAL.FDB"), "daha eski ana");
}

TEST_F(EskiVeritabani, TasinamayanDosyaListelenirProgramKapanir)
{
    // Only the attachments database has both forms: nothing says the legacy
    // one should win, so it is left for the user and nothing is overwritten.
    yaz(DataDizini() + "DENTAL.GDB", "eski ana");
    yaz(DataDizini() + "DOSYA.GDB", "eski ek");
    yaz(DataDizini() + "dosya.fdb", "yeni ek");

    // DENTAL.GDB is still renamed. DOSYA.GDB stays because dosya.fdb already exists in another
    // case, so no file is overwritten and the program must close.
    EXPECT_EQ(EskiVeritabaniTasi(an), EskiVeritabaniSonucu::ProgramKapanmali);
    EXPECT_EQ(oku(DataDizini() + "DENTAL.FDB"), "eski ana");
    EXPECT_EQ(oku(DataDizini() + "dosya.fdb"), "yeni ek");
    EXPECT_EQ(oku(DataDizini() + "DOSYA.GDB"), "eski ek");
    EXPECT_FALSE(QFileInfo::exists(DataDizini() + "DOSYA.FDB"));

    const QString liste = IniDizini() + "FDBMessage.Ini";
    // FDBMessage.Ini in the ini folder lists each file left behind by full path, one per
    // CRLF-terminated line. It is the only file opened for the user.
    EXPECT_EQ(oku(liste), (DataDizini() + "DOSYA.GDB\r\n").toUtf8());
    ASSERT_EQ(mesajlar.mesajlar().size(), 2);
    EXPECT_EQ(mesajlar.mesajlar()[0].metin, UzantiMesaji);
    EXPECT_EQ(mesajlar.mesajlar()[1].metin, HataMesaji);
    EXPECT_EQ(mesajlar.mesajlar()[1].baslik, QStringLiteral("Bilgi"));
    EXPECT_EQ(acici.acilanlar, QStringList{liste});
}

TEST_F(EskiVeritabani, BaglantiHazirlaKapanmayiBildirir)
{
    yaz(DataDizini() + "DOSYA.GDB", "eski ek");
    yaz(DataDizini() + "DOSYA.FDB", "yeni ek");
    // BaglantiHazirla runs the move first; on ProgramKapanmali it returns programKapanmali with
    // both database names empty, after the failure message.
    const BaglantiAyari b = BaglantiHazirla("", "x", AyarIni{});
    EXPECT_TRUE(b.programKapanmali);
    EXPECT_TRUE(b.dental.database.isEmpty());
    EXPECT_TRUE(b.dosya.database.isEmpty());
    EXPECT_EQ(mesajlar.metinler().back(), HataMesaji);
}
