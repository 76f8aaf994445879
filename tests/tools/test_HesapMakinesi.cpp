// The pocket calculator: its arithmetic, display form and error state, and the
// window's keys, buttons, clipboard and hint line.
#include "tools/HesapMakinesi.h"
#include "tools/OvCalcMainU.h"

#include "data/MesajServisi.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Feeds a key string to the engine: digits, ",", operators, "=" for Enter,
// "E" for Esc, "@" for the root, "<" for Backspace.
void bas(THesapMakinesi& m, const QString& tuslar)
{
    for (QChar c : tuslar) {
        if (c.isDigit())
            m.rakam(c.digitValue());
        else if (c == QLatin1Char(','))
            m.virgul();
        else if (c == QLatin1Char('E'))
            m.esc();
        else if (c == QLatin1Char('@'))
            m.karekok();
        else if (c == QLatin1Char('<'))
            m.geriSil();
        else if (c != QLatin1Char(' '))
            m.islem(c);
    }
}

// The cases cover the grouping edges: 100 stays ungrouped while 1000 gets one dot, a leading minus
// stays outside the groups, digits after the comma are never grouped (0,000123 and -1.234,56789),
// and a trailing comma is kept.
TEST(HesapGosterimi, BinlerNoktaylaAyrilirIsaretVeKesirKorunur)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {"1234567", "1.234.567"}, {"-123", "-123"},     {"1234,5", "1.234,5"}, {"0", "0"},
        {"-123456", "-123.456"},  {"100", "100"},       {"1000", "1.000"},     {"0,000123", "0,000123"},
        {"12,", "12,"},           {"-1234,56789", "-1.234,56789"},
    };
    for (const auto& [sayi, beklenen] : durumlar)
        EXPECT_EQ(HesapGosterimi(QString::fromLatin1(sayi)), QString::fromLatin1(beklenen)) << sayi;
}

TEST(HesapMakinesi, IslemlerSonucVeSeridi)
{
    struct Durum {
        const char* tuslar;
        const char* ekran;
        const char* sonSerit;
    };
    // Percent depends on the pending operator: with + or - it is that share of the first operand
    // (10% of 200 is 20, so 200 - 20 = 180), and the tape shows the computed amount; with * it
    // becomes the factor 0,1, so 50 * 0,1 = 5.
    const Durum durumlar[] = {
        // ten per cent of 100 added to 100, the tape shows the addition
        {"100+10%", "110", "100 + 10 = 110"},
        {"200-10%", "180", "200 - 20 = 180"},
        {"50*10%", "5", "50 * 0,1 = 5"},
        {"7+8=", "15", "7 + 8 = 15"},
        {"1000*1000=", "1.000.000", "1.000 * 1.000 = 1.000.000"},
        {"10/4=", "2,5", "10 / 4 = 2,5"},
        {"2,5*2,5=", "6,25", "2,5 * 2,5 = 6,25"},
        // chained operations: each operator finishes the pending one
        {"2+3*4=", "20", "5 * 4 = 20"},
        // a second operator only replaces the pending one
        {"9+-4=", "5", "9 - 4 = 5"},
        {"1/3=", "0,3333333333333", "1 / 3 = 0,3333333333333"},
        {"0-5=", "-5", "0 - 5 = -5"},
        {"16@", "4", ""},
        {"123<", "12", ""},
        {"5<", "0", ""},
        {"1,2,3", "1,23", ""},
    };
    // A fresh engine per case, so no display, pending operator or tape carries over between rows.
    for (const Durum& d : durumlar) {
        THesapMakinesi m;
        bas(m, QString::fromLatin1(d.tuslar));
        EXPECT_EQ(m.gosterim(), QString::fromLatin1(d.ekran)) << d.tuslar;
        // value() gives an empty string when the tape is empty, so the rows expecting "" check
        // that root, Backspace and comma write no tape line. "5<" falls back to "0", and in
        // "1,2,3" the second comma is ignored.
        EXPECT_EQ(m.serit().value(m.serit().size() - 1), QString::fromLatin1(d.sonSerit)) << d.tuslar;
    }
}

