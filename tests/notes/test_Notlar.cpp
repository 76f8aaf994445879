// Desktop notes: the note file, the editor, loading with a damaged file, and
// the alarm check on an injected clock.
#include "notes/NotDosyasi.h"
#include "notes/ui/OvNot.h"
#include "notes/ui/OvNot2U.h"

#include "data/MesajServisi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the whole file as raw bytes so tests can compare exact on-disk contents. A file that
// cannot be opened gives an empty array rather than failing here.
QByteArray oku(const QString& yol)
{
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Overwrites the file with exactly the given bytes, to plant hand-made or damaged note files. No
// parent folder is created.
void yaz(const QString& yol, const QByteArray& veri)
{
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(veri);
}

TEST(NotDosyasi, YazilirOkunurVeAdlanir)
{
    // The name is the date as yyyyMMdd, an underscore, then hours, minutes, seconds and
    // milliseconds, then the number given. 09:07:04.005 gives "09070405", with 5 ms written as
    // "05", while 13:47:59.123 gives "134759123", so the time part is not fixed width.
    EXPECT_EQ(YeniNotDosyaAdi(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 4, 5)), 4711),
              QStringLiteral("20240305_09070405_4711.INI"));
    EXPECT_EQ(YeniNotDosyaAdi(QDateTime(QDate(2024, 11, 25), QTime(13, 47, 59, 123)), 7),
              QStringLiteral("20241125_134759123_7.INI"));

    QTemporaryDir d;
    // The path points into a subfolder that does not exist yet, so the NotYaz assert also shows
    // that writing creates the missing folder.
    const QString yol = d.filePath(QStringLiteral("alt/20240305_09070405_4711.INI"));
    NotKaydi n;
    n.ust = 40;
    n.sol = 75;
    n.tarihAta(QDate(2024, 3, 5));
    n.saat1 = QStringLiteral("09");
    n.saat2 = QStringLiteral("15");
    n.alarm = false;
    // The text has one CRLF break, one lone LF break and Turkish letters, so both break forms and
    // the code-page conversion are checked.
    n.metin = QStringLiteral("Çağrı'yı ara\r\nölçü: 2. üst\nşimdi");
    ASSERT_TRUE(NotYaz(yol, n));
    // One line per key in code page 1254; the text's line breaks as "^M".
    EXPECT_EQ(oku(yol), QByteArray("D_UST=40\r\nD_SOL=75\r\nD_TARIH=45356\r\nD_SAAT1=09\r\nD_SAAT2=15\r\nD_ALARM=0\r\n"
                                   "D_NOT=\xC7\x61\xF0r\xFD'y\xFD ara^M\xF6l\xE7\xFC: 2. \xFCst^M\xFEimdi\r\nD_GOSTER=-1\r\n"));
    const NotOkuma o = NotOku(yol);
    ASSERT_EQ(o.durum, NotOkumaDurumu::Tamam);
    EXPECT_EQ(o.not_.tarihDegeri(), QDate(2024, 3, 5));
    EXPECT_EQ(o.not_.saatDegeri(), QTime(9, 15));
    // Reading turns every "^M" back into CRLF, so the lone LF written above comes back as CRLF and
    // the text is not byte-identical after a round trip.
    EXPECT_EQ(o.not_.metin, QStringLiteral("Çağrı'yı ara\r\nölçü: 2. üst\r\nşimdi"));
    EXPECT_FALSE(o.not_.alarm);
    EXPECT_EQ(o.not_.ust, 40);

    // Both ways of writing a truth value are read; anything else is the default.
    struct Durum {
        const char* metin;
        bool alarm;
        bool goster;
    };
    // Each case gives raw file content and the flags expected from it. "False"/"true" and the
    // numbers "0"/"-1" are understood; anything else, such as "evet" or "2", gives the default,
    // which is true for both flags here.
    for (const Durum& c : {Durum{"D_ALARM=False\r\nD_GOSTER=true\r\n", false, true},
                           Durum{"D_ALARM=-1\r\nD_GOSTER=0\r\n", true, false},
                           Durum{"D_ALARM=evet\r\nD_GOSTER=2\r\n", true, true}}) {
        yaz(yol, c.metin);
        const NotOkuma b = NotOku(yol);
        EXPECT_EQ(b.not_.alarm, c.alarm) << c.metin;
        EXPECT_EQ(b.not_.goster, c.goster) << c.metin;
        // None of these files has D_SAAT1 or D_SAAT2, so the time falls back to hour 8, minute 0.
        EXPECT_EQ(b.not_.saatDegeri(), QTime(8, 0)) << "missing hour is 8";
    }
    // NotDegerleriYaz rewrites only the keys it is given. The file's other lines stay exactly as
    // they were, even the unreadable "evet" and "2", and a key the file does not yet have is added
    // at the end.
    ASSERT_TRUE(NotDegerleriYaz(yol, {{QStringLiteral("D_UST"), QStringLiteral("5")}}));
    EXPECT_EQ(oku(yol), QByteArray("D_ALARM=evet\r\nD_GOSTER=2\r\nD_UST=5\r\n"));

    // A missing file gets its own state, Yok, apart from Bozuk.
    EXPECT_EQ(NotOku(d.filePath(QStringLiteral("yok.INI"))).durum, NotOkumaDurumu::Yok);
    yaz(yol, QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    // Binary bytes are classed Bozuk, and so is a well-formed INI section that holds none of the
    // note keys.
    EXPECT_EQ(NotOku(yol).durum, NotOkumaDurumu::Bozuk);
    yaz(yol, "[Ayar]\r\nRENK=1\r\n");
    EXPECT_EQ(NotOku(yol).durum, NotOkumaDurumu::Bozuk);
    // Writing values into a file classed as damaged fails rather than appending keys to it.
    EXPECT_FALSE(NotDegerleriYaz(yol, {{QStringLiteral("D_UST"), QStringLiteral("5")}}));
}

