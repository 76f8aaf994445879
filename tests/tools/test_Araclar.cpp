// The tools menu: its two record files, the menu built from them, the editor
// and starting the entries' programs.
#include "tools/AraclarDosyasi.h"
#include "tools/K_OvAracEkleU.h"
#include "tools/K_OvAracMenuU.h"
#include "tools/OvAraclar.h"

#include "components/edits/ResimListesi.h"
#include "data/Dizinler.h"
#include "data/MesajServisi.h"
#include "support/PencereBekle.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets its own program folder, so both record files under its Ini folder start out
// absent. The menu begins with the editor entry and a separator, and the tools are added after
// them.
class AraclarTest : public ::testing::Test {
protected:
    AraclarTest()
    {
        ProgramDiziniAyarla(klasor.path());
        araclar.MenuItem = &menu;
        araclar.ImageList = &resimler;
        araclar.SbtFileName = IniDizini() + AraclarSabitDosyaAdi;
        araclar.TnmFileName = IniDizini() + AraclarTanimDosyaAdi;
        menu.addAction(QStringLiteral("Araçlar Menüsünü &Düzenle"));
        menu.addSeparator();
    }
    ~AraclarTest() override { ProgramDiziniAyarla(QString()); }

    // Lists the menu entries as a user reads them: separators as "-", with the accelerator '&'
    // removed.
    QStringList menuYazilari() const
    {
        QStringList s;
        for (QAction* a : menu.actions())
            s << (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove(QLatin1Char('&')));
        return s;
    }
    // A program that writes its name into a file beside it, to see it ran.
    QString programYaz(const QString& ad)
    {
        // The script writes a marker file named after itself plus ".iz", so the test can poll for
        // that file to learn that the detached start really ran. Owner execute permission lets it
        // be started at all.
        const QString yol = klasor.filePath(ad);
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\necho calisti > \"$0.iz\"\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return yol;
    }

    QTemporaryDir klasor;
    QMenu menu;
    ResimListesi resimler;
    TOvAraclar araclar;
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi servis{mesajlar};
};

TEST(AraclarDosyasi, KayitDuzeniKesmeVeGeriOkuma)
{
    TAraclarItem oge{QString(120, QLatin1Char('a')) + QStringLiteral("ş"), QStringLiteral("İpucu ğ"), 7,
                     QStringLiteral("Ctrl+Shift+K"), QStringLiteral("/usr/bin/çizim")};
    const QByteArray k = AraclarKaydi(oge);
    // Each record is a fixed 380 bytes. The caption is length-prefixed at 0 with room for 100
    // characters, the hint has its length at 101, a 4-byte little-endian image index sits at 204,
    // the shortcut has its length at 208 and the file name at 229.
    ASSERT_EQ(k.size(), 380);
    EXPECT_EQ(quint8(k.at(0)), 100) << "a caption of 120 characters is stored as its first 100";
    EXPECT_EQ(k.mid(1, 100), QByteArray(100, 'a'));
    EXPECT_EQ(quint8(k.at(101)), 7);
    EXPECT_EQ(k.mid(102, 7), QByteArray("\xDDpucu \xF0"));  // code page 1254
    EXPECT_EQ(k.mid(204, 4), QByteArray("\x07\x00\x00\x00", 4));
    EXPECT_EQ(quint8(k.at(208)), 12);
    EXPECT_EQ(k.mid(209, 12), QByteArray("Ctrl+Shift+K"));
    EXPECT_EQ(quint8(k.at(229)), 14);
    EXPECT_EQ(k.mid(230, 14), QByteArray("/usr/bin/\xE7izim"));
    // An image index of -1 is stored as four 0xFF bytes, its two's-complement form.
    EXPECT_EQ(AraclarKaydi({QString(), QString(), -1, QString(), QString()}).mid(204, 4), QByteArray(4, '\xFF'));

    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("Ini/AraclarTanim.Ini"));
    TAraclarItem ikinci{QStringLiteral("Hesap"), QString(), -1, QStringLiteral("F9"), QStringLiteral("/bin/true")};
    ASSERT_TRUE(AraclarDosyasiYaz(yol, {oge, ikinci}));
    const QList<TAraclarItem> okunan = AraclarDosyasiOku(yol);
    ASSERT_EQ(okunan.size(), 2);
    // Reading back gives the caption cut to its 100 stored characters; every other field comes
    // back unchanged.
    TAraclarItem kesik = oge;
    kesik.Caption = QString(100, QLatin1Char('a'));
    EXPECT_EQ(okunan[0], kesik);
    EXPECT_EQ(okunan[1], ikinci);
}