TEST(HesapMakinesi, SifiraBolmeHataVerirYalnizEscSurdurur)
{
    THesapMakinesi m;
    bas(m, QStringLiteral("12/0="));
    EXPECT_EQ(m.gosterim(), QStringLiteral("Hata"));
    EXPECT_EQ(m.durum(), THesapMakinesi::Hata);
    // In the error state every other key is ignored: operators, comma, Backspace, root, and memory
    // add and recall, so the display stays "Hata" and memory stays 0.
    bas(m, QStringLiteral("5+,<@"));
    m.hafizayaEkle();
    m.hafizayiGetir();
    EXPECT_EQ(m.gosterim(), QStringLiteral("Hata"));
    EXPECT_EQ(m.hafiza(), 0.0);
    // The return value of esc() says whether the window should close; here it only leaves the
    // error state.
    EXPECT_FALSE(m.esc()) << "Esc in the error state resets and keeps the window";
    EXPECT_EQ(m.gosterim(), QStringLiteral("0"));
    bas(m, QStringLiteral("3+4="));
    EXPECT_EQ(m.gosterim(), QStringLiteral("7"));
    EXPECT_EQ(m.serit(), QStringList{QStringLiteral("3 + 4 = 7")}) << "the reset emptied the tape";
    // After sifirla() the display is "0", so the next esc() asks to close.
    m.sifirla();
    EXPECT_TRUE(m.esc()) << "Esc on \"0\" closes";

    THesapMakinesi kok;
    // 0 - 9 gives -9, and the root of -9 goes to the error state.
    bas(kok, QStringLiteral("0-9=@"));
    EXPECT_EQ(kok.gosterim(), QStringLiteral("Hata")) << "no root of a negative number";
}

TEST(HesapMakinesi, SayiOnBesHanedeDururUzunSonuclarSigdirilir)
{
    THesapMakinesi m;
    // Twenty digits are typed, but entry stops at fifteen: 123456789012345 is kept and the rest
    // are dropped.
    bas(m, QStringLiteral("12345678901234567890"));
    EXPECT_EQ(m.sayi(), QStringLiteral("123456789012345"));
    // 123456789012345 * 1000000 is about 1.2e20 and has too many digits, so it is written in E
    // form; the 1e12 tolerance allows for the digits lost in that form.
    bas(m, QStringLiteral("*1000000="));
    EXPECT_LE(m.sayi().size(), THesapMakinesi::EnUzunSayi);
    EXPECT_TRUE(m.sayi().contains(QLatin1Char('E'))) << m.sayi().toStdString();
    EXPECT_NEAR(THesapMakinesi::deger(m.sayi()), 123456789012345e6, 1e12);
    // the exponent number is shown as it stands and goes on computing
    EXPECT_EQ(m.gosterim(), m.sayi());
    // Dividing back lands within 1e5 of the entered number, which shows deger() reads the E form
    // back as a value.
    bas(m, QStringLiteral("/1000000="));
    EXPECT_NEAR(THesapMakinesi::deger(m.sayi()), 123456789012345.0, 1e5);
    // -2/3 is rounded to fifteen characters including sign and "0,", with the last digit rounded
    // up; 1e-20 gets the E form instead of a run of zeros.
    EXPECT_EQ(THesapMakinesi::metin(-2.0 / 3), QStringLiteral("-0,666666666667"));
    EXPECT_EQ(THesapMakinesi::metin(1e-20), QStringLiteral("1E-20"));
}

TEST(HesapMakinesi, Hafiza)
{
    THesapMakinesi m;
    bas(m, QStringLiteral("25"));
    m.hafizayaEkle();
    EXPECT_TRUE(m.hafizaGosteriliyor());
    // "E" clears the display but not memory. Memory goes 25 - 5 = 20, and recall makes 20 the
    // second operand, so the tape reads 5 + 20 = 25.
    bas(m, QStringLiteral("E5"));
    m.hafizadanCikar();
    bas(m, QStringLiteral("+"));
    m.hafizayiGetir();
    bas(m, QStringLiteral("="));
    EXPECT_EQ(m.gosterim(), QStringLiteral("25"));
    EXPECT_EQ(m.serit().last(), QStringLiteral("5 + 20 = 25"));
    m.hafizayiSil();
    EXPECT_FALSE(m.hafizaGosteriliyor());
    EXPECT_EQ(m.hafiza(), 0.0);
}