class NotlarTest : public ::testing::Test {
protected:
    // servis is built over mesajlar, and the tests read every message the code shows from
    // mesajlar.metinler().
    NotlarTest() : servis(mesajlar)
    {
        notlar.NotDizini = dizin.path();
        // The clock and the sound are injected. AlarmKontrol sees whatever time a test puts in
        // simdi, and each sound only bumps ses, so alarms are tested without waiting or audio.
        notlar.saat = [this] { return simdi; };
        notlar.sesCal = [this] { ++ses; };
    }
    // Writes a note file named after its text, with hour and minute formatted as two digits. The
    // text also serves as the lookup key for pencere.
    QString notYaz(const QString& ad, QDate tarih, QTime saat, bool alarm, bool goster = true, int ust = 0, int sol = 0)
    {
        NotKaydi n;
        n.tarihAta(tarih);
        n.saat1 = saat.toString(QStringLiteral("HH"));
        n.saat2 = saat.toString(QStringLiteral("mm"));
        n.alarm = alarm;
        n.goster = goster;
        n.ust = ust;
        n.sol = sol;
        n.metin = ad;
        const QString yol = QDir(dizin.path()).filePath(ad + QStringLiteral(".INI"));
        EXPECT_TRUE(NotYaz(yol, n));
        return yol;
    }
    // Returns the first loaded window whose note text matches, or nullptr when none does.
    TOvNot1F* pencere(const QString& metin)
    {
        for (TOvNot1F* p : notlar.notlar())
            if (p->kayit().metin == metin)
                return p;
        return nullptr;
    }

    QTemporaryDir dizin;
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi servis;
    TOvNot notlar;
    QDateTime simdi;
    int ses = 0;
};