TEST(AraclarDosyasi, SonunaKadarOkunamayanDosyaSilinirOkunanKalir)
{
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("AraclarTanim.Ini"));
    const TAraclarItem a{QStringLiteral("A"), {}, -1, QStringLiteral("F2"), QStringLiteral("/bin/a")};
    const TAraclarItem b{QStringLiteral("B"), {}, -1, QStringLiteral("F3"), QStringLiteral("/bin/b")};
    struct Durum {
        const char* ne;
        QByteArray icerik;
    };
    // A length byte of 21 in a 20-character field makes this record unreadable even though the
    // file has the right size.
    QByteArray bozukUzunluk = AraclarKaydi(b);
    bozukUzunluk[208] = char(21);  // beyond the shortcut's 20 characters
    const Durum durumlar[] = {
        {"cut-off second record", AraclarKaydi(a) + AraclarKaydi(b).left(200)},
        {"length byte beyond its field", AraclarKaydi(a) + bozukUzunluk},
    };
    // In both cases the record read before the fault is kept and the file is deleted, so the final
    // read of a missing file returns an empty list.
    for (const Durum& dr : durumlar) {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dr.icerik);
        f.close();
        const QList<TAraclarItem> okunan = AraclarDosyasiOku(yol);
        EXPECT_EQ(okunan, QList<TAraclarItem>{a}) << dr.ne;
        EXPECT_FALSE(QFile::exists(yol)) << dr.ne;
    }
    EXPECT_TRUE(AraclarDosyasiOku(yol).isEmpty());
}

TEST_F(AraclarTest, YeniIstasyondaUcSabitOgeAyracsiz)
{
    // With no record files yet, loading adds just the three fixed tools and no separator, because
    // there are no workstation entries.
    araclar.AraclarYukle();
    EXPECT_EQ(menuYazilari(), (QStringList{QStringLiteral("Araçlar Menüsünü Düzenle"), QStringLiteral("-"),
                                           QStringLiteral("VELMORIX Sözlük"), QStringLiteral("VELMORIX Saat"),
                                           QStringLiteral("Hesap Makinesi")}));
    // eklenenler holds only the actions the tools added, so index 2 is the third fixed tool, the
    // one bound to F12.
    EXPECT_EQ(araclar.eklenenler().at(2)->objectName(), QStringLiteral("AraclarSabit2"));
    EXPECT_EQ(araclar.eklenenler().at(2)->shortcut(), QKeySequence(Qt::Key_F12));
    // rebuilding does not add them twice
    araclar.AraclarYukle();
    EXPECT_EQ(menu.actions().size(), 5);
}