TEST(HesapMakinesiPenceresi, TuslarDugmelerPanoVeIpucu)
{
    TOvCalcMainF p;
    p.show();
    // The display text is padded, hence trimmed() before each comparison.
    QTest::keyClicks(&p, QStringLiteral("1234"));
    EXPECT_EQ(p.Ekran->text().trimmed(), QStringLiteral("1.234"));
    QTest::keyClick(&p, Qt::Key_Plus);
    // The 00 button on a fresh operand adds nothing, so the operand is 5 and the tape shows "+ 5".
    p.dugme(QStringLiteral("CiftSifirBtn"))->click();
    p.dugme(QStringLiteral("BesBtn"))->click();
    QTest::keyClick(&p, Qt::Key_Return);
    EXPECT_EQ(p.Ekran->text().trimmed(), QStringLiteral("1.239"));
    // Return puts the result on the clipboard without thousands dots.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1239"));
    ASSERT_EQ(p.Serit->count(), 1);
    EXPECT_EQ(p.Serit->item(0)->text(), QStringLiteral("1.234 + 5 = 1.239"));

    QTest::keyClick(&p, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(p.HafizaLabel->text(), QStringLiteral("Memory"));
    // Shift+Delete resets the display and empties the tape but keeps memory, which Ctrl+G then
    // recalls as 1.239.
    QTest::keyClick(&p, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(p.Ekran->text().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(p.Serit->count(), 0);
    QTest::keyClick(&p, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(p.Ekran->text().trimmed(), QStringLiteral("1.239"));

    // the hint line shows the button under the mouse
    QEvent giris(QEvent::Enter);
    // Sending QEvent::Enter straight to the button runs its hover handling without moving the real
    // cursor.
    QApplication::sendEvent(p.dugme(QStringLiteral("KarekokBtn")), &giris);
    EXPECT_EQ(p.IpucuLabel->text(), QStringLiteral("Karekök (@)"));

    // Esc: first resets, then closes
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.Ekran->text().trimmed(), QStringLiteral("0"));
    // The first Esc reset the display to "0", so this second Esc closes the window.
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
}

TEST(HesapMakinesiPenceresi, KapatmaSorusuVeTekPencere)
{
    // Questions go to mesajlar, which records each text and answers with the buttons queued by
    // cevapEkle().
    KayitliMesajServisi mesajlar;
    GeciciMesajServisi servis(mesajlar);
    TOvCalc calc;
    // With CloseDialog set, Esc on a "0" display asks before closing.
    calc.CloseDialog = true;
    calc.CalcCaption = QStringLiteral("VELMORIX");
    TOvCalcMainF* p = calc.Execute();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->BaslikLabel->text(), QStringLiteral("VELMORIX"));
    EXPECT_EQ(calc.Execute(), p) << "opening it again brings the same window forward";

    // Answering Iptal keeps the window open; the second Esc, answered with Tamam, closes it.
    mesajlar.cevapEkle(Dugme::Iptal);
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_TRUE(p->isVisible());
    ASSERT_EQ(mesajlar.metinler().size(), 1);
    EXPECT_EQ(mesajlar.metinler().first(), QStringLiteral("Hesap Makinesini kapatmak istediginizden eminmisiniz ?"));
    mesajlar.cevapEkle(Dugme::Tamam);
    QTest::keyClick(p, Qt::Key_Escape);
    QApplication::processEvents();
    // The window is deleted through a deferred delete, so posted DeferredDelete events are flushed
    // before checking that pencere() is null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(calc.pencere(), nullptr) << "closed and gone";
}

}  // namespace