TEST_F(NotlarTest, AlarmZamanindaCalarDurdurulanaKadar)
{
    const QDate gun(2026, 3, 5);
    notYaz(QStringLiteral("A"), gun, QTime(10, 30), true);
    notYaz(QStringLiteral("B"), gun.addDays(-3), QTime(9, 0), false);  // alarm off: never rings
    // C is due yesterday at 23:55 and is written hidden, so it is already overdue when the checks
    // begin.
    const QString c = notYaz(QStringLiteral("C"), gun.addDays(-1), QTime(23, 55), true, false);  // hidden, overdue
    notlar.NotlariYukle();
    ASSERT_EQ(notlar.notlar().size(), 3);
    EXPECT_TRUE(pencere(QStringLiteral("C"))->isHidden());

    // While no session is open nothing rings.
    simdi = QDateTime(gun, QTime(11, 0));
    notlar.oturumAcik = [] { return false; };
    // AlarmKontrol returns how many notes are ringing. With no session open it returns 0 even
    // though C is overdue.
    EXPECT_EQ(notlar.AlarmKontrol(), 0);
    notlar.oturumAcik = [] { return true; };

    // Yesterday's late note rings this morning; A waits for its time.
    simdi = QDateTime(gun, QTime(10, 29, 59));
    // At 10:29:59 C is due but A, due at 10:30, is not yet, so one note rings and one sound plays.
    EXPECT_EQ(notlar.AlarmKontrol(), 1);
    EXPECT_EQ(ses, 1);
    EXPECT_FALSE(pencere(QStringLiteral("C"))->isHidden());
    EXPECT_TRUE(pencere(QStringLiteral("C"))->caliyor());
    // Ringing brings the hidden note up and writes it to its file as shown (-1), so it stays
    // visible after a reload.
    EXPECT_TRUE(oku(c).contains("D_GOSTER=-1\r\n"));
    EXPECT_FALSE(pencere(QStringLiteral("A"))->caliyor());

    // At its time A rings too, again at every check; one sound per check.
    simdi = QDateTime(gun, QTime(10, 30));
    // Both notes are due now and the count is 2, but ses rose by only one: a check plays a single
    // sound however many notes ring. C keeps ringing because its alarm is still on.
    EXPECT_EQ(notlar.AlarmKontrol(), 2);
    EXPECT_EQ(ses, 2);
    EXPECT_TRUE(pencere(QStringLiteral("A"))->caliyor());
    EXPECT_FALSE(pencere(QStringLiteral("B"))->caliyor());

    // Stopping C writes its alarm off; only A rings afterwards.
    notlar.AlarmDurdur(pencere(QStringLiteral("C")));
    // Stopping writes D_ALARM=False to the file at once, and that is what keeps C quiet after the
    // reload below.
    EXPECT_TRUE(oku(c).contains("D_ALARM=False\r\n"));
    EXPECT_FALSE(pencere(QStringLiteral("C"))->caliyor());
    EXPECT_EQ(notlar.AlarmKontrol(), 1);

    // After a restart C stays quiet.
    notlar.NotlariYukle();
    EXPECT_EQ(notlar.AlarmKontrol(), 1);
    EXPECT_TRUE(pencere(QStringLiteral("A"))->caliyor());
    EXPECT_TRUE(mesajlar.metinler().isEmpty());
}