TEST_F(AraclarTest, TanimKaydedilirGosterilirCalistirilir)
{
    const QString program = programYaz(QStringLiteral("cizim"));
    int tiklanan = -1;
    // Clicking a workstation entry reports its index through OnTnmClick; this handler also starts
    // the entry.
    araclar.OnTnmClick = [&](int sira) {
        tiklanan = sira;
        AracTanimCalistir(araclar.Tanimlar.value(sira));
    };

    // "Ekle" in the editor, then "Tamam" in the entry window
    pencereGelince<TK_OvAracMenuF>([&](TK_OvAracMenuF* editor) {
        // pencereGelince only queues a check on the event loop, so each answer is registered
        // before the call that opens its modal window: this one before EkleBtn, the editor's
        // before MenuDuzenle.
        pencereGelince<TK_OvAracEkleF>([&](TK_OvAracEkleF* giris) {
            giris->dosyaSecildi(program);
            EXPECT_EQ(giris->ProgramAdi->text(), QStringLiteral("cizim"));
            giris->ProgramAdi->setText(QStringLiteral("Çizim Programı"));
            giris->Kisayol->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_J));
            giris->TamamBtn->click();
        });
        editor->EkleBtn->click();
        // The three fixed entries plus the new one.
        EXPECT_EQ(editor->Liste->count(), 4);
        EXPECT_TRUE(editor->KaldirBtn->isEnabled()) << "the new workstation entry is selected";
        editor->Liste->setCurrentRow(0);
        EXPECT_FALSE(editor->KaldirBtn->isEnabled()) << "a fixed entry cannot be removed";
        editor->KapatBtn->click();
    });
    ASSERT_TRUE(araclar.MenuDuzenle());
    // Closing the editor wrote both record files: one workstation entry and the three fixed ones.
    ASSERT_EQ(AraclarDosyasiOku(araclar.TnmFileName).size(), 1);
    ASSERT_EQ(AraclarDosyasiOku(araclar.SbtFileName).size(), 3);

    // a new start of the program reads it back
    TOvAraclar yeniden;
    QMenu menu2;
    yeniden.MenuItem = &menu2;
    yeniden.SbtFileName = araclar.SbtFileName;
    yeniden.TnmFileName = araclar.TnmFileName;
    yeniden.AraclarYukle();
    // menu2 has no editor entry, so its five actions are the three fixed tools, a separator, then
    // the workstation entry.
    ASSERT_EQ(menu2.actions().size(), 5);
    EXPECT_TRUE(menu2.actions().at(3)->isSeparator());
    QAction* tanim = menu2.actions().at(4);
    EXPECT_EQ(tanim->objectName(), QStringLiteral("AraclarTanim0"));
    EXPECT_EQ(QString(tanim->text()).remove(QLatin1Char('&')), QStringLiteral("Çizim Programı"));
    EXPECT_EQ(tanim->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    EXPECT_FALSE(tanim->icon().isNull()) << "the program's icon";

    // clicking starts it, detached
    araclar.eklenenler().last()->trigger();
    EXPECT_EQ(tiklanan, 0);
    QElapsedTimer t;
    t.start();
    // Polls for up to ten seconds in 50 ms waits, with events processed, because the started
    // program runs detached and finishes on its own.
    while (!QFile::exists(program + QStringLiteral(".iz")) && t.elapsed() < 10000)
        QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(program + QStringLiteral(".iz")));
    EXPECT_TRUE(mesajlar.metinler().isEmpty()) << mesajlar.metinler().join('|').toStdString();

    // the program removed: the entry stays without a picture and says so when clicked
    QFile::remove(program);
    // Reloading after the program is removed keeps the entry but without an icon.
    araclar.AraclarYukle();
    QAction* kalan = araclar.eklenenler().last();
    EXPECT_TRUE(kalan->icon().isNull());
    kalan->trigger();
    EXPECT_EQ(mesajlar.metinler(), QStringList{program + QStringLiteral(" dosyasi bulunamadi.")});
}