TEST_F(NotlarTest, EditorKaydederYuklemeBozukDosyayiBildirir)
{
    const QString yol = QDir(dizin.path()).filePath(QStringLiteral("20260305_101010100_1.INI"));
    {
        // The editor lives in a block so it is destroyed before the notes are loaded from the file
        // it saved.
        TOvNot2F editor(yol, true);
        EXPECT_TRUE(editor.Gorunsun->isHidden());
        EXPECT_EQ(editor.Saat1->currentText(), QStringLiteral("08"));
        editor.Saat1->setCurrentText(QStringLiteral("25"));
        // Hour "25" is typed into the combo box. The save is refused with the invalid-hour message
        // and no file is created.
        EXPECT_FALSE(editor.KaydetClick());
        EXPECT_EQ(mesajlar.metinler(), QStringList{QStringLiteral("Gecersiz saat girdiniz.")});
        EXPECT_FALSE(QFile::exists(yol));
        editor.Tarih->setDate(QDate(2026, 3, 5));
        editor.Saat1->setCurrentIndex(editor.Saat1->findText(QStringLiteral("14")));
        editor.Saat2->setCurrentIndex(editor.Saat2->findText(QStringLiteral("45")));
        editor.Alarm->setChecked(true);
        editor.Hatirlatma->setPlainText(QStringLiteral("Prova: Dt. Şükrü\nikinci satır"));
        ASSERT_TRUE(editor.KaydetClick());
    }
    // A note saved off the bottom-right of a larger screen comes back inside this one.
    ASSERT_TRUE(NotDegerleriYaz(yol, {{QStringLiteral("D_UST"), QStringLiteral("5000")},
                                      {QStringLiteral("D_SOL"), QStringLiteral("6000")}}));
    const QString bozuk = QDir(dizin.path()).filePath(QStringLiteral("20260101_000000000_2.INI"));
    yaz(bozuk, QByteArray("\0\0\xFF\xFE garbage", 14));
    // The SMS templates kept in the same folder are neither a note nor a damaged one.
    yaz(QDir(dizin.path()).filePath(QStringLiteral("SmsSablon.ini")),
        QByteArray("SAYIN #1 #2, ISINIZ HAZIRDIR.\r\n"));
    mesajlar.temizle();
    notlar.NotlariYukle();
    // Of the three files in the folder, only the saved note loads. The damaged one is reported and
    // skipped, and SmsSablon.ini is passed over without a message.
    ASSERT_EQ(notlar.notlar().size(), 1);
    TOvNot1F* p = notlar.notlar().first();
    EXPECT_EQ(p->TarihLabel->text(), QStringLiteral("Tarih : 05.03.2026"));
    // The time label shows seconds even though only hour and minute are stored.
    EXPECT_EQ(p->SaatLabel->text(), QStringLiteral("Saat : 14:45:00"));
    // The LF typed into the editor comes back as CRLF after the file round trip.
    EXPECT_EQ(p->NotLabel->text(), QStringLiteral("Prova: Dt. Şükrü\r\nikinci satır"));
    EXPECT_TRUE(p->alarmAcik());
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    // An off-screen position is pulled back to the bottom-right corner with a 5-pixel margin. On a
    // 1920×1080 screen, a 300×200 window lands at (1615, 875).
    EXPECT_EQ(p->pos(), QPoint(ekran.width() - p->width() - 5, ekran.height() - p->height() - 5));
    // The damaged file is named to the user and left where it is.
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_TRUE(mesajlar.metinler().first().contains(QStringLiteral("20260101_000000000_2.INI")));
    EXPECT_FALSE(mesajlar.metinler().first().contains(QStringLiteral("SmsSablon.ini")));
    EXPECT_TRUE(QFile::exists(bozuk));

    // Positions are stored on closing; hide-all writes D_GOSTER.
    p->move(30, 40);
    // TumNotlariKaydet stores each window's position: y 40 goes to D_UST and x 30 to D_SOL.
    notlar.TumNotlariKaydet();
    notlar.NotlariGizle();
    const NotOkuma o = NotOku(yol);
    EXPECT_EQ(o.not_.ust, 40);
    EXPECT_EQ(o.not_.sol, 30);
    EXPECT_FALSE(o.not_.goster);
    EXPECT_TRUE(p->isHidden());

    // Stopping the alarm of a note whose file was deleted says so.
    QFile::remove(yol);
    mesajlar.temizle();
    // The window still exists after its file is removed. Stopping its alarm reports NotDosyasiYok
    // instead of recreating the file.
    notlar.AlarmDurdur(p);
    EXPECT_EQ(mesajlar.metinler(), QStringList{NotDosyasiYok});
}

}  // namespace