TEST_F(AraclarTest, SabitKisayolDegisirKaliciOlurBaslikDegismez)
{
    pencereGelince<TK_OvAracMenuF>([&](TK_OvAracMenuF* editor) {
        editor->Liste->setCurrentRow(0);
        pencereGelince<TK_OvAracEkleF>([&](TK_OvAracEkleF* giris) {
            // A fixed entry's name is read-only in the entry window; only its shortcut can change.
            EXPECT_TRUE(giris->ProgramAdi->isReadOnly());
            giris->Kisayol->setKeySequence(QKeySequence(Qt::SHIFT | Qt::Key_F10));
            giris->TamamBtn->click();
        });
        editor->DuzenleBtn->click();
        editor->KapatBtn->click();
    });
    araclar.MenuDuzenle();
    EXPECT_EQ(araclar.eklenenler().at(0)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F10))
        << "takes effect as soon as the editor closes";
    TOvAraclar yeniden;
    yeniden.SbtFileName = araclar.SbtFileName;
    yeniden.AraclarYukle();
    // A fresh load from the fixed-tools file alone sees the new shortcut in text form and the
    // unchanged caption.
    EXPECT_EQ(yeniden.Sabitler.at(0).ShortCut, QStringLiteral("Shift+F10"));
    EXPECT_EQ(yeniden.Sabitler.at(0).Caption, QStringLiteral("VELMORIX Sözlük"));

    // a missing fixed tool says where to install it from
    yeniden.OnSbtClick(0);
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_EQ(mesajlar.metinler().first(),
              yeniden.Sabitler.at(0).FileName + QStringLiteral(" dosyasi bulunamadi.\r\n"
                                                              "Bu programi internet sitemizdeki Araclar bolumunden veya\r\n"
                                                              "VELMORIX CD sindeki OV_ARAC klasorinden kurabilirsiniz."));
}

TEST_F(AraclarTest, EditorMesajlariVeKaldirma)
{
    // Two workstation entries pointing to files that do not exist. The editor lists them after the
    // three fixed entries, so row 3 is "Bir".
    araclar.Tanimlar = {{QStringLiteral("Bir"), {}, -1, {}, QStringLiteral("/yok/bir")},
                        {QStringLiteral("Iki"), {}, -1, {}, QStringLiteral("/yok/iki")}};
    TK_OvAracMenuF editor(araclar.Sabitler, araclar.Tanimlar);
    editor.show();
    // Duzenle with nothing selected only asks for a selection.
    editor.Duzenle();
    EXPECT_EQ(mesajlar.metinler().value(0), QStringLiteral("Düzenlenecek elemanı seçiniz."));

    editor.Liste->setCurrentRow(3);
    // The queued "Hayir" answer declines the confirmation, so nothing is removed; the next click
    // is answered "Evet".
    mesajlar.cevapEkle(Dugme::Hayir);
    editor.KaldirBtn->click();
    ASSERT_EQ(mesajlar.mesajlar().size(), 2);
    EXPECT_EQ(mesajlar.mesajlar().at(1).metin, QStringLiteral("Bir menusunu silmek istiyor musunuz?"));
    EXPECT_EQ(mesajlar.mesajlar().at(1).baslik, QStringLiteral("Onay"));
    EXPECT_EQ(mesajlar.mesajlar().at(1).varsayilan, Dugme::Hayir);
    EXPECT_EQ(araclar.Tanimlar.size(), 2);
    mesajlar.cevapEkle(Dugme::Evet);
    editor.KaldirBtn->click();
    ASSERT_EQ(araclar.Tanimlar.size(), 1);
    EXPECT_EQ(araclar.Tanimlar.at(0).Caption, QStringLiteral("Iki"));
    // Four rows remain: the three fixed entries and "Iki".
    EXPECT_EQ(editor.Liste->count(), 4);

    // an entry without a name changes nothing
    TAraclarItem oge = araclar.Tanimlar.at(0);
    // Works on a copy; Tamam refuses an empty name, so oge keeps its old values and the window
    // stays open.
    TK_OvAracEkleF giris(oge, false);
    giris.show();
    giris.ProgramAdi->clear();
    giris.ProgramYolu->setText(QStringLiteral("/baska"));
    EXPECT_FALSE(giris.Tamam());
    EXPECT_EQ(mesajlar.metinler().last(), QStringLiteral("Program Adını girmelisiniz."));
    EXPECT_EQ(oge, araclar.Tanimlar.at(0));
    EXPECT_TRUE(giris.isVisible());
}

}  // namespace
